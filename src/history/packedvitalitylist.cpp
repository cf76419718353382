#include "history/packedvitalitylist.h"

#include "history/packednumbers.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturelist.h"

#include <QVarLengthArray>

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Every number of a record, in the order they are packed.
constexpr int CreatureVitality::*Numbers[] = {
    &CreatureVitality::initiativeBonus, &CreatureVitality::maxHitPoints,
    &CreatureVitality::hitPoints,       &CreatureVitality::healingSurges,
    &CreatureVitality::surgesLeft,      &CreatureVitality::surgeValue,
    &CreatureVitality::actionPoints,    &CreatureVitality::actionPointsLeft,
};

// A field added to the record must be packed too: this fails to compile until it is.
static_assert(sizeof(CreatureVitality) == sizeof(Creature *) + std::size(Numbers) * sizeof(int),
              "CreatureVitality changed: pack the new field");

// The numbers one after another, each at its own place in the record: the loop over the
// member pointers would find each place anew.
template<size_t... I>
inline unsigned char *writeNumbers(unsigned char *out, const CreatureVitality &record,
                            std::index_sequence<I...>)
{
    ((out = PackedNumbers::writeInt(out, record.*Numbers[I])), ...);
    return out;
}

template<size_t... I>
inline void readNumbers(PackedNumbers::Reader &reader, CreatureVitality &record,
                 std::index_sequence<I...>)
{
    ((record.*Numbers[I] = reader.readInt()), ...);
}

constexpr auto NumberIndexes = std::make_index_sequence<std::size(Numbers)>();

// A block of records, each with its creature when WithCreatures: the records are written where
// there is room for the longest, then kept at their length behind their count.
template<bool WithCreatures>
class RecordPacker
{
public:
    explicit RecordPacker(qsizetype expected)
        : m_block(qsizetype(sizeof(int)) + expected * MaxRecordSize)
        , m_end(m_block.data() + sizeof(int))
    {
    }

    void add(const CreatureVitality &record)
    {
        const qsizetype used = m_end - m_block.data();
        if (m_block.size() - used < MaxRecordSize) {
            m_block.resize(2 * m_block.size() + MaxRecordSize);
            m_end = m_block.data() + used;
        }
        if constexpr (WithCreatures)
            m_end = PackedNumbers::writeRaw(m_end, record.creature);
        m_end = writeNumbers(m_end, record, NumberIndexes);
        ++m_count;
    }

    std::unique_ptr<unsigned char[]> take()
    {
        if (m_count == 0)
            return {};
        PackedNumbers::writeRaw(m_block.data(), m_count);
        const size_t size = size_t(m_end - m_block.data());
        std::unique_ptr<unsigned char[]> packed(new unsigned char[size]);
        std::memcpy(packed.get(), m_block.constData(), size);
        return packed;
    }

private:
    static constexpr qsizetype MaxRecordSize = qsizetype(
        (WithCreatures ? sizeof(Creature *) : 0) + std::size(Numbers) * PackedNumbers::MaxSize);

    QVarLengthArray<unsigned char, 1024> m_block;
    unsigned char *m_end;
    int m_count = 0;
};

template<bool WithCreatures, typename RecordAt>
std::unique_ptr<unsigned char[]> packRecords(int count, RecordAt recordAt)
{
    RecordPacker<WithCreatures> packer(count);
    for (int i = 0; i < count; ++i)
        packer.add(recordAt(i));
    return packer.take();
}

// Each record of the block takes part and takes its numbers, as current values and as logged
// copies; creatureAt(i) gives the creature of a record packed without one.
template<bool WithCreatures, typename CreatureAt>
void applyRecords(const unsigned char *block, CreatureAt creatureAt)
{
    if (!block)
        return;
    PackedNumbers::Reader reader(block);
    const int count = reader.readRaw<int>();
    for (int i = 0; i < count; ++i) {
        CreatureVitality record;
        if constexpr (WithCreatures)
            record.creature = reader.readRaw<Creature *>();
        else
            record.creature = creatureAt(i);
        readNumbers(reader, record, NumberIndexes);
        record.apply();
        record.applyLogged();
    }
}

} // namespace

PackedVitalityList::PackedVitalityList(const CreatureVitalityList &records)
    : m_block(packRecords<true>(int(records.size()), [&records](int i) { return records.at(i); }))
{
}

// Read as readCreatureVitalities() reads the list, each record packed as it comes: a record the
// data ends in is left out, and the rest of the list is then not looked for.
PackedVitalityList PackedVitalityList::readIfNext(ObjectStream &stream)
{
    PackedVitalityList list;
    int count = 0;
    if (!stream.readIntIfNext(ID_CREATURE_VITALITY_LIST_SIZE, &count))
        return list;
    RecordPacker<true> packer(ObjectStream::roomFor(count));
    bool complete = true;
    for (int i = 0; i < count && complete; ++i) {
        CreatureVitality record;
        complete = record.read(stream);
        if (complete)
            packer.add(record);
    }
    if (complete)
        stream.findTag(ID_CREATURE_VITALITY_LIST_END);
    list.m_block = packer.take();
    return list;
}

// The blocks are compared as they are packed: each number has one packed form.
bool PackedVitalityList::isSameAs(const CreatureList &order, const OrderVitalities &values) const
{
    const unsigned char *other = values.m_block.get();
    if (!m_block || !other)
        return !m_block && !other;
    PackedNumbers::Reader reader(m_block.get());
    PackedNumbers::Reader otherReader(other);
    const int count = reader.readRaw<int>();
    if (count != otherReader.readRaw<int>())
        return false;
    for (int i = 0; i < count; ++i) {
        if (reader.readRaw<Creature *>() != order.at(i))
            return false;
        // A byte without the high bit ends a number.
        for (size_t ended = 0; ended < std::size(Numbers);) {
            const unsigned char byte = reader.readByte();
            if (byte != otherReader.readByte())
                return false;
            ended += byte & 0x80 ? 0 : 1;
        }
    }
    return true;
}

void PackedVitalityList::apply() const
{
    applyRecords<true>(m_block.get(), [](int) { return nullptr; });
}

OrderVitalities::OrderVitalities(const CreatureList &order)
    : m_block(packRecords<false>(order.count(), [&order](int i) { return order.at(i)->vitality(); }))
{
}

void OrderVitalities::apply(const CreatureList &order) const
{
    applyRecords<false>(m_block.get(), [&order](int i) { return order.at(i); });
}
