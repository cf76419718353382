/*
 * Sets the entry's text once, when it is built; the origin mark is tested first, so a creature
 * that is both shows [Self] and not [Current].
 */
#include "powerdialogs/creaturesorteritem.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/encounter.h"

CreatureSorterItem::CreatureSorterItem(Creature *creature, const Creature *origin)
    : m_creature(creature)
{
    QString label = creature->displayName();
    const Creature *current = Globals::encounter ? Globals::encounter->currentCreature() : nullptr;
    if (origin && creature == origin)
        label += tr(" [Self]");
    else if (creature == current)
        label += tr(" [Current]");
    setText(label);
}
