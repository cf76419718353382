#include "history/creaturesnapshots.h"

#include "history/packednumbers.h"
#include "model/creature.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace {

using PackedNumbers::writeInt;
using PackedNumbers::writeUnsigned;

// Every number of a state, in the order they are packed, those most often other than 0 first.
// A logged copy is packed as its difference from the current value, which it mostly equals.
struct PackedNumber
{
    int CreatureState::*number;
    int CreatureState::*base;
};
constexpr PackedNumber Numbers[] = {
    {&CreatureState::hitPoints, nullptr},
    {&CreatureState::actionPointsSpent, nullptr},
    {&CreatureState::turnCount, nullptr},
    {&CreatureState::damageTally, nullptr},
    {&CreatureState::killOrder, nullptr},
    {&CreatureState::actionPointsLeft, nullptr},
    {&CreatureState::surgesLeft, nullptr},
    {&CreatureState::temporaryHitPoints, nullptr},
    {&CreatureState::failedDeathSaves, nullptr},
    {&CreatureState::healTally, nullptr},
    {&CreatureState::loggedHitPoints, &CreatureState::hitPoints},
    {&CreatureState::loggedSurgesLeft, &CreatureState::surgesLeft},
    {&CreatureState::loggedActionPointsLeft, &CreatureState::actionPointsLeft},
};

// A field added to the state must be packed too: this fails to compile until it is.
static_assert(sizeof(CreatureState) == 13 * sizeof(int) + 4 * sizeof(bool) + sizeof(QString),
              "CreatureState changed: pack the new field");

// A state opens with its flags and, above them, a bit for each number other than 0: only those
// numbers follow.
constexpr quint32 SecondWindUsed = 1u << 0;
constexpr quint32 Stable = 1u << 1;
constexpr quint32 Delayed = 1u << 2;
constexpr quint32 Readied = 1u << 3;
constexpr int FlagBits = 4;

// The attackers' names the states hold. A state keeps the number of its name, and the many
// states that name one attacker (each blow the attacker strikes snapshots its target) share
// one copy. The number 0 stands for no name.
class NamePool
{
public:
    quint32 numberOf(const QString &name)
    {
        if (name.isEmpty())
            return 0;
        // The states of one attacker's targets share its name's characters, and so with the copy
        // kept here: the number last found for those characters is tried before the text is
        // hashed. The kept copy holds them, so no other text can come to lie where they lie.
        quint32 &recent = m_recent[(quintptr(name.constData()) / alignof(std::max_align_t))
                                   % m_recent.size()];
        if (recent != 0 && isSameText(m_names.at(qsizetype(recent) - 1), name))
            return recent;
        recent = lookUp(name);
        return recent;
    }

    QString nameOf(quint32 number) const
    {
        return number == 0 ? QString() : m_names.at(qsizetype(number) - 1);
    }

private:
    static bool isSameText(const QString &kept, const QString &name)
    {
        return kept.constData() == name.constData() && kept.size() == name.size();
    }

    quint32 lookUp(const QString &name)
    {
        const auto found = m_numbers.constFind(name);
        if (found != m_numbers.cend())
            return *found;
        m_names.append(name);
        const auto number = quint32(m_names.size());
        m_numbers.insert(name, number);
        return number;
    }

    QHash<QString, quint32> m_numbers;
    QList<QString> m_names;
    std::array<quint32, 64> m_recent{};
};

// Empty containers need no construction at run time: the pool is ready before any snapshot,
// and reaching it costs no check on each state packed.
NamePool names;

// Where blocks are written before they are kept at their length. It grows to the largest block
// packed and stays, so that the snapshots of a whole encounter cost no allocation but the block
// kept.
class Scratch
{
public:
    unsigned char *roomFor(qsizetype room)
    {
        if (m_room < room) {
            m_room = std::max(room, 2 * m_room);
            m_bytes = std::make_unique<unsigned char[]>(size_t(m_room));
        }
        return m_bytes.get();
    }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    qsizetype m_room = 0;
};

// Snapshots are taken on the thread that runs the history, as the names' pool is.
Scratch scratch;

// The block opens with the count in a byte, or LongCount and the count in the four bytes after
// it; the addresses follow, copied out byte by byte, so that they need no alignment.
constexpr unsigned char LongCount = 255;

unsigned char *writeCount(unsigned char *out, int count)
{
    if (count < LongCount) {
        *out++ = static_cast<unsigned char>(count);
        return out;
    }
    *out++ = LongCount;
    return PackedNumbers::writeRaw(out, count);
}

// Gives the first address.
const unsigned char *readCount(const unsigned char *block, int *count)
{
    if (*block != LongCount) {
        *count = *block;
        return block + 1;
    }
    std::memcpy(count, block + 1, sizeof *count);
    return block + 1 + sizeof *count;
}

// The most bytes a state takes: the flags and bits, each number and the name's number.
constexpr qsizetype MaxStateSize = (qsizetype(std::size(Numbers)) + 2) * PackedNumbers::MaxSize;

// The number at index I as packed, wrapping around: the difference of a logged copy takes any
// two numbers.
template<size_t I>
int packedValue(const CreatureState &state)
{
    constexpr PackedNumber packed = Numbers[I];
    const auto value = quint32(state.*packed.number);
    if constexpr (packed.base != nullptr)
        return int(value - quint32(state.*packed.base));
    return int(value);
}

constexpr size_t NumberCount = std::size(Numbers);
using Values = int[NumberCount];

// The numbers from this index on (temporary hit points, failed saves, heals and the logged
// copies' differences) are 0 in nearly every state: one test passes over them together.
constexpr size_t FirstSeldom = 7;

template<size_t Offset, size_t... I>
constexpr std::index_sequence<Offset + I...> shifted(std::index_sequence<I...>)
{
    return {};
}

constexpr auto CommonIndexes = std::make_index_sequence<FirstSeldom>();
constexpr auto SeldomIndexes =
    shifted<FirstSeldom>(std::make_index_sequence<NumberCount - FirstSeldom>());

// The head's bits of the numbers given that are not 0.
template<size_t... I>
quint32 presentBits(const Values &values, std::index_sequence<I...>)
{
    return (0u | ... | (quint32(values[I] != 0) << (FlagBits + I)));
}

template<size_t... I>
bool anyPresent(const Values &values, std::index_sequence<I...>)
{
    return (0 | ... | values[I]) != 0;
}

template<size_t... I>
unsigned char *writePresent(unsigned char *out, const Values &values, std::index_sequence<I...>)
{
    ((out = values[I] != 0 ? writeInt(out, values[I]) : out), ...);
    return out;
}

// A replay packs a state for nearly every event it reads: the numbers are taken one after
// another, each at its own place in the state, instead of in a loop over the member pointers.
template<size_t... I>
unsigned char *writeNumbers(unsigned char *out, quint32 flags, const CreatureState &state,
                            std::index_sequence<I...>)
{
    const Values values = {packedValue<I>(state)...};
    const bool seldom = anyPresent(values, SeldomIndexes);
    quint32 head = flags | presentBits(values, CommonIndexes);
    if (seldom)
        head |= presentBits(values, SeldomIndexes);
    out = writeUnsigned(out, head);
    out = writePresent(out, values, CommonIndexes);
    return seldom ? writePresent(out, values, SeldomIndexes) : out;
}

// The number at index I from the reader when the head says it is there, 0 otherwise; a logged
// copy's base is read before it.
template<size_t I>
void readNumber(PackedNumbers::Reader &reader, quint32 head, CreatureState &state)
{
    constexpr PackedNumber packed = Numbers[I];
    const auto value = quint32(head & (1u << (FlagBits + I)) ? reader.readInt() : 0);
    if constexpr (packed.base != nullptr)
        state.*packed.number = int(value + quint32(state.*packed.base));
    else
        state.*packed.number = int(value);
}

template<size_t... I>
void readNumbers(PackedNumbers::Reader &reader, quint32 head, CreatureState &state,
                 std::index_sequence<I...>)
{
    (readNumber<I>(reader, head, state), ...);
}

constexpr auto NumberIndexes = std::make_index_sequence<NumberCount>();

// Writes the state at out, which has room for MaxStateSize bytes; gives the end.
unsigned char *writeState(unsigned char *out, const CreatureState &state)
{
    const quint32 flags = (state.secondWindUsed ? SecondWindUsed : 0)
        | (state.stable ? Stable : 0) | (state.delayed ? Delayed : 0)
        | (state.readied ? Readied : 0);
    out = writeNumbers(out, flags, state, NumberIndexes);
    return writeUnsigned(out, names.numberOf(state.damagedBy));
}

// Reads what writeState wrote, from the block this program packed itself.
CreatureState readState(PackedNumbers::Reader &reader)
{
    CreatureState state;
    const quint32 head = reader.readUnsigned();
    state.secondWindUsed = head & SecondWindUsed;
    state.stable = head & Stable;
    state.delayed = head & Delayed;
    state.readied = head & Readied;
    readNumbers(reader, head, state, NumberIndexes);
    state.damagedBy = names.nameOf(reader.readUnsigned());
    return state;
}

// Counts the creatures that are there.
int presentCount(Creature *const *creatures, int count)
{
    return int(std::count_if(creatures, creatures + count,
                             [](const Creature *creature) { return creature != nullptr; }));
}

} // namespace

CreatureSnapshots::CreatureSnapshots(CreatureSnapshots &&other) noexcept
{
    *this = std::move(other);
}

CreatureSnapshots &CreatureSnapshots::operator=(CreatureSnapshots &&other) noexcept
{
    if (this == &other)
        return *this;
    release();
    std::memcpy(m_storage, other.m_storage, InlineSize);
    m_place = std::exchange(other.m_place, Place::None);
    return *this;
}

CreatureSnapshots::~CreatureSnapshots()
{
    release();
}

unsigned char *CreatureSnapshots::heapBlock() const
{
    unsigned char *heap = nullptr;
    std::memcpy(&heap, m_storage, sizeof heap);
    return heap;
}

const unsigned char *CreatureSnapshots::block() const
{
    return m_place == Place::Heap ? heapBlock() : m_storage;
}

void CreatureSnapshots::release()
{
    if (m_place == Place::Heap)
        delete[] heapBlock();
    m_place = Place::None;
}

void CreatureSnapshots::pack(Creature *const *creatures, int count)
{
    const int present = presentCount(creatures, count);
    if (present == 0)
        return;
    const size_t addresses = size_t(present) * sizeof(Creature *);
    const qsizetype room = PackedNumbers::MaxSize + qsizetype(addresses) + present * MaxStateSize;
    // The block is written where there is room for the longest states, then kept at its length.
    unsigned char *const block = scratch.roomFor(room);
    unsigned char *end = writeCount(block, present);
    if (present == count) {
        std::memcpy(end, creatures, addresses);
        end += addresses;
    } else {
        for (int i = 0; i < count; ++i)
            end = creatures[i] ? PackedNumbers::writeRaw(end, creatures[i]) : end;
    }
    for (int i = 0; i < count; ++i)
        end = creatures[i] ? writeState(end, creatures[i]->state()) : end;
    const size_t size = size_t(end - block);
    if (size <= InlineSize) {
        // Copied at the storage's fixed size, which takes no call: the block has room for it,
        // and the bytes behind its end are never read.
        std::memcpy(m_storage, block, InlineSize);
        m_place = Place::Inline;
        return;
    }
    // Every byte is copied over at once: no need to clear them first.
    auto *heap = new unsigned char[size];
    std::memcpy(heap, block, size);
    std::memcpy(m_storage, &heap, sizeof heap);
    m_place = Place::Heap;
}

int CreatureSnapshots::count() const
{
    int count = 0;
    if (m_place != Place::None)
        readCount(block(), &count);
    return count;
}

Creature *CreatureSnapshots::creatureAt(int i) const
{
    int count = 0;
    const unsigned char *addresses = readCount(block(), &count);
    Creature *creature = nullptr;
    std::memcpy(&creature, addresses + size_t(i) * sizeof creature, sizeof creature);
    return creature;
}

void CreatureSnapshots::restore() const
{
    if (m_place == Place::None)
        return;
    int count = 0;
    const unsigned char *const first = readCount(block(), &count);
    PackedNumbers::Reader reader(first + size_t(count) * sizeof(Creature *));
    for (int i = 0; i < count; ++i) {
        Creature *creature = nullptr;
        std::memcpy(&creature, first + size_t(i) * sizeof creature, sizeof creature);
        creature->setState(readState(reader));
    }
}
