/*
 * Deals one amount of damage to one or more targets, as a single blow or as a tick of ongoing
 * damage, and records it in the log. Building an event, from live values or from the log, stores
 * what is to happen; redo is the step that calls takeDamage on the targets. The reading
 * constructor takes the fields in the order init writes them, so the two must change together. The
 * ongoing kind shares the record layout and redo, and differs in its event code and its text.
 */
#include "history/damageevent.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"

DamageEvent::DamageEvent(const QString &source, Creature *actor, Creature *target, int amount,
                         const QString &damageType, ObjectStream *log)
{
    init(EventCode::Damage, source, actor, {target}, amount, damageType, log);
}

DamageEvent::DamageEvent(const QString &source, Creature *actor, const QList<Creature *> &targets,
                         int amount, const QString &damageType, ObjectStream *log)
{
    init(EventCode::Damage, source, actor, targets, amount, damageType, log);
}

DamageEvent::DamageEvent(ObjectStream *log)
{
    Creature *actor = readCreatureRef(*log);
    const CreatureRefList targets = readCreatureRefs(log);
    // Held between 0 and GameLimit::Points: a recorded -5 is read as 0, so a replay passes no
    // negative damage to takeDamage.
    m_amount = qBound(0, log->readInt(ID_DAMAGE_EVENT_DAMAGE), GameLimit::Points);
    m_source = readTextHandleIfNext(log, ID_DAMAGE_EVENT_SOURCE);
    m_damageType = readTextHandleIfNext(log, ID_DAMAGE_EVENT_DAMAGE_TYPE);
    finishReading(log, ID_DAMAGE_EVENT_END);
    setCreatures(actor, targets);
}

QString DamageEvent::text(bool forPlayers) const
{
    const QString amount = QString::number(m_amount);
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign in the damage type is
    // not taken for a place marker.
    const QString phrase = m_damageType.isEmpty()
        ? tr("Damaged %1: ").arg(amount)
        : tr("Damaged %1 (%2): ").arg(amount, m_damageType.text());
    return actorPrefix(forPlayers) + phrase + targetNames(forPlayers);
}

void DamageEvent::redo()
{
    const int count = targetCount();
    for (int i = 0; i < count; ++i)
        targetAt(i)->takeDamage(m_amount, actor());
}

// Needs a log that is not null. An empty source or damage type is left out of the record, and the
// reader takes each only if it comes next.
void DamageEvent::init(int code, const QString &source, Creature *actor,
                       const QList<Creature *> &targets, int amount, const QString &damageType,
                       ObjectStream *log)
{
    startRecord(log, code);
    writeCreatureRef(actor, *log);
    writeCreatureRefList(targets, *log);
    log->writeInt(ID_DAMAGE_EVENT_DAMAGE, amount);
    if (!source.isEmpty())
        log->writeString(ID_DAMAGE_EVENT_SOURCE, source);
    if (!damageType.isEmpty())
        log->writeString(ID_DAMAGE_EVENT_DAMAGE_TYPE, damageType);
    finishRecord(log, ID_DAMAGE_EVENT_END);
    setCreatures(actor, targets);
    m_source = SharedText(source);
    m_amount = amount;
    m_damageType = SharedText(damageType);
}

OnGoingDamageEvent::OnGoingDamageEvent(const QString &source, Creature *origin, Creature *target,
                                       int amount, const QString &damageType, ObjectStream *log)
{
    init(EventCode::OnGoingDamage, source, origin, {target}, amount, damageType, log);
}

OnGoingDamageEvent::OnGoingDamageEvent(ObjectStream *log)
    : DamageEvent(log)
{
}

// Has no actor prefix, so the origin of the ongoing damage is not named.
QString OnGoingDamageEvent::text(bool forPlayers) const
{
    const QString amount = QString::number(this->amount());
    const QString phrase = damageType().isEmpty()
        ? tr("Ongoing Damage %1: ").arg(amount)
        : tr("Ongoing Damage %1 (%2): ").arg(amount, damageType());
    return phrase + targetNames(forPlayers);
}
