#include "model/creaturerecords.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"

bool CreatureVitality::operator==(const CreatureVitality &other) const
{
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
    creature->setLoggedVitality(initiativeBonus, maxHitPoints, hitPoints, healingSurges,
                                surgesLeft, surgeValue, actionPoints, actionPointsLeft);
}

void CreatureVitality::write(ObjectStream &stream) const
{
    writeCreatureRef(creature, stream);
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

bool CreatureVitality::read(ObjectStream &stream)
{
    creature = readCreatureRef(stream);
    ObjectRecordGroup group;
    const bool complete = group.read(&stream, ID_CREATURE_VITALITY_END);
    const auto value = [&group](int tag, int low, int high) {
        return qBound(low, group.intValue(tag), high);
    };
    initiativeBonus = value(ID_CREATURE_VITALITY_INIT_BONUS, -GameLimit::Rating, GameLimit::Rating);
    maxHitPoints = value(ID_CREATURE_VITALITY_MAX_HP, 0, GameLimit::Points);
    hitPoints = value(ID_CREATURE_VITALITY_CURR_HP, -GameLimit::Points, GameLimit::Points);
    healingSurges = value(ID_CREATURE_VITALITY_MAX_HS, 0, GameLimit::Count);
    surgesLeft = value(ID_CREATURE_VITALITY_CURR_HS, 0, GameLimit::Count);
    surgeValue = value(ID_CREATURE_VITALITY_HS_VALUE, 0, GameLimit::Points);
    actionPoints = value(ID_CREATURE_VITALITY_INIT_AP, 0, GameLimit::Count);
    actionPointsLeft = value(ID_CREATURE_VITALITY_CURR_AP, 0, GameLimit::Count);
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
    roll = qBound(-GameLimit::Points, stream.readInt(ID_CREATURE_ITEM_ROLL), GameLimit::Points);
    random = qBound(-GameLimit::Points, stream.readInt(ID_CREATURE_ITEM_RANDOM), GameLimit::Points);
    return stream.findTag(ID_CREATURE_ITEM_END);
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
    creature = readCreatureRef(stream);
    usedSurges = qBound(-GameLimit::Count, stream.readInt(ID_RESTED_CREATURE_USED_HS),
                        GameLimit::Count);
    addedHitPoints = qBound(0, stream.readInt(ID_RESTED_CREATURE_ADDED_HP), GameLimit::Points);
    addedActionPoints = qBound(0, stream.readInt(ID_RESTED_CREATURE_ADDED_AP), GameLimit::Count);
    return stream.findTag(ID_RESTED_CREATURE_END);
}

namespace {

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
    records.reserve(records.size() + ObjectStream::roomFor(count));
    for (int i = 0; i < count; ++i) {
        Record record;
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
    for (const CreatureItem &item : items) {
        if (item.creature)
            item.creature->setInitiative(item);
    }
}

void applyCreatureVitalities(const CreatureVitalityList &records)
{
    for (const CreatureVitality &record : records) {
        record.apply();
        record.applyLogged();
    }
}
