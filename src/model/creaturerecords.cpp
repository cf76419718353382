#include "model/creaturerecords.h"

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
    initiativeBonus = group.intValue(ID_CREATURE_VITALITY_INIT_BONUS);
    maxHitPoints = group.intValue(ID_CREATURE_VITALITY_MAX_HP);
    hitPoints = group.intValue(ID_CREATURE_VITALITY_CURR_HP);
    healingSurges = group.intValue(ID_CREATURE_VITALITY_MAX_HS);
    surgesLeft = group.intValue(ID_CREATURE_VITALITY_CURR_HS);
    surgeValue = group.intValue(ID_CREATURE_VITALITY_HS_VALUE);
    actionPoints = group.intValue(ID_CREATURE_VITALITY_INIT_AP);
    actionPointsLeft = group.intValue(ID_CREATURE_VITALITY_CURR_AP);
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
    roll = stream.readInt(ID_CREATURE_ITEM_ROLL);
    random = stream.readInt(ID_CREATURE_ITEM_RANDOM);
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
    usedSurges = stream.readInt(ID_RESTED_CREATURE_USED_HS);
    addedHitPoints = stream.readInt(ID_RESTED_CREATURE_ADDED_HP);
    addedActionPoints = stream.readInt(ID_RESTED_CREATURE_ADDED_AP);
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
    for (int i = 0; i < count; ++i) {
        Record record;
        if (!record.read(stream))
            return;
        records.append(record);
    }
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
