#pragma once

#include <QString>

// What the combat model and the history ask of the main window. The window implements it; the
// model reaches it through Globals::mainWindow, which is null when no window exists (tests,
// tear-down), so every caller checks it first. Each hook does nothing unless overridden, so a
// test double overrides only what it observes.
class MainWindowInterface
{
public:
    virtual ~MainWindowInterface() = default;

    virtual void appendLog(const QString &) {}
    // A warning box with a title and a rich-text message; outside values in it are escaped.
    virtual void showMessage(const QString &, const QString &) {}
    virtual void updateHistoryActions() {}
    virtual void updateEncounterActions() {}
    virtual void updateJumpInAction() {}
    virtual void updateSelectionActions() {}
    virtual void setRoundText(const QString &) {}
    virtual void setEncounterText(const QString &) {}
    virtual void setInitiativeListFrozen(bool) {}
    virtual void suspendDisplays() {}
    virtual void resumeDisplays() {}
    virtual bool hasFlatDialog() const { return false; }
    // Passes the turn on, with the start-of-turn work of the creature that gets it.
    virtual void advanceTurn() {}
    // The character editor shows its characters' values afresh (after an extended rest).
    virtual void refreshCharacterEditor() {}
};
