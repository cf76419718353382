#include "model/creatureinit.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"

#include <iterator>

void writeCreatureInitList(const QList<CreatureInit> &records, ObjectStream &stream)
{
    stream.writeInt(ID_CREATURE_INIT_LIST_SIZE, int(records.size()));
    for (const CreatureInit &record : records) {
        stream.writeString(ID_CREATURE_INIT_NAME, record.name);
        stream.writeInt(ID_CREATURE_INIT_ROLL, record.roll);
        stream.writeInt(ID_CREATURE_INIT_RANDOM, record.random);
        stream.writeEmpty(ID_CREATURE_INIT_END);
    }
    stream.writeEmpty(ID_CREATURE_INIT_LIST_END);
}

void readCreatureInitList(QList<CreatureInit> &records, ObjectStream &stream)
{
    QList<CreatureInit> read;
    const int count = stream.readInt(ID_CREATURE_INIT_LIST_SIZE);
    read.reserve(ObjectStream::roomFor(count));
    for (int i = 0; i < count; ++i) {
        static constexpr int Tags[] = {ID_CREATURE_INIT_ROLL, ID_CREATURE_INIT_RANDOM};
        CreatureInit record;
        record.name = stream.readString(ID_CREATURE_INIT_NAME);
        int numbers[std::size(Tags)] = {};
        const bool complete = stream.readInts(Tags, ID_CREATURE_INIT_END, numbers);
        record.roll = qBound(-GameLimit::Points, numbers[0], GameLimit::Points);
        record.random = qBound(-GameLimit::Points, numbers[1], GameLimit::Points);
        if (!complete)
            break;
        read.append(record);
    }
    stream.findTag(ID_CREATURE_INIT_LIST_END);
    records = std::move(read);
}

CreatureInit findCreatureInit(const QList<CreatureInit> &records, const Creature *creature)
{
    const QString &group = creature->data().group;
    for (const CreatureInit &record : records) {
        if (creature->hasDisplayName(record.name) || record.name == group)
            return record;
    }
    return {};
}
