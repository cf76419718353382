/*
 * Keeps the creatures of an event together with their earlier states. A setCreatures overload
 * stores the actor and hands the targets to the snapshots, which undo() later restores; the target
 * list and the names for the history text are read back from those same snapshots.
 */
#include "history/changestateevent.h"

#include "model/creature.h"
#include "model/creaturenames.h"

#include <array>

void ChangeStateEvent::undo()
{
    m_targets.restore();
}

QList<Creature *> ChangeStateEvent::targets() const
{
    // Built anew on each call, so changing the returned list leaves the snapshots alone.
    QList<Creature *> creatures;
    creatures.reserve(targetCount());
    for (int i = 0; i < targetCount(); ++i)
        creatures.append(targetAt(i));
    return creatures;
}

void ChangeStateEvent::setCreatures(Creature *actor, Creature *target)
{
    m_actor = actor;
    m_targets.take(std::array<Creature *, 1>{target});
    showIfCharacter(actor, target);
}

void ChangeStateEvent::setCreatures(Creature *actor, const QList<Creature *> &targets)
{
    setActorAndTargets(actor, targets);
}

void ChangeStateEvent::setCreatures(Creature *actor, const CreatureRefList &targets)
{
    setActorAndTargets(actor, targets);
}

// Both list overloads end here; the template can stay in this source file because only they use
// it.
template<typename Creatures>
void ChangeStateEvent::setActorAndTargets(Creature *actor, const Creatures &targets)
{
    m_actor = actor;
    showIfAnyCharacter(actor, targets);
    m_targets.take(targets);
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
