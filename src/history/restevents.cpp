/*
 * Logs, replays, describes and applies what recovery changes on a creature: action points, second
 * wind, stabilizing, failed death saves and rests. Each event is built either from a command,
 * writing its record as it goes, or from the log, reading the same fields in the same order. Both
 * ways end by handing the creatures to the base class through setCreatures(), and redo() works on
 * what was kept. A field added to one constructor needs its counterpart in the other.
 */
#include "history/restevents.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "logstream/objectstream.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creaturenames.h"

namespace {

constexpr int UseOne = -1;
constexpr int Regain = 1;
// Marks losing or resetting all points and is also the bound for a change read from the log, so a
// logged 20000 becomes 10000 and counts as a reset.
constexpr int AllActionPoints = 10000;

} // namespace

UseActionPointEvent::UseActionPointEvent(Creature *creature, int change, ObjectStream *log)
    : m_change(change)
{
    startRecord(log, EventCode::UseActionPoint);
    writeCreatureRef(creature, *log);
    // The common change of -1 is not written: the reading constructor then finds no such field and
    // leaves m_change at its initial -1, so that initial value must stay equal to UseOne.
    if (change != UseOne)
        log->writeInt(ID_USE_AP_EVENT_CHANGE, change);
    finishRecord(log, ID_USE_AP_EVENT_END);
    setCreatures(nullptr, creature);
}

UseActionPointEvent::UseActionPointEvent(ObjectStream *log)
{
    Creature *creature = readCreatureRef(*log);
    int change = 0;
    if (log->readIntIfNext(ID_USE_AP_EVENT_CHANGE, &change))
        m_change = qBound(-AllActionPoints, change, AllActionPoints);
    finishReading(log, ID_USE_AP_EVENT_END);
    setCreatures(nullptr, creature);
}

QString UseActionPointEvent::text(bool forPlayers) const
{
    const QString name = targetNames(forPlayers);
    // Both limits are tested before the ranges: -10000 is also below -1 and would otherwise read
    // as using 10000 points.
    if (m_change == -AllActionPoints)
        return tr("Lose all Action Points: %1").arg(name);
    if (m_change == AllActionPoints)
        return tr("Reset Action Points to 1: %2").arg(name);
    if (m_change < UseOne)
        return tr("Use %1 Action Points: %2").arg(QString::number(-m_change), name);
    if (m_change == UseOne)
        return tr("Use Action Point: %1").arg(name);
    if (m_change == 0)
        return QString();
    if (m_change == Regain)
        return tr("Add Action Point: %1").arg(name);
    return tr("Add %1 Action Points: %2").arg(QString::number(m_change), name);
}

void UseActionPointEvent::redo()
{
    if (targetCount() == 0)
        return;
    Creature *creature = targetAt(0);
    if (m_change == -AllActionPoints)
        creature->spendActionPoints(AllActionPoints);
    else if (m_change == AllActionPoints)
        creature->gainActionPoints(AllActionPoints);
    else if (m_change < 0)
        creature->spendActionPoints(-m_change);
    else
        creature->gainActionPoints(m_change);
}

UseSecondWindEvent::UseSecondWindEvent(Creature *creature, int change, ObjectStream *log)
    : m_change(change)
{
    startRecord(log, EventCode::UseSecondWind);
    writeCreatureRef(creature, *log);
    log->writeInt(ID_SECOND_WIND_EVENT_CHANGE, change);
    finishRecord(log, ID_EVENT_END);
    setCreatures(nullptr, creature);
}

UseSecondWindEvent::UseSecondWindEvent(ObjectStream *log)
{
    Creature *creature = readCreatureRef(*log);
    m_change = log->readInt(ID_SECOND_WIND_EVENT_CHANGE);
    finishReading(log, ID_EVENT_END);
    setCreatures(nullptr, creature);
}

QString UseSecondWindEvent::text(bool forPlayers) const
{
    if (m_change == UseOne)
        return tr("Use Second Wind: %1").arg(targetNames(forPlayers));
    if (m_change == Regain)
        return tr("Gain Second Wind: %1").arg(targetNames(forPlayers));
    return QString();
}

void UseSecondWindEvent::redo()
{
    // Only a change of 1 clears the used mark; -1 sets it.
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->setSecondWindUsed(m_change != Regain);
}

StabilizeEvent::StabilizeEvent(Creature *actor, Creature *target, ObjectStream *log)
{
    startRecord(log, EventCode::Stabilize);
    writeCreatureRef(actor, *log);
    writeCreatureRef(target, *log);
    finishRecord(log, ID_STABILIZE_EVENT_END);
    setCreatures(actor, target);
    setShownToPlayers(true);
}

StabilizeEvent::StabilizeEvent(ObjectStream *log)
{
    Creature *actor = readCreatureRef(*log);
    Creature *target = readCreatureRef(*log);
    finishReading(log, ID_STABILIZE_EVENT_END);
    setCreatures(actor, target);
    setShownToPlayers(true);
}

QString StabilizeEvent::text(bool forPlayers) const
{
    return actorPrefix(forPlayers) + tr("Stabilized: ") + targetNames(forPlayers);
}

void StabilizeEvent::redo()
{
    // Only the target is changed; the actor serves the prefix of the text.
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->setStable(true);
}

FailedDeathSavingThrowEvent::FailedDeathSavingThrowEvent(Creature *creature, ObjectStream *log)
{
    startRecord(log, EventCode::FailedDeathSavingThrow);
    writeCreatureRef(creature, *log);
    finishRecord(log, ID_FAILED_DST_EVENT_END);
    setUp(creature);
}

FailedDeathSavingThrowEvent::FailedDeathSavingThrowEvent(ObjectStream *log)
{
    Creature *creature = readCreatureRef(*log);
    finishReading(log, ID_FAILED_DST_EVENT_END);
    setUp(creature);
}

// Both constructors end here. The count is taken from the creature as it is while the event is
// built, so earlier events must have been applied by then; an unresolved creature leaves it at 0.
void FailedDeathSavingThrowEvent::setUp(Creature *creature)
{
    setCreatures(nullptr, creature);
    setShownToPlayers(true);
    if (creature)
        m_failedBefore = creature->state().failedDeathSaves;
}

QString FailedDeathSavingThrowEvent::text(bool forPlayers) const
{
    return tr("Failed Death Saving Throw: %1").arg(targetNames(forPlayers));
}

void FailedDeathSavingThrowEvent::redo()
{
    // Sets an absolute count: with 1 failure before, a redo gives 2 however often it is repeated.
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->setFailedDeathSaves(m_failedBefore + 1);
}

ShortRestEvent::ShortRestEvent(const QList<RestedCreature> &rests, ObjectStream *log)
{
    startRecord(log, EventCode::ShortRest);
    // Counts entries without a creature too, since the loop writes each entry of the list; they
    // are dropped only from m_rests.
    log->writeInt(ID_SR_ACTION_EVENT_COUNT, int(rests.size()));
    for (const RestedCreature &rest : rests)
        rest.write(*log);
    finishRecord(log, ID_SR_ACTION_EVENT_END);
    setRests(rests);
}

// The count comes from the file: reading stops where the data ends.
ShortRestEvent::ShortRestEvent(ObjectStream *log)
{
    const int count = log->readInt(ID_SR_ACTION_EVENT_COUNT);
    m_rests.reserve(ObjectStream::roomFor(count));
    for (int i = 0; i < count; ++i) {
        RestedCreature rest;
        // A failed read drops this entry and ends the list: with a count of 3 and data for 2, the
        // 2 stay.
        if (!rest.read(*log))
            break;
        if (rest.creature)
            m_rests.append(rest);
    }
    finishReading(log, ID_SR_ACTION_EVENT_END);
    setUp();
}

// An entry a damaged log could not resolve to a creature is left out.
void ShortRestEvent::setRests(const QList<RestedCreature> &rests)
{
    m_rests = rests;
    // Needed because redo() calls shortRest() through the pointer without a check.
    m_rests.removeIf([](const RestedCreature &rest) { return !rest.creature; });
    setUp();
}

void ShortRestEvent::setUp()
{
    // The reader may have reserved more than it filled, and dropping entries can leave spare room;
    // the list does not change after this, so the room is given back.
    if (m_rests.capacity() > m_rests.size())
        m_rests.squeeze();
    CreatureRefList creatures;
    for (const RestedCreature &rest : std::as_const(m_rests))
        creatures.append(rest.creature);
    setCreatures(nullptr, creatures);
    setShownToPlayers(true);
}

QString ShortRestEvent::text(bool forPlayers) const
{
    return tr("Short Rest: ") + targetNames(forPlayers);
}

void ShortRestEvent::redo()
{
    // Goes through the entries rather than the targets, since each has its own amounts. The number
    // of action points becomes a yes or no: 1 and 3 both pass true.
    for (const RestedCreature &rest : std::as_const(m_rests))
        rest.creature->shortRest(rest.addedHitPoints, rest.usedSurges, rest.addedActionPoints != 0);
}

ExtendedRestEvent::ExtendedRestEvent(const QList<Creature *> &creatures, ObjectStream *log)
    : m_importPending(true)
{
    startRecord(log, EventCode::ExtendedRest);
    QList<Creature *> resting = creatures;
    // For an empty list the record holds no creatures at all, and the reading constructor takes
    // the absence of a creature list as the sign to look up the living characters itself.
    if (resting.isEmpty())
        resting = livingCharacters();
    else
        writeCreatureRefList(resting, *log);
    finishRecord(log, ID_EXT_REST_EVENT_END);
    setCreatures(nullptr, resting);
    setShownToPlayers(true);
}

ExtendedRestEvent::ExtendedRestEvent(ObjectStream *log)
{
    const QList<Creature *> resting = log->peekIs(ID_CREATURE_LIST_SIZE) ? readCreatures(log)
                                                                        : livingCharacters();
    finishReading(log, ID_EXT_REST_EVENT_END);
    setCreatures(nullptr, resting);
    setShownToPlayers(true);
}

QString ExtendedRestEvent::text(bool forPlayers) const
{
    return tr("Extended Rest: ") + targetNames(forPlayers);
}

// Re-reading an outside file cannot be undone, and a replay must not depend on files that may
// have changed since: only the first redo of a rest the user took re-reads them.
void ExtendedRestEvent::redo()
{
    const bool import = m_importPending;
    m_importPending = false;
    for (int i = 0; i < targetCount(); ++i) {
        Creature *creature = targetAt(i);
        // The file is read first, so that reset() works on the values just brought in.
        if (import)
            creature->autoImport();
        creature->reset();
    }
    if (Globals::mainWindow)
        Globals::mainWindow->refreshCharacterEditor();
}
