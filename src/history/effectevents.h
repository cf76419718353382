#pragma once

#include "history/event.h"
#include "model/effect.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Creature;
class ObjectStream;

// Puts one effect, made from one description, on each target. The event owns the effects; they
// sit in the targets' effect lists while the event is in force.
class EffectEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(EffectEvent)

public:
    EffectEvent(const EffectData &data, const QList<Creature *> &targets, ObjectStream *log);
    explicit EffectEvent(ObjectStream *log);
    ~EffectEvent() override;

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

    const EffectData &data() const;
    QList<Creature *> targets() const;
    // One per target, in the targets' order.
    QList<Effect *> effects() const;

protected:
    EffectEvent() = default;

    // Writes the record when a log is given, then makes the effects, whose expiry follows the
    // turn counters at this moment.
    void setUp(int code, const EffectData &data, const QList<Creature *> &targets,
               ObjectStream *log);
    QList<Creature *> changedCreatures() const override { return targets(); }

private:
    // One effect for each target, whose expiry follows the turn counters at this moment.
    template<typename Creatures>
    void makeEffects(EffectData &&data, const Creatures &targets);
    static void readKindToStats(ObjectStream *log, EffectData &data);

    // Calls function(Effect *) for each effect, in the targets' order.
    template<typename Function>
    void forEachEffect(Function function) const;
    int effectCount() const { return m_first ? 1 + (m_others ? int(m_others->size()) : 0) : 0; }

    // Each effect knows its target and holds the description, which no effect changes: a long
    // campaign holds thousands of these events. The description is kept here only when no
    // target holds it (a damaged log may name none). Most effects have one target: its effect
    // lies in the event itself, and only the effects of further targets in a list apart. The
    // effects are handed out for change from a const event, as those of the list are.
    mutable std::optional<Effect> m_first;
    std::unique_ptr<std::vector<std::unique_ptr<Effect>>> m_others;
    std::unique_ptr<const EffectData> m_untargetedData;
};

// A creature takes the total defense action: +2 to its defences until the start of its next turn.
class TotalDefenseEvent : public EffectEvent
{
    Q_DECLARE_TR_FUNCTIONS(TotalDefenseEvent)

public:
    TotalDefenseEvent(Creature *creature, ObjectStream *log);
    explicit TotalDefenseEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    bool isShownToPlayers() const override;
};

// Takes an effect off its creature and puts it back at the same place on undo. The effect stays
// owned by the event that made it. The log names the effect by its place in the creature's
// list, which a replay finds the same.
class RemoveOnGoingEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(RemoveOnGoingEvent)

public:
    RemoveOnGoingEvent(Creature *creature, Effect *effect, ObjectStream *log);
    explicit RemoveOnGoingEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

    Creature *creature() const { return m_creature; }
    // Null when the recorded effect was not on the creature, and for a death saving throw.
    Effect *effect() const { return m_effect; }

protected:
    // The subclasses differ only in their record code, which also picks the history's words
    // for them.
    RemoveOnGoingEvent(int code, Creature *creature, Effect *effect, ObjectStream *log);
    RemoveOnGoingEvent(int code, ObjectStream *log);
    QList<Creature *> changedCreatures() const override { return {m_creature}; }

private:
    void write(int code, Creature *creature, Effect *effect, ObjectStream *log);
    QString prefix() const;
    QString effectName(bool forPlayers) const;

    Creature *m_creature = nullptr;
    Effect *m_effect = nullptr;
    int m_position = -1;
    // Every removal code fits a byte; with the flag below it the event is a word smaller.
    quint8 m_code = EventCode::RemoveOnGoing;
    // A death saving throw is never in the creature's list, and its effect lives only while the
    // saving throws are rolled: the event keeps only that it was one.
    bool m_deathSavingThrow = false;
};

// An effect that ends at the end of a turn.
class RemoveAtEndOfTurnEvent : public RemoveOnGoingEvent
{
    Q_DECLARE_TR_FUNCTIONS(RemoveAtEndOfTurnEvent)

public:
    RemoveAtEndOfTurnEvent(Creature *creature, Effect *effect, ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveAtEndOfTurn, creature, effect, log)
    {
    }
    explicit RemoveAtEndOfTurnEvent(ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveAtEndOfTurn, log)
    {
    }
};

// An effect that ends at the start of a turn.
class RemoveAtStartOfTurnEvent : public RemoveOnGoingEvent
{
    Q_DECLARE_TR_FUNCTIONS(RemoveAtStartOfTurnEvent)

public:
    RemoveAtStartOfTurnEvent(Creature *creature, Effect *effect, ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveAtStartOfTurn, creature, effect, log)
    {
    }
    explicit RemoveAtStartOfTurnEvent(ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveAtStartOfTurn, log)
    {
    }
};

// A saving throw made against a save-ends effect, or a dying character's death saving throw.
class RemoveOnSaveEvent : public RemoveOnGoingEvent
{
    Q_DECLARE_TR_FUNCTIONS(RemoveOnSaveEvent)

public:
    RemoveOnSaveEvent(Creature *creature, Effect *effect, ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveOnSave, creature, effect, log)
    {
    }
    explicit RemoveOnSaveEvent(ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveOnSave, log)
    {
    }
};

// An effect that lasts until the end of the encounter.
class RemoveAtEndOfEncounterEvent : public RemoveOnGoingEvent
{
    Q_DECLARE_TR_FUNCTIONS(RemoveAtEndOfEncounterEvent)

public:
    RemoveAtEndOfEncounterEvent(Creature *creature, Effect *effect, ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveAtEndOfEncounter, creature, effect, log)
    {
    }
    explicit RemoveAtEndOfEncounterEvent(ObjectStream *log)
        : RemoveOnGoingEvent(EventCode::RemoveAtEndOfEncounter, log)
    {
    }
};
