/*
 * Drives the complete main window as a game master would, through actions, keys, mouse clicks and
 * dialogs, and checks the encounter, the history and what the other windows show. The usual
 * fixture is FightWindow, whose helpers fill the libraries, let creatures join, start the fight
 * and record events in the objects under Globals. Actions that open a dialog block until it is
 * closed, so a driver or a zero timer is set up before the trigger. Tests of a restart or replay
 * load the history log again and compare the result with what was played.
 */
#include "fightwindow.h"

#include "../history/fightstate.h"
#include "../support/modaldriver.h"

#include "../support/windowbuttons.h"
#include "../widgets/dialogdriver.h"

#include "charactereditor/characterlistmodel.h"
#include "charactereditor/characterwindow.h"
#include "core/objecttracker.h"
#include "core/switchboard.h"
#include "core/version.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/creaturewidget.h"
#include "players/lastkillwidget.h"
#include "players/playerslistmodel.h"
#include "players/playerswindow.h"
#include "players/tickerwidget.h"
#include "players/yourturnwidget.h"
#include "history/damageevent.h"
#include "history/rosterevents.h"
#include "initiative/initiativelist.h"
#include "initiative/initiativemodel.h"
#include "model/encounters.h"
#include "widgets/flatdialog.h"
#include "mainwindow/historyview.h"
#include "mainwindow/shortrestdialog.h"
#include "manager/managerwindow.h"
#include "powers/actions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QWidgetAction>

// Lets a Command stand in a column of the test data and be fetched again in actions().
Q_DECLARE_METATYPE(Command)

namespace {

// The title of the menu that holds the action, without its mnemonic; empty when none does.
QString menuOf(const MainWindow &window, const QAction *action)
{
    const QList<QAction *> menus = window.menuBar()->actions();
    for (const QAction *menu : menus) {
        // A separator in the menu bar is an action without a menu, hence the null check. Removing
        // the ampersand turns "Hea&lth" into "Health", which is how the data rows name it.
        if (menu->menu() && menu->menu()->actions().contains(action))
            return menu->text().remove(QLatin1Char('&'));
    }
    return QString();
}

QString toolBarOf(const MainWindow &window, QAction *action)
{
    // Gives the object name of the first bar that holds the action, and an empty string for an
    // action on no bar, as the rows with an empty tool bar column expect.
    const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
    for (const QToolBar *bar : bars) {
        if (bar->actions().contains(action))
            return bar->objectName();
    }
    return QString();
}

// The tool bar's items by their texts, "|" for a separator and "HP" for the HP box.
QStringList toolBarItems(const QToolBar *bar)
{
    QStringList items;
    const QList<QAction *> actions = bar->actions();
    for (const QAction *action : actions) {
        // Separators are sorted out first. After that, a widget action is taken for the HP box
        // without a look at the widget inside, so a second embedded widget would also be listed as
        // "HP".
        if (action->isSeparator())
            items << QStringLiteral("|");
        else if (qobject_cast<const QWidgetAction *>(action))
            items << QStringLiteral("HP");
        else
            items << action->text();
    }
    return items;
}

bool showsIcon(const QAction *action, const char *path)
{
    // QIcon offers no comparison, so both icons are rendered at 32 pixels and their images
    // compared. The expected one is loaded afresh from its resource path.
    return action->icon().pixmap(32).toImage() == QIcon(QString::fromLatin1(path)).pixmap(32).toImage();
}

// Brannoc and Ysolde in the order; the fight has not started.
std::pair<Creature *, Creature *> joinTwoHeroes()
{
    // Brannoc comes first in the order and Ysolde second; conditionsDockTakesNoFocus() clicks row
    // 0 for him and expects the Down key to reach her.
    Creature *brannoc = FightWindow::addCharacter(QStringLiteral("Brannoc"), 40, 2);
    Creature *ysolde = FightWindow::addCharacter(QStringLiteral("Ysolde"), 30, 1);
    FightWindow::join({brannoc, ysolde});
    return {brannoc, ysolde};
}

// Plain pointers that own nothing. A restart fills the libraries anew, so tests that restart go on
// by name and leave these pointers alone.
struct OrcFight
{
    Creature *bob;
    Creature *carl;
    Creature *orc;
};

// Bob, Carl and the orc in the libraries, as the program reads them at every start.
OrcFight openOrcFightLibraries()
{
    // Kept apart from startOrcFight() because a restart needs the creatures in the libraries but
    // must not let them join or start again: the replayed log does that. The braces evaluate from
    // left to right, so Bob is added first.
    return {FightWindow::addCharacter(QStringLiteral("Bob"), 30, 2),
            FightWindow::addCharacter(QStringLiteral("Carl"), 30, 1),
            FightWindow::addMonster(QStringLiteral("Orc"), QStringLiteral("1"), 20)};
}

// Bob, the orc and Carl fight in that order; it is Bob's turn.
OrcFight startOrcFight()
{
    const auto [bob, carl, orc] = openOrcFightLibraries();
    FightWindow::join({bob, carl});
    FightWindow::addMonsters({orc});
    // The numbers decide the order, not the order of joining: the orc comes in last but acts
    // second, with 12 between Bob's 15 and Carl's 10.
    FightWindow::start({{bob, 15}, {orc, 12}, {carl, 10}});
    return {bob, carl, orc};
}

// The monsters the player's display shows among its last kills.
int killCount()
{
    // Needs the player's display to exist already; the callers open it with its command before
    // they count.
    return int(Globals::playersWindow->findChild<PlayersListModel *>()->kills().size());
}

// The names under the portraits of the player's display's last kills.
QStringList killNames()
{
    QStringList names;
    const auto labels = Globals::playersWindow->findChild<LastKillWidget *>()->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Labels without a text are left out, so a kill whose killer is not named gives an empty
        // list rather than a list of empty strings.
        if (!label->text().isEmpty())
            names << label->text();
    }
    return names;
}

// What the game master does to Bob through the window, with Bob selected.
using BobStep = std::function<void(MainWindow &window)>;

BobStep nothing()
{
    // A step that does nothing, rather than an empty std::function, which would throw when called.
    // The test can then run both steps without asking.
    return [](MainWindow &) {};
}

BobStep command(Command command)
{
    // The command is captured by value, because the step is stored in a data row and runs long
    // after this function has returned.
    return [command](MainWindow &window) { window.action(command)->trigger(); };
}

// The Set Alias dialog answered: the alias typed and used, or, without one, removed.
BobStep alias(const QString &alias)
{
    return [alias](MainWindow &window) {
        // The driver must exist before the trigger at the end: the dialog is modal, and trigger()
        // comes back only once something has answered it.
        ModalDriver answer([alias](QWidget *dialog) {
            if (alias.isEmpty()) {
                ModalDriver::clickText(dialog, QStringLiteral("Remove Alias"));
                return;
            }
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), alias);
            // Typing the alias is not enough; the box must be ticked for the alias to be used as
            // well as stored.
            dialog->findChild<QCheckBox *>()->setChecked(true);
            ModalDriver::clickOk(dialog);
        });
        window.action(Command::SetAlias)->trigger();
    };
}

// Runs the check while a flat dialog is open in the window.
void withFlatDialog(const std::function<void()> &check)
{
    FlatDialog dialog;
    // The timer waits for the loop that exec() starts. Capturing the check by reference is enough,
    // since exec() returns only after the lambda has rejected the dialog. A check that fails
    // inside returns from its own function, so reject() still runs.
    QTimer::singleShot(0, &dialog, [&] {
        check();
        dialog.reject();
    });
    dialog.exec();
}

// Brannoc in the fight, and the main window shown with its HP box.
struct HeroAtTheHPBox : FightWindow
{
    // FightWindow is the base class and is therefore complete before the members are set, which is
    // why they can use its window and its helpers here. The hero joins in the body, once both
    // members are in place.
    HeroAtTheHPBox()
        : hero(addCharacter(QStringLiteral("Brannoc"), 40, 2))
        , hpBox(window->findChild<QSpinBox *>())
    {
        join({hero});
        window->show();
    }

    Creature *hero;
    QSpinBox *hpBox;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The windows store their geometry and columns as they go.
    void init() { QSettings().clear(); }

    void createsGlobalsAndTearsThemDownInOrder()
    {
        // The baseline for the last check: when the window is gone, the tracker must count as many
        // objects as before, so whatever the window made must have been freed with it.
        const int trackedBefore = ObjectTracker::count();
        auto *window = new MainWindow;
        // The cast to the interface is needed because a base class pointer may hold another
        // address than the pointer to the whole object.
        QCOMPARE(Globals::mainWindow, static_cast<MainWindowInterface *>(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Skelmarch DM's Display"));
        // The other windows wait until they are first needed.
        QVERIFY(!Globals::playersWindow && !Globals::managerWindow && !Globals::characterWindow);
        // Asking for the instance creates each of these three windows. They are made here so that
        // their deletion can be watched as well.
        PlayersWindow::instance();
        ManagerWindow::instance();
        CharacterWindow::instance();

        QStringList deleted;
        auto watch = [&deleted](QObject *object, const QString &name) {
            QVERIFY(object);
            // The object is already being destroyed when the signal comes, so the name is copied
            // into the lambda instead of being read from the object. The shared list collects the
            // names in the order of deletion.
            connect(object, &QObject::destroyed, [&deleted, name] { deleted << name; });
        };
        watch(Globals::history, QStringLiteral("history"));
        watch(Globals::encounter, QStringLiteral("encounter"));
        watch(Globals::characters, QStringLiteral("characters"));
        watch(Globals::monsters, QStringLiteral("monsters"));
        watch(Globals::playersWindow, QStringLiteral("players"));
        watch(Globals::managerWindow, QStringLiteral("manager"));
        watch(Globals::characterWindow, QStringLiteral("characterEditor"));
        watch(Globals::encounters, QStringLiteral("encounters"));
        watch(Globals::actions, QStringLiteral("actions"));

        window->shutdown();
        // The order is part of the contract: the history goes first, the encounter next, then the
        // creatures and the windows, and the encounters and actions last. A new global belongs in
        // this list and in the null check below.
        QCOMPARE(deleted, (QStringList{"history", "encounter", "characters", "monsters", "players",
                                       "manager", "characterEditor", "encounters", "actions"}));
        QVERIFY(!Globals::history && !Globals::encounter && !Globals::characters && !Globals::monsters
                && !Globals::playersWindow && !Globals::managerWindow && !Globals::characterWindow
                && !Globals::encounters && !Globals::actions);

        // The window outlives its globals: shutdown() has cleared them, and the window's own
        // pointer is checked after the delete.
        delete window;
        QVERIFY(!Globals::mainWindow);
        QVERIFY(!Globals::activeWindow);
        QCOMPARE(ObjectTracker::count(), trackedBefore);
    }

    void refreshTimerFeedsTheSwitchBoard()
    {
        FightWindow fight;
        QSignalSpy ticks(SwitchBoard::instance(), &SwitchBoard::doRefreshTimer);
        // Waits up to two seconds. The test emits nothing itself, so a tick has to come from a
        // timer the window started.
        QVERIFY(ticks.wait(2000));
    }

    // What the core reports reaches the user: a message box, the status bar, the log view.
    void reportingHooksReachTheUser()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        QString shown;
        // Joins the title and the label texts with colons, so that one string can be checked for
        // its beginning and for the message in it. showMessage() returns only after the driver has
        // given Ok.
        DialogDriver driver([&shown](MessageDialog *dialog) {
            shown = dialog->windowTitle();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                shown += QLatin1Char(':') + label->text();
            DialogDriver::give(dialog, Answer::Ok);
        });
        window.showMessage(QStringLiteral("Cannot Write History File"),
                           QStringLiteral("Unable to write to <b>history.log</b>"));
        QVERIFY2(shown.startsWith(QStringLiteral("Cannot Write History File:")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("<b>history.log</b>")), qPrintable(shown));

        window.showStatus(QStringLiteral("Loaded 3 monsters."));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Loaded 3 monsters."));

        window.appendLog(QStringLiteral("WARNING: careful"));
        QTextEdit *log = nullptr;
        // The log view is a window of its own, not a child of the main window, so it is looked for
        // among the top-level widgets by its title.
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            if (widget->windowTitle() == u"Log")
                log = qobject_cast<QTextEdit *>(widget);
        }
        QVERIFY(log);
        // Nobody opened the view: one line of log has to bring it up.
        QVERIFY(log->isVisible());
        QCOMPARE(log->toPlainText(), QStringLiteral("WARNING: careful"));
    }

    void cancelReachesTheSwitchBoard()
    {
        FightWindow fight;
        QSignalSpy cancels(SwitchBoard::instance(), &SwitchBoard::doCancelFlatDialog);
        emit fight.window->doCancelFlatDialog();
        // Exactly one: a second connection between window and switchboard would show here as 2.
        QCOMPARE(cancels.count(), 1);
    }

    void actions_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("toolBar");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<bool>("enabled");

        // Enabled as the window opens on an empty fight. The commands whose slots are still to
        // come stay disabled whatever the state.
        const QString tracker = QStringLiteral("trackerToolBar"), actions = QStringLiteral("actionToolBar"),
                      windows = QStringLiteral("windowToolBar");
        // The text doubles as the name of the row in the test's output. An empty shortcut, menu or
        // tool bar means that the action has none.
        const auto row = [](Command command, const char *text, const char *shortcut, const char *menu,
                            const QString &bar, const char *tip, bool enabled) {
            QTest::newRow(text) << command << QString::fromUtf8(text) << QString::fromLatin1(shortcut)
                                << QString::fromLatin1(menu) << bar << QString::fromUtf8(tip) << enabled;
        };
        row(Command::SelectDataLocation, "Select Data Location...", "", "File", "",
            "Select a new Skelmarch data location", true);
        row(Command::ImportLanguage, "Import Language File...", "", "File", "",
            "Import a translated language file", true);
        row(Command::ClearHistory, "Clear History...", "", "History", "",
            "Clear the history and reset all creatures and encounters", false);
        row(Command::Truncate, "Truncate...", "", "History", "", "Truncate the history file", false);
        row(Command::DmsWindow, "DM's Display Window", "", "Window", "",
            "Bring DM's Display window to the front", true);
        row(Command::ManagerWindow, "Monster Manager Window", "", "Window", windows,
            "Bring the Monster Manager window to the front", true);
        row(Command::CharacterWindow, "Character Creator Window", "", "Window", windows,
            "Bring the Character Creator window to the front", true);
        row(Command::PlayersWindow, "Show Player's Display", "", "Window", windows,
            "Show the player's display", true);
        row(Command::SelectParty, "Select Party...", "Ctrl+Shift+P", "File", windows,
            "Select the characters that belong to the party Ctrl+Shift+P", true);
        row(Command::LoadEncounter, "Load Encounter...", "Ctrl+Shift+E", "File", windows,
            "Load a new encounter from disk Ctrl+Shift+E", true);
        row(Command::AddMonster, "Add Monster...", "Ctrl+M", "File", windows,
            "Add a monster to the encounter Ctrl+M", true);
        row(Command::StepBack, "Step Back", "Ctrl+Z", "History", tracker,
            "Step back in the encounter history Ctrl+Z", false);
        row(Command::StepForward, "Step Forward", "Ctrl+Shift+Z", "History", tracker,
            "Step forward in the encounter history Ctrl+Shift+Z", false);
        // Start and stop share this command, and its tip depends on the state. The one here
        // belongs to the empty fight; encounterStates() covers the party and the running fight.
        row(Command::StartStopEncounter, "Start Encounter", "Ctrl+S", "Encounter", tracker,
            "Select a party in order to start the current encounter", false);
        row(Command::NextTurn, "Next Turn", "Ctrl+N", "Encounter", tracker,
            "End the current turn, and start the next turn Ctrl+N", false);
        // The doubled ampersand is how Qt writes a literal one; a single ampersand would mark a
        // mnemonic. The tool tip check below turns it back into one.
        row(Command::ConditionsAndEffects, "Conditions && Effects...", "Ctrl+A", "Encounter", actions,
            "Apply damage, conditions, effects to selected targets Ctrl+A", true);
        row(Command::HideShow, "Hide Creatures", "Ctrl+H", "Encounter", actions,
            "Hide a creature so that it is no longer visible to players", false);
        row(Command::SetAlias, "Set Alias", "Ctrl+Shift+A", "Encounter", actions,
            "Set an alias for monsters and characters Ctrl+Shift+A", false);
        row(Command::RemoveCreatures, "Remove Creatures", "Ctrl+R", "Encounter", actions,
            "Remove monsters or characters from the encounter Ctrl+R", false);
        row(Command::DelayTurn, "Delay Turn", "Ctrl+D", "Encounter", tracker,
            "Delay the current turn and jump in before the start of the next turn Ctrl+D", false);
        row(Command::ReadyAction, "Ready Action", "Ctrl+Y", "Encounter", tracker,
            "Ready a standard action that will be triggered, by jump in, later Ctrl+Y", false);
        row(Command::JumpIn, "Jump In", "Ctrl+J", "Encounter", tracker,
            "Start a delayed turn or trigger a prepared action Ctrl+J", false);
        row(Command::UpInitiative, "Up Initiative", "Ctrl+U", "Encounter", tracker,
            "Move monster and characters up in the initative order Ctrl+U", false);
        row(Command::DownInitiative, "Down Initiative", "Ctrl+W", "Encounter", tracker,
            "Move monster and characters down in the initative order Ctrl+W", false);
        row(Command::ShortRest, "Short Rest...", "Ctrl+E", "Rest", windows,
            "Spend Healing Surges after an encounter and/or grant an Action Point Ctrl+E", false);
        row(Command::ExtendedRest, "Extended Rest", "Ctrl+X", "Rest", windows,
            "Restore all party members to full health Ctrl+X", false);
        // The text keeps its mnemonic here, because actions() compares it unchanged; only the menu
        // titles have theirs removed.
        row(Command::Quit, "&Quit", "Ctrl+Q", "File", "", "Quit the application", true);
        row(Command::About, "About", "", "Help", "", "Show the application's About box", true);
        row(Command::ApplyDamage, "Apply Damage", "Ctrl+T", "Health", actions,
            "Apply damage indicated in the HP box to selected creatures Ctrl+T", false);
        row(Command::ApplyHealing, "Apply Healing", "Ctrl+L", "Health", actions,
            "Heal selected creatures by the amount in the HP box Ctrl+L", false);
        row(Command::SpendHealingSurge, "Spend Healing Surge", "Ctrl+G", "Health", actions,
            "Add a Healing Surge to the HP box Ctrl+G", false);
        row(Command::SetTemporaryHP, "Set Temporary HP", "Ctrl+P", "Health", actions,
            "Set Temporary HP to amount in the HP box, if larger than current value Ctrl+P", false);
    }

    void actions()
    {
        QFETCH(Command, command);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, menu);
        QFETCH(QString, toolBar);
        QFETCH(QString, statusTip);
        QFETCH(bool, enabled);

        FightWindow fight;
        const MainWindow &window = *fight.window;
        QAction *action = window.action(command);
        // The window as parent owns the action and deletes it.
        QCOMPARE(action->parent(), &window);
        QCOMPARE(action->text(), text);
        // Comparing the whole list rather than the first shortcut also catches a second key on an
        // action, or a key on one that should have none.
        QCOMPARE(action->shortcuts(), shortcut.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{QKeySequence(shortcut)});
        QCOMPARE(menuOf(window, action), menu);
        QCOMPARE(toolBarOf(window, action), toolBar);
        QCOMPARE(action->statusTip(), statusTip);
        QCOMPARE(action->isEnabled(), enabled);
        QVERIFY(!action->isCheckable());
        // The factory's tool tips end with the keys and show a doubled ampersand as one.
        if (!shortcut.isEmpty() && command != Command::Quit && command != Command::StartStopEncounter
            && command != Command::HideShow && command != Command::JumpIn)
            QCOMPARE(action->toolTip(), QString(text + QLatin1Char(' ') + shortcut).replace("&&", "&"));
    }

    void menusAndToolBars()
    {
        FightWindow fight;
        QStringList menus;
        const QList<QAction *> bar = fight.window->menuBar()->actions();
        for (const QAction *entry : bar)
            menus << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
        QCOMPARE(menus, (QStringList{"&File", "&History", "&Encounter", "Hea&lth", "&Rest", "&Window", "|",
                                     "Hel&p"}));
        // The comparison above has just established that index 5 is the Window menu; a menu added
        // before it has to move this index too.
        const QMenu *windowMenu = bar.at(5)->menu();
        QStringList windowItems;
        for (const QAction *item : windowMenu->actions())
            windowItems << item->text();
        // The last four items carry the titles of the four docks checked in layout(); the items
        // before them are the window commands.
        QCOMPARE(windowItems, (QStringList{"DM's Display Window", "Monster Manager Window",
                                           "Character Creator Window", "Show Player's Display",
                                           "Current Creature", "Selected Creature/s", "History",
                                           "Conditions and Effects"}));

        const auto items = [&fight](const char *name) {
            return toolBarItems(fight.window->findChild<QToolBar *>(QString::fromLatin1(name)));
        };
        // The order of the buttons matters here, separators included. That each action sits on its
        // bar is checked in actions() already.
        QCOMPARE(items("trackerToolBar"),
                 (QStringList{"Step Back", "Start Encounter", "Step Forward", "|", "Next Turn", "Delay Turn",
                              "Ready Action", "Jump In", "|", "Up Initiative", "Down Initiative"}));
        QCOMPARE(items("actionToolBar"),
                 (QStringList{"Conditions && Effects...", "Hide Creatures", "Set Alias", "Remove Creatures",
                              "|", "HP", "Apply Damage", "Apply Healing", "Spend Healing Surge",
                              "Set Temporary HP"}));
        QCOMPARE(items("windowToolBar"),
                 (QStringList{"Select Party...", "Load Encounter...", "Add Monster...", "|", "Short Rest...",
                              "Extended Rest", "|", "Show Player's Display", "Monster Manager Window",
                              "Character Creator Window"}));
    }

    void layout()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        auto *hpBox = window.findChild<QSpinBox *>();
        QCOMPARE(hpBox->minimum(), 0);
        QCOMPARE(hpBox->maximum(), 500);
        // U+21E5 is the arrow to a bar used as a sign for the Tab key, which moves the focus from
        // the table into this box.
        QVERIFY(hpBox->toolTip().endsWith(QChar(0x21e5)));

        const auto *stack = qobject_cast<QStackedWidget *>(window.centralWidget());
        QCOMPARE(stack->currentWidget(), window.initiativeList());
        // A child of a hidden window is never visible, so the window is shown before the second
        // page is checked; otherwise that check would pass without meaning anything. The label
        // check at the end relies on it too.
        window.show();
        QVERIFY(!stack->widget(1)->isVisible());

        const struct {
            const char *name;
            const char *title;
            Qt::DockWidgetAreas areas;
            Qt::DockWidgetArea area;
        } docks[] = {
            {"currentWidget", "Current Creature", Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
             Qt::LeftDockWidgetArea},
            {"selectedWidget", "Selected Creature/s", Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
             Qt::RightDockWidgetArea},
            {"historyWidget", "History", Qt::AllDockWidgetAreas, Qt::LeftDockWidgetArea},
            {"effectsWidget", "Conditions and Effects", Qt::AllDockWidgetAreas, Qt::RightDockWidgetArea},
        };
        for (const auto &expected : docks) {
            const auto *dock = window.findChild<QDockWidget *>(QString::fromLatin1(expected.name));
            QVERIFY(dock);
            QCOMPARE(dock->windowTitle(), QString::fromLatin1(expected.title));
            QCOMPARE(dock->allowedAreas(), expected.areas);
            // dockWidgetArea() takes a non-const pointer, though it changes nothing; hence the
            // cast.
            QCOMPARE(window.dockWidgetArea(const_cast<QDockWidget *>(dock)), expected.area);
        }

        // A passing message covers the encounter's text, never the round.
        window.setEncounterText(QStringLiteral("<b> Encounter</b> Bridge"));
        window.setRoundText(QStringLiteral("<b>Round</b> 2"));
        // A temporary message hides the normal widgets of a QStatusBar and leaves the permanent
        // ones in sight, so the round must be a permanent one. The encounter's label keeps its
        // text but drops out through isVisible().
        window.statusBar()->showMessage(QStringLiteral("Saving"));
        const QList<QLabel *> labels = window.statusBar()->findChildren<QLabel *>();
        QStringList shown;
        for (const QLabel *label : labels) {
            if (label->isVisible() && !label->text().isEmpty())
                shown << label->text();
        }
        QCOMPARE(shown, QStringList{"<b>Round</b> 2"});
    }

    void encounterStates_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<bool>("running");

        // The stages build on each other: 0 is an empty fight, 1 has the hero and the goblin in
        // the order, and 2 has started it as well.
        QTest::newRow("nobody") << 0 << "Select a Party to Start Encounter"
                                << "Select a party in order to start the current encounter" << false;
        QTest::newRow("party") << 1 << "Start Encounter" << "Start the current encounter" << false;
        QTest::newRow("running") << 2 << "Stop Encounter" << "Stop the current encounter" << true;
    }

    // Start or stop, and the next turn's icon, follow the encounter; a flat dialog disables
    // everything that could conflict with it, and closing it restores every state.
    void encounterStates()
    {
        QFETCH(int, stage);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        QFETCH(bool, running);

        FightWindow fight;
        MainWindow &window = *fight.window;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        Creature *goblin = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 20);
        if (stage >= 1) {
            fight.join({hero});
            fight.addMonsters({goblin});
        }
        if (stage >= 2)
            fight.start({{hero, 12}, {goblin, 8}});

        QAction *startStop = window.action(Command::StartStopEncounter);
        // An open dialog changes which commands are enabled and the icon of the next turn, which
        // turns grey. The text, the tips and the icon of start or stop stay as the encounter has
        // them, so they are compared without regard to the dialog.
        const auto check = [&](bool dialogOpen) {
            QCOMPARE(startStop->text(), running ? QStringLiteral("Stop Encounter") : QStringLiteral("Start Encounter"));
            QCOMPARE(startStop->toolTip(), toolTip);
            QCOMPARE(startStop->statusTip(), statusTip);
            QVERIFY(showsIcon(startStop, running ? ":/images/stop32.png" : ":/images/play32.png"));
            QVERIFY(showsIcon(window.action(Command::NextTurn),
                              running && !dialogOpen ? ":/images/next-turn32.png" : ":/images/next-turn-grey32.png"));
            // Joining the fight is itself an event in the history, so there is something to clear
            // from stage 1 on.
            QCOMPARE(window.action(Command::ClearHistory)->isEnabled(), stage >= 1 && !dialogOpen);
            QCOMPARE(window.action(Command::SelectDataLocation)->isEnabled(), !dialogOpen);
            QCOMPARE(window.action(Command::ImportLanguage)->isEnabled(), !dialogOpen);
            for (const Command command : {Command::SelectParty, Command::LoadEncounter, Command::AddMonster})
                QCOMPARE(window.action(command)->isEnabled(), !dialogOpen);
            QCOMPARE(window.findChild<QSpinBox *>()->isEnabled(), !dialogOpen);
            QCOMPARE(window.action(Command::NextTurn)->isEnabled(), running && !dialogOpen);
            // Resting needs somebody in the fight and a fight that is not running, which is stage
            // 1 alone.
            QCOMPARE(window.action(Command::ShortRest)->isEnabled(), stage == 1 && !dialogOpen);
            QCOMPARE(window.action(Command::ExtendedRest)->isEnabled(), stage == 1 && !dialogOpen);
            QCOMPARE(startStop->isEnabled(), stage >= 1 && !dialogOpen);
        };
        check(false);
        withFlatDialog([&] { check(true); });
        // The same check as before the dialog: closing it must bring back the state that belongs
        // to the stage, not simply enable everything.
        check(false);
    }

    void historyStates()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        fight.join({hero});
        fight.record(
            std::make_unique<DamageEvent>(QString(), nullptr, hero, 5, QString(), fight.log()));
        QAction *clear = window.action(Command::ClearHistory);
        QAction *truncate = window.action(Command::Truncate);
        // Truncating drops undone events, and at the end of the history there are none yet.
        QVERIFY(clear->isEnabled() && !truncate->isEnabled());
        Globals::history->stepBack();
        QVERIFY(clear->isEnabled() && truncate->isEnabled());
        // The history holds two events, the joining and the damage, so this second step undoes the
        // first of them. Both commands must stay enabled with nothing applied at all.
        Globals::history->stepBack();
        QVERIFY(clear->isEnabled() && truncate->isEnabled());
        withFlatDialog([&] { QVERIFY(!clear->isEnabled() && !truncate->isEnabled()); });
        QVERIFY(clear->isEnabled() && truncate->isEnabled());
    }

    void looksFollowTheSelection()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        Creature *goblin = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 20);
        Creature *archer = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("2"), 20);
        fight.join({hero});
        fight.addMonsters({goblin, archer});
        // The flag hides the goblin from the players; the hero stays visible, so the selection
        // below is a mixed one.
        fight.record(std::make_unique<ShowHideEvent>(goblin, true, fight.log()));

        QAction *hideShow = window.action(Command::HideShow);
        // The hidden goblin is selected first. With a visible hero beside it, the command still
        // offers to show and not to hide.
        Globals::encounter->addToSelection(Globals::encounter->indexOf(goblin));
        Globals::encounter->addToSelection(Globals::encounter->indexOf(hero));
        QCOMPARE(hideShow->text(), QStringLiteral("Show Creatures"));
        QCOMPARE(hideShow->toolTip(), QStringLiteral("Show Creatures Ctrl+H"));
        QVERIFY(showsIcon(hideShow, ":/images/show32.png"));
        // With nobody selected the command falls back to hiding, in its text and in its tip.
        Globals::encounter->clearSelection();
        QCOMPARE(hideShow->text(), QStringLiteral("Hide Creatures"));
        QCOMPARE(hideShow->statusTip(), QStringLiteral("Hide a creature so that it is no longer visible to players"));

        // Jump In counts the creatures waiting to act; a creature both delaying and readied
        // counts once.
        QAction *jumpIn = window.action(Command::JumpIn);
        // Two flags on one creature: a count of flags would reach 2 and add the dots already. They
        // are expected once the archer waits too, when there is a choice to make.
        goblin->setDelayed(true);
        goblin->setReadied(true);
        QCOMPARE(jumpIn->text(), QStringLiteral("Jump In"));
        QCOMPARE(jumpIn->toolTip(), QStringLiteral("Jump In Ctrl+J"));
        archer->setReadied(true);
        QCOMPARE(jumpIn->text(), QStringLiteral("Jump In..."));
        QCOMPARE(jumpIn->toolTip(), QStringLiteral("Jump In... Ctrl+J"));
    }

    // The HP box's commands follow the box and the selection. A surge's value in the box turns
    // damage off and changes the surge's look; Return in the box applies damage all the same,
    // the keypad's Enter does not, and without a selection nothing is recorded.
    void healthCommandsFollowTheBox()
    {
        HeroAtTheHPBox fight;
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(fight.window.get()));
        MainWindow &window = *fight.window;
        Creature *hero = fight.hero;
        QSpinBox *hpBox = fight.hpBox;
        const auto enabled = [&window](Command command) { return window.action(command)->isEnabled(); };
        QAction *surge = window.action(Command::SpendHealingSurge);
        // The hero's joining is in the history already, so the test compares with this count and
        // not with 0.
        const int events = Globals::history->count();

        Globals::encounter->setSelection({hero});
        QVERIFY(enabled(Command::SpendHealingSurge));
        // With 0 in the box there is no amount to apply. Spending a surge is the one command that
        // brings its own, so it needs just the selection.
        QVERIFY(!enabled(Command::ApplyDamage) && !enabled(Command::ApplyHealing) && !enabled(Command::SetTemporaryHP));
        surge->trigger();
        QCOMPARE(hpBox->value(), 10);
        QCOMPARE(QApplication::focusWidget(), hpBox);
        QVERIFY(!enabled(Command::ApplyDamage) && enabled(Command::ApplyHealing) && enabled(Command::SetTemporaryHP));
        QVERIFY(showsIcon(surge, ":/images/healing-surge-x1-32.png"));

        QTest::keyClick(hpBox, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Globals::history->count(), events);
        // The damage action is disabled at this moment, so Return cannot work by triggering it.
        // The 10 in the box are applied and take the hero from 40 to 30.
        QTest::keyClick(hpBox, Qt::Key_Return);
        const int afterHit = Globals::history->count();
        QVERIFY(dynamic_cast<DamageEvent *>(Globals::history->eventAt(afterHit - 1)));
        QCOMPARE(hero->state().hitPoints, 30);
        // The hit ends the surge but not the amount: damage is enabled again, and the surge's icon
        // returns to its plain look.
        QVERIFY(enabled(Command::ApplyDamage));
        QVERIFY(showsIcon(surge, ":/images/healing-surge32.png"));

        Globals::encounter->clearSelection();
        for (const Command command : {Command::ApplyDamage, Command::ApplyHealing, Command::SpendHealingSurge,
                                      Command::SetTemporaryHP})
            QVERIFY(!enabled(command));
        // The box gets the focus explicitly, so that Return reaches it and the missing selection
        // is what stops the event.
        window.focusHPBox();
        QTest::keyClick(hpBox, Qt::Key_Return);
        QCOMPARE(Globals::history->count(), afterHit);
    }

    void emptiedHPBoxAppliesNothing_data()
    {
        // The keys that empty the box, pressed in this order. A command of -1 stands for pressing
        // Return; other values are cast back to a Command and its button is clicked.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("command");
        // The box's text is selected when it takes the focus.
        const QList<int> deleted{Qt::Key_Delete};
        // End lifts the selection of the text and puts the cursor behind it; the two backspaces
        // then remove the 2 and the 1 of the "12" typed in the test.
        const QList<int> backspaced{Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace};
        QTest::newRow("deleted, Return") << deleted << -1;
        QTest::newRow("backspaced, Return") << backspaced << -1;
        QTest::newRow("deleted, Apply Healing") << deleted << int(Command::ApplyHealing);
        QTest::newRow("backspaced, Set Temporary HP") << backspaced << int(Command::SetTemporaryHP);
    }

    // A spin box keeps its last value behind an empty text; what the game master cannot see is
    // never applied, and the box reads 0 afterwards.
    void emptiedHPBoxAppliesNothing()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, command);
        HeroAtTheHPBox fight;
        QVERIFY(QTest::qWaitForWindowActive(fight.window.get()));
        MainWindow &window = *fight.window;
        Creature *hero = fight.hero;
        QSpinBox *hpBox = fight.hpBox;
        Globals::encounter->setSelection({hero});
        window.focusHPBox();
        // The focus selects the old text, so typing replaces it and the box holds 12. The hit
        // takes the hero from 40 to 28 and leaves the 12 as the value that must not be applied
        // later.
        QTest::keyClicks(hpBox, QStringLiteral("12"));
        QTest::keyClick(hpBox, Qt::Key_Return);
        QCOMPARE(hero->state().hitPoints, 28);
        const int events = Globals::history->count();

        window.focusHPBox();
        for (const int key : keys)
            QTest::keyClick(hpBox, Qt::Key(key));
        QCOMPARE(hpBox->text(), QString());
        // Two ways to the same amount: the key pressed in the box, and a click on the command's
        // tool bar button, which is sent as a real mouse event to the button instead of calling
        // trigger().
        if (command < 0) {
            QTest::keyClick(hpBox, Qt::Key_Return);
        } else {
            auto *bar = window.findChild<QToolBar *>(QStringLiteral("actionToolBar"));
            QTest::mouseClick(bar->widgetForAction(window.action(Command(command))), Qt::LeftButton);
        }
        // Neither way may add an event or touch the hero: 28 hit points and no temporary ones,
        // although the box last held 12.
        QCOMPARE(Globals::history->count(), events);
        QCOMPARE(hero->state().hitPoints, 28);
        QCOMPARE(hero->state().temporaryHitPoints, 0);
        QCOMPARE(hpBox->value(), 0);
    }

    void clearHistory_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("okText");

        // A running fight gets its own title and a more explicit button than a stopped one. The
        // cancelled row uses the running fight, so that it has the most to lose.
        QTest::newRow("running, cleared") << true << true << "Encounter Running" << "Clear History";
        QTest::newRow("stopped, cleared") << false << true << "Clear History" << "Continue";
        QTest::newRow("cancelled") << true << false << "Encounter Running" << "Clear History";
    }

    // The log goes into the "History" folder first; then the fight, the monsters made for it,
    // the characters and the history start afresh.
    void clearHistory()
    {
        QFETCH(bool, running);
        QFETCH(bool, confirm);
        QFETCH(QString, title);
        QFETCH(QString, okText);

        FightWindow fight;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        Creature *goblin = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 20);
        fight.join({hero});
        fight.addMonsters({goblin});
        if (running)
            fight.start({{hero, 12}, {goblin, 8}});
        fight.record(
            std::make_unique<DamageEvent>(QString(), goblin, hero, 7, QString(), fight.log()));
        // A QPointer turns null when the object is deleted, which tells whether the monster made
        // for this fight is gone. After the command the plain pointer must not be followed any
        // more.
        const QPointer<Creature> instance(goblin);

        QString shownTitle;
        DialogDriver driver([&](MessageDialog *dialog) {
            // The title is stored and compared after the trigger, since the dialog no longer
            // exists by then.
            shownTitle = dialog->windowTitle();
            DialogDriver::give(dialog, confirm ? Answer::Ok : Answer::Cancel);
        });
        fight.window->action(Command::ClearHistory)->trigger();
        QCOMPARE(shownTitle, title);
        QCOMPARE(driver.okText(), okText);

        // Confirming leaves one file in the archive folder and no log in its old place; cancelling
        // leaves the log where it is and archives nothing.
        const QStringList archives = QDir(dataPath(true) + QStringLiteral("History")).entryList(QDir::Files);
        QCOMPARE(archives.size(), confirm ? 1 : 0);
        QCOMPARE(QFileInfo::exists(History::logPath()), !confirm);
        // Joining, adding the goblin and the damage make three events, and starting the fight
        // makes a fourth.
        QCOMPARE(Globals::history->count(), confirm ? 0 : (running ? 4 : 3));
        QCOMPARE(Globals::encounter->count(), confirm ? 0 : 2);
        QCOMPARE(fight.window->initiativeList()->model()->rowCount(), confirm ? 0 : 2);
        QCOMPARE(bool(instance), !confirm);
        // A reset character is back at 40; one that is left alone keeps the loss of 7 and stands
        // at 33.
        QCOMPARE(hero->state().hitPoints, confirm ? 40 : 33);
    }

    void truncate()
    {
        FightWindow fight;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        fight.join({hero});
        // Together with the joining this makes four events. The two steps back below undo the 5
        // and the 4, so the joining and the 3 remain.
        for (const int amount : {3, 4, 5})
            fight.record(std::make_unique<DamageEvent>(QString(), nullptr, hero, amount, QString(),
                                                       fight.log()));
        Globals::history->stepBack();
        Globals::history->stepBack();
        // Measured after the steps back, when the undone events still take up room in the log;
        // truncating must make the file smaller.
        const qint64 fullSize = QFileInfo(History::logPath()).size();

        // Cancel comes first and must change nothing: had it truncated, the command would be
        // disabled and the second round would see no dialog and an empty title.
        for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
            QString title;
            DialogDriver driver([&](MessageDialog *dialog) {
                title = dialog->windowTitle();
                DialogDriver::give(dialog, answer);
            });
            fight.window->action(Command::Truncate)->trigger();
            QCOMPARE(title, QStringLiteral("Truncate History File"));
            QCOMPARE(driver.okText(), QStringLiteral("Truncate"));
        }
        QCOMPARE(Globals::history->count(), 2);
        QVERIFY(!Globals::history->canStepForward());
        QVERIFY(QFileInfo(History::logPath()).size() < fullSize);
        QVERIFY(!fight.window->action(Command::Truncate)->isEnabled());

        // A restart replays the events up to the current one.
        Globals::history->clear();
        // The replay applies the kept damage again, so the hero must start afresh: 40 less 3 gives
        // 37.
        hero->reset(Creature::ResetPart::Effects);
        QVERIFY(Globals::history->load());
        QCOMPARE(Globals::history->count(), 2);
        QCOMPARE(hero->state().hitPoints, 37);
    }

    // The character whose row the game master fills in shows in the players' banner as
    // resting; once the dialog is closed the banner shows what it showed before.
    void shortRestShowsTheRestingCharacterToThePlayers()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        const auto [brannoc, ysolde] = joinTwoHeroes();
        window.show();
        window.action(Command::PlayersWindow)->trigger();
        // Opening the player's display can take the activation away, and the clicks in the dialog
        // need the main window active again.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *banner = Globals::playersWindow->findChild<YourTurnWidget *>();
        // Collects the texts that are not empty. No fight is running, so the banner starts without
        // a text, and that is also what it must return to.
        const auto bannerTexts = [banner] {
            QStringList texts;
            for (const QLabel *label : banner->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
            return texts;
        };
        QCOMPARE(bannerTexts(), QStringList());

        Creature *presented = nullptr;
        QStringList shown;
        // Runs inside the rest dialog's loop, which the trigger below starts. What the banner
        // shows is copied into the outer variables, because it is gone again when the trigger
        // returns.
        QTimer::singleShot(0, [&] {
            auto *rest = window.findChild<ShortRestDialog *>();
            QVERIFY(rest);
            for (const QGroupBox *row : rest->content()->findChildren<QGroupBox *>()) {
                // The rows are told apart by the name in their title. The click puts the focus
                // into Ysolde's row, and she is then the one presented, though Brannoc comes
                // first.
                if (row->title() == QLatin1String("Ysolde"))
                    QTest::mouseClick(row->findChild<QSpinBox *>(), Qt::LeftButton);
            }
            presented = banner->shownCreature();
            shown = bannerTexts();
            // Cancelled, so the dialog is closed without a rest being granted.
            QTest::mouseClick(rest->content()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        window.action(Command::ShortRest)->trigger();
        QCOMPARE(presented, ysolde);
        QVERIFY2(shown.contains(QStringLiteral("<b>Ysolde</b>")), qPrintable(shown.join(" | ")));
        QVERIFY2(shown.contains(QStringLiteral("Resting")), qPrintable(shown.join(" | ")));
        QCOMPARE(bannerTexts(), QStringList());
    }

    void lastKillKeepsTheKillersName_data()
    {
        QTest::addColumn<BobStep>("beforeKill");
        QTest::addColumn<BobStep>("afterKill");
        QTest::addColumn<QStringList>("named");
        const QStringList bob{QStringLiteral("<b>Bob</b>")};
        QTest::newRow("killer leaves the order") << nothing() << command(Command::RemoveCreatures) << bob;
        QTest::newRow("killer takes an alias") << nothing() << alias(QStringLiteral("Masked Stranger"))
                                               << bob;
        QTest::newRow("killer is hidden") << nothing() << command(Command::HideShow) << bob;
        // The alias is in force at the kill and removed afterwards, and the kill must keep it. The
        // players see just the first word of "Masked Stranger".
        QTest::newRow("killer went by an alias") << alias(QStringLiteral("Masked Stranger"))
                                                 << alias(QString())
                                                 << QStringList{QStringLiteral("<b>Masked</b>")};
        // The same command hides Bob before the kill and shows him again after it; his coming back
        // must not name him for a kill made while hidden.
        QTest::newRow("killer was hidden") << command(Command::HideShow) << command(Command::HideShow)
                                           << QStringList();
    }

    // Bob fells the orc with the HP box; what the game master does to Bob before and after it
    // changes what the players saw. The player's display, opened only then, names the killer as
    // the players saw it at the kill (no one, for a killer hidden from them), and so does the
    // restarted program, which plays the fight again from the log, through the blow undone and
    // struck again.
    void lastKillKeepsTheKillersName()
    {
        QFETCH(BobStep, beforeKill);
        QFETCH(BobStep, afterKill);
        QFETCH(QStringList, named);
        FightWindow fight;
        const auto [bob, carl, orc] = startOrcFight();
        fight.window->show();
        // The steps act on the selected creature, so Bob is selected before each of the two; in
        // between, the orc is selected as the target.
        Globals::encounter->setSelection({bob});
        beforeKill(*fight.window);
        // The keys go to the main window again, as after a click into it.
        fight.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fight.window.get()));

        // Marks the point before the blow. Later the test steps back to it, which undoes the blow,
        // the next turn and whatever the second step recorded.
        const int beforeBlow = Globals::history->currentIndex();
        auto *hpBox = fight.window->findChild<QSpinBox *>();
        Globals::encounter->setSelection({orc});
        fight.window->focusHPBox();
        // 25 damage is more than the orc's 20 hit points, so one blow kills it.
        QTest::keyClicks(hpBox, QStringLiteral("25"));
        QTest::keyClick(hpBox, Qt::Key_Return);
        QVERIFY(orc->isDead(false));
        fight.window->action(Command::NextTurn)->trigger();
        // The orc would be next with its 12, but it is dead, so the turn passes to Carl.
        QCOMPARE(Globals::encounter->currentCreature(), carl);
        Globals::encounter->setSelection({bob});
        afterKill(*fight.window);
        fight.window->action(Command::PlayersWindow)->trigger();
        // Tried repeatedly, because the display may take a moment to catch up with the fight.
        QTRY_COMPARE(killNames(), named);
        QCOMPARE(killCount(), 1);
        const QStringList names{QStringLiteral("Bob"), QStringLiteral("Carl"), QStringLiteral("Orc (1)")};
        // The state is taken by name, so the same list can be used after the restart, when the
        // libraries hold newly made creatures.
        const QStringList played = fightState(names);

        // The function passed in fills the libraries again; the creatures must be there before the
        // log that mentions them is played.
        fight.restart([] { openOrcFightLibraries(); });
        QCOMPARE(fightState(names), played);
        fight.window->show();
        fight.window->action(Command::PlayersWindow)->trigger();
        QTRY_COMPARE(killNames(), named);

        while (Globals::history->currentIndex() > beforeBlow)
            fight.window->action(Command::StepBack)->trigger();
        QTRY_COMPARE(killCount(), 0);
        // Striking the blow again must bring back the name stored with the kill. By now Bob may be
        // renamed, hidden or gone from the order, so a name looked up afresh would differ.
        while (Globals::history->canStepForward())
            fight.window->action(Command::StepForward)->trigger();
        QCOMPARE(fightState(names), played);
        QTRY_COMPARE(killNames(), named);
    }

    // A click in the Conditions and Effects dock leaves the keyboard focus where it was, so
    // that the arrow keys still move the table's selection.
    void conditionsDockTakesNoFocus()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        const auto [brannoc, ysolde] = joinTwoHeroes();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainInitiativeList *table = window.initiativeList();
        const QModelIndex first = table->model()->index(0, InitiativeModel::NameColumn);
        // Mouse events of an item view go to its viewport, and visualRect() is in the viewport's
        // coordinates too. The click selects Brannoc and gives the table the focus.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
        QCOMPARE(Globals::encounter->selection(), QList<Creature *>{brannoc});
        QWidget *focused = QApplication::focusWidget();

        auto *effects = qobject_cast<QAbstractItemView *>(
            window.findChild<QDockWidget *>(QStringLiteral("effectsWidget"))->widget());
        QTest::mouseClick(effects->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(QApplication::focusWidget(), focused);
        // The key is sent to whichever widget has the focus, so the selection moves on to Ysolde
        // only if that is still the table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Globals::encounter->selection(), QList<Creature *>{ysolde});
    }

    // The replay at a start passes through every turn with the window hidden; the status bar
    // then shows the encounter and the round the fight had reached.
    void statusBarShowsTheReplayedRound()
    {
        FightWindow fight;
        startOrcFight();
        // Bob has the first turn; the four steps lead to the orc, Carl, Bob again and the orc
        // again. Passing from Carl to Bob begins round 2.
        for (int turn = 0; turn < 4; ++turn)
            fight.window->action(Command::NextTurn)->trigger();
        QCOMPARE(Globals::encounter->round(), 2);
        // Reads the labels whether visible or not, as this test does not show the window.
        const auto texts = [&fight] {
            QStringList shown;
            const QList<QLabel *> labels = fight.window->statusBar()->findChildren<QLabel *>();
            for (const QLabel *label : labels)
                shown << label->text();
            return shown;
        };
        const QStringList played = texts();
        QVERIFY(played.contains(QStringLiteral("<b>Round</b> 2")));

        fight.restart([] { openOrcFightLibraries(); });
        QCOMPARE(texts(), played);
    }

    // The start reads the history log while the window is still hidden; once shown, the
    // History list shows the current event, the last of a long fight.
    void historyShowsTheCurrentEventAfterARestart()
    {
        // Built by hand instead of with FightWindow, because the second window must stay hidden
        // until the log has been loaded.
        QTemporaryDir folder;
        setDataPath(folder.path());
        const auto openLibrary = [] {
            return FightWindow::addCharacter(QStringLiteral("Brannoc"), 500, 2);
        };
        auto window = std::make_unique<MainWindow>();
        Creature *hero = openLibrary();
        FightWindow::join({hero});
        // With the joining these are 81 events, more rows than the list can show at once, so it
        // has to scroll to reach the last.
        for (int blow = 0; blow < 80; ++blow)
            FightWindow::record(std::make_unique<DamageEvent>(QString(), nullptr, hero, 1, QString(),
                                                              FightWindow::log()));
        // The next line builds the new window before the assignment deletes the old one, so the
        // old one must have given up the global objects by then.
        window->shutdown();
        window = std::make_unique<MainWindow>();
        // The replay refers to Brannoc, so he has to be in the library before load().
        openLibrary();
        QVERIFY(Globals::history->load());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const auto *view = window->findChild<HistoryView *>();
        // Nothing was undone, so the current event is also the last row.
        const QModelIndex current = view->model()->index(Globals::history->currentIndex(), 0);
        QCOMPARE(current.row(), view->model()->rowCount() - 1);
        const QRect row = view->visualRect(current);
        QVERIFY2(view->viewport()->rect().contains(row), qPrintable(QStringLiteral("row at %1, viewport %2 high")
                                                                    .arg(row.top()).arg(view->viewport()->height())));
        window->shutdown();
        window.reset();
        setDataPath(QString());
    }

    void playersWindowCommand()
    {
        FightWindow fight;
        QAction *players = fight.window->action(Command::PlayersWindow);
        players->trigger();
        QVERIFY(Globals::playersWindow->isVisible());
        QCOMPARE(players->text(), QStringLiteral("Hide Player's Display..."));
        QVERIFY(showsIcon(players, ":/images/players-window-close32.png"));
        // Closed by the user, the window takes the action with it.
        Globals::playersWindow->close();
        QCOMPARE(players->text(), QStringLiteral("Show Player's Display..."));
        QCOMPARE(players->statusTip(), QStringLiteral("Show the player's display"));
        QVERIFY(showsIcon(players, ":/images/players-window-open32.png"));
    }

    // The player's display, the character editor and the manager are made when first opened, in
    // the middle of a fight: each shows what happened before as if it had been there all along.
    void windowsOpenedLateShowWhatCameBefore()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        const auto [bob, carl, orc] = startOrcFight();
        // Renamed with no editor made, Bob still moves to his place in the library's name order.
        bob->setName(QStringLiteral("Zed"));
        QCOMPARE(Globals::characters->at(0), carl);
        QCOMPARE(Globals::characters->at(1), bob);
        // The orc dies, with 25 damage against 20 hit points, before a player's display exists to
        // see it.
        FightWindow::record(std::make_unique<DamageEvent>(QString(), bob, orc, 25, QString(),
                                                          FightWindow::log()));
        auto stored = std::make_unique<EncounterEntry>();
        stored->name = QStringLiteral("Ambush");
        // add() takes over the entry and hands back the stored one, whose adventure is set after
        // it has joined the list; the manager's filter must offer it all the same.
        Globals::encounters->add(std::move(stored))->setAdventure(QStringLiteral("The Keep"));
        // The test means something only if none of the three windows has been made up to here.
        QVERIFY(!Globals::playersWindow && !Globals::characterWindow && !Globals::managerWindow);

        window.action(Command::PlayersWindow)->trigger();
        PlayersListModel *players = Globals::playersWindow->model();
        QStringList rows;
        for (int row = 0; row < players->rowCount(); ++row)
            rows << players->index(row, PlayersListModel::NameColumn).data().toString();
        // The dead orc has no row, and Bob appears under his new name.
        QCOMPARE(rows, (QStringList{"Zed", "Carl"}));
        QCOMPARE(players->currentCreature(), bob);
        QVERIFY(players->isTracking());
        // The banner, the last kills and the ticker show it without waiting for a change.
        const auto *banner = Globals::playersWindow->findChild<YourTurnWidget *>();
        QCOMPARE(banner->findChild<QLabel *>(QStringLiteral("name"))->text(),
                 QStringLiteral("<b>Zed</b>"));
        QStringList killTexts;
        for (const QLabel *label : Globals::playersWindow->findChild<LastKillWidget *>()
                                       ->findChildren<QLabel *>())
            killTexts << label->text();
        QVERIFY2(killTexts.contains(QStringLiteral("<b>Zed</b>")), qPrintable(killTexts.join('|')));
        const QListWidget *ticker = Globals::playersWindow->findChild<TickerWidget *>()->list();
        QVERIFY(ticker->count() >= 1);
        QVERIFY2(ticker->item(0)->text().contains(QStringLiteral("Orc")),
                 qPrintable(ticker->item(0)->text()));

        window.action(Command::CharacterWindow)->trigger();
        auto *list = Globals::characterWindow->findChild<CharacterView *>();
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Carl"));
        // The star goes with the rename that has not been saved; Carl is unchanged and has none.
        // Save All is enabled for the same reason.
        QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Zed*"));
        QVERIFY(buttonByText(Globals::characterWindow, QStringLiteral("Save All"))->isEnabled());

        {
            // The manager's first opening brings up its hint, which has to be answered before the
            // trigger returns. The block ends the driver right after.
            DialogDriver driver(Answer::Ok);
            window.action(Command::ManagerWindow)->trigger();
        }
        auto *adventures = Globals::managerWindow->findChild<QComboBox *>(
            QStringLiteral("adventureFilterCombo"));
        // The combo box has one entry of its own at index 0, so the stored adventure is the
        // second.
        QCOMPARE(adventures->count(), 2);
        QCOMPARE(adventures->itemText(1), QStringLiteral("The Keep"));
    }

    void informationBoxes()
    {
        FightWindow fight;
        QStringList shown;
        const auto read = [&shown](MessageDialog *dialog) {
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            // Each box adds one string made of its title, a colon and its texts, so two boxes make
            // two entries in the order they were opened.
            shown << dialog->windowTitle() + QLatin1Char(':') + texts.join(QLatin1Char(' '));
            DialogDriver::give(dialog, Answer::Ok);
        };
        {
            DialogDriver driver(read);
            fight.window->action(Command::About)->trigger();
        }
        {
            // The table's menus ask the window for the help on selecting.
            DialogDriver driver(read);
            // Emits the table's signal directly, without going through a menu.
            emit fight.window->initiativeList()->doShowSelectionHelp();
        }
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.at(0).startsWith(QStringLiteral("About Skelmarch:")));
        QVERIFY(shown.at(0).contains(versionNumber()));
        QVERIFY(shown.at(1).startsWith(QStringLiteral("Help Selecting Creatures:")));
    }

    void managerHintOncePerRun()
    {
        FightWindow fight;
        int hints = 0;
        for (int i = 0; i < 2; ++i) {
            // The second round has a driver as well, so a hint shown again would be answered and
            // counted instead of blocking the test.
            DialogDriver driver([&hints](MessageDialog *dialog) {
                hints += dialog->windowTitle() == QStringLiteral("Monster Manager Hint");
                DialogDriver::give(dialog, Answer::Ok);
            });
            fight.window->action(Command::ManagerWindow)->trigger();
            QVERIFY(Globals::managerWindow->isVisible());
        }
        QCOMPARE(hints, 1);
        // The default stands in when nothing is stored. Answering the hint with Ok must not switch
        // it off for later runs, so the value still reads true.
        QCOMPARE(QSettings().value(QStringLiteral("managerWindow/hint"), true), QVariant(true));
    }

    // Floating docks give way to the manager and the character editor and come back with the
    // main window, unless the user hid them; docked ones stay.
    void docksFollowTheActiveSide()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        window.show();
        auto *history = window.findChild<QDockWidget *>(QStringLiteral("historyWidget"));
        auto *effects = window.findChild<QDockWidget *>(QStringLiteral("effectsWidget"));
        auto *current = window.findChild<QDockWidget *>(QStringLiteral("currentWidget"));
        history->setFloating(true);
        effects->setFloating(true);
        // Hides the dock through its own menu entry, as a user does; that sets it apart from the
        // other floating dock, which the window hides for a while.
        effects->toggleViewAction()->trigger();
        QVERIFY(effects->isHidden());

        // Called directly, so that the test does not depend on how the window system passes the
        // activation around.
        window.trackActiveWindow(CharacterWindow::instance());
        QVERIFY(history->isHidden());
        QVERIFY(current->isVisible());
        // While the docks have given way their menu entries are disabled; the user cannot bring
        // one back beside the editor.
        QVERIFY(!history->toggleViewAction()->isEnabled());
        QCOMPARE(Globals::activeWindow, static_cast<QWidget *>(Globals::characterWindow));

        window.trackActiveWindow(PlayersWindow::instance());
        // The player's display counts as the main window's side: the history dock returns, but the
        // effects dock stays hidden, since the user hid it.
        QVERIFY(history->isVisible());
        QVERIFY(effects->isHidden());
        QVERIFY(history->toggleViewAction()->isEnabled());
    }

    void displaysPauseAroundAReplay()
    {
        for (const bool playersShown : {true, false}) {
            FightWindow fight;
            MainWindow &window = *fight.window;
            window.show();
            // The instance is created in both rounds, so that a hidden display is tested and not a
            // missing one.
            PlayersWindow::instance()->setVisible(playersShown);
            window.suspendDisplays();
            QVERIFY(!window.isVisible() && !Globals::playersWindow->isVisible());
            // A frozen model keeps the table from following the steps of a replay; resuming has to
            // lift this again.
            QVERIFY(window.initiativeList()->initiativeModel()->isFrozen());
            window.resumeDisplays();
            QVERIFY(window.isVisible());
            QVERIFY(!window.initiativeList()->initiativeModel()->isFrozen());
            // The display comes back only if it was shown before; pausing must remember which it
            // was.
            QCOMPARE(Globals::playersWindow->isVisible(), playersShown);
        }
    }

    // The table, the current creature panel and the players' list show where a replay ended,
    // whatever turns and changes of order it passed through on the way.
    void displaysShowWhereAReplayEnded()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        Creature *goblin = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 20);
        Creature *ogre = fight.addMonster(QStringLiteral("Ogre"), QStringLiteral("1"), 50);
        fight.join({hero});
        fight.addMonsters({goblin, ogre});
        fight.start({{hero, 12}, {goblin, 8}, {ogre, 4}});
        window.show();
        window.action(Command::PlayersWindow)->trigger();
        window.action(Command::NextTurn)->trigger();
        QCOMPARE(Globals::encounter->currentCreature(), goblin);
        PlayersListModel *players = Globals::playersWindow->model();
        const auto playerRows = [players] {
            QStringList rows;
            for (int row = 0; row < players->rowCount(); ++row)
                rows << players->index(row, PlayersListModel::NameColumn).data().toString();
            return rows;
        };
        QTRY_COMPARE(players->currentCreature(), goblin);
        // Taken before the replay; the players' list must read the same after it.
        const QStringList shownToPlayers = playerRows();

        // Empties the history and the fight in memory, as at a start of the program. The creatures
        // stay in the libraries, where the replay finds them again, and the log remains to be
        // loaded.
        Globals::history->clear();
        Globals::encounter->clear();
        // Waits until the players' list is really empty. Otherwise the comparison at the end could
        // succeed on rows left from before the replay.
        QTRY_VERIFY(playerRows().isEmpty());
        QVERIFY(Globals::history->load());
        QCOMPARE(Globals::encounter->currentCreature(), goblin);
        const InitiativeModel *table = window.initiativeList()->initiativeModel();
        QCOMPARE(table->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table->creatureAt(row), Globals::encounter->creatureAt(row));
        // Sends the tick by hand, so the current creature panel refreshes now and the test need
        // not wait for the timer.
        emit SwitchBoard::instance()->doRefreshTimer();
        QCOMPARE(window.currentCreatureWidget()->display()->shownCreature(), goblin);
        QVERIFY(Globals::playersWindow->isVisible());
        QTRY_COMPARE(players->currentCreature(), goblin);
        QCOMPARE(playerRows(), shownToPlayers);
    }

    // The actions wait out a replay and then show where it ended: a running encounter and a
    // history to step through.
    void actionsFollowAReplay()
    {
        FightWindow fight;
        MainWindow &window = *fight.window;
        Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
        Creature *goblin = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 20);
        fight.join({hero});
        fight.addMonsters({goblin});
        fight.start({{hero, 12}, {goblin, 8}});

        // Leaves an empty fight with nothing to step through, so the states checked after load()
        // must come from the replay.
        Globals::history->clear();
        Globals::encounter->clear();
        QAction *startStop = window.action(Command::StartStopEncounter);
        QCOMPARE(startStop->text(), QStringLiteral("Start Encounter"));
        QVERIFY(!window.action(Command::StepBack)->isEnabled());

        QVERIFY(Globals::history->load());
        // The joining, the added goblin and the start of the fight. The replay ends at the last of
        // them, so there is a step back but none forward.
        QCOMPARE(Globals::history->count(), 3);
        QCOMPARE(startStop->text(), QStringLiteral("Stop Encounter"));
        QVERIFY(window.action(Command::NextTurn)->isEnabled());
        QVERIFY(window.action(Command::StepBack)->isEnabled());
        QVERIFY(!window.action(Command::StepForward)->isEnabled());
    }

    // The table after a scripted fight, through the window: it follows the history, selects
    // both ways, and keeps a hidden column across a restart.
    void tableFollowsTheFight()
    {
        {
            // The block ends the first window before the second one is made at the bottom. The
            // settings survive in between, as init() clears them only before a test.
            FightWindow fight;
            MainWindow &window = *fight.window;
            Creature *hero = fight.addCharacter(QStringLiteral("Brannoc"), 40, 2);
            Creature *cleric = fight.addCharacter(QStringLiteral("Ysolde"), 30, 1);
            Creature *goblin = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 20);
            Creature *archer = fight.addMonster(QStringLiteral("Goblin"), QStringLiteral("2"), 20);
            fight.join({hero, cleric});
            fight.addMonsters({goblin, archer});
            // The numbers sort the table into Ysolde, the first goblin, Brannoc and the second
            // goblin, in rows 0 to 3; the row numbers below rely on this.
            fight.start({{hero, 8}, {cleric, 15}, {goblin, 12}, {archer, 3}});
            // 25 damage kills the goblin with its 20 hit points, so row 1 carries the mark of the
            // dead while Ysolde has the turn in row 0.
            fight.record(
                std::make_unique<DamageEvent>(QString(), hero, goblin, 25, QString(), fight.log()));
            window.resize(1000, 500);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));

            MainInitiativeList *table = window.initiativeList();
            const QAbstractItemModel *model = table->model();
            const auto name = [model](int row) {
                return model->index(row, InitiativeModel::NameColumn).data().toString();
            };
            const auto marker = [model](int row) {
                return model->index(row, InitiativeModel::IconColumn).data(InitiativeModel::MarkerRole)
                    .value<InitiativeModel::Marker>();
            };
            QCOMPARE(model->rowCount(), 4);
            QCOMPARE(name(0), QStringLiteral("<b><font color=blue>Ysolde</font></b>"));
            QCOMPARE(name(3), QStringLiteral("Goblin (2)"));
            QCOMPARE(marker(0), InitiativeModel::Marker::Turn);
            QCOMPARE(marker(1), InitiativeModel::Marker::Dead);

            // A step back in the history brings the goblin back to life in the table.
            Globals::history->stepBack();
            QCOMPARE(marker(1), InitiativeModel::Marker::None);

            // Row 2 is Brannoc's. The click tests the way from the table to the encounter's
            // selection.
            const QPoint cell = table->visualRect(model->index(2, InitiativeModel::NameColumn)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
            QCOMPARE(Globals::encounter->selection(), QList<Creature *>{hero});
            // And the way back: the selection set in the encounter must mark the archer's row 3
            // and take the mark off row 2.
            Globals::encounter->setSelection({archer});
            QVERIFY(model->index(3, InitiativeModel::HealthColumn).data(InitiativeModel::SelectedRole).toBool());
            QVERIFY(!model->index(2, InitiativeModel::HealthColumn).data(InitiativeModel::SelectedRole).toBool());

            // Tab from the table gives the HP box the focus.
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window.findChild<QSpinBox *>());

            table->setColumnHidden(InitiativeModel::DefensesColumn, true);
        }
        // A second window reads the stored columns. Checking a column that was not hidden as well
        // shows that the layout was restored and not hidden as a whole.
        FightWindow restarted;
        QVERIFY(restarted.window->initiativeList()->isColumnHidden(InitiativeModel::DefensesColumn));
        QVERIFY(!restarted.window->initiativeList()->isColumnHidden(InitiativeModel::HealthColumn));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
