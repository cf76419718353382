#pragma once

#include "model/creaturerecords.h"

#include <memory>

class CreatureList;
class ObjectStream;
class OrderVitalities;

// A list of vitality records as the events that bring creatures in and start the fight keep
// them for redo and undo: packed in one block, each record's creature followed by its numbers
// as variable-length integers, a fraction of the plain records' size. A long campaign keeps a
// few of these for each of its encounters.
class PackedVitalityList
{
public:
    PackedVitalityList() = default;
    explicit PackedVitalityList(const CreatureVitalityList &records);
    // The vitality list when it is the next record; none when the log was written without one.
    static PackedVitalityList readIfNext(ObjectStream &stream);

    // As applyCreatureVitalities() on the records.
    void apply() const;
    // Whether the records are those of the order's creatures, in order, with the values kept.
    bool isSameAs(const CreatureList &order, const OrderVitalities &values) const;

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
    friend class PackedVitalityList;

    std::unique_ptr<unsigned char[]> m_block;
};
