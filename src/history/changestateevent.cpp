#include "history/changestateevent.h"

#include "model/creature.h"
#include "model/creaturenames.h"

void ChangeStateEvent::undo()
{
    for (int i = 0; i < m_targets.size(); ++i)
        m_targets.at(i)->setState(m_snapshots[i]);
}

void ChangeStateEvent::setCreatures(Creature *actor, Creature *target)
{
    setCreatures(actor, QList<Creature *>{target});
}

void ChangeStateEvent::setCreatures(Creature *actor, const QList<Creature *> &targets)
{
    m_actor = actor;
    m_targets = keptCreatures(targets);
    m_snapshots = std::make_unique<CreatureState[]>(size_t(m_targets.size()));
    for (int i = 0; i < m_targets.size(); ++i)
        m_snapshots[i] = m_targets.at(i)->state();
    showIfAnyCharacter(actor, m_targets);
}

QString ChangeStateEvent::actorPrefix(bool forPlayers) const
{
    const QString name = m_actor ? m_actor->historyName(forPlayers) : QString();
    return name.isEmpty() ? QString() : name + QStringLiteral(" -> ");
}

QString ChangeStateEvent::targetNames(bool forPlayers) const
{
    return historyNames(m_targets, forPlayers);
}
