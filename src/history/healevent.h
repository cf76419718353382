#pragma once

#include "history/changestateevent.h"

#include <QList>
#include <QString>

class Creature;
class Effect;
class ObjectStream;

// Healing of each target: hit points restored and healing surges spent (a negative number of
// surges is regained).
class HealEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(HealEvent)

public:
    HealEvent(const QString &source, Creature *actor, Creature *target, int surges, int hitPoints,
              ObjectStream *log);
    HealEvent(const QString &source, Creature *actor, const QList<Creature *> &targets, int surges,
              int hitPoints, ObjectStream *log);
    explicit HealEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

    int surges() const { return m_surges; }
    int hitPoints() const { return m_hitPoints; }
    QString source() const { return m_source.text(); }

protected:
    HealEvent() = default;

    void init(int code, const QString &source, Creature *actor, const QList<Creature *> &targets,
              int surges, int hitPoints, ObjectStream *log);

private:
    QString healingPhrase() const;

    int m_surges = 0;
    int m_hitPoints = 0;
    SharedText m_source;
};

// One tick of a regeneration effect; it has no actor and takes no surge.
class RegenerationEvent : public HealEvent
{
    Q_DECLARE_TR_FUNCTIONS(RegenerationEvent)

public:
    RegenerationEvent(const QString &source, Creature *target, int hitPoints, ObjectStream *log);
    explicit RegenerationEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
};

// A creature's own second wind: one surge for its surge value at the time it is taken, and +2
// to its defences until the start of its next turn. The event owns that effect: it is made once
// and put on and taken off the creature by redo and undo.
class SecondWindEvent : public HealEvent
{
    Q_DECLARE_TR_FUNCTIONS(SecondWindEvent)

public:
    SecondWindEvent(Creature *creature, ObjectStream *log);
    explicit SecondWindEvent(ObjectStream *log);
    ~SecondWindEvent() override;

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;
    bool isShownToPlayers() const override;

    // Null when the creature was not its own healer (a damaged log).
    Effect *effect() const { return m_effect; }

private:
    void makeEffect();

    Effect *m_effect = nullptr;
};

// A second wind that another creature's first aid grants the target.
class AdministerFirstAidEvent : public HealEvent
{
    Q_DECLARE_TR_FUNCTIONS(AdministerFirstAidEvent)

public:
    AdministerFirstAidEvent(Creature *actor, Creature *target, ObjectStream *log);
    explicit AdministerFirstAidEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    bool isShownToPlayers() const override;
};

// One healing surge regained, without healing.
class GainHealingSurgeEvent : public HealEvent
{
    Q_DECLARE_TR_FUNCTIONS(GainHealingSurgeEvent)

public:
    GainHealingSurgeEvent(Creature *creature, ObjectStream *log);
    explicit GainHealingSurgeEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    bool isShownToPlayers() const override;
};
