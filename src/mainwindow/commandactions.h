#pragma once

#include <QIcon>
#include <QString>

#include <array>

class QAction;

// The game master's commands, each one action of the main window, in the order they are made.
enum class Command {
    SelectDataLocation,
    ImportLanguage,
    ClearHistory,
    Truncate,
    DmsWindow,
    ManagerWindow,
    CharacterWindow,
    PlayersWindow,
    SelectParty,
    LoadEncounter,
    AddMonster,
    StepBack,
    StepForward,
    StartStopEncounter,
    NextTurn,
    ConditionsAndEffects,
    HideShow,
    SetAlias,
    RemoveCreatures,
    DelayTurn,
    ReadyAction,
    JumpIn,
    UpInitiative,
    DownInitiative,
    ShortRest,
    ExtendedRest,
    Quit,
    About,
    ApplyDamage,
    ApplyHealing,
    SpendHealingSurge,
    SetTemporaryHP,
};
constexpr int CommandCount = int(Command::SetTemporaryHP) + 1;

// The main window's command actions, one per command, and the icons that some of them switch
// between as the state changes. The window owns the actions; menus and tool bars show the same
// objects, so a change shows everywhere at once.
class CommandActions
{
public:
    QAction *at(Command command) const { return m_actions.at(std::size_t(command)); }
    void set(Command command, QAction *action) { m_actions.at(std::size_t(command)) = action; }

    // A command whose slot is still to come: its action is shown but never enabled.
    bool isPending(Command command) const { return m_pending.at(std::size_t(command)); }
    void setPending(Command command) { m_pending.at(std::size_t(command)) = true; }

    QIcon playIcon;
    QIcon stopIcon;
    QIcon nextTurnIcon;
    QIcon nextTurnGreyIcon;
    QIcon hideIcon;
    QIcon showIcon;
    QIcon healingSurgeIcon;
    QIcon healingSurgeOnceIcon;
    QIcon playersWindowCloseIcon;
    QIcon playersWindowOpenIcon;

private:
    std::array<QAction *, CommandCount> m_actions {};
    std::array<bool, CommandCount> m_pending {};
};
