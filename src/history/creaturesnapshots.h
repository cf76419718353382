#pragma once

#include "model/creaturerecords.h"

#include <cstddef>

class Creature;

// The states a set of creatures had before an event changed them, packed in one block: the
// creatures' addresses first, then each state with those of its numbers that are not 0 as
// variable-length integers and its attacker's name as the number of one copy that all
// snapshots share. A long campaign holds a hundred thousand events and most of the numbers are
// small, so the block is a fraction of the plain states' size; states are unpacked only to be
// put back.
class CreatureSnapshots
{
public:
    CreatureSnapshots() {}
    // Takes the current state of each creature in the list; null pointers are left out.
    template<typename Creatures>
    explicit CreatureSnapshots(const Creatures &creatures);
    CreatureSnapshots(CreatureSnapshots &&other) noexcept;
    CreatureSnapshots &operator=(CreatureSnapshots &&other) noexcept;
    ~CreatureSnapshots();

    // Gives up what was held and takes the states of the creatures in the list, as the
    // constructor does, without a second object to move from.
    template<typename Creatures>
    void take(const Creatures &creatures);

    int count() const;
    Creature *creatureAt(int i) const;

    // Gives every creature back the state it had when the snapshots were taken.
    void restore() const;

private:
    enum class Place : unsigned char { None, Inline, Heap };
    // Room for the states of one creature, which is what most events change, within an event's
    // allocation size class.
    static constexpr size_t InlineSize = 27;

    void pack(Creature *const *creatures, int count);
    unsigned char *heapBlock() const;
    const unsigned char *block() const;
    void release();

    // The block when it fits, else the address of the block on the heap: bytes alone, so that
    // nothing pads them.
    unsigned char m_storage[InlineSize];
    Place m_place = Place::None;
};

template<typename Creatures>
CreatureSnapshots::CreatureSnapshots(const Creatures &creatures)
{
    pack(creatures.data(), int(creatures.size()));
}

template<typename Creatures>
void CreatureSnapshots::take(const Creatures &creatures)
{
    release();
    pack(creatures.data(), int(creatures.size()));
}
