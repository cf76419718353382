/*
 * Applies and takes back the steps of an encounter's turn order: start, next turn, stop, delay,
 * ready, ready action, jump in and death. Each event has one way in that writes its record to the
 * log and one that reads it back, and both then note the encounter's present state. An event must
 * therefore be made while the encounter stands just as it did before the step, and before its own
 * redo(). From then on redo() and undo() work on the shared Globals::encounter and use the noted
 * places, turn states and flags, so they must run in history order.
 */
#include "history/turnevents.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"

#include <utility>

namespace {

// Callers use the result unchecked, so Globals::encounter must be set before an event is made,
// redone or undone.
Encounter *encounter()
{
    return Globals::encounter;
}

// A null creature gives an empty name, so an event without one can still produce its text.
QString nameOf(const Creature *creature, bool forPlayers)
{
    return creature ? creature->historyName(forPlayers) : QString();
}

// The count moves relative to its present value, so the +1 of a redo and the -1 of an undo cancel
// out. Null is ignored, which lets callers pass the current creature even when there is none.
void changeTurnCount(Creature *creature, int change)
{
    if (creature)
        creature->setTurnCount(creature->state().turnCount + change);
}

// The main window is optional here: without one the events still change the encounter and only the
// refresh is left out.
void updateEncounterActions()
{
    if (Globals::mainWindow)
        Globals::mainWindow->updateEncounterActions();
}

void updateJumpInAction()
{
    if (Globals::mainWindow)
        Globals::mainWindow->updateJumpInAction();
}

} // namespace

StartEncounterEvent::StartEncounterEvent(const QList<CreatureInit> &characterRolls,
                                         const QList<CreatureInit> &monsterRolls,
                                         ObjectStream *log)
    : m_orderBefore(encounter()->creatureList())
{
    // The vitalities are taken from the order as it stands and written after both roll lists, the
    // sequence in which the reading constructor takes them back.
    const CreatureVitalityList vitalities = m_orderBefore.vitalities();
    startRecord(log, EventCode::StartEncounter);
    writeCreatureInitList(characterRolls, *log);
    writeCreatureInitList(monsterRolls, *log);
    writeCreatureVitalities(vitalities, *log);
    finishRecord(log, ID_START_ENCOUNTER_EVENT_END);
    m_vitalitiesBefore = OrderVitalities(m_orderBefore);
    // The list just written is the one found before the start, so the flag is set outright and
    // m_vitalitiesAfter stays empty.
    setFlag(true);
    // This comes after the record is finished, since setUp() asks isRecorded() before it rolls.
    setUp(InitiativeRolls(characterRolls), InitiativeRolls(monsterRolls));
}

StartEncounterEvent::StartEncounterEvent(ObjectStream *log)
    : m_orderBefore(encounter()->creatureList())
{
    InitiativeRolls characterRolls;
    InitiativeRolls monsterRolls;
    readCreatureInitList(characterRolls, *log);
    readCreatureInitList(monsterRolls, *log);
    // The list is optional in the log, so it is read only if it comes next. It is then compared
    // with the creatures' present values, and kept separately only when the two differ.
    PackedVitalityList after = PackedVitalityList::readIfNext(*log);
    m_vitalitiesBefore = OrderVitalities(m_orderBefore);
    setFlag(after.isSameAs(m_orderBefore, m_vitalitiesBefore));
    if (!afterIsBefore())
        m_vitalitiesAfter = std::move(after);
    finishReading(log, ID_START_ENCOUNTER_EVENT_END);
    setUp(characterRolls, monsterRolls);
}

// Rolling changes the creatures' rolls at once, so an event that never enters the history (its
// group could not be written, or was cut short in the log) must not roll.
void StartEncounterEvent::setUp(const InitiativeRolls &characterRolls,
                                const InitiativeRolls &monsterRolls)
{
    if (!isRecorded())
        return;
    // The roll works on a copy of the order, so the encounter keeps its old order until redo().
    // The items before come from the roll itself and those after are read from the sorted copy;
    // undo() and redo() put them back without rolling again.
    m_orderAfter = m_orderBefore;
    m_itemsBefore = m_orderAfter.rollInitiative(characterRolls, monsterRolls);
    m_itemsAfter = m_orderAfter.creatureItems();
    m_first = m_orderAfter.at(0);
}

QString StartEncounterEvent::text(bool forPlayers) const
{
    return tr("* Start Encounter: %1 *").arg(nameOf(m_first, forPlayers));
}

void StartEncounterEvent::redo()
{
    // The order goes in before the turn state, because index 0 is a place in the new order.
    encounter()->setCreatureList(m_orderAfter);
    encounter()->setTurnState({1, 0, {}});
    // The values before are kept along m_orderBefore, so they are applied with that order even
    // though the encounter now holds the new one.
    if (afterIsBefore())
        m_vitalitiesBefore.apply(m_orderBefore);
    else
        m_vitalitiesAfter.apply();
    applyCreatureItems(m_itemsAfter);
    updateEncounterActions();
}

void StartEncounterEvent::undo()
{
    encounter()->setCreatureList(m_orderBefore);
    // Round 0 and index -1 stand for an encounter that is not running: no creature is current.
    encounter()->setTurnState({0, -1, {}});
    m_vitalitiesBefore.apply(m_orderBefore);
    applyCreatureItems(m_itemsBefore);
    updateEncounterActions();
}

bool StartEncounterEvent::isEncounterStart() const
{
    return true;
}

NextTurnEvent::NextTurnEvent(ObjectStream *log, bool fromLog)
{
    if (fromLog) {
        finishReading(log, ID_NEXT_TURN_EVENT_END);
    } else {
        startRecord(log, EventCode::NextTurn);
        finishRecord(log, ID_NEXT_TURN_EVENT_END);
    }
    // Round, index and next creature are read here because redo() overwrites the first two. The
    // flag keeps whether the next creature was readied, since redo() may clear that mark.
    m_roundBefore = encounter()->round();
    m_indexBefore = encounter()->currentIndex();
    m_next = encounter()->nextCreature();
    if (m_next) {
        setFlag(m_next->state().readied);
        showIfNotHidden(m_next);
    }
}

QString NextTurnEvent::text(bool forPlayers) const
{
    return tr("* Next Turn: %1 *").arg(nameOf(m_next, forPlayers));
}

void NextTurnEvent::redo()
{
    // The ending creature is fetched before the turn state moves on; afterwards currentCreature()
    // names the starting one. The readied mark is cleared only when a turn really passed from one
    // creature to another.
    Creature *ending = encounter()->currentCreature();
    changeTurnCount(ending, 1);
    encounter()->setTurnState(encounter()->nextTurnState());
    Creature *starting = encounter()->currentCreature();
    if (ending && starting)
        starting->setReadied(false);
}

void NextTurnEvent::undo()
{
    // The mark goes back first, while the starting creature is still current.
    if (Creature *starting = encounter()->currentCreature())
        starting->setReadied(nextWasReadied());
    // Only round and index are replaced in the present state, so its removedDead list carries
    // over. The turn count is lowered last, once currentCreature() is again the one whose turn had
    // ended.
    TurnState before = encounter()->turnState();
    before.round = m_roundBefore;
    before.currentIndex = m_indexBefore;
    encounter()->setTurnState(before);
    changeTurnCount(encounter()->currentCreature(), -1);
}

StopEncounterEvent::StopEncounterEvent(ObjectStream *log, bool fromLog)
{
    if (fromLog) {
        finishReading(log, ID_STOP_ENCOUNTER_EVENT_END);
    } else {
        startRecord(log, EventCode::StopEncounter);
        finishRecord(log, ID_STOP_ENCOUNTER_EVENT_END);
    }
    // The creatures of the order become the targets that redo() resets and the base class restores
    // on undo. They are fixed here, so a later change of the order does not alter whom the event
    // touches.
    m_before = encounter()->turnState();
    setCreatures(nullptr, encounter()->creatureList().toList());
    setShownToPlayers(true);
}

QString StopEncounterEvent::text(bool) const
{
    return tr("* Stop Encounter *");
}

void StopEncounterEvent::redo()
{
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->resetAfterEncounter();
    // Index -1 leaves no creature current, while the round and the removed dead are kept.
    encounter()->setTurnState({m_before.round, -1, m_before.removedDead});
    updateJumpInAction();
    updateEncounterActions();
}

void StopEncounterEvent::undo()
{
    ChangeStateEvent::undo();
    encounter()->setTurnState(m_before);
    updateEncounterActions();
}

CreatureTurnEvent::CreatureTurnEvent(int code, int endTag, Creature *creature, ObjectStream *log)
    : m_creature(creature)
{
    startRecord(log, code);
    writeCreatureRef(creature, *log);
    finishRecord(log, endTag);
}

// The reference is read in the initialiser list, ahead of finishReading(), matching the order in
// which the other constructor writes it.
CreatureTurnEvent::CreatureTurnEvent(int endTag, ObjectStream *log)
    : m_creature(readCreatureRef(*log))
{
    finishReading(log, endTag);
}

QString CreatureTurnEvent::creatureName(bool forPlayers) const
{
    return nameOf(m_creature, forPlayers);
}

DelayEvent::DelayEvent(Creature *creature, ObjectStream *log)
    : CreatureTurnEvent(EventCode::Delay, ID_DELAY_EVENT_END, creature, log)
{
    showIfCharacter(creature);
}

DelayEvent::DelayEvent(ObjectStream *log)
    : CreatureTurnEvent(ID_DELAY_EVENT_END, log)
{
    showIfCharacter(creature());
}

QString DelayEvent::text(bool forPlayers) const
{
    return tr("* Delayed: %1 *").arg(creatureName(forPlayers));
}

// Only the mark changes: order and turn stay as they are until a JumpInEvent moves the creature.
// Undo clears the mark instead of restoring an earlier value, so the creature is taken not to have
// been delaying before.
void DelayEvent::redo()
{
    if (creature())
        creature()->setDelayed(true);
}

void DelayEvent::undo()
{
    if (creature())
        creature()->setDelayed(false);
}

ReadyEvent::ReadyEvent(Creature *creature, ObjectStream *log)
    : CreatureTurnEvent(EventCode::Ready, ID_READY_EVENT_END, creature, log)
{
    showIfCharacter(creature);
}

ReadyEvent::ReadyEvent(ObjectStream *log)
    : CreatureTurnEvent(ID_READY_EVENT_END, log)
{
    showIfCharacter(creature());
}

QString ReadyEvent::text(bool forPlayers) const
{
    return tr("* Ready: %1 *").arg(creatureName(forPlayers));
}

// As with a delay, only the mark is set. It is cleared by an EndReadyEvent or when the creature's
// next turn starts.
void ReadyEvent::redo()
{
    if (creature())
        creature()->setReadied(true);
}

void ReadyEvent::undo()
{
    if (creature())
        creature()->setReadied(false);
}

EndReadyEvent::EndReadyEvent(Creature *creature, ObjectStream *log)
    : CreatureTurnEvent(EventCode::EndReady, ID_END_READY_EVENT_END, creature, log)
{
    setUp();
}

EndReadyEvent::EndReadyEvent(ObjectStream *log)
    : CreatureTurnEvent(ID_END_READY_EVENT_END, log)
{
    setUp();
}

void EndReadyEvent::setUp()
{
    // The current creature is kept by pointer because its index can shift when the other one moves
    // past it.
    m_current = encounter()->currentCreature();
    m_position = encounter()->indexOf(creature());
    m_target = Encounter::indexBefore(m_position, encounter()->currentIndex());
    showIfCharacter(creature());
}

QString EndReadyEvent::text(bool forPlayers) const
{
    return tr("* Ready action: %1 *").arg(creatureName(forPlayers));
}

void EndReadyEvent::redo()
{
    if (!creature())
        return;
    // With the order A, B, C, D, B current and D readied, the result is A, D, B, C. B has gone
    // from place 1 to 2, so its index is looked up again after the move; the old index would hand
    // the turn to D.
    encounter()->moveCreature(m_position, m_target);
    encounter()->setCurrentIndex(encounter()->indexOf(m_current));
    creature()->setReadied(false);
}

void EndReadyEvent::undo()
{
    if (!creature())
        return;
    creature()->setReadied(true);
    // The same move runs backwards, and the current creature's index is again looked up only
    // afterwards.
    encounter()->moveCreature(m_target, m_position);
    encounter()->setCurrentIndex(encounter()->indexOf(m_current));
}

JumpInEvent::JumpInEvent(Creature *creature, ObjectStream *log)
    : CreatureTurnEvent(EventCode::JumpIn, ID_JUMPIN_EVENT_END, creature, log)
{
    setUp();
}

JumpInEvent::JumpInEvent(ObjectStream *log)
    : CreatureTurnEvent(ID_JUMPIN_EVENT_END, log)
{
    setUp();
}

void JumpInEvent::setUp()
{
    // Places and turn state are noted before anything moves; redo() computes the new round from
    // this state and undo() restores it whole.
    m_position = encounter()->indexOf(creature());
    m_target = Encounter::indexAfter(m_position, encounter()->currentIndex());
    m_before = encounter()->turnState();
    showIfCharacter(creature());
}

QString JumpInEvent::text(bool forPlayers) const
{
    return tr("* Jump in: %1 *").arg(creatureName(forPlayers));
}

void JumpInEvent::redo()
{
    // The ending creature must be fetched before the move, as the current index may point to
    // another creature afterwards. Whether the jump happens is decided anew at each redo and kept
    // for undo().
    Creature *ending = encounter()->currentCreature();
    m_jumped = creature() && ending;
    if (!m_jumped)
        return;
    changeTurnCount(ending, 1);
    encounter()->moveCreature(m_position, m_target);
    // Landing at place 0 means the order has wrapped, so a new round begins: from round 3, target
    // 0 gives round 4, while target 2 stays in round 3.
    const int round = m_before.round + (m_target == 0 ? 1 : 0);
    encounter()->setTurnState({round, m_target, m_before.removedDead});
    creature()->setDelayed(false);
}

void JumpInEvent::undo()
{
    if (!m_jumped)
        return;
    creature()->setDelayed(true);
    // Both the turn state and the order must be back before the count is lowered, so that
    // currentCreature() finds the creature whose turn the jump had ended.
    encounter()->setTurnState(m_before);
    encounter()->moveCreature(m_target, m_position);
    changeTurnCount(encounter()->currentCreature(), -1);
}

DiedEvent::DiedEvent(Creature *creature, ObjectStream *log)
    : CreatureTurnEvent(EventCode::Died, ID_DIED_EVENT_END, creature, log)
{
    setUp();
}

DiedEvent::DiedEvent(ObjectStream *log)
    : CreatureTurnEvent(ID_DIED_EVENT_END, log)
{
    setUp();
}

void DiedEvent::setUp()
{
    // Removing the creature can change the turn state as well as the order, so the whole state is
    // noted along with the place.
    m_before = encounter()->turnState();
    m_position = encounter()->indexOf(creature());
    showIfNotHidden(creature());
}

QString DiedEvent::text(bool forPlayers) const
{
    return tr("Died: %1").arg(creatureName(forPlayers));
}

void DiedEvent::redo()
{
    if (!creature())
        return;
    encounter()->removeDeadCreature(creature());
    updateEncounterActions();
    updateJumpInAction();
}

void DiedEvent::undo()
{
    if (!creature())
        return;
    // The creature returns to its place before the turn state is restored, because the saved index
    // counts places with it present. At -1 it was not in the order, and only the turn state is put
    // back.
    if (m_position >= 0)
        encounter()->insertCreature(m_position, creature());
    encounter()->setTurnState(m_before);
    updateEncounterActions();
    updateJumpInAction();
}
