#pragma once

#include "history/changestateevent.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// Damage dealt to each target: temporary hit points first, then hit points.
class DamageEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(DamageEvent)

public:
    DamageEvent(const QString &source, Creature *actor, Creature *target, int amount,
                const QString &damageType, ObjectStream *log);
    DamageEvent(const QString &source, Creature *actor, const QList<Creature *> &targets,
                int amount, const QString &damageType, ObjectStream *log);
    explicit DamageEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

    QString source() const { return m_source.text(); }
    int amount() const { return m_amount; }
    QString damageType() const { return m_damageType.text(); }

protected:
    DamageEvent() = default;

    void init(int code, const QString &source, Creature *actor, const QList<Creature *> &targets,
              int amount, const QString &damageType, ObjectStream *log);

private:
    // First, where it fits in what the base class leaves free behind its snapshots.
    int m_amount = 0;
    SharedText m_source;
    SharedText m_damageType;
};

// One tick of an ongoing-damage effect; the effect's origin is the actor.
class OnGoingDamageEvent : public DamageEvent
{
    Q_DECLARE_TR_FUNCTIONS(OnGoingDamageEvent)

public:
    OnGoingDamageEvent(const QString &source, Creature *origin, Creature *target, int amount,
                       const QString &damageType, ObjectStream *log);
    explicit OnGoingDamageEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
};
