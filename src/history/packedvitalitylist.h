#pragma once

#include "model/creaturerecords.h"

#include <memory>

class CreatureList;

// A list of vitality records as the events that bring creatures in and start the fight keep
// them for redo and undo: packed in one block, each record's creature followed by its numbers
// as variable-length integers, a fraction of the plain records' size. A long campaign keeps a
// few of these for each of its encounters.
class PackedVitalityList
{
public:
    PackedVitalityList() = default;
    explicit PackedVitalityList(const CreatureVitalityList &records);

    // As applyCreatureVitalities() on the records.
    void apply() const;

private:
    std::unique_ptr<unsigned char[]> m_block;
};

// The vitality values of the creatures of an order, packed as in a PackedVitalityList but
// without the creatures: the event that keeps them keeps the order too.
class OrderVitalities
{
public:
    OrderVitalities() = default;
    explicit OrderVitalities(const CreatureList &order);

    // As applyCreatureVitalities() on the vitalities the order had; the order is the one given.
    void apply(const CreatureList &order) const;

private:
    std::unique_ptr<unsigned char[]> m_block;
};
