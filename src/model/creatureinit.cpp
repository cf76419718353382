/*
 * Writes initiative results to a tagged stream, reads them back into a compact form and finds a
 * creature's roll there. Each record goes out as name, roll, random and an end tag, and the reader
 * asks for them in that same order. In the compact form all names share one buffer, and a record
 * holds only an offset and a length into it, so records and buffer must be changed together.
 */
#include "model/creatureinit.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"

#include <algorithm>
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

InitiativeRolls::InitiativeRolls(const QList<CreatureInit> &records)
{
    m_records.reserve(records.size());
    for (const CreatureInit &record : records) {
        const Roll roll{record.roll, record.random};
        // The offset is the buffer's length before the name is added, so this comes before the
        // append: "Orc" and "Elf" become {0, 3} and {3, 3}.
        m_records.append({int(m_names.size()), int(record.name.size()), roll});
        m_names.append(record.name.constData(), record.name.size());
    }
}

void readCreatureInitList(InitiativeRolls &out, ObjectStream &stream)
{
    auto &records = out.m_records;
    auto &names = out.m_names;
    records.clear();
    names.clear();
    const int count = stream.readInt(ID_CREATURE_INIT_LIST_SIZE);
    records.reserve(ObjectStream::roomFor(count));
    for (int i = 0; i < count; ++i) {
        static constexpr int Tags[] = {ID_CREATURE_INIT_ROLL, ID_CREATURE_INIT_RANDOM};
        // The view lasts until the next read: the name is taken before the numbers.
        const QByteArrayView name = stream.readTextView(ID_CREATURE_INIT_NAME);
        const int start = int(names.size());
        out.appendUtf8(name, {});
        int numbers[std::size(Tags)] = {};
        const bool complete = stream.readInts(Tags, ID_CREATURE_INIT_END, numbers);
        // A record cut short is taken out along with its characters; the whole records before it
        // are kept.
        if (!complete) {
            records.removeLast();
            names.resize(start);
            break;
        }
        records.back().roll = {qBound(-GameLimit::Points, numbers[0], GameLimit::Points),
                               qBound(-GameLimit::Points, numbers[1], GameLimit::Points)};
    }
    stream.findTag(ID_CREATURE_INIT_LIST_END);
}

// Names are nearly always plain ASCII, which widens as it stands; any other text is decoded as
// the stream decodes its strings.
void InitiativeRolls::appendUtf8(QByteArrayView utf8Name, Roll roll)
{
    const qsizetype start = m_names.size();
    m_names.resize(start + utf8Name.size());
    QChar *out = m_names.data() + start;
    for (const char c : utf8Name) {
        if (uchar(c) >= 0x80) {
            // Starts again from the whole name, dropping what was already widened: "Zoë" is 4
            // bytes, stops at the third and ends as 3 characters.
            const QString decoded = QString::fromUtf8(utf8Name);
            m_names.resize(start);
            m_names.append(decoded.constData(), decoded.size());
            break;
        }
        *out++ = QChar(uchar(c));
    }
    m_records.append({int(start), int(m_names.size() - start), roll});
}

CreatureInit InitiativeRolls::at(int index) const
{
    const Record &record = m_records.at(index);
    return {nameOf(record).toString(), record.roll.roll, record.roll.random};
}

InitiativeRolls::Roll findCreatureInit(const InitiativeRolls &rolls, const Creature *creature)
{
    const QString &group = creature->data().group;
    // The first match in list order wins, so a group's record placed earlier beats a later one
    // with the creature's own name.
    for (const InitiativeRolls::Record &record : rolls.m_records) {
        const QStringView name = rolls.nameOf(record);
        if (creature->hasDisplayName(name) || name == group)
            return record.roll;
    }
    return {};
}
