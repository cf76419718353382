#pragma once

#include <QCoreApplication>
#include <QListWidgetItem>

class Creature;

// A creature in the target picker's lists, labelled with its display name and marked when it is
// the power's origin or the creature whose turn it is. The label is set once: a change of the
// current creature shows when the picker rebuilds its lists.
class CreatureSorterItem : public QListWidgetItem
{
    Q_DECLARE_TR_FUNCTIONS(CreatureSorterItem)

public:
    // origin may be null.
    CreatureSorterItem(Creature *creature, const Creature *origin);

    Creature *creature() const { return m_creature; }

private:
    Creature *m_creature;
};
