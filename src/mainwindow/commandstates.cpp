// Which of the main window's commands is enabled when, and the looks that follow the state. Each
// updater recomputes its actions from the situation as it is, so closing a flat dialog restores
// every action exactly.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "players/playerswindow.h"
#include "history/history.h"
#include "mainwindow/healthcommands.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QAction>
#include <QKeySequence>
#include <QSpinBox>

#include <algorithm>

namespace {

// From the key combination, not from its text: parsing a text runs through the translations of
// every key name, and the action texts follow every state change of a replay.
QString nativeKeys(QKeyCombination keys)
{
    // NativeText gives the platform's own spelling, so Qt::CTRL with H reads Ctrl+H on Windows and
    // as the Command symbol with H on macOS.
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

// The look of an action whose meaning follows the state.
void showAs(QAction *action, const QString &text, const QString &toolTip, const QString &statusTip,
            const QIcon &icon)
{
    action->setText(text);
    action->setToolTip(toolTip);
    action->setStatusTip(statusTip);
    action->setIcon(icon);
}

// All selected creatures share the first one's surge value and have a surge left.
bool canSpendHealingSurge(const QList<Creature *> &selection)
{
    // The first creature is checked here because its surge value is read before the loop gets to
    // test any pointer.
    if (selection.isEmpty() || !selection.first())
        return false;
    const int surgeValue = selection.first()->data().surgeValue;
    // Surge values 7 and 7 with a surge left each pass; 7 and 8 fail, and so do 7 and 7 when one
    // creature has no surge left.
    return std::all_of(selection.cbegin(), selection.cend(),
                       [surgeValue](const Creature *creature) {
                           return creature && creature->data().surgeValue == surgeValue
                               && creature->state().surgesLeft > 0;
                       });
}

} // namespace

// The updaters below enable and disable through this one gate, so a pending command stays disabled
// whatever they work out. Calling setEnabled directly on an action would bypass that rule.
void MainWindow::setCommandEnabled(Command command, bool enabled)
{
    action(command)->setEnabled(enabled && !m_actions.isPending(command));
}

void MainWindow::updateHistoryActions()
{
    // While displays are suspended the actions keep their last state, so this must run again once
    // the suspension ends. The same holds for the encounter, selection and jump-in updaters.
    if (m_displaysSuspended)
        return;
    const History *history = Globals::history;
    const bool free = !m_flatDialog;
    const bool back = history && history->canStepBack();
    const bool forward = history && history->canStepForward();
    setCommandEnabled(Command::StepBack, free && back);
    setCommandEnabled(Command::StepForward, free && forward);
    // Clearing needs at least one step in either direction: with everything undone, back is false
    // but forward still enables it.
    setCommandEnabled(Command::ClearHistory, free && (back || forward));
    setCommandEnabled(Command::Truncate, free && history && history->canTruncate());
}

// These commands depend on nothing but the flat dialog, so this runs even while displays are
// suspended.
void MainWindow::updateDialogActions()
{
    for (const Command command :
         {Command::SelectDataLocation, Command::ImportLanguage, Command::SelectParty,
          Command::LoadEncounter, Command::AddMonster})
        setCommandEnabled(command, !m_flatDialog);
}

void MainWindow::updateEncounterActions()
{
    if (m_displaysSuspended)
        return;
    const Encounter *encounter = Globals::encounter;
    // Without an encounter both flags are false, which leads to the disabled start form below.
    const bool running = encounter && encounter->isRunning();
    const bool party = encounter && encounter->hasLivingCharacter();
    const bool free = !m_flatDialog;

    QAction *startStop = action(Command::StartStopEncounter);
    // Running is tested before the party, so a fight whose characters are all dead can still be
    // stopped.
    if (running) {
        showAs(startStop, tr("Stop Encounter"), tr("Stop Encounter"),
               tr("Stop the current encounter"), m_actions.stopIcon);
    } else if (party) {
        showAs(startStop, tr("Start Encounter"), tr("Start Encounter"),
               tr("Start the current encounter"), m_actions.playIcon);
    } else {
        showAs(startStop, tr("Start Encounter"), tr("Select a Party to Start Encounter"),
               tr("Select a party in order to start the current encounter"), m_actions.playIcon);
    }
    setCommandEnabled(Command::StartStopEncounter, free && (running || party));

    const bool turns = free && running;
    setCommandEnabled(Command::NextTurn, turns);
    // The icon follows the same flag as the enabled state, so the two cannot disagree, except that
    // a pending command would show the coloured icon while disabled.
    action(Command::NextTurn)->setIcon(turns ? m_actions.nextTurnIcon : m_actions.nextTurnGreyIcon);
    setCommandEnabled(Command::DelayTurn, turns);
    setCommandEnabled(Command::ReadyAction, turns);
    // Rests need a living character and no running fight, so starting an encounter disables both.
    setCommandEnabled(Command::ShortRest, free && !running && party);
    setCommandEnabled(Command::ExtendedRest, free && !running && party);

    // The initiative commands depend on whether the encounter is running as well as on the
    // selection, so they are recomputed with it.
    updateSelectionActions();
}

// The form names what the command will do to the creature whose hidden state is passed in. It sets
// only the looks; whether the command is enabled is decided in updateSelectionActions.
void MainWindow::setHideShowForm(bool hidden)
{
    // The combination only fills the tool tip; showAs sets no shortcut.
    const QString keys = nativeKeys(Qt::CTRL | Qt::Key_H);
    if (hidden) {
        showAs(action(Command::HideShow), tr("Show Creatures"), tr("Show Creatures %1").arg(keys),
               tr("Show a creature so that it is visible to players"), m_actions.showIcon);
    } else {
        showAs(action(Command::HideShow), tr("Hide Creatures"), tr("Hide Creatures %1").arg(keys),
               tr("Hide a creature so that it is no longer visible to players"),
               m_actions.hideIcon);
    }
}

void MainWindow::updateSelectionActions()
{
    if (m_displaysSuspended)
        return;
    const bool free = !m_flatDialog;
    setCommandEnabled(Command::ConditionsAndEffects, free);

    const QList<Creature *> selection
        = Globals::encounter ? Globals::encounter->selection() : QList<Creature *>();
    const Creature *first = selection.isEmpty() ? nullptr : selection.first();
    // The first creature alone picks the form. In a selection of one hidden and one visible
    // creature, with the hidden one first, the action reads Show Creatures, although the command
    // flips each of them. With nothing selected it falls back to the hide form.
    setHideShowForm(first && first->hidden());

    const bool surge = first && canSpendHealingSurge(selection);
    // A surge placed in the box is dropped as soon as the selection can no longer spend it. This
    // has to come before surgeInBox is read, or the damage command and the surge icon would follow
    // the outdated state.
    if (!surge)
        m_healthCommands->clearSurgeInBox();
    const bool surgeInBox = m_healthCommands->surgeInBox();
    // At 0 in the box, damage, healing and temporary hit points are all disabled.
    const bool amount = m_hpBox->value() >= 1;
    const bool running = Globals::encounter && Globals::encounter->isRunning();
    const bool selected = free && first;
    setCommandEnabled(Command::HideShow, selected);
    setCommandEnabled(Command::SpendHealingSurge, selected && surge);
    // An amount that comes from a surge can heal but not harm, so only damage is blocked while it
    // is in the box.
    setCommandEnabled(Command::ApplyDamage, selected && amount && !surgeInBox);
    setCommandEnabled(Command::ApplyHealing, selected && amount);
    setCommandEnabled(Command::SetTemporaryHP, selected && amount);
    setCommandEnabled(Command::SetAlias, selected);
    setCommandEnabled(Command::RemoveCreatures, selected);
    setCommandEnabled(Command::UpInitiative, selected && running);
    setCommandEnabled(Command::DownInitiative, selected && running);
    action(Command::SpendHealingSurge)
        ->setIcon(surgeInBox ? m_actions.healingSurgeOnceIcon : m_actions.healingSurgeIcon);
}

void MainWindow::onCreatureSelectionChanged()
{
    // With the old amount selected, the next number typed replaces it rather than being added to
    // its digits.
    m_hpBox->selectAll();
    updateSelectionActions();
}

// With one creature waiting the command takes it at once; with several the ellipsis announces
// the choice.
void MainWindow::updateJumpInAction()
{
    if (m_displaysSuspended)
        return;
    int waiting = 0;
    if (const Encounter *encounter = Globals::encounter) {
        const CreatureList order = encounter->creatureList();
        for (int i = 0; i < order.count(); ++i) {
            const CreatureState &state = order.at(i)->state();
            // A creature counts once even if both flags are set, which matches how onJumpIn sorts
            // creatures into its two lists.
            if (state.delayed || state.readied)
                ++waiting;
        }
    }
    QAction *jumpIn = action(Command::JumpIn);
    const QString keys = nativeKeys(Qt::CTRL | Qt::Key_J);
    // With 0 waiting the text is the plain one and the command is disabled; 1 gives the plain text
    // enabled, 2 or more the ellipsis.
    jumpIn->setText(waiting >= 2 ? tr("Jump In...") : tr("Jump In"));
    jumpIn->setToolTip((waiting >= 2 ? tr("Jump In... %1") : tr("Jump In %1")).arg(keys));
    setCommandEnabled(Command::JumpIn, waiting >= 1 && !m_flatDialog);
}

// Only the looks change here, so neither a flat dialog nor suspended displays hold this back. A
// window not yet made counts as hidden.
void MainWindow::updatePlayerWindowAction()
{
    QAction *players = action(Command::PlayersWindow);
    if (Globals::playersWindow && Globals::playersWindow->isVisible()) {
        showAs(players, tr("Hide Player's Display..."), tr("Hide Player's Display"),
               tr("Hide the player's display"), m_actions.playersWindowCloseIcon);
    } else {
        showAs(players, tr("Show Player's Display..."), tr("Show Player's Display"),
               tr("Show the player's display"), m_actions.playersWindowOpenIcon);
    }
}
