#include "history/changestateevent.h"

#include "model/creature.h"
#include "model/creaturenames.h"

void ChangeStateEvent::undo()
{
    for (const Target &target : m_targets)
        target.creature->setState(target.before);
}

QList<Creature *> ChangeStateEvent::targets() const
{
    QList<Creature *> creatures;
    creatures.reserve(qsizetype(m_targets.size()));
    for (const Target &target : m_targets)
        creatures.append(target.creature);
    return creatures;
}

void ChangeStateEvent::setCreatures(Creature *actor, Creature *target)
{
    m_actor = actor;
    m_targets.clear();
    if (target)
        m_targets = {{target, target->state()}};
    showIfCharacter(actor, target);
}

void ChangeStateEvent::setCreatures(Creature *actor, const QList<Creature *> &targets)
{
    m_actor = actor;
    m_targets.clear();
    const qsizetype kept = targets.size() - targets.count(nullptr);
    m_targets.reserve(size_t(kept));
    for (Creature *target : targets) {
        if (target)
            m_targets.push_back({target, target->state()});
    }
    showIfAnyCharacter(actor, targets);
}

QString ChangeStateEvent::actorPrefix(bool forPlayers) const
{
    const QString name = m_actor ? m_actor->historyName(forPlayers) : QString();
    return name.isEmpty() ? QString() : name + QStringLiteral(" -> ");
}

QString ChangeStateEvent::targetNames(bool forPlayers) const
{
    return historyNames(targets(), forPlayers);
}
