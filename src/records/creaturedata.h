#pragma once

#include "powers/powerlist.h"

#include <QPixmap>
#include <QString>

// Numbers that mean "not given" in a creature's stats.
namespace Unset {
constexpr int Number = 1000;           // initiative bonus, defences, perception, insight, scores
constexpr int Modifier = -1000000;     // ability modifier: derived from the score and the level
} // namespace Unset

struct AbilityScore
{
    int score = Unset::Number;
    int modifier = Unset::Modifier;
};

// A library's numbers of new, modified and deleted creatures. The library owns the record and
// every creature it holds points to it, so that each creature keeps the counts current.
struct ChangeCounts
{
    int newCount = 0;
    int modifiedCount = 0;
    int deletedCount = 0;
};

// A creature's stored stats, as its file describes them, but its name, its text and its powers;
// none of the values that change in play. A monster's instances share their template's until one
// of them changes: each has a name of its own, and its text and powers are shared apart.
struct CreatureStats
{
    CreatureStats() { setDefaults(); }

    // The numbers and flags only; texts and portrait are left as they are.
    void setDefaults();
    // Brings every number into the range the game allows (the marks of numbers not given stay),
    // as a file's numbers must be before anything computes with them.
    void boundNumbers();

    QString portraitFile;
    QPixmap portrait;
    QString importPath;
    bool linked = false;
    bool missing = false;
    bool isMonster = true;
    bool isTrap = false;
    QString className;
    QString group;
    QString subtitle;
    QString type;
    QString race;
    QString role;
    int level = 0;
    int xp = 0;
    int maxHitPoints = 0;
    int healingSurges = 0;
    int surgeValue = 0;
    int initiativeBonus = Unset::Number;
    QString speed;
    int actionPoints = 0;
    QString vision;
    int perception = Unset::Number;
    int insight = Unset::Number;
    int armourClass = Unset::Number;
    int fortitude = Unset::Number;
    int reflex = Unset::Number;
    int will = Unset::Number;
    QString resist;
    QString immune;
    QString detect;
    QString regeneration;
    QString vulnerable;
    QString savingThrows;
    // The italic flavour lines of a trap, as rich text.
    QString flavour;
    QString alignment;
    QString languages;
    QString skills;
    QString equipment;
    QString description;
    QString footer;
    AbilityScore strength;
    AbilityScore dexterity;
    AbilityScore wisdom;
    AbilityScore constitution;
    AbilityScore intelligence;
    AbilityScore charisma;
};

// A creature's stored stats whole, as a file is read into them and an editor builds them.
struct CreatureData : CreatureStats
{
    CreatureData() = default;
    CreatureData(const CreatureStats &stats, const QString &name, const QString &text,
                 const PowerList &powers)
        : CreatureStats(stats), name(name), text(text), powers(powers)
    {
    }

    QString name;
    // The creature's source as its file holds it (stat block, XML or key=value text).
    QString text;
    PowerList powers;
};
