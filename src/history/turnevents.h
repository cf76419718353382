#pragma once

#include "history/changestateevent.h"
#include "history/event.h"
#include "history/packedvitalitylist.h"
#include "model/creatureinit.h"
#include "model/creaturelist.h"
#include "model/creaturerecords.h"
#include "model/encounter.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// Rolls initiative for the order and makes the first creature of the new order current in round
// one.
class StartEncounterEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(StartEncounterEvent)

public:
    StartEncounterEvent(const QList<CreatureInit> &characterRolls,
                        const QList<CreatureInit> &monsterRolls, ObjectStream *log);
    explicit StartEncounterEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;
    bool isEncounterStart() const override;

private:
    void setUp(const InitiativeRolls &characterRolls, const InitiativeRolls &monsterRolls);
    // A start records the vitalities it found, so the two lists are nearly always the same: they
    // are then kept once, as the ones before, along the order before.
    bool afterIsBefore() const { return flag(); }

    CreatureList m_orderBefore;
    CreatureList m_orderAfter;
    OrderVitalities m_vitalitiesBefore;
    // Empty for a log written without them: the start then leaves the creatures' values alone.
    PackedVitalityList m_vitalitiesAfter;
    CreatureItemList m_itemsBefore;
    CreatureItemList m_itemsAfter;
    Creature *m_first = nullptr;
};

// Passes the turn to the next creature of the order.
class NextTurnEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(NextTurnEvent)

public:
    NextTurnEvent(ObjectStream *log, bool fromLog);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

protected:
    QList<Creature *> changedCreatures() const override { return {m_next}; }

private:
    bool nextWasReadied() const { return flag(); }

    // The turn before. A turn leaves the creatures removed while dead as they were, and undo
    // meets them so again: a long campaign holds tens of thousands of these events.
    int m_roundBefore = 0;
    int m_indexBefore = -1;
    Creature *m_next = nullptr;
};

// Ends the encounter: every creature of the order is reset for the time after the fight.
class StopEncounterEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(StopEncounterEvent)

public:
    StopEncounterEvent(ObjectStream *log, bool fromLog);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    TurnState m_before;
};

// The frame shared by the events about one creature: the creature reference is their only
// field. The creature is null when a damaged log named none; such an event changes nothing.
class CreatureTurnEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(CreatureTurnEvent)

public:
    Creature *creature() const { return m_creature; }

protected:
    CreatureTurnEvent(int code, int endTag, Creature *creature, ObjectStream *log);
    CreatureTurnEvent(int endTag, ObjectStream *log);

    QString creatureName(bool forPlayers) const;
    QList<Creature *> changedCreatures() const override { return {m_creature}; }

private:
    Creature *m_creature = nullptr;
};

// The creature holds back its turn until it jumps in.
class DelayEvent : public CreatureTurnEvent
{
    Q_DECLARE_TR_FUNCTIONS(DelayEvent)

public:
    DelayEvent(Creature *creature, ObjectStream *log);
    explicit DelayEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;
};

// The creature readies an action to take during another creature's turn.
class ReadyEvent : public CreatureTurnEvent
{
    Q_DECLARE_TR_FUNCTIONS(ReadyEvent)

public:
    ReadyEvent(Creature *creature, ObjectStream *log);
    explicit ReadyEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;
};

// A readied creature takes its action now: it moves to stand just before the current creature,
// which keeps the turn.
class EndReadyEvent : public CreatureTurnEvent
{
    Q_DECLARE_TR_FUNCTIONS(EndReadyEvent)

public:
    EndReadyEvent(Creature *creature, ObjectStream *log);
    explicit EndReadyEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    void setUp();

    Creature *m_current = nullptr;
    int m_position = -1;
    int m_target = -1;
};

// A delaying creature takes its turn now: the current creature's turn ends and the jumping
// creature moves to stand just after it and becomes current.
class JumpInEvent : public CreatureTurnEvent
{
    Q_DECLARE_TR_FUNCTIONS(JumpInEvent)

public:
    JumpInEvent(Creature *creature, ObjectStream *log);
    explicit JumpInEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    void setUp();

    int m_position = -1;
    int m_target = -1;
    TurnState m_before;
    // Without a current creature redo leaves everything alone, and so must undo.
    bool m_jumped = false;
};

// A dead creature leaves the initiative order.
class DiedEvent : public CreatureTurnEvent
{
    Q_DECLARE_TR_FUNCTIONS(DiedEvent)

public:
    DiedEvent(Creature *creature, ObjectStream *log);
    explicit DiedEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    void setUp();

    TurnState m_before;
    // Where the creature stood in the order, -1 if it was not in it: undo puts it back there.
    int m_position = -1;
};
