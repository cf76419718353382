#pragma once

#include <QString>

class Creature;

// What the combat model and the history ask of the main window. The window implements it; the
// model reaches it through Globals::mainWindow, which is null when no window exists (tests,
// tear-down), so every caller checks it first.
//
// The hooks that report to the user must be implemented by every window, so that a failure
// never goes to a hook that does nothing; tests use a recording implementation. The hooks that
// keep the window's displays in step do nothing unless overridden.
class MainWindowInterface
{
public:
    virtual ~MainWindowInterface() = default;

    // Reporting to the user.
    // A line of the log view.
    virtual void appendLog(const QString &text) = 0;
    // A warning box with a title and a rich-text message; outside values in it are escaped.
    virtual void showMessage(const QString &title, const QString &text) = 0;
    // A plain-text line in the status bar, until something else is shown there.
    virtual void showStatus(const QString &text) = 0;

    // Keeping the displays in step.
    virtual void updateHistoryActions() {}
    virtual void updateEncounterActions() {}
    virtual void updateJumpInAction() {}
    virtual void updateSelectionActions() {}
    virtual void setRoundText(const QString &) {}
    virtual void setEncounterText(const QString &) {}
    // The window's title, which names the data folder in use.
    virtual void setTitle(const QString &) {}
    virtual void setInitiativeListFrozen(bool) {}
    virtual void suspendDisplays() {}
    virtual void resumeDisplays() {}
    virtual bool hasFlatDialog() const { return false; }
    // A dialog working for a creature shows it in the current creature panel; null shows the
    // encounter's current creature again.
    virtual void showCreatureAtWork(Creature *) {}
    // Passes the turn on, with the start-of-turn work of the creature that gets it.
    virtual void advanceTurn() {}
    // The character editor shows its characters' values afresh (after an extended rest).
    virtual void refreshCharacterEditor() {}
};
