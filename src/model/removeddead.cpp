/*
 * Searches, extends and copies out the linked list of removed dead; an insert only puts a link in
 * front, so copies taken earlier keep their contents.
 */
#include "model/removeddead.h"

bool RemovedDead::contains(const Creature *creature) const
{
    for (const Link *link = m_newest.data(); link; link = link->older.data()) {
        if (link->creature == creature)
            return true;
    }
    return false;
}

void RemovedDead::insert(Creature *creature)
{
    // A creature already listed gets no second link, so forEach() meets it once.
    if (contains(creature))
        return;
    auto *link = new Link;
    link->creature = creature;
    link->older = m_newest;
    m_newest = QExplicitlySharedDataPointer<const Link>(link);
}

QSet<Creature *> RemovedDead::toSet() const
{
    QSet<Creature *> set;
    forEach([&set](Creature *creature) { set.insert(creature); });
    return set;
}
