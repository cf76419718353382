/*
 * Puts effects on creatures and takes them off again, as events that can be undone and replayed
 * from the log. An effect event makes one Effect for each target when it is built and owns them;
 * redo and undo hand the same objects to the targets and take them back. A removal event owns
 * nothing: it points to an effect and remembers the place it was taken from. Its record names the
 * effect by its position in the creature's list, so a replay must have redone the earlier events
 * before it reads a removal.
 */
#include "history/effectevents.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"

#include <QCoreApplication>

namespace {

// Stands in the effect's place in the log for a death saving throw, whose effect is in no list.
// A reader that knows only list positions takes it for an effect it cannot find.
constexpr int DeathSavingThrowNumber = -2;

// The words before the effect's name in the history, by the code of the event that took it off.
// Each text is translated in the context of the class recorded under its code.
struct RemovalPrefix
{
    int code;
    // Must equal the context given to QT_TRANSLATE_NOOP in the same row, or the lookup finds no
    // translation and gives the source text.
    const char *context;
    const char *text;
};

// The macro only marks the texts for translation and leaves them as they are; prefix() translates
// them when asked, so a change of language needs no new table.
const RemovalPrefix RemovalPrefixes[] = {
    {EventCode::RemoveOnGoing, "RemoveOnGoingEvent",
     QT_TRANSLATE_NOOP("RemoveOnGoingEvent", "Remove ")},
    {EventCode::RemoveAtEndOfTurn, "RemoveAtEndOfTurnEvent",
     QT_TRANSLATE_NOOP("RemoveAtEndOfTurnEvent", "End of Turn: Remove ")},
    {EventCode::RemoveAtStartOfTurn, "RemoveAtStartOfTurnEvent",
     QT_TRANSLATE_NOOP("RemoveAtStartOfTurnEvent", "Start of Turn: Remove ")},
    {EventCode::RemoveOnSave, "RemoveOnSaveEvent",
     QT_TRANSLATE_NOOP("RemoveOnSaveEvent", "Saved: Remove ")},
    {EventCode::RemoveAtEndOfEncounter, "RemoveAtEndOfEncounterEvent",
     QT_TRANSLATE_NOOP("RemoveAtEndOfEncounterEvent", "End of Encounter: Remove ")},
};

} // namespace

EffectEvent::EffectEvent(const EffectData &data, const QList<Creature *> &targets,
                         ObjectStream *log)
{
    setUp(EventCode::Effect, data, targets, log);
}

// Takes the fields in the order setUp writes them. Those behind the stat flags are read only if
// they come next; otherwise the default in EffectData stands.
EffectEvent::EffectEvent(ObjectStream *log)
{
    EffectData data;
    data.origin = readCreatureRef(*log);
    const CreatureRefList targets = readCreatureRefs(log);
    readKindToStats(log, data);
    readSharedTextIfNext(log, ID_EFFECT_EVENT_SOURCE, &data.source);
    log->readIntIfNext(ID_EFFECT_EVENT_MODE, &data.mode);
    log->readIntIfNext(ID_EFFECT_EVENT_GROUP, &data.groupId);
    int sustainable = 0;
    if (log->readIntIfNext(ID_EFFECT_EVENT_SUSTAINABLE, &sustainable))
        data.sustainable = sustainable != 0;
    finishReading(log, ID_EFFECT_EVENT_END);
    makeEffects(std::move(data), targets);
}

// The fields from the kind to the stat flags. Most effects have no text: their ints and the flags'
// end then stand one after the other, read in one step; with a text, the ints behind it are.
// Any other layout is read field by field.
void EffectEvent::readKindToStats(ObjectStream *log, EffectData &data)
{
    static constexpr int WithoutText[] = {ID_EFFECT_EVENT_TYPE, ID_EFFECT_EVENT_EC,
                                          ID_EFFECT_EVENT_AMOUNT, ID_EFFECTED_ATTR_FLAGS};
    int values[std::size(WithoutText)] = {};
    // The reads below start again from the kind, so they rely on a failed run leaving the stream
    // where it was.
    if (log->readIntRun(WithoutText, ID_EFFECTED_ATTR_END, values)) {
        data.kind = values[0];
        data.duration = values[1];
        // An effect's amount may be negative, so it is bounded on both sides. The other two ways
        // of reading it below must keep the same bounds.
        data.amount = qBound(-GameLimit::Points, values[2], GameLimit::Points);
        data.stats = statFlagsFromBits(values[3]);
        return;
    }
    data.kind = log->readInt(ID_EFFECT_EVENT_TYPE);
    data.duration = log->readInt(ID_EFFECT_EVENT_EC);
    readSharedTextIfNext(log, ID_EFFECT_EVENT_TEXT, &data.text);
    static constexpr int BehindText[] = {ID_EFFECT_EVENT_AMOUNT, ID_EFFECTED_ATTR_FLAGS};
    int behind[std::size(BehindText)] = {};
    if (log->readIntRun(BehindText, ID_EFFECTED_ATTR_END, behind)) {
        data.amount = qBound(-GameLimit::Points, behind[0], GameLimit::Points);
        data.stats = statFlagsFromBits(behind[1]);
        return;
    }
    data.amount =
        qBound(-GameLimit::Points, log->readInt(ID_EFFECT_EVENT_AMOUNT), GameLimit::Points);
    data.stats = readStatFlags(*log);
}

EffectEvent::~EffectEvent() = default;

// One of the two is set once makeEffects has run, so this must not be called before it.
const EffectData &EffectEvent::data() const
{
    return m_first ? m_first->data() : *m_untargetedData;
}

// Visits the effects in the order of the targets, the one in m_first before the others.
template<typename Function>
void EffectEvent::forEachEffect(Function function) const
{
    if (m_first)
        function(&*m_first);
    if (m_others) {
        for (const auto &effect : *m_others)
            function(effect.get());
    }
}

QList<Creature *> EffectEvent::targets() const
{
    QList<Creature *> creatures;
    creatures.reserve(effectCount());
    forEachEffect([&creatures](const Effect *effect) { creatures.append(effect->target()); });
    return creatures;
}

QList<Effect *> EffectEvent::effects() const
{
    QList<Effect *> effects;
    effects.reserve(effectCount());
    forEachEffect([&effects](Effect *effect) { effects.append(effect); });
    return effects;
}

// Without a log nothing is recorded, but the effects are still made. The data is copied at the end
// because makeEffects moves from what it is given.
void EffectEvent::setUp(int code, const EffectData &data, const QList<Creature *> &targets,
                        ObjectStream *log)
{
    if (log) {
        startRecord(log, code);
        writeCreatureRef(data.origin, *log);
        writeCreatureRefList(targets, *log);
        log->writeInt(ID_EFFECT_EVENT_TYPE, data.kind);
        log->writeInt(ID_EFFECT_EVENT_EC, data.duration);
        if (!data.text.isEmpty())
            log->writeString(ID_EFFECT_EVENT_TEXT, data.text);
        log->writeInt(ID_EFFECT_EVENT_AMOUNT, data.amount);
        writeStatFlags(data.stats, *log);
        if (!data.source.isEmpty())
            log->writeString(ID_EFFECT_EVENT_SOURCE, data.source);
        if (data.mode != EffectMode::ByKind)
            log->writeInt(ID_EFFECT_EVENT_MODE, data.mode);
        if (data.groupId != 0)
            log->writeInt(ID_EFFECT_EVENT_GROUP, data.groupId);
        log->writeInt(ID_EFFECT_EVENT_SUSTAINABLE, data.sustainable ? 1 : 0);
        finishRecord(log, ID_EFFECT_EVENT_END);
    }
    makeEffects(EffectData(data), targets);
}

// Null targets are passed over. With the targets A, null and B, A's effect goes into m_first and
// B's into m_others, which is reserved for 3 - 1 = 2; m_untargetedData stays empty. Many effects
// have a single target and so need no vector.
template<typename Creatures>
void EffectEvent::makeEffects(EffectData &&data, const Creatures &targets)
{
    showIfAnyCharacter(data.origin, targets);
    for (Creature *target : targets) {
        if (!target)
            continue;
        if (!m_first) {
            // The data is moved away here, so the effects of later targets copy theirs from
            // m_first.
            m_first.emplace(std::move(data), target);
            continue;
        }
        if (!m_others) {
            m_others = std::make_unique<std::vector<std::unique_ptr<Effect>>>();
            m_others->reserve(size_t(targets.size()) - 1);
        }
        // Each effect has its own allocation, so its address holds even if the vector moves its
        // pointers; the creatures and removal events are given that address.
        m_others->push_back(std::make_unique<Effect>(m_first->data(), target));
    }
    // Without a target nothing has moved from the data yet, so it can still be kept whole for
    // data() and text().
    if (!m_first)
        m_untargetedData = std::make_unique<const EffectData>(std::move(data));
}

// Gives a line such as "Anna -> Slowed: Bert". The arrow is left out when the kind does not show
// its origin or the origin's name is empty. The targets' names are added after arg has run, so a
// percent sign in them does no harm.
QString EffectEvent::text(bool forPlayers) const
{
    const EffectData &data = this->data();
    QString text;
    const QString origin = data.origin && effectKindShowsOrigin(data.kind)
        ? data.origin->historyName(forPlayers)
        : QString();
    if (!origin.isEmpty())
        text = origin + QStringLiteral(" -> ");
    const QString name = forPlayers ? data.playerNameText() : data.nameText();
    return text + QStringLiteral("%1: ").arg(name) + historyNames(targets(), forPlayers);
}

// The targets need no null test, as makeEffects makes no effect without one.
void EffectEvent::redo()
{
    forEachEffect([](Effect *effect) { effect->target()->addEffect(effect); });
}

// The effects stay alive in the event, so a later redo adds the very same objects and the pointers
// held by removal events still match.
void EffectEvent::undo()
{
    forEachEffect([](Effect *effect) { effect->target()->removeEffect(effect); });
}

TotalDefenseEvent::TotalDefenseEvent(Creature *creature, ObjectStream *log)
{
    EffectData data;
    data.kind = EffectKind::TotalDefense;
    data.duration = EffectDuration::StartOfTargetsNextTurn;
    setUp(EventCode::TotalDefense, data, {creature}, log);
}

// The record has the layout of any effect event, so kind and duration come from the log and are
// not set again here.
TotalDefenseEvent::TotalDefenseEvent(ObjectStream *log)
    : EffectEvent(log)
{
}

QString TotalDefenseEvent::text(bool forPlayers) const
{
    return tr("Total Defense: ") + historyNames(targets(), forPlayers);
}

bool TotalDefenseEvent::isShownToPlayers() const
{
    return true;
}

RemoveOnGoingEvent::RemoveOnGoingEvent(Creature *creature, Effect *effect, ObjectStream *log)
    : RemoveOnGoingEvent(EventCode::RemoveOnGoing, creature, effect, log)
{
}

RemoveOnGoingEvent::RemoveOnGoingEvent(ObjectStream *log)
    : RemoveOnGoingEvent(EventCode::RemoveOnGoing, log)
{
}

RemoveOnGoingEvent::RemoveOnGoingEvent(int code, Creature *creature, Effect *effect,
                                       ObjectStream *log)
{
    write(code, creature, effect, log);
}

// The record is read to its end before the early return, so that the stream stands behind it even
// when the creature is not found.
RemoveOnGoingEvent::RemoveOnGoingEvent(int code, ObjectStream *log)
    : m_code(quint8(code))
{
    m_creature = readCreatureRef(*log);
    const int number = log->readInt(ID_ONGOING_EVENT_EFFECT);
    finishReading(log, ID_ONGOING_EVENT_END);
    if (!m_creature)
        return;
    if (number == DeathSavingThrowNumber) {
        m_deathSavingThrow = true;
        showIfCharacter(m_creature);
        return;
    }
    // The position counts in the list as it is now, before this event's own redo.
    m_effect = m_creature->effectAt(number);
    if (m_effect)
        showIfCharacter(m_effect->origin(), m_effect->target());
}

// Must run before redo, which takes the effect out of the list: its index could not be found
// afterwards. The number is -1 when the creature or the effect is null.
void RemoveOnGoingEvent::write(int code, Creature *creature, Effect *effect, ObjectStream *log)
{
    // Kept in one byte, so codes must stay below 256: 300 would become 44 and miss its row in
    // RemovalPrefixes.
    m_code = quint8(code);
    m_deathSavingThrow = dynamic_cast<DyingEffect *>(effect) != nullptr;
    int number = -1;
    if (m_deathSavingThrow)
        number = DeathSavingThrowNumber;
    else if (creature && effect)
        number = creature->indexOfEffect(effect);

    startRecord(log, code);
    writeCreatureRef(creature, *log);
    log->writeInt(ID_ONGOING_EVENT_EFFECT, number);
    finishRecord(log, ID_ONGOING_EVENT_END);

    m_creature = creature;
    if (effect)
        showIfCharacter(effect->origin(), effect->target());
    // A death saving throw is in no list, so its effect is not kept: the flag gives the name, and
    // there is nothing for redo to remove.
    if (!m_deathSavingThrow)
        m_effect = effect;
}

QString RemoveOnGoingEvent::text(bool forPlayers) const
{
    return prefix() + effectName(forPlayers);
}

// Notes the place anew each time. With the effects A, B and C, removing B keeps 1, and undo
// inserts it at 1 again, between A and C.
void RemoveOnGoingEvent::redo()
{
    if (m_creature && m_effect)
        m_position = m_creature->removeEffect(m_effect);
}

// A negative position means that redo removed nothing, so nothing is put back.
void RemoveOnGoingEvent::undo()
{
    if (m_creature && m_effect && m_position >= 0)
        m_creature->insertEffect(m_position, m_effect);
}

// A code without a row in the table gets the plain "Remove ".
QString RemoveOnGoingEvent::prefix() const
{
    for (const RemovalPrefix &entry : RemovalPrefixes) {
        if (entry.code == m_code)
            return QCoreApplication::translate(entry.context, entry.text);
    }
    return tr("Remove ");
}

// The last text is for an event left without an effect, as when a replay finds none at the
// recorded position.
QString RemoveOnGoingEvent::effectName(bool forPlayers) const
{
    if (m_effect)
        return forPlayers ? m_effect->playerNameText() : m_effect->nameText();
    if (m_deathSavingThrow)
        return DyingEffect::deathSavingThrowText();
    return tr("Unknown Effect");
}
