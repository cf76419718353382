/*
 * Rebuilds the amounts from the target list; a creature listed twice gets one entry.
 */
#include "powers/multidamage.h"

void MultiDamage::follow(const QList<Creature *> &targets, int value)
{
    QMap<Creature *, int> followed;
    for (Creature *creature : targets)
        followed.insert(creature, m_values.value(creature, value));
    m_values = followed;
}
