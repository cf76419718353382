#pragma once

#include "history/creaturesnapshots.h"
#include "history/event.h"

#include <QList>
#include <QString>

class Creature;

// An event whose change is a change of its creatures' changing values. It remembers the
// creature that acts and the creatures it changes, snapshots each of them before the event is
// applied, and undoes by putting the snapshots back.
class ChangeStateEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(ChangeStateEvent)

public:
    void undo() override;

    Creature *actor() const { return m_actor; }
    QList<Creature *> targets() const;

protected:
    ChangeStateEvent() = default;

    // Run once, before the event is first applied. A missing target (a reference a damaged
    // log could not resolve) is left out, so that redo and undo only meet real creatures.
    void setCreatures(Creature *actor, Creature *target);
    void setCreatures(Creature *actor, const QList<Creature *> &targets);
    void setCreatures(Creature *actor, const CreatureRefList &targets);

    // "<actor> -> ", or nothing without an actor (or for the players, without one they may
    // see); and the targets' names joined with ", ".
    QString actorPrefix(bool forPlayers) const;
    QString targetNames(bool forPlayers) const;
    QList<Creature *> changedCreatures() const override { return targets(); }

    // The targets in place, for walking them without building a list.
    int targetCount() const { return m_targets.count(); }
    Creature *targetAt(int i) const { return m_targets.creatureAt(i); }

private:
    template<typename Creatures>
    void setActorAndTargets(Creature *actor, const Creatures &targets);

    Creature *m_actor = nullptr;
    // The targets with the states they had before the event.
    CreatureSnapshots m_targets;
};
