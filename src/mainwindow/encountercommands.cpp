// The encounter's commands: stopping it, who waits and who jumps in, the order of initiative,
// who is in the fight and what the players see of them, and the steps through the history.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "history/history.h"
#include "history/recordevent.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "initiative/jumpindialog.h"
#include "mainwindow/initiativedialog.h"
#include "model/creature.h"
#include "model/encounter.h"

namespace {

// The current creature waits to act later: delaying, it ends only the effects good for it and
// makes no saving throws; with a readied action its turn ends in full.
void waitTurn(MainWindow &window, bool delaying)
{
    Creature *current = Globals::encounter->currentCreature();
    if (!current || !recordEvent([current, delaying](ObjectStream *log) -> std::unique_ptr<Event> {
            if (delaying)
                return std::make_unique<DelayEvent>(current, log);
            return std::make_unique<ReadyEvent>(current, log);
        }))
        return;
    if (window.endTurn(delaying, false))
        window.advanceTurn();
}

} // namespace

void MainWindow::onStartStopEncounter()
{
    if (Globals::encounter->isRunning())
        stopEncounter();
    else
        startEncounter();
}

// Everyone rolls initiative and round one begins; turns of the dead and of creatures without
// initiative pass at once, with none of a turn's own events.
void MainWindow::startEncounter()
{
    InitiativeDialog dialog(Globals::encounter->creatureList());
    if (dialog.exec() == 0)
        return;
    const QList<CreatureInit> heroRolls = dialog.heroRolls();
    const QList<CreatureInit> monsterRolls = dialog.monsterRolls();
    if (!recordEvent([&heroRolls, &monsterRolls](ObjectStream *log) {
            return std::make_unique<StartEncounterEvent>(heroRolls, monsterRolls, log);
        }))
        return;
    const Encounter *encounter = Globals::encounter;
    for (int skipped = 0; skipped < encounter->count(); ++skipped) {
        const Creature *current = encounter->currentCreature();
        if (!current || (!current->isDead(false) && current->initiativeBonus(false) != Unset::Number))
            return;
        if (!recordEvent(
                [](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); }))
            return;
    }
}

// Effects with a duration end with the fight, and the monsters leave it; the characters stay.
void MainWindow::stopEncounter()
{
    const CreatureList order = Globals::encounter->creatureList();
    for (int i = 0; i < order.count(); ++i)
        order.at(i)->endOfEncounter();
    if (!recordEvent(
            [](ObjectStream *log) { return std::make_unique<StopEncounterEvent>(log, false); }))
        return;
    const QList<Creature *> monsters = Globals::encounter->monsters();
    if (!monsters.isEmpty())
        recordEvent([&monsters](ObjectStream *log) {
            return std::make_unique<RemoveCreaturesEvent>(monsters, log);
        });
}

void MainWindow::onDelay()
{
    waitTurn(*this, true);
}

void MainWindow::onReady()
{
    waitTurn(*this, false);
}

// A delaying creature takes its turn after the current creature's turn has ended; a readied one
// acts just before the current creature, whose turn goes on.
void MainWindow::onJumpIn()
{
    QList<Creature *> delayed;
    QList<Creature *> readied;
    const CreatureList order = Globals::encounter->creatureList();
    for (int i = 0; i < order.count(); ++i) {
        Creature *creature = order.at(i);
        if (creature->state().delayed)
            delayed << creature;
        else if (creature->state().readied)
            readied << creature;
    }
    Creature *chosen = nullptr;
    if (delayed.count() + readied.count() == 1) {
        chosen = delayed.isEmpty() ? readied.first() : delayed.first();
    } else if (!delayed.isEmpty() || !readied.isEmpty()) {
        JumpInDialog dialog(delayed, readied);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedCreature();
    }
    if (!chosen)
        return;
    if (!delayed.contains(chosen)) {
        recordEvent(
            [chosen](ObjectStream *log) { return std::make_unique<EndReadyEvent>(chosen, log); });
        return;
    }
    if (endTurn(false, false))
        recordEvent(
            [chosen](ObjectStream *log) { return std::make_unique<JumpInEvent>(chosen, log); });
}

void MainWindow::onUpInitiative()
{
    adjustInitiative(-1);
}

void MainWindow::onDownInitiative()
{
    adjustInitiative(1);
}

// Each selected creature moves by the offset, wrapping round the ends of the order.
void MainWindow::adjustInitiative(int offset)
{
    const QList<Creature *> selection = Globals::encounter->selection();
    if (selection.isEmpty())
        return;
    recordEvent([&selection, offset](ObjectStream *log) {
        return std::make_unique<AdjustInitiativeEvent>(selection, offset, log);
    });
}

void MainWindow::onRemoveCreatures()
{
    removeSelectedCreatures();
}

void MainWindow::removeSelectedCreatures()
{
    removeCreatures(Globals::encounter->selection());
}

void MainWindow::removeCreature(Creature *creature)
{
    removeCreatures({creature});
}

// The current creature leaves last, once the turn has passed to the next one; when every
// creature leaves, no turn passes.
void MainWindow::removeCreatures(QList<Creature *> creatures)
{
    if (creatures.isEmpty() || !Globals::history->logStream(false))
        return;
    const Encounter *encounter = Globals::encounter;
    Creature *current = encounter->currentCreature();
    const bool passTurn = current && creatures.count() < encounter->creatureList().count()
        && creatures.contains(current);
    if (passTurn)
        creatures.removeAll(current);
    if (!creatures.isEmpty() && !recordEvent([&creatures](ObjectStream *log) {
            return std::make_unique<RemoveCreaturesEvent>(creatures, log);
        }))
        return;
    if (!passTurn)
        return;
    advanceTurn();
    recordEvent([current](ObjectStream *log) {
        return std::make_unique<RemoveCurrentEvent>(current, log);
    });
}

// Each creature flips on its own, so a mixed selection stays mixed.
void MainWindow::onShowAndHide()
{
    const QList<Creature *> selection = Globals::encounter->selection();
    for (Creature *creature : selection) {
        const bool hide = !creature->hidden();
        if (!recordEvent([creature, hide](ObjectStream *log) {
                return std::make_unique<ShowHideEvent>(creature, hide, log);
            }))
            return;
    }
}

void MainWindow::onSetAlias()
{
    editAlias(Globals::encounter->selection());
}

void MainWindow::onStepBack()
{
    Globals::history->stepBack();
}

void MainWindow::onStepForward()
{
    Globals::history->stepForward(false);
}
