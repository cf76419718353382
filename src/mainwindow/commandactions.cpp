// The main window's actions and menus.

#include "mainwindow/mainwindow.h"

#include "widgets/lazyicon.h"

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

// One row of the command table. It holds plain pointers and literals, so no Qt object is built
// before the application exists; createActions turns the rows into actions.
struct CommandEntry
{
    Command command;
    Made made;
    // Read for Factory rows alone. A shortcut written in a Plain or Icon row would have no effect,
    // which is why Quit gets its own in createActions.
    const char *shortcut;
    // A resource path, used by Icon and Factory rows and ignored for Plain ones.
    const char *icon;
    // The untranslated source text. A single ampersand marks the menu mnemonic, and a doubled one
    // shows as a literal ampersand.
    const char *text;
    const char *statusTip;
    // The state at start-up, applied through setCommandEnabled after the action has been
    // registered.
    bool enabled;
    // Null while the command is still to come: the action is made but stays disabled.
    Slot slot;
};

// Rows are filled by position, so their values must keep the order of the fields in CommandEntry.
// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for the translation tools; the lookup
// happens later in translated. The row order does not shape the menus, which createMenus lists
// itself, so a new command needs a row here and an entry there.
const CommandEntry Commands[] = {
    {Command::SelectDataLocation, Made::Plain, "", "",
     QT_TRANSLATE_NOOP("MainWindow", "Select Data Location..."),
     QT_TRANSLATE_NOOP("MainWindow", "Select a new Skelmarch data location"), true,
     &MainWindow::onSetRoot},
    {Command::ImportLanguage, Made::Plain, "", "",
     QT_TRANSLATE_NOOP("MainWindow", "Import Language File..."),
     QT_TRANSLATE_NOOP("MainWindow", "Import a translated language file"), true,
     &MainWindow::onSelectLanguage},
    {Command::ClearHistory, Made::Plain, "", "",
     QT_TRANSLATE_NOOP("MainWindow", "Clear History..."),
     QT_TRANSLATE_NOOP("MainWindow", "Clear the history and reset all creatures and encounters"),
     true, &MainWindow::onNewHistory},
    {Command::Truncate, Made::Plain, "", "", QT_TRANSLATE_NOOP("MainWindow", "Truncate..."),
     QT_TRANSLATE_NOOP("MainWindow", "Truncate the history file"), true,
     &MainWindow::onTruncateHistory},
    {Command::DmsWindow, Made::Icon, "", ":/images/dms-window32.png",
     QT_TRANSLATE_NOOP("MainWindow", "DM's Display Window"),
     QT_TRANSLATE_NOOP("MainWindow", "Bring DM's Display window to the front"), true,
     &MainWindow::activateMainWindow},
    {Command::ManagerWindow, Made::Icon, "", ":/images/monster-window32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Monster Manager Window"),
     QT_TRANSLATE_NOOP("MainWindow", "Bring the Monster Manager window to the front"), true,
     &MainWindow::activateManagerWindow},
    {Command::CharacterWindow, Made::Icon, "", ":/images/heros-window32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Character Creator Window"),
     QT_TRANSLATE_NOOP("MainWindow", "Bring the Character Creator window to the front"), true,
     &MainWindow::activateCharacterWindow},
    {Command::PlayersWindow, Made::Icon, "", ":/images/players-window-open32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Show Player's Display"),
     QT_TRANSLATE_NOOP("MainWindow", "Show the player's display"), true,
     &MainWindow::onTogglePlayerWindow},
    {Command::SelectParty, Made::Factory, "Ctrl+Shift+P", ":/images/pick-party32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Select Party..."),
     QT_TRANSLATE_NOOP("MainWindow", "Select the characters that belong to the party"), true,
     &MainWindow::onPickParty},
    {Command::LoadEncounter, Made::Factory, "Ctrl+Shift+E", ":/images/load-encounter32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Load Encounter..."),
     QT_TRANSLATE_NOOP("MainWindow", "Load a new encounter from disk"), true,
     &MainWindow::onLoadEncounter},
    {Command::AddMonster, Made::Factory, "Ctrl+M", ":/images/add-monster32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Add Monster..."),
     QT_TRANSLATE_NOOP("MainWindow", "Add a monster to the encounter"), true,
     &MainWindow::onAddMonster},
    {Command::StepBack, Made::Factory, "Ctrl+Z", ":/images/back32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Step Back"),
     QT_TRANSLATE_NOOP("MainWindow", "Step back in the encounter history"), true, &MainWindow::onStepBack},
    {Command::StepForward, Made::Factory, "Ctrl+Shift+Z", ":/images/forward32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Step Forward"),
     QT_TRANSLATE_NOOP("MainWindow", "Step forward in the encounter history"), true, &MainWindow::onStepForward},
    {Command::StartStopEncounter, Made::Factory, "Ctrl+S", ":/images/play32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Start Encounter..."),
     QT_TRANSLATE_NOOP("MainWindow", "Start the current encounter"), false, &MainWindow::onStartStopEncounter},
    {Command::NextTurn, Made::Factory, "Ctrl+N", ":/images/next-turn32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Next Turn"),
     QT_TRANSLATE_NOOP("MainWindow", "End the current turn, and start the next turn"), false,
     &MainWindow::onNextTurn},
    {Command::ConditionsAndEffects, Made::Factory, "Ctrl+A", ":/images/conditions-effects32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Conditions && Effects..."),
     QT_TRANSLATE_NOOP("MainWindow", "Apply damage, conditions, effects to selected targets"), true,
     &MainWindow::onAddConditionOrEffect},
    {Command::HideShow, Made::Factory, "Ctrl+H", ":/images/hide32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Hide Creatures"),
     QT_TRANSLATE_NOOP("MainWindow", "Hide a creature so that it is no longer visible to players"),
     false, &MainWindow::onShowAndHide},
    {Command::SetAlias, Made::Factory, "Ctrl+Shift+A", ":/images/alias32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Set Alias"),
     QT_TRANSLATE_NOOP("MainWindow", "Set an alias for monsters and characters"), false,
     &MainWindow::onSetAlias},
    {Command::RemoveCreatures, Made::Factory, "Ctrl+R", ":/images/trash32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Remove Creatures"),
     QT_TRANSLATE_NOOP("MainWindow", "Remove monsters or characters from the encounter"), false,
     &MainWindow::onRemoveCreatures},
    {Command::DelayTurn, Made::Factory, "Ctrl+D", ":/images/delay-turn32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Delay Turn"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Delay the current turn and jump in before the start of the next turn"),
     false, &MainWindow::onDelay},
    {Command::ReadyAction, Made::Factory, "Ctrl+Y", ":/images/ready-action32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Ready Action"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Ready a standard action that will be triggered, by jump in, later"),
     false, &MainWindow::onReady},
    {Command::JumpIn, Made::Factory, "Ctrl+J", ":/images/jump-in32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Jump In"),
     QT_TRANSLATE_NOOP("MainWindow", "Start a delayed turn or trigger a prepared action"), false,
     &MainWindow::onJumpIn},
    {Command::UpInitiative, Made::Factory, "Ctrl+U", ":/images/initiative-up32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Up Initiative"),
     QT_TRANSLATE_NOOP("MainWindow", "Move monster and characters up in the initative order"),
     false, &MainWindow::onUpInitiative},
    {Command::DownInitiative, Made::Factory, "Ctrl+W", ":/images/initiative-down32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Down Initiative"),
     QT_TRANSLATE_NOOP("MainWindow", "Move monster and characters down in the initative order"),
     false, &MainWindow::onDownInitiative},
    {Command::ShortRest, Made::Factory, "Ctrl+E", ":/images/short-rest32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Short Rest..."),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Spend Healing Surges after an encounter and/or grant an Action Point"),
     false, &MainWindow::onShortRest},
    {Command::ExtendedRest, Made::Factory, "Ctrl+X", ":/images/ext-rest32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Extended Rest"),
     QT_TRANSLATE_NOOP("MainWindow", "Restore all party members to full health"), false,
     &MainWindow::onExtendedRest},
    {Command::Quit, Made::Plain, "", "", QT_TRANSLATE_NOOP("MainWindow", "&Quit"),
     QT_TRANSLATE_NOOP("MainWindow", "Quit the application"), true, &MainWindow::onQuit},
    {Command::About, Made::Plain, "", "", QT_TRANSLATE_NOOP("MainWindow", "About"),
     QT_TRANSLATE_NOOP("MainWindow", "Show the application's About box"), true,
     &MainWindow::onAbout},
    {Command::ApplyDamage, Made::Factory, "Ctrl+T", ":/images/hit32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Apply Damage"),
     QT_TRANSLATE_NOOP("MainWindow", "Apply damage indicated in the HP box to selected creatures"),
     true, &MainWindow::onHit},
    {Command::ApplyHealing, Made::Factory, "Ctrl+L", ":/images/heal32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Apply Healing"),
     QT_TRANSLATE_NOOP("MainWindow", "Heal selected creatures by the amount in the HP box"), true,
     &MainWindow::onHeal},
    {Command::SpendHealingSurge, Made::Factory, "Ctrl+G", ":/images/healing-surge32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Spend Healing Surge"),
     QT_TRANSLATE_NOOP("MainWindow", "Add a Healing Surge to the HP box"), true,
     &MainWindow::onSurge},
    {Command::SetTemporaryHP, Made::Factory, "Ctrl+P", ":/images/temporary-hp32.png",
     QT_TRANSLATE_NOOP("MainWindow", "Set Temporary HP"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Set Temporary HP to amount in the HP box, if larger than current value"),
     true, &MainWindow::onSetTempHP},
};

QString translated(const char *text)
{
    // The context must match the one given to QT_TRANSLATE_NOOP in the table, or the lookup finds
    // nothing and returns the source text unchanged.
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// The shortcut's text, as the platform shows it, ends the tool tip and the status tip; the tool
// tip shows a doubled ampersand, which a menu needs, as one.
QAction *MainWindow::makeAction(const QString &iconPath, QString text, const QString &shortcut,
                                const QString &statusTip)
{
    // The action takes the text before the suffix is added, so menus do not show the shortcut
    // twice. The window is the parent and deletes the action with itself.
    auto *action = new QAction(lazyIcon(iconPath), text, this);
    QString suffix;
    // Without a shortcut the suffix stays empty, and both tips end with their own text and no
    // trailing space.
    if (!shortcut.isEmpty()) {
        const QKeySequence keys(shortcut);
        action->setShortcut(keys);
        // NativeText gives the platform's spelling, such as symbols for the modifier keys on
        // macOS, whereas the table's portable form is what QKeySequence parses.
        suffix = QLatin1Char(' ') + keys.toString(QKeySequence::NativeText);
    }
    text += suffix;
    // The replacement changes text in place, which is why it is passed by value. "Conditions &&
    // Effects..." with Ctrl+A becomes "Conditions & Effects... Ctrl+A" where the native form reads
    // the same. A single mnemonic ampersand would remain in the tip.
    action->setToolTip(text.replace(QLatin1String("&&"), QLatin1String("&")));
    action->setStatusTip(statusTip + suffix);
    // Just a starting state: for table rows createActions sets the final one afterwards.
    action->setEnabled(true);
    return action;
}

// Must run before createMenus, which looks the actions up by command. The texts are translated
// once, here, so a translator has to be installed beforehand to have an effect on them.
void MainWindow::createActions()
{
    for (const CommandEntry &entry : Commands) {
        const QString text = translated(entry.text);
        const QString statusTip = translated(entry.statusTip);
        QAction *action = nullptr;
        switch (entry.made) {
        case Made::Factory:
            action = makeAction(QString::fromLatin1(entry.icon), text,
                                QString::fromLatin1(entry.shortcut), statusTip);
            break;
        // No tool tip is set for these or for Plain rows, so Qt derives one from the action's
        // text.
        case Made::Icon:
            action = new QAction(lazyIcon(QString::fromLatin1(entry.icon)), text, this);
            action->setStatusTip(statusTip);
            break;
        case Made::Plain:
            action = new QAction(text, this);
            action->setStatusTip(statusTip);
            break;
        }
        // Registered first, since the calls below name the command and not the action.
        m_actions.set(entry.command, action);
        // The triggered signal carries a checked flag, which Qt drops because the slots take no
        // arguments. A row without a slot is marked pending instead of being connected.
        if (entry.slot)
            connect(action, &QAction::triggered, this, entry.slot);
        else
            m_actions.setPending(entry.command);
        setCommandEnabled(entry.command, entry.enabled);
    }
    // Quit is a Plain row, so its shortcut is added here by hand and does not appear in its status
    // tip.
    action(Command::Quit)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    // The table names one icon per command, but some commands change their look while the program
    // runs. Both pictures of such a pair are kept in m_actions, so switching needs no new icon
    // object.
    m_actions.playIcon = lazyIcon(QStringLiteral(":/images/play32.png"));
    m_actions.stopIcon = lazyIcon(QStringLiteral(":/images/stop32.png"));
    m_actions.nextTurnIcon = lazyIcon(QStringLiteral(":/images/next-turn32.png"));
    m_actions.nextTurnGreyIcon = lazyIcon(QStringLiteral(":/images/next-turn-grey32.png"));
    m_actions.hideIcon = lazyIcon(QStringLiteral(":/images/hide32.png"));
    m_actions.showIcon = lazyIcon(QStringLiteral(":/images/show32.png"));
    m_actions.healingSurgeIcon = lazyIcon(QStringLiteral(":/images/healing-surge32.png"));
    m_actions.healingSurgeOnceIcon = lazyIcon(QStringLiteral(":/images/healing-surge-x1-32.png"));
    m_actions.playersWindowCloseIcon = lazyIcon(QStringLiteral(":/images/players-window-close32.png"));
    m_actions.playersWindowOpenIcon = lazyIcon(QStringLiteral(":/images/players-window-open32.png"));
    // Replaces the coloured icon from the table, to agree with Next Turn being disabled at the
    // start.
    action(Command::NextTurn)->setIcon(m_actions.nextTurnGreyIcon);
}

// Builds the menu bar from the actions that createActions registered. The menus hold those same
// objects, so a later change of icon, text or enabled state shows up in them without further work.
void MainWindow::createMenus()
{
    // Adds the commands in the order given, which is the order the user sees. It captures this to
    // reach the action lookup.
    const auto addCommands = [this](QMenu *menu, std::initializer_list<Command> commands) {
        for (const Command command : commands)
            menu->addAction(action(command));
    };
    // QMainWindow creates the menu bar on the first call and owns it; the menus added below belong
    // to the bar.
    QMenuBar *bar = menuBar();

    // The ampersand gives each top-level menu its keyboard letter, and the letters must differ to
    // stay unambiguous. History has H, so Health uses L and Help uses P.
    QMenu *file = bar->addMenu(tr("&File"));
    addCommands(file,
                {Command::SelectDataLocation, Command::ImportLanguage, Command::SelectParty,
                 Command::LoadEncounter, Command::AddMonster});
    file->addSeparator();
    // The separator keeps Quit apart from the commands that load data. On macOS Qt may move Quit,
    // and About below, to the application menu, judging by their texts.
    addCommands(file, {Command::Quit});

    addCommands(
        bar->addMenu(tr("&History")),
        {Command::ClearHistory, Command::Truncate, Command::StepBack, Command::StepForward});
    addCommands(bar->addMenu(tr("&Encounter")),
                {Command::StartStopEncounter, Command::NextTurn, Command::DelayTurn,
                 Command::ReadyAction, Command::JumpIn, Command::UpInitiative,
                 Command::DownInitiative, Command::ConditionsAndEffects, Command::HideShow,
                 Command::SetAlias, Command::RemoveCreatures});
    addCommands(bar->addMenu(tr("Hea&lth")),
                {Command::ApplyDamage, Command::ApplyHealing, Command::SpendHealingSurge,
                 Command::SetTemporaryHP});
    addCommands(bar->addMenu(tr("&Rest")), {Command::ShortRest, Command::ExtendedRest});

    QMenu *window = bar->addMenu(tr("&Window"));
    addCommands(window,
                {Command::DmsWindow, Command::ManagerWindow, Command::CharacterWindow,
                 Command::PlayersWindow});
    // The docks must be in m_docks by now, as one added later gets no entry here. Each toggle
    // action belongs to its dock and its check mark follows the dock's visibility. qAsConst keeps
    // the loop from detaching a shared Qt container.
    for (QDockWidget *dock : qAsConst(m_docks))
        window->addAction(dock->toggleViewAction());

    // Styles that honour it move the Help menu to the far side.
    bar->addSeparator();
    addCommands(bar->addMenu(tr("Hel&p")), {Command::About});
}
