// The main window's actions and menus.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// How an action is made: plain (text only), with an icon, or by the factory, which adds the
// shortcut to its tool tip and status tip.
enum class Made { Plain, Icon, Factory };

using Slot = void (MainWindow::*)();

struct CommandSpec
{
    Command command;
    const char *text;
    Made made;
    const char *shortcut;
    const char *icon;
    const char *statusTip;
    bool enabled;
    // Null while the command is still to come: the action is made but stays disabled.
    Slot slot;
};

#define TR(text) QT_TRANSLATE_NOOP("MainWindow", text)

const CommandSpec Commands[] = {
    {Command::SelectDataLocation, TR("Select Data Location..."), Made::Plain, "", "",
     TR("Select a new Skelmarch data location"), true, &MainWindow::onSetRoot},
    {Command::ImportLanguage, TR("Import Language File..."), Made::Plain, "", "",
     TR("Import a translated language file"), true, &MainWindow::onSelectLanguage},
    {Command::ClearHistory, TR("Clear History..."), Made::Plain, "", "",
     TR("Clear the history and reset all creatures and encounters"), true, &MainWindow::onNewHistory},
    {Command::Truncate, TR("Truncate..."), Made::Plain, "", "", TR("Truncate the history file"), true,
     &MainWindow::onTruncateHistory},
    {Command::DmsWindow, TR("DM's Display Window"), Made::Icon, "", ":/images/dms-window32.png",
     TR("Bring DM's Display window to the front"), true, &MainWindow::activateMainWindow},
    {Command::ManagerWindow, TR("Monster Manager Window"), Made::Icon, "",
     ":/images/monster-window32.png", TR("Bring the Monster Manager window to the front"), true,
     &MainWindow::activateManagerWindow},
    {Command::CharacterWindow, TR("Character Creator Window"), Made::Icon, "",
     ":/images/heros-window32.png", TR("Bring the Character Creator window to the front"), true,
     &MainWindow::activateCharacterWindow},
    {Command::PlayersWindow, TR("Show Player's Window"), Made::Icon, "",
     ":/images/players-window-open32.png", TR("Show the Player's window"), true,
     &MainWindow::onTogglePlayerWindow},
    {Command::SelectParty, TR("Select Party..."), Made::Factory, "Ctrl+Shift+P",
     ":/images/pick-party32.png", TR("Select the characters that belong to the party"), true, nullptr},
    {Command::LoadEncounter, TR("Load Encounter..."), Made::Factory, "Ctrl+Shift+E",
     ":/images/load-encounter32.png", TR("Load a new encounter from disk"), true, nullptr},
    {Command::AddMonster, TR("Add Monster..."), Made::Factory, "Ctrl+M", ":/images/add-monster32.png",
     TR("Add a monster to the encounter"), true, nullptr},
    {Command::StepBack, TR("Step Back"), Made::Factory, "Ctrl+Z", ":/images/back32.png",
     TR("Step back in the encounter history"), true, nullptr},
    {Command::StepForward, TR("Step Forward"), Made::Factory, "Ctrl+Shift+Z", ":/images/forward32.png",
     TR("Step forward in the encounter history"), true, nullptr},
    {Command::StartStopEncounter, TR("Start Encounter..."), Made::Factory, "Ctrl+S",
     ":/images/play32.png", TR("Start the current encounter"), false, nullptr},
    {Command::NextTurn, TR("Next Turn"), Made::Factory, "Ctrl+N", ":/images/next-turn32.png",
     TR("End the current turn, and start the next turn"), false, nullptr},
    {Command::ConditionsAndEffects, TR("Conditions && Effects..."), Made::Factory, "Ctrl+A",
     ":/images/conditions-effects32.png", TR("Apply damage, conditions, effects to selected targets"),
     true, nullptr},
    {Command::HideShow, TR("Hide Creatures"), Made::Factory, "Ctrl+H", ":/images/hide32.png",
     TR("Hide a creature so that it is no longer visible to players"), false, nullptr},
    {Command::SetAlias, TR("Set Alias"), Made::Factory, "Ctrl+Shift+A", ":/images/alias32.png",
     TR("Set an alias for monsters and characters"), false, nullptr},
    {Command::RemoveCreatures, TR("Remove Creatures"), Made::Factory, "Ctrl+R", ":/images/trash32.png",
     TR("Remove monsters or characters from the encounter"), false, nullptr},
    {Command::DelayTurn, TR("Delay Turn"), Made::Factory, "Ctrl+D", ":/images/delay-turn32.png",
     TR("Delay the current turn and jump in before the start of the next turn"), false, nullptr},
    {Command::ReadyAction, TR("Ready Action"), Made::Factory, "Ctrl+Y", ":/images/ready-action32.png",
     TR("Ready a standard action that will be triggered, by jump in, later"), false, nullptr},
    {Command::JumpIn, TR("Jump In"), Made::Factory, "Ctrl+J", ":/images/jump-in32.png",
     TR("Start a delayed turn or trigger a prepared action"), false, nullptr},
    {Command::UpInitiative, TR("Up Initiative"), Made::Factory, "Ctrl+U", ":/images/initiative-up32.png",
     TR("Move monster and characters up in the initative order"), false, nullptr},
    {Command::DownInitiative, TR("Down Initiative"), Made::Factory, "Ctrl+W",
     ":/images/initiative-down32.png", TR("Move monster and characters down in the initative order"),
     false, nullptr},
    {Command::ShortRest, TR("Short Rest..."), Made::Factory, "Ctrl+E", ":/images/short-rest32.png",
     TR("Spend Healing Surges after an encounter and/or grant an Action Point"), false, nullptr},
    {Command::ExtendedRest, TR("Extended Rest"), Made::Factory, "Ctrl+X", ":/images/ext-rest32.png",
     TR("Restore all party members to full health"), false, nullptr},
    {Command::Quit, TR("&Quit"), Made::Plain, "", "", TR("Quit the application"), true,
     &MainWindow::onQuit},
    {Command::About, TR("About"), Made::Plain, "", "", TR("Show the application's About box"), true,
     &MainWindow::onAbout},
    {Command::ApplyDamage, TR("Apply Damage"), Made::Factory, "Ctrl+T", ":/images/hit32.png",
     TR("Apply damage indicated in the HP box to selected creatures"), true, nullptr},
    {Command::ApplyHealing, TR("Apply Healing"), Made::Factory, "Ctrl+L", ":/images/heal32.png",
     TR("Heal selected creatures by the amount in the HP box"), true, nullptr},
    {Command::SpendHealingSurge, TR("Spend Healing Surge"), Made::Factory, "Ctrl+G",
     ":/images/healing-surge32.png", TR("Add a Healing Surge to the HP box"), true, nullptr},
    {Command::SetTemporaryHP, TR("Set Temporary HP"), Made::Factory, "Ctrl+P",
     ":/images/temporary-hp32.png",
     TR("Set Temporary HP to amount in the HP box, if larger than current value"), true, nullptr},
};

#undef TR

QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// The shortcut's text, as the platform shows it, ends the tool tip and the status tip; the tool
// tip shows a doubled ampersand, which a menu needs, as one.
QAction *MainWindow::makeAction(const QString &iconPath, QString text, const QString &shortcut,
                                const QString &statusTip)
{
    auto *action = new QAction(QIcon(iconPath), text, this);
    QString suffix;
    if (!shortcut.isEmpty()) {
        const QKeySequence keys(shortcut);
        action->setShortcut(keys);
        suffix = QLatin1Char(' ') + keys.toString(QKeySequence::NativeText);
    }
    text += suffix;
    action->setToolTip(text.replace(QLatin1String("&&"), QLatin1String("&")));
    action->setStatusTip(statusTip + suffix);
    action->setEnabled(true);
    return action;
}

void MainWindow::createActions()
{
    for (const CommandSpec &spec : Commands) {
        const QString text = translated(spec.text);
        const QString statusTip = translated(spec.statusTip);
        QAction *action = nullptr;
        switch (spec.made) {
        case Made::Factory:
            action = makeAction(QString::fromLatin1(spec.icon), text, QString::fromLatin1(spec.shortcut),
                                statusTip);
            break;
        case Made::Icon:
            action = new QAction(QIcon(QString::fromLatin1(spec.icon)), text, this);
            action->setStatusTip(statusTip);
            break;
        case Made::Plain:
            action = new QAction(text, this);
            action->setStatusTip(statusTip);
            break;
        }
        m_actions.set(spec.command, action);
        if (spec.slot)
            connect(action, &QAction::triggered, this, spec.slot);
        else
            m_actions.setPending(spec.command);
        setCommandEnabled(spec.command, spec.enabled);
    }
    action(Command::Quit)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    m_actions.playIcon = QIcon(QStringLiteral(":/images/play32.png"));
    m_actions.stopIcon = QIcon(QStringLiteral(":/images/stop32.png"));
    m_actions.nextTurnIcon = QIcon(QStringLiteral(":/images/next-turn32.png"));
    m_actions.nextTurnGreyIcon = QIcon(QStringLiteral(":/images/next-turn-grey32.png"));
    m_actions.hideIcon = QIcon(QStringLiteral(":/images/hide32.png"));
    m_actions.showIcon = QIcon(QStringLiteral(":/images/show32.png"));
    m_actions.healingSurgeIcon = QIcon(QStringLiteral(":/images/healing-surge32.png"));
    m_actions.healingSurgeOnceIcon = QIcon(QStringLiteral(":/images/healing-surge-x1-32.png"));
    m_actions.playersWindowCloseIcon = QIcon(QStringLiteral(":/images/players-window-close32.png"));
    m_actions.playersWindowOpenIcon = QIcon(QStringLiteral(":/images/players-window-open32.png"));
    action(Command::NextTurn)->setIcon(m_actions.nextTurnGreyIcon);
}

void MainWindow::createMenus()
{
    const auto addCommands = [this](QMenu *menu, std::initializer_list<Command> commands) {
        for (const Command command : commands)
            menu->addAction(action(command));
    };
    QMenuBar *bar = menuBar();

    QMenu *file = bar->addMenu(tr("&File"));
    addCommands(file, {Command::SelectDataLocation, Command::ImportLanguage, Command::SelectParty,
                       Command::LoadEncounter, Command::AddMonster});
    file->addSeparator();
    addCommands(file, {Command::Quit});

    addCommands(bar->addMenu(tr("&History")),
                {Command::ClearHistory, Command::Truncate, Command::StepBack, Command::StepForward});
    addCommands(bar->addMenu(tr("&Encounter")),
                {Command::StartStopEncounter, Command::NextTurn, Command::DelayTurn,
                 Command::ReadyAction, Command::JumpIn, Command::UpInitiative,
                 Command::DownInitiative, Command::ConditionsAndEffects, Command::HideShow,
                 Command::SetAlias, Command::RemoveCreatures});
    addCommands(bar->addMenu(tr("Hea&lth")), {Command::ApplyDamage, Command::ApplyHealing,
                                              Command::SpendHealingSurge, Command::SetTemporaryHP});
    addCommands(bar->addMenu(tr("&Rest")), {Command::ShortRest, Command::ExtendedRest});

    QMenu *window = bar->addMenu(tr("&Window"));
    addCommands(window, {Command::DmsWindow, Command::ManagerWindow, Command::CharacterWindow,
                         Command::PlayersWindow});
    for (QDockWidget *dock : qAsConst(m_docks))
        window->addAction(dock->toggleViewAction());

    // Styles that honour it move the Help menu to the far side.
    bar->addSeparator();
    addCommands(bar->addMenu(tr("Hel&p")), {Command::About});
}
