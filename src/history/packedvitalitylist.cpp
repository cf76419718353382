#include "history/packedvitalitylist.h"

#include "history/packednumbers.h"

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

constexpr qsizetype MaxRecordSize =
    qsizetype(sizeof(Creature *) + std::size(Numbers) * PackedNumbers::MaxSize);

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

// Calls take(record) for each record of the block.
template<typename Take>
void forEachRecord(const unsigned char *block, Take take)
{
    PackedNumbers::Reader reader(block);
    const int count = reader.readRaw<int>();
    for (int i = 0; i < count; ++i) {
        CreatureVitality record;
        record.creature = reader.readRaw<Creature *>();
        readNumbers(reader, record, NumberIndexes);
        take(record);
    }
}

} // namespace

PackedVitalityList::PackedVitalityList(const CreatureVitalityList &records)
{
    if (records.isEmpty())
        return;
    const int count = int(records.size());
    // Written where there is room for the longest records, then kept at its length.
    QVarLengthArray<unsigned char, 1024> block(qsizetype(sizeof count) + count * MaxRecordSize);
    unsigned char *end = PackedNumbers::writeRaw(block.data(), count);
    for (const CreatureVitality &record : records) {
        end = PackedNumbers::writeRaw(end, record.creature);
        end = writeNumbers(end, record, NumberIndexes);
    }
    const size_t size = size_t(end - block.data());
    m_block.reset(new unsigned char[size]);
    std::memcpy(m_block.get(), block.constData(), size);
}

void PackedVitalityList::apply() const
{
    if (m_block)
        forEachRecord(m_block.get(), [](const CreatureVitality &record) {
            record.apply();
            record.applyLogged();
        });
}
