/*
 * Records healing and healing surge changes as undoable events, each held in memory and as a
 * record group in the history log. A new event writes its group through init(); a logged one is
 * rebuilt by the constructor taking just the stream, which reads the fields in the order init()
 * wrote them. Neither heals anyone: that waits for redo(), which the history calls afterwards. The
 * subclasses differ in the numbers and event code they pass to init(), in their text and, for
 * second winds, in the extra state they set.
 */
#include "history/healevent.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"
#include "model/effect.h"

namespace {

int surgeValueOf(const Creature *creature)
{
    return creature ? creature->data().surgeValue : 0;
}

// Spending or regaining surges without healing leaves the hit points alone: a dying creature
// that regains a surge is still dying, and no heal is counted.
void changeSurges(Creature *creature, int surgesUsed)
{
    CreatureState state = creature->state();
    // A negative surgesUsed adds surges: with 3 left and -1 used the result is 4, or still 3 if
    // that is the creature's maximum. Using 2 with 1 left stops at 0.
    state.surgesLeft = qBound(0, state.surgesLeft - surgesUsed, creature->data().healingSurges);
    state.loggedSurgesLeft = state.surgesLeft;
    creature->setState(state);
}

} // namespace

HealEvent::HealEvent(const QString &source, Creature *actor, Creature *target, int surges,
                     int hitPoints, ObjectStream *log)
{
    init(EventCode::Heal, source, actor, {target}, surges, hitPoints, log);
}

HealEvent::HealEvent(const QString &source, Creature *actor, const QList<Creature *> &targets,
                     int surges, int hitPoints, ObjectStream *log)
{
    init(EventCode::Heal, source, actor, targets, surges, hitPoints, log);
}

HealEvent::HealEvent(ObjectStream *log)
{
    Creature *actor = readCreatureRef(*log);
    const CreatureRefList targets = readCreatureRefs(log);
    // Numbers from the log are clamped: surges may be negative, for regained ones, but hit points
    // may not, so a logged -5 becomes 0.
    m_surges = qBound(-GameLimit::Count, log->readInt(ID_HEAL_EVENT_US), GameLimit::Count);
    m_hitPoints = qBound(0, log->readInt(ID_HEAL_EVENT_HP), GameLimit::Points);
    m_source = readTextHandleIfNext(log, ID_HEAL_EVENT_SOURCE);
    finishReading(log, ID_HEAL_EVENT_END);
    setCreatures(actor, targets);
}

QString HealEvent::text(bool forPlayers) const
{
    return actorPrefix(forPlayers) + healingPhrase() + targetNames(forPlayers);
}

void HealEvent::redo()
{
    // With both numbers zero the event still goes through heal().
    const bool surgesOnly = m_hitPoints == 0 && m_surges != 0;
    for (int i = 0; i < targetCount(); ++i) {
        Creature *target = targetAt(i);
        if (surgesOnly)
            changeSurges(target, m_surges);
        else
            target->heal(m_hitPoints, m_surges);
    }
}

// Subclasses call this after the protected default constructor, so that a single group is written,
// under their own event code. An empty source is left out of the log, which is why the reader
// treats it as optional.
void HealEvent::init(int code, const QString &source, Creature *actor,
                     const QList<Creature *> &targets, int surges, int hitPoints,
                     ObjectStream *log)
{
    startRecord(log, code);
    writeCreatureRef(actor, *log);
    writeCreatureRefList(targets, *log);
    log->writeInt(ID_HEAL_EVENT_US, surges);
    log->writeInt(ID_HEAL_EVENT_HP, hitPoints);
    if (!source.isEmpty())
        log->writeString(ID_HEAL_EVENT_SOURCE, source);
    finishRecord(log, ID_HEAL_EVENT_END);
    setCreatures(actor, targets);
    m_surges = surges;
    m_hitPoints = hitPoints;
    m_source = SharedText(source);
}

QString HealEvent::healingPhrase() const
{
    const QString hitPoints = QString::number(m_hitPoints);
    const QString surges = QString::number(qAbs(m_surges));
    if (m_surges == 0)
        return tr("Healed %1: ").arg(hitPoints);
    if (m_hitPoints != 0) {
        return m_surges < 0 ? tr("Healed %1 (+%2 HS): ").arg(hitPoints, surges)
                            : tr("Healed %1 (-%2 HS): ").arg(hitPoints, surges);
    }
    // QString::arg() fills the lowest-numbered marker present, so a lone %2 takes the single
    // argument. The sign stands in the text because surges holds the absolute value: -1 gives
    // "Healing Surges +1: ".
    return m_surges < 0 ? tr("Healing Surges +%2: ").arg(surges)
                        : tr("Healing Surges -%2: ").arg(surges);
}

RegenerationEvent::RegenerationEvent(const QString &source, Creature *target, int hitPoints,
                                     ObjectStream *log)
{
    init(EventCode::Regeneration, source, nullptr, {target}, 0, hitPoints, log);
}

RegenerationEvent::RegenerationEvent(ObjectStream *log)
    : HealEvent(log)
{
}

QString RegenerationEvent::text(bool forPlayers) const
{
    return tr("Regeneration %1: ").arg(hitPoints()) + targetNames(forPlayers);
}

SecondWindEvent::SecondWindEvent(Creature *creature, ObjectStream *log)
{
    init(EventCode::SecondWind, QString(), creature, {creature}, 1, surgeValueOf(creature), log);
    makeEffect();
}

SecondWindEvent::SecondWindEvent(ObjectStream *log)
    : HealEvent(log)
{
    // The effect is not logged, so it is made anew once the base constructor has set the actor and
    // targets. A replay applies each event before reading the next, so the creature's earlier
    // events are already in force.
    makeEffect();
}

SecondWindEvent::~SecondWindEvent()
{
    delete m_effect;
}

// The effect's expiry follows the creature's turn count now, when the second wind is taken.
void SecondWindEvent::makeEffect()
{
    // When this returns early m_effect stays null, and redo() and undo() then leave targetAt(0)
    // alone.
    if (!actor() || targetCount() == 0 || targetAt(0) != actor())
        return;
    EffectData data;
    data.origin = actor();
    data.kind = EffectKind::SecondWind;
    data.duration = EffectDuration::StartOfTargetsNextTurn;
    m_effect = new Effect(data, actor());
}

QString SecondWindEvent::text(bool forPlayers) const
{
    return tr("Second Wind: ") + targetNames(forPlayers);
}

void SecondWindEvent::redo()
{
    HealEvent::redo();
    if (m_effect)
        targetAt(0)->addEffect(m_effect);
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->setSecondWindUsed(true);
}

// Reverses redo(): the effect comes off before the inherited undo runs.
void SecondWindEvent::undo()
{
    if (m_effect)
        targetAt(0)->removeEffect(m_effect);
    HealEvent::undo();
}

bool SecondWindEvent::isShownToPlayers() const
{
    return true;
}

AdministerFirstAidEvent::AdministerFirstAidEvent(Creature *actor, Creature *target,
                                                 ObjectStream *log)
{
    // The surge value is the target's, not the helper's.
    init(EventCode::AdministerFirstAid, QString(), actor, {target}, 1, surgeValueOf(target), log);
}

AdministerFirstAidEvent::AdministerFirstAidEvent(ObjectStream *log)
    : HealEvent(log)
{
}

QString AdministerFirstAidEvent::text(bool forPlayers) const
{
    return actorPrefix(forPlayers) + tr("Second Wind (First Aid): ") + targetNames(forPlayers);
}

void AdministerFirstAidEvent::redo()
{
    HealEvent::redo();
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->setSecondWindUsed(true);
}

bool AdministerFirstAidEvent::isShownToPlayers() const
{
    return true;
}

GainHealingSurgeEvent::GainHealingSurgeEvent(Creature *creature, ObjectStream *log)
{
    // Minus one surge with no hit points sends redo() to changeSurges(), which adds one up to the
    // maximum without calling heal().
    init(EventCode::GainHealingSurge, QString(), creature, {creature}, -1, 0, log);
}

GainHealingSurgeEvent::GainHealingSurgeEvent(ObjectStream *log)
    : HealEvent(log)
{
}

QString GainHealingSurgeEvent::text(bool forPlayers) const
{
    return actorPrefix(forPlayers) + tr("Gained Healing Surge: ") + targetNames(forPlayers);
}

bool GainHealingSurgeEvent::isShownToPlayers() const
{
    return true;
}
