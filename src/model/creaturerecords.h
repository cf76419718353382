#pragma once

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// The values of a creature that change in play: what an event snapshots before it changes the
// creature and puts back when it is undone. The numbers, then the flags, then the text, so that
// nothing pads between them: events keep one of these for each creature they change.
struct CreatureState
{
    int hitPoints = 0;
    int temporaryHitPoints = 0;
    int surgesLeft = 0;
    int actionPointsLeft = 0;
    int failedDeathSaves = 0;
    int actionPointsSpent = 1;
    int turnCount = 0;
    int killOrder = 0;
    int loggedHitPoints = 0;
    int loggedSurgesLeft = 0;
    int loggedActionPointsLeft = 0;
    int damageTally = 0;
    int healTally = 0;
    bool secondWindUsed = false;
    bool stable = true;
    bool delayed = false;
    bool readied = false;
    QString damagedBy;
};

// One creature's eight vitality numbers as event records carry them.
struct CreatureVitality
{
    Creature *creature = nullptr;
    int initiativeBonus = 1000;
    int maxHitPoints = 0;
    int hitPoints = 0;
    int healingSurges = 0;
    int surgesLeft = 0;
    int surgeValue = 0;
    int actionPoints = 0;
    int actionPointsLeft = 0;

    // The numbers only; the creature is not compared.
    bool operator==(const CreatureVitality &other) const;
    bool operator!=(const CreatureVitality &other) const { return !(*this == other); }

    // The record's creature takes part and takes the numbers as its current values.
    void apply() const;
    // The record's creature takes the numbers as its logged copies.
    void applyLogged() const;

    void write(ObjectStream &stream) const;
    // False when the data ended before the record did.
    bool read(ObjectStream &stream);
};
using CreatureVitalityList = QList<CreatureVitality>;

// One creature's initiative roll and tie-break number.
struct CreatureItem
{
    Creature *creature = nullptr;
    int roll = 0;
    int random = 0;

    void write(ObjectStream &stream) const;
    bool read(ObjectStream &stream);
};
using CreatureItemList = QList<CreatureItem>;

// What one short rest gave one creature.
struct RestedCreature
{
    Creature *creature = nullptr;
    int usedSurges = 0;
    int addedHitPoints = 0;
    int addedActionPoints = 0;

    void write(ObjectStream &stream) const;
    bool read(ObjectStream &stream);
};

// The framed lists of these records in the history log. A reader appends what it reads and
// stops early when the data ends inside the list.
void writeCreatureItems(const CreatureItemList &items, ObjectStream &stream);
void readCreatureItems(CreatureItemList &items, ObjectStream &stream);
void writeCreatureVitalities(const CreatureVitalityList &records, ObjectStream &stream);
void readCreatureVitalities(CreatureVitalityList &records, ObjectStream &stream);

void applyCreatureItems(const CreatureItemList &items);
void applyCreatureVitalities(const CreatureVitalityList &records);
