#pragma once

#include "core/objecttracker.h"

#include <QList>
#include <QMap>

class Creature;

// The damage amounts of a damage step that deals a separate amount to every target, kept per
// creature. The amounts outlive the step's editor and go with a copy of the step; they are never
// stored in the power text.
class MultiDamage
{
public:
    QMap<Creature *, int> values() const { return m_values; }
    void setValue(Creature *creature, int amount) { m_values.insert(creature, amount); }
    void clear() { m_values.clear(); }
    // The targets keep their amounts, new targets start at value, and creatures that are no
    // longer targets lose theirs.
    void follow(const QList<Creature *> &targets, int value);

private:
    QMap<Creature *, int> m_values;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
