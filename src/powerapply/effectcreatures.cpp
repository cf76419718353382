#include "powerapply/effectcreatures.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"

EffectCreatures::EffectCreatures(bool editOnly, Creature *origin)
    : m_editOnly(editOnly), m_origin(origin)
{
}

QList<Creature *> EffectCreatures::targets(int list) const
{
    switch (list) {
    case 0:
        return m_hitTargets;
    case 1:
        return m_missedTargets;
    default:
        return m_effectedCreatures;
    }
}

Creature *EffectCreatures::singleTarget() const
{
    if (m_hitTargets.size() + m_missedTargets.size() >= 2 || m_effectedCreatures.size() >= 2)
        return nullptr;
    Creature *attacked = nullptr;
    if (!m_hitTargets.isEmpty())
        attacked = m_hitTargets.first();
    if (!m_missedTargets.isEmpty())
        attacked = m_missedTargets.first();
    Creature *effected = m_effectedCreatures.isEmpty() ? nullptr : m_effectedCreatures.first();
    if (!attacked)
        return effected;
    if (!effected || attacked == effected)
        return attacked;
    return nullptr;
}

Creature *EffectCreatures::powerOwner() const
{
    if (!m_origin || !m_origin->data().isMonster)
        return m_origin;
    return Globals::monsters ? Globals::monsters->findByName(m_origin->data().group) : nullptr;
}

QList<Creature *> *EffectCreatures::list(int list)
{
    switch (list) {
    case 0:
        return &m_hitTargets;
    case 1:
        return &m_missedTargets;
    case 2:
        return &m_effectedCreatures;
    default:
        return nullptr;
    }
}

void EffectCreatures::addToList(int number, Creature *creature)
{
    QList<Creature *> *creatures = list(number);
    if (creatures && !creatures->contains(creature))
        creatures->append(creature);
}

void EffectCreatures::removeFromList(int number, Creature *creature)
{
    if (QList<Creature *> *creatures = list(number))
        creatures->removeAll(creature);
}
