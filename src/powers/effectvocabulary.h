#pragma once

#include <QString>

// What an effect is: a condition, a bonus or penalty, ongoing damage, cover, a resistance, or a
// free text. The codes are written to the history log and must not change.
namespace EffectKind {
enum : int {
    Custom = 0,
    Blinded = 1,
    Dazed = 2,
    Deafened = 3,
    Dominated = 4,
    Grabbed = 5,
    Helpless = 6,
    Hidden = 7,
    Immobilized = 8,
    Marked = 9,
    Petrified = 10,
    Prone = 11,
    Restrained = 12,
    Slowed = 13,
    Stunned = 14,
    Surprised = 15,
    Unconscious = 16,
    Weakened = 17,
    TotalDefense = 18,
    SecondWind = 19,
    OngoingDamage = 20,
    Regeneration = 21,
    Penalty = 22,
    Bonus = 23,
    PartialCover = 24,
    SuperiorCover = 25,
    Concealment = 26,
    TotalConcealment = 27,
    Resist = 28,
    Vulnerable = 29,
    CustomBeneficial = 30,
    CustomHarmful = 31,
    Insubstantial = 32,
    Phasing = 33,
    GrantsCombatAdvantage = 34,
};
} // namespace EffectKind

// When an effect ends. The codes are written to the history log and must not change.
namespace EffectDuration {
enum : int {
    Special = 0,
    EndOfOriginsNextTurn = 1,
    EndOfTargetsNextTurn = 2,
    SaveEnds = 3,
    EndOfEncounter = 4,
    StartOfOriginsNextTurn = 5,
    StartOfTargetsNextTurn = 6,
};
} // namespace EffectDuration

// How the effect counts for the creature that carries it.
namespace EffectMode {
enum : int {
    ByKind = -1,
    Harmful = 0,
    Beneficial = 1,
    // By kind, and the amount of each tick is asked for when it is applied.
    AskAmount = 2,
};
} // namespace EffectMode

// The statistics a bonus or penalty changes.
struct StatFlags
{
    bool armourClass = false;
    bool fortitude = false;
    bool reflex = false;
    bool will = false;
    bool toHit = false;
    bool damage = false;
    bool savingThrows = false;

    bool operator==(const StatFlags &other) const;
    bool operator!=(const StatFlags &other) const { return !(*this == other); }
};

// The summed modifiers of a creature's effects.
struct StatModifiers
{
    int armourClass = 0;
    int fortitude = 0;
    int reflex = 0;
    int will = 0;
    int toHit = 0;
    int damage = 0;
    int savingThrows = 0;
};

// The effect vocabulary: kinds, durations and stat flags as power files and texts name them.
bool effectKindIsBeneficial(int kind);
bool effectKindShowsOrigin(int kind);
QString effectKindKey(int kind);
// The kind whose prefix occurs first in the test order, ignoring case; 0 when none does.
int effectKindFromText(const QString &text);
QString effectDurationKey(int duration);
int effectDurationFromText(const QString &text);
QString statFlagsKeys(const StatFlags &flags);
// Sets the flags named in the text; flags already set stay set.
void statFlagsFromText(StatFlags &flags, const QString &text);
QString statFlagsText(const StatFlags &flags);
// The untranslated name of a kind in the "EffectData" context, with a placeholder where the
// amount goes; null when the name is the effect's own text.
const char *effectKindName(int kind);
// The stats as a bonus names them: "all Defenses", "Hit & Damage", or the list of stats.
QString statFlagsName(const StatFlags &flags);
// The flags as bits 0 (AC) to 6 (saving throws), the order of the history log's record.
int statFlagsBits(const StatFlags &flags);
StatFlags statFlagsFromBits(int bits);
// Adds the change to each modifier whose flag is set.
void addStatModifiers(const StatFlags &flags, int change, StatModifiers &modifiers);
