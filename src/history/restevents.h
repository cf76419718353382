#pragma once

#include "history/changestateevent.h"
#include "model/creaturerecords.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// Action points used, added, lost or reset. The change counts as for
// Creature::spendActionPoints() and Creature::gainActionPoints(): -n uses n, +n adds n, -10000
// loses all, 10000 resets to the creature's number per encounter.
class UseActionPointEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(UseActionPointEvent)

public:
    UseActionPointEvent(Creature *creature, int change, ObjectStream *log);
    explicit UseActionPointEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

private:
    int m_change = -1;
};

// The second wind used (-1) or regained (1), without healing.
class UseSecondWindEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(UseSecondWindEvent)

public:
    UseSecondWindEvent(Creature *creature, int change, ObjectStream *log);
    explicit UseSecondWindEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

private:
    int m_change = -1;
};

// A dying creature is stabilised, by another creature or by itself.
class StabilizeEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(StabilizeEvent)

public:
    StabilizeEvent(Creature *actor, Creature *target, ObjectStream *log);
    explicit StabilizeEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
};

// One more failed death saving throw.
class FailedDeathSavingThrowEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(FailedDeathSavingThrowEvent)

public:
    FailedDeathSavingThrowEvent(Creature *creature, ObjectStream *log);
    explicit FailedDeathSavingThrowEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

private:
    void setUp(Creature *creature);

    // From before the event, so that a redo after an undo counts the same failure.
    int m_failedBefore = 0;
};

// A short rest of several creatures: each spends surges, regains hit points and may regain an
// action point.
class ShortRestEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(ShortRestEvent)

public:
    ShortRestEvent(const QList<RestedCreature> &rests, ObjectStream *log);
    explicit ShortRestEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

    const QList<RestedCreature> &rests() const { return m_rests; }

private:
    void setRests(const QList<RestedCreature> &rests);
    // Snapshots the entries' creatures; each entry has one by now.
    void setUp();

    QList<RestedCreature> m_rests;
};

// An extended rest: the creatures start a new day. Without named creatures the characters alive
// in the order rest, as found when the event is built or replayed. A rest the user takes also
// re-reads the creatures linked to outside files, once: neither a replay nor a redo after an
// undo reads files again.
class ExtendedRestEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(ExtendedRestEvent)

public:
    ExtendedRestEvent(const QList<Creature *> &creatures, ObjectStream *log);
    explicit ExtendedRestEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

private:
    bool m_importPending = false;
};
