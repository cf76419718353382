#include "history/creaturesnapshots.h"

#include "history/packednumbers.h"
#include "model/creature.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>

#include <cstring>
#include <iterator>
#include <utility>

namespace {

using PackedNumbers::writeInt;
using PackedNumbers::writeUnsigned;

// Every number of a state, in the order they are packed.
constexpr int CreatureState::*Numbers[] = {
    &CreatureState::hitPoints,        &CreatureState::temporaryHitPoints,
    &CreatureState::surgesLeft,       &CreatureState::actionPointsLeft,
    &CreatureState::failedDeathSaves, &CreatureState::actionPointsSpent,
    &CreatureState::turnCount,        &CreatureState::killOrder,
    &CreatureState::loggedHitPoints,  &CreatureState::loggedSurgesLeft,
    &CreatureState::loggedActionPointsLeft, &CreatureState::damageTally,
    &CreatureState::healTally,
};

// A field added to the state must be packed too: this fails to compile until it is.
static_assert(sizeof(CreatureState) == 13 * sizeof(int) + 4 * sizeof(bool) + sizeof(QString),
              "CreatureState changed: pack the new field");

enum Flag : unsigned char {
    SecondWindUsed = 1 << 0,
    Stable = 1 << 1,
    Delayed = 1 << 2,
    Readied = 1 << 3,
};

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
        const auto found = m_numbers.constFind(name);
        if (found != m_numbers.cend())
            return *found;
        m_names.append(name);
        const auto number = quint32(m_names.size());
        m_numbers.insert(name, number);
        return number;
    }

    QString nameOf(quint32 number) const
    {
        return number == 0 ? QString() : m_names.at(qsizetype(number) - 1);
    }

private:
    QHash<QString, quint32> m_numbers;
    QList<QString> m_names;
};

NamePool &names()
{
    static NamePool pool;
    return pool;
}

// The count. The addresses after it are copied out byte by byte, so they need no alignment.
constexpr size_t HeaderSize = sizeof(int);

// The most bytes a state takes: the flags, then each number and the name's number.
constexpr qsizetype MaxStateSize =
    1 + (qsizetype(std::size(Numbers)) + 1) * PackedNumbers::MaxSize;

// The numbers one after another, each at its own place in the state: a replay packs a state for
// nearly every event it reads.
template<size_t... I>
unsigned char *writeNumbers(unsigned char *out, const CreatureState &state,
                            std::index_sequence<I...>)
{
    ((out = writeInt(out, state.*Numbers[I])), ...);
    return out;
}

// Writes the state at out, which has room for MaxStateSize bytes; gives the end.
unsigned char *writeState(unsigned char *out, const CreatureState &state)
{
    *out++ = static_cast<unsigned char>((state.secondWindUsed ? SecondWindUsed : 0)
                                        | (state.stable ? Stable : 0)
                                        | (state.delayed ? Delayed : 0)
                                        | (state.readied ? Readied : 0));
    out = writeNumbers(out, state, std::make_index_sequence<std::size(Numbers)>());
    return writeUnsigned(out, names().numberOf(state.damagedBy));
}

// Reads what writeState wrote, from the block this program packed itself.
CreatureState readState(PackedNumbers::Reader &reader)
{
    CreatureState state;
    const unsigned char flags = reader.readByte();
    state.secondWindUsed = flags & SecondWindUsed;
    state.stable = flags & Stable;
    state.delayed = flags & Delayed;
    state.readied = flags & Readied;
    for (const auto number : Numbers)
        state.*number = reader.readInt();
    state.damagedBy = names().nameOf(reader.readUnsigned());
    return state;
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
    if (count == 0)
        return;
    const size_t addresses = size_t(count) * sizeof(Creature *);
    const qsizetype room = qsizetype(HeaderSize + addresses) + count * MaxStateSize;
    // The block is written where there is room for the longest states, then kept at its length.
    QVarLengthArray<unsigned char, 512> block(room);
    std::memcpy(block.data(), &count, sizeof count);
    std::memcpy(block.data() + HeaderSize, creatures, addresses);
    unsigned char *end = block.data() + HeaderSize + addresses;
    for (int i = 0; i < count; ++i)
        end = writeState(end, creatures[i]->state());
    const size_t size = size_t(end - block.data());
    if (size <= InlineSize) {
        std::memcpy(m_storage, block.constData(), size);
        m_place = Place::Inline;
        return;
    }
    // Every byte is copied over at once: no need to clear them first.
    auto *heap = new unsigned char[size];
    std::memcpy(heap, block.constData(), size);
    std::memcpy(m_storage, &heap, sizeof heap);
    m_place = Place::Heap;
}

int CreatureSnapshots::count() const
{
    int count = 0;
    if (m_place != Place::None)
        std::memcpy(&count, block(), sizeof count);
    return count;
}

Creature *CreatureSnapshots::creatureAt(int i) const
{
    Creature *creature = nullptr;
    std::memcpy(&creature, block() + HeaderSize + size_t(i) * sizeof creature, sizeof creature);
    return creature;
}

void CreatureSnapshots::restore() const
{
    const int n = count();
    if (n == 0)
        return;
    PackedNumbers::Reader reader(block() + HeaderSize + size_t(n) * sizeof(Creature *));
    for (int i = 0; i < n; ++i)
        creatureAt(i)->setState(readState(reader));
}
