#pragma once

#include "model/creatureindex.h"

class Creature;

// A library that files creatures by name: it is told of each change of a creature it holds, so
// that its look-ups follow renames.
class CreatureLibrary
{
public:
    virtual void onCreatureUpdated(Creature *creature) = 0;

protected:
    ~CreatureLibrary() = default;
};

// What in a library keeps one of its indexes following the creatures filed in it.
class CreatureIndexUpdates : public CreatureLibrary
{
public:
    explicit CreatureIndexUpdates(CreatureIndex &index) : m_index(index) {}
    void onCreatureUpdated(Creature *creature) override { m_index.update(creature); }

private:
    CreatureIndex &m_index;
};
