#pragma once

#include <QString>

// What the combat model and the history ask of the main window. The window implements it; the
// model reaches it through Globals::mainWindow, which is null when no window exists (tests,
// tear-down), so every caller checks it first.
class MainWindowInterface
{
public:
    virtual ~MainWindowInterface() = default;

    virtual void appendLog(const QString &text) = 0;
    virtual void updateHistoryActions() = 0;
    virtual void updateEncounterActions() = 0;
    virtual void updateJumpInAction() = 0;
    virtual void updateSelectionActions() = 0;
    virtual void setRoundText(const QString &text) = 0;
    virtual void setEncounterText(const QString &text) = 0;
    virtual void setInitiativeListFrozen(bool on) = 0;
    virtual void suspendDisplays() = 0;
    virtual void resumeDisplays() = 0;
    virtual bool hasFlatDialog() const = 0;
};
