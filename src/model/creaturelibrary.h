#pragma once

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
