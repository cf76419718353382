#include "history/packedvitalitylist.h"

#include "history/packednumbers.h"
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
unsigned char *writeNumbers(unsigned char *out, const CreatureVitality &record,
                            std::index_sequence<I...>)
{
    ((out = PackedNumbers::writeInt(out, record.*Numbers[I])), ...);
    return out;
}

template<size_t... I>
void readNumbers(PackedNumbers::Reader &reader, CreatureVitality &record,
                 std::index_sequence<I...>)
{
    ((record.*Numbers[I] = reader.readInt()), ...);
}

constexpr auto NumberIndexes = std::make_index_sequence<std::size(Numbers)>();

// A block of count records, each with its creature when WithCreatures: the records are written
// where there is room for the longest, then kept at their length.
template<bool WithCreatures, typename RecordAt>
std::unique_ptr<unsigned char[]> packRecords(int count, RecordAt recordAt)
{
    if (count == 0)
        return {};
    constexpr qsizetype MaxSize =
        qsizetype((WithCreatures ? sizeof(Creature *) : 0) + std::size(Numbers) * PackedNumbers::MaxSize);
    QVarLengthArray<unsigned char, 1024> block(qsizetype(sizeof count) + count * MaxSize);
    unsigned char *end = PackedNumbers::writeRaw(block.data(), count);
    for (int i = 0; i < count; ++i) {
        const CreatureVitality record = recordAt(i);
        if constexpr (WithCreatures)
            end = PackedNumbers::writeRaw(end, record.creature);
        end = writeNumbers(end, record, NumberIndexes);
    }
    const size_t size = size_t(end - block.data());
    std::unique_ptr<unsigned char[]> packed(new unsigned char[size]);
    std::memcpy(packed.get(), block.constData(), size);
    return packed;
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
