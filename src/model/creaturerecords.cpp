/*
 * Carries per-creature records between events and the history log, and puts their numbers back on
 * the creatures. Writing and reading mirror each other: a record is a creature reference, tagged
 * integers and an empty end tag, and a list frames its records with a count and an end tag of its
 * own. Reading clamps the numbers to the game limits and reports whether the record was complete,
 * which is what stops a list reader. Applying is a separate step that passes over records without
 * a creature.
 */
#include "model/creaturerecords.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"

#include <iterator>

bool CreatureVitality::operator==(const CreatureVitality &other) const
{
    // A number added to the record has to be added here too, or two records that differ only in it
    // compare as equal.
    return initiativeBonus == other.initiativeBonus && maxHitPoints == other.maxHitPoints
        && hitPoints == other.hitPoints && healingSurges == other.healingSurges
        && surgesLeft == other.surgesLeft && surgeValue == other.surgeValue
        && actionPoints == other.actionPoints && actionPointsLeft == other.actionPointsLeft;
}

// A record read from a damaged log may name no creature; it then changes nothing.
void CreatureVitality::apply() const
{
    if (!creature)
        return;
    creature->setTakenPart(true);
    creature->setVitality(*this);
}

void CreatureVitality::applyLogged() const
{
    if (!creature)
        return;
    // The arguments are plain ints in the order of the struct's fields, so a swapped pair would
    // still compile and store a number in the wrong place.
    creature->setLoggedVitality(initiativeBonus, maxHitPoints, hitPoints, healingSurges,
                                surgesLeft, surgeValue, actionPoints, actionPointsLeft);
}

void CreatureVitality::write(ObjectStream &stream) const
{
    writeCreatureRef(creature, stream);
    // Keep this order the same as Tags in read(): the one-step path depends on it, and another
    // order sends reading through the slower group.
    stream.writeInt(ID_CREATURE_VITALITY_INIT_BONUS, initiativeBonus);
    stream.writeInt(ID_CREATURE_VITALITY_MAX_HP, maxHitPoints);
    stream.writeInt(ID_CREATURE_VITALITY_CURR_HP, hitPoints);
    stream.writeInt(ID_CREATURE_VITALITY_MAX_HS, healingSurges);
    stream.writeInt(ID_CREATURE_VITALITY_CURR_HS, surgesLeft);
    stream.writeInt(ID_CREATURE_VITALITY_HS_VALUE, surgeValue);
    stream.writeInt(ID_CREATURE_VITALITY_INIT_AP, actionPoints);
    stream.writeInt(ID_CREATURE_VITALITY_CURR_AP, actionPointsLeft);
    stream.writeEmpty(ID_CREATURE_VITALITY_END);
}

// The numbers as write() puts them are taken in one step; any other layout through a group,
// which takes the fields in any order, the last of a tag, and 0 for a missing one.
bool CreatureVitality::read(ObjectStream &stream)
{
    // The position in Tags is also the position in numbers, so the clamps below rely on this
    // order: 0 is the initiative bonus, 7 the action points left.
    static constexpr int Tags[] = {
        ID_CREATURE_VITALITY_INIT_BONUS, ID_CREATURE_VITALITY_MAX_HP, ID_CREATURE_VITALITY_CURR_HP,
        ID_CREATURE_VITALITY_MAX_HS,     ID_CREATURE_VITALITY_CURR_HS, ID_CREATURE_VITALITY_HS_VALUE,
        ID_CREATURE_VITALITY_INIT_AP,    ID_CREATURE_VITALITY_CURR_AP,
    };
    creature = readCreatureRef(stream);
    int numbers[std::size(Tags)] = {};
    bool complete = stream.readIntRun(Tags, ID_CREATURE_VITALITY_END, numbers);
    // The group overwrites each of the numbers, so nothing that a failed run left in the array
    // survives.
    if (!complete) {
        ObjectRecordGroup group;
        complete = group.read(&stream, ID_CREATURE_VITALITY_END);
        for (size_t i = 0; i < std::size(Tags); ++i)
            numbers[i] = group.intValue(Tags[i]);
    }
    // The initiative bonus and the current hit points may be negative; the others are floored at
    // 0, so a logged -3 for the surges left becomes 0. A bonus missing from the log reads as 0,
    // not as the struct's default of 1000.
    initiativeBonus = qBound(-GameLimit::Rating, numbers[0], GameLimit::Rating);
    maxHitPoints = qBound(0, numbers[1], GameLimit::Points);
    hitPoints = qBound(-GameLimit::Points, numbers[2], GameLimit::Points);
    healingSurges = qBound(0, numbers[3], GameLimit::Count);
    surgesLeft = qBound(0, numbers[4], GameLimit::Count);
    surgeValue = qBound(0, numbers[5], GameLimit::Points);
    actionPoints = qBound(0, numbers[6], GameLimit::Count);
    actionPointsLeft = qBound(0, numbers[7], GameLimit::Count);
    // The fields are filled in even for an incomplete record, so the caller has to look at the
    // result before it keeps them.
    return complete;
}

void CreatureItem::write(ObjectStream &stream) const
{
    writeCreatureRef(creature, stream);
    stream.writeInt(ID_CREATURE_ITEM_ROLL, roll);
    stream.writeInt(ID_CREATURE_ITEM_RANDOM, random);
    stream.writeEmpty(ID_CREATURE_ITEM_END);
}

bool CreatureItem::read(ObjectStream &stream)
{
    creature = readCreatureRef(stream);
    static constexpr int Tags[] = {ID_CREATURE_ITEM_ROLL, ID_CREATURE_ITEM_RANDOM};
    // Zeroed first, so that a number readInts() does not set comes out as 0.
    int numbers[std::size(Tags)] = {};
    const bool complete = stream.readInts(Tags, ID_CREATURE_ITEM_END, numbers);
    roll = qBound(-GameLimit::Points, numbers[0], GameLimit::Points);
    random = qBound(-GameLimit::Points, numbers[1], GameLimit::Points);
    return complete;
}

void RestedCreature::write(ObjectStream &stream) const
{
    writeCreatureRef(creature, stream);
    stream.writeInt(ID_RESTED_CREATURE_USED_HS, usedSurges);
    stream.writeInt(ID_RESTED_CREATURE_ADDED_HP, addedHitPoints);
    stream.writeInt(ID_RESTED_CREATURE_ADDED_AP, addedActionPoints);
    stream.writeEmpty(ID_RESTED_CREATURE_END);
}

bool RestedCreature::read(ObjectStream &stream)
{
    static constexpr int Tags[] = {ID_RESTED_CREATURE_USED_HS, ID_RESTED_CREATURE_ADDED_HP,
                                   ID_RESTED_CREATURE_ADDED_AP};
    creature = readCreatureRef(stream);
    int numbers[std::size(Tags)] = {};
    const bool complete = stream.readInts(Tags, ID_RESTED_CREATURE_END, numbers);
    // Used surges may be negative down to the limit, while the added hit points and action points
    // are floored at 0.
    usedSurges = qBound(-GameLimit::Count, numbers[0], GameLimit::Count);
    addedHitPoints = qBound(0, numbers[1], GameLimit::Points);
    addedActionPoints = qBound(0, numbers[2], GameLimit::Count);
    return complete;
}

namespace {

// Works for a record type with a write(stream) method. The count goes first because readList()
// needs it before it can loop.
template<typename Record>
void writeList(const QList<Record> &records, ObjectStream &stream, int sizeTag, int endTag)
{
    stream.writeInt(sizeTag, int(records.size()));
    for (const Record &record : records)
        record.write(stream);
    stream.writeEmpty(endTag);
}

// The count comes from the file: reading stops where the data ends, so that a damaged count
// cannot make the reader loop on the end marker.
template<typename Record>
void readList(QList<Record> &records, ObjectStream &stream, int sizeTag, int endTag)
{
    const int count = stream.readInt(sizeTag);
    // The list may already hold records, since the reader appends; the room is therefore counted
    // on top of the present size.
    records.reserve(records.size() + ObjectStream::roomFor(count));
    // A count of 0 or less reads no record and goes straight on to the end tag.
    for (int i = 0; i < count; ++i) {
        Record record;
        // The record that was cut short is dropped, and the ones before it stay in the list.
        if (!record.read(stream))
            return;
        records.append(record);
    }
    // Events keep what they read for as long as the history lasts: no room to spare.
    if (records.capacity() > records.size())
        records.squeeze();
    stream.findTag(endTag);
}

} // namespace

void writeCreatureItems(const CreatureItemList &items, ObjectStream &stream)
{
    writeList(items, stream, ID_CREATURE_ITEM_LIST_SIZE, ID_CREATURE_ITEM_LIST_END);
}

void readCreatureItems(CreatureItemList &items, ObjectStream &stream)
{
    readList(items, stream, ID_CREATURE_ITEM_LIST_SIZE, ID_CREATURE_ITEM_LIST_END);
}

void writeCreatureVitalities(const CreatureVitalityList &records, ObjectStream &stream)
{
    writeList(records, stream, ID_CREATURE_VITALITY_LIST_SIZE, ID_CREATURE_VITALITY_LIST_END);
}

void readCreatureVitalities(CreatureVitalityList &records, ObjectStream &stream)
{
    readList(records, stream, ID_CREATURE_VITALITY_LIST_SIZE, ID_CREATURE_VITALITY_LIST_END);
}

void applyCreatureItems(const CreatureItemList &items)
{
    // The null check stands here because CreatureItem has no apply() of its own to make it.
    for (const CreatureItem &item : items) {
        if (item.creature)
            item.creature->setInitiative(item);
    }
}

void applyCreatureVitalities(const CreatureVitalityList &records)
{
    // Each record goes to the current values and then to the logged copies. Both calls check for a
    // missing creature themselves, so the loop does not.
    for (const CreatureVitality &record : records) {
        record.apply();
        record.applyLogged();
    }
}
