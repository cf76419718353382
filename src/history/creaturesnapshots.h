#pragma once

#include "model/creaturerecords.h"

#include <memory>

class Creature;

// The states a set of creatures had before an event changed them, packed in one block: the
// creatures' addresses first, then each state with its numbers as variable-length integers and
// its attacker's name as the number of one copy that all snapshots share. A long campaign holds a hundred thousand events and most of the numbers are small, so the
// block is a fraction of the plain states' size; states are unpacked only to be put back.
class CreatureSnapshots
{
public:
    CreatureSnapshots() = default;
    // Takes the current state of each creature in the list; the list holds no null pointers.
    template<typename Creatures>
    explicit CreatureSnapshots(const Creatures &creatures);

    int count() const;
    Creature *creatureAt(int i) const;

    // Gives every creature back the state it had when the snapshots were taken.
    void restore() const;

private:
    void pack(Creature *const *creatures, int count);

    std::unique_ptr<unsigned char[]> m_block;
};

template<typename Creatures>
CreatureSnapshots::CreatureSnapshots(const Creatures &creatures)
{
    pack(creatures.data(), int(creatures.size()));
}
