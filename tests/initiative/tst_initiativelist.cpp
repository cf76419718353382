/*
 * Drives the initiative table with simulated clicks and keys and checks what follows in the
 * encounter's selection, the emitted signals, the menus, the painted pixels and the stored column
 * settings. Table shows the view by itself over the history tests' fixture, while WindowTable
 * places it in a main window, so that a command can be followed to its outcome. Both work on the
 * shared Globals::encounter, which is why their helpers can be static and why a test must build
 * its fixture before it touches the encounter. Menu drivers and dialog watches have to exist
 * before the click that opens what they answer.
 */
#include "../history/historytestsupport.h"
#include "../mainwindow/fightwindow.h"
#include "../powerdialogs/dialogscript.h"
#include "../widgets/menudriver.h"

#include "history/effectevents.h"
#include "initiative/initiativelist.h"
#include "initiative/initiativemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

using Model = InitiativeModel;

// The four creatures of the fixture in the table, Brannoc, Ysolde, goblin 1, goblin 2.
class Table
{
public:
    // The creature list is set before the view is made, so the view finds its four rows from the
    // start. Row numbers in the tests are positions in this list: 0 Brannoc, 1 Ysolde, 2 goblin 1,
    // 3 goblin 2.
    Table()
    {
        Globals::encounter->setCreatureList(listOf(combat.creatures()));
        view = std::make_unique<MainInitiativeList>(Globals::encounter);
        view->resize(800, 200);
        view->show();
    }

    // visualRect() answers in viewport coordinates, so the point is only good for events sent to
    // the viewport, as click() does. Sent to the view itself it would be off by the headers.
    QPoint cell(int row, int column) const
    {
        return view->visualRect(view->model()->index(row, column)).center();
    }

    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::mouseClick(view->viewport(), button, modifiers, cell(row, column));
    }

    // Replaces the selection directly in the encounter, without a click, so that a test's starting
    // point does not depend on the mouse handling it is about to check. An empty list leaves
    // nothing selected.
    static void select(const QList<int> &rows)
    {
        Globals::encounter->clearSelection();
        for (const int row : rows)
            Globals::encounter->addToSelection(row);
    }

    static QList<int> selected() { return Globals::encounter->selectedIndexes(); }

    // Members are destroyed in reverse order, so the view goes first, while the fixture it shows
    // still exists. Swapping these two declarations would turn that round.
    Combat combat;
    std::unique_ptr<MainInitiativeList> view;
};

// The main window with Brannoc, Ysolde and goblins 1 and 2 in its table, in that order; the
// fight started, when asked, with Brannoc's turn.
class WindowTable
{
public:
    // The two characters join and the two monsters are added in the order of the list, and the
    // initiatives 20, 15, 10 and 5 descend, so starting the fight does not reorder the rows. A
    // creature's position in order is therefore its row as well.
    explicit WindowTable(bool started = true)
    {
        order = {FightWindow::addCharacter(QStringLiteral("Brannoc"), 40, 8),
                 FightWindow::addCharacter(QStringLiteral("Ysolde"), 30, 6),
                 FightWindow::addMonster(QStringLiteral("Goblin Cutter"), QStringLiteral("1"), 20),
                 FightWindow::addMonster(QStringLiteral("Goblin Cutter"), QStringLiteral("2"), 20)};
        FightWindow::join(order.mid(0, 2));
        FightWindow::addMonsters(order.mid(2));
        if (started)
            FightWindow::start({{order.at(0), 20}, {order.at(1), 15}, {order.at(2), 10}, {order.at(3), 5}});
        window()->show();
        // The window must be active before a test goes on: QApplication::focusWidget() is null as
        // long as no window of the application has the focus, and cellCommands() compares it.
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    MainWindow *window() const { return fight.window.get(); }
    MainInitiativeList *view() const { return window()->initiativeList(); }

    QPoint cell(int row, int column) const
    {
        return view()->visualRect(view()->model()->index(row, column)).center();
    }

    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(view()->viewport(), button, {}, cell(row, column));
    }

    // The accessors above read the window from here, so the view is never held separately and
    // cannot outlive the window in a copied pointer.
    FightWindow fight;
    QList<Creature *> order;
};

// Notes the title of each flat dialog the main window opens and closes it with Escape.
class FlatDialogWatch : public QObject
{
public:
    // Polling with a timer works from whichever event loop is running, so the dialog can be
    // answered while the test itself waits in QTRY_COMPARE. Nothing is noticed until events are
    // processed, which lets a test check first that no dialog opened during the click.
    explicit FlatDialogWatch(MainWindow *window) : m_window(window)
    {
        connect(&m_timer, &QTimer::timeout, this, &FlatDialogWatch::poll);
        m_timer.start(10);
    }

    QStringList titles;

private:
    void poll()
    {
        // All three conditions are needed: the window must say that it has a flat dialog, the
        // dialog must be found, and it must not be the one already answered. Otherwise the poll
        // does nothing and the next one tries again 10 ms later.
        auto *dialog = openDialog<FlatDialog>();
        if (!m_window->hasFlatDialog() || !dialog || dialog == m_answered)
            return;
        // Remembered before Escape is sent, so a dialog that takes more than one poll to go away
        // is neither listed twice nor sent a second Escape.
        m_answered = dialog;
        titles << dialog->windowTitle();
        QTest::keyClick(m_window, Qt::Key_Escape);
    }

    MainWindow *m_window;
    // A QPointer turns null when its dialog is deleted, so a later dialog that happens to get the
    // same address is still taken as a new one.
    QPointer<FlatDialog> m_answered;
    QTimer m_timer;
};

} // namespace

// The tests come mostly in pairs: a function ending in _data fills a table of cases, and its
// namesake runs once for each case with a table of its own, so no selection or creature state
// carries over.
class TestInitiativeList : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test and sends the standard paths to test locations, so that the
    // cleared and rewritten settings are not mixed with those paths' ordinary files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each table stores its columns as it goes.
    void init() { QSettings().clear(); }

    // Before and after are selected row numbers. Button and modifiers travel as plain ints, which
    // QTest can store without further registration, and clicksSelect() turns them back into Qt's
    // types.
    void clicksSelect_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("after");

        const int left = Qt::LeftButton, right = Qt::RightButton, name = Model::NameColumn;
        QTest::newRow("left selects alone") << QList<int>{0, 1} << 2 << name << left << 0 << QList<int>{2};
        QTest::newRow("right adds") << QList<int>{0} << 2 << name << right << 0 << QList<int>{0, 2};
        QTest::newRow("right removes") << QList<int>{0, 2} << 2 << name << right << 0 << QList<int>{0};
        QTest::newRow("control left toggles")
            << QList<int>{0} << 2 << name << left << int(Qt::ControlModifier) << QList<int>{0, 2};
        QTest::newRow("meta right toggles")
            << QList<int>{0} << 2 << name << right << int(Qt::MetaModifier) << QList<int>{0, 2};
        // Control toggles with the left button only, and Meta was seen above to toggle with the
        // right one. The combinations from here to the shift cases must leave the selection as it
        // was, not fall back to a plain click.
        QTest::newRow("control right leaves")
            << QList<int>{0} << 2 << name << right << int(Qt::ControlModifier) << QList<int>{0};
        QTest::newRow("alt leaves") << QList<int>{0} << 2 << name << left << int(Qt::AltModifier)
                                    << QList<int>{0};
        QTest::newRow("shift with control leaves")
            << QList<int>{0} << 2 << name << left << int(Qt::ShiftModifier | Qt::ControlModifier)
            << QList<int>{0};
        // From the selected row 0 to the clicked row 3 the gap is filled, both ends included: 0,
        // 1, 2, 3.
        QTest::newRow("shift fills the range") << QList<int>{0} << 3 << name << left
                                               << int(Qt::ShiftModifier) << QList<int>{0, 1, 2, 3};
        // Rows 0 and 3 are selected and row 1 is clicked. Row 0 is one step away and row 3 two, so
        // the range runs from 0 to 1; row 3 stays selected and row 2 stays out.
        QTest::newRow("shift fills to the nearer")
            << QList<int>{0, 3} << 1 << name << left << int(Qt::ShiftModifier) << QList<int>{0, 1, 3};
        // With nothing selected there is no row to extend from, so the clicked row is taken alone.
        // The next case has the clicked row as its own start, a range of one row that must not
        // toggle it off.
        QTest::newRow("shift alone selects the row")
            << QList<int>{} << 2 << name << left << int(Qt::ShiftModifier) << QList<int>{2};
        QTest::newRow("shift on the only selected")
            << QList<int>{2} << 2 << name << left << int(Qt::ShiftModifier) << QList<int>{2};
        // A left click on the effects opens the dialog for them, so clicking a creature that is
        // already selected must keep the whole group. A creature outside the group is selected
        // alone first, as the next case shows.
        QTest::newRow("effects keep a selected creature's selection")
            << QList<int>{0, 2} << 2 << int(Model::EffectsColumn) << left << 0 << QList<int>{0, 2};
        QTest::newRow("effects select another alone")
            << QList<int>{0} << 2 << int(Model::EffectsColumn) << left << 0 << QList<int>{2};
    }

    void clicksSelect()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, after);

        Table table;
        table.select(before);
        table.click(row, column, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table.selected(), after);
        // The role is asked of the health column although the click went elsewhere, because
        // selection belongs to the whole row. It must agree with the encounter whether the row
        // ended up selected or not.
        QCOMPARE(table.view->model()->data(table.view->model()->index(row, Model::HealthColumn),
                                           Model::SelectedRole),
                 QVariant(after.contains(row)));
    }

    // The point lies below the last of the four rows and so belongs to no index. Such a click
    // neither clears the selection nor picks the nearest row.
    void clickBelowTheRowsChangesNothing()
    {
        Table table;
        table.select({1});
        QTest::mouseClick(table.view->viewport(), Qt::LeftButton, {}, QPoint(50, 190));
        QCOMPARE(table.selected(), QList<int>{1});
    }

    // The outcome is a word that cellCommands() branches on: "HP box" and "removed" have branches
    // of their own, and anything else is taken to mean the dialog. A new kind of outcome needs a
    // branch there too.
    void cellCommands_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("health moves the focus")
            << int(Model::HealthColumn) << int(Qt::LeftButton) << false << "HP box";
        QTest::newRow("dead creature's icon removes it")
            << int(Model::IconColumn) << int(Qt::LeftButton) << false << "removed";
        QTest::newRow("also with the right button")
            << int(Model::IconColumn) << int(Qt::RightButton) << false << "removed";
        QTest::newRow("effects open the dialog")
            << int(Model::EffectsColumn) << int(Qt::LeftButton) << false << "dialog";
        QTest::newRow("double click on the name opens the dialog")
            << int(Model::NameColumn) << int(Qt::LeftButton) << true << "dialog";
        QTest::newRow("double click on the health opens the dialog")
            << int(Model::HealthColumn) << int(Qt::LeftButton) << true << "dialog";
    }

    // The main window carries out the cells' commands; those that may take rows away or open a
    // dialog run once the click is through.
    void cellCommands()
    {
        QFETCH(int, column);
        QFETCH(int, button);
        QFETCH(bool, doubleClick);
        QFETCH(QString, outcome);

        WindowTable table;
        Creature *goblin = table.order.at(2);
        // The icon removes a creature only when it is dead, and for a monster zero hit points are
        // enough. The state is copied, changed and set as a whole, so its other values stay.
        if (outcome == QLatin1String("removed")) {
            CreatureState dead = goblin->state();
            dead.hitPoints = 0;
            goblin->setState(dead);
        }
        FlatDialogWatch dialogs(table.window());
        if (doubleClick)
            QTest::mouseDClick(table.view()->viewport(), Qt::LeftButton, {}, table.cell(2, column));
        else
            table.click(2, column, Qt::MouseButton(button));
        // Right after the click nothing has happened yet: no dialog was seen and the goblin still
        // stands in row 2. Acting within the click could remove the row while the view is still
        // handling the mouse event on it.
        QVERIFY(dialogs.titles.isEmpty());
        QCOMPARE(Globals::encounter->indexOf(goblin), 2);
        if (outcome == QLatin1String("HP box")) {
            // Moving the focus takes no row away, so it is checked at once without waiting. The
            // box is the first spin box findChild() meets in the window.
            QCOMPARE(QApplication::focusWidget(), table.window()->findChild<QSpinBox *>());
        } else if (outcome == QLatin1String("removed")) {
            QTRY_COMPARE(Globals::encounter->indexOf(goblin), -1);
        } else {
            // Waiting runs the event loop, in which the delayed command opens the dialog and the
            // watch closes it. The list must hold exactly one title, so a double click that opened
            // the dialog twice would fail.
            QTRY_COMPARE(dialogs.titles, QStringList{QStringLiteral("Apply Conditions and Effects")});
            QVERIFY(!table.window()->hasFlatDialog());
        }
        // The click also selects its row, so the goblin is the whole selection afterwards. Once
        // removed it must leave the selection too, and nothing else takes its place.
        const QList<Creature *> selected = outcome == QLatin1String("removed")
                                               ? QList<Creature *>()
                                               : QList<Creature *>{goblin};
        QCOMPARE(Globals::encounter->selection(), selected);
    }

    // Without a selection, Up enters at the last row, 3, and Down at the first, 0. At the ends the
    // movement wraps, and from rows 0 and 1 Down goes to 2, the row after the lowest selected one,
    // dropping both. With Shift the old rows are kept.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("after");

        QTest::newRow("up from nothing") << QList<int>{} << int(Qt::Key_Up) << 0 << QList<int>{3};
        QTest::newRow("down from nothing") << QList<int>{} << int(Qt::Key_Down) << 0 << QList<int>{0};
        QTest::newRow("up wraps") << QList<int>{0} << int(Qt::Key_Up) << 0 << QList<int>{3};
        QTest::newRow("down wraps") << QList<int>{3} << int(Qt::Key_Down) << 0 << QList<int>{0};
        QTest::newRow("down moves") << QList<int>{0, 1} << int(Qt::Key_Down) << 0 << QList<int>{2};
        QTest::newRow("shift extends")
            << QList<int>{1} << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QList<int>{1, 2};
        QTest::newRow("escape empties") << QList<int>{1, 2} << int(Qt::Key_Escape) << 0 << QList<int>{};
    }

    void keys()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, after);

        Table table;
        table.select(before);
        // Key events go to the view, which holds the keyboard focus, whereas mouse events in these
        // tests go to its viewport.
        QTest::keyClick(table.view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table.selected(), after);
    }

    // Tab and Backtab are each answered with the signal, hence two emissions. The view stands
    // alone here, so the request itself is checked and not where the focus ends up; cellCommands()
    // does that in a window.
    void tabAsksForTheHPBox()
    {
        Table table;
        QSignalSpy focus(table.view.get(), &MainInitiativeList::doFocusHPBox);
        QTest::keyClick(table.view.get(), Qt::Key_Tab);
        QTest::keyClick(table.view.get(), Qt::Key_Backtab);
        QCOMPARE(focus.size(), 2);
    }

    // The two cases differ in two ways. Before the start no creature has the turn, so there is no
    // "Marked by" entry; afterwards Brannoc has it and is named. With no alias the entry reads
    // "Hide Alias", and with an alias that is set but not used it reads "Show Alias".
    void contextMenu_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("entries");

        const QStringList commands{QStringLiteral("Remove Selected"), QStringLiteral("Initiative Up"),
                                   QStringLiteral("Initiative Down")};
        const QStringList last{QStringLiteral("Set Alias..."), QStringLiteral("Need help selecting?")};
        QTest::newRow("before the start")
            << false << QString()
            << (QStringList{QStringLiteral("Conditions and Effects...")} + commands
                + QStringList{QStringLiteral("Hide Alias")} + last);
        QTest::newRow("started, alias not in use")
            << true << QStringLiteral("Sneak")
            << (QStringList{QStringLiteral("Conditions and Effects..."),
                            QStringLiteral("Marked by Brannoc")}
                + commands + QStringList{QStringLiteral("Show Alias")} + last);
    }

    // A right click on the conditions of an unselected creature adds it and shows the menu, in
    // which the main window carries out every entry: "Conditions and Effects..." opens the
    // dialog.
    void contextMenu()
    {
        QFETCH(bool, started);
        QFETCH(QString, alias);
        QFETCH(QStringList, entries);

        WindowTable table(started);
        // Only the alias is set, not its use, which is the state that the second case needs for
        // "Show Alias".
        table.order.at(2)->setAlias(alias);
        FlatDialogWatch dialogs(table.window());
        MenuDriver driver(QStringLiteral("Conditions and Effects..."));
        // Brannoc is selected first so that the result tells adding from replacing: the right
        // click on row 2 must give Brannoc and goblin 1, not goblin 1 alone.
        Globals::encounter->setSelection({table.order.at(0)});
        table.click(2, Model::EffectsColumn, Qt::RightButton);
        QCOMPARE(Globals::encounter->selection(), (QList<Creature *>{table.order.at(0), table.order.at(2)}));
        QCOMPARE(driver.entries, entries);
        QTRY_COMPARE(dialogs.titles, QStringList{QStringLiteral("Apply Conditions and Effects")});
    }

    // A menu command is carried out only after the click has returned. Initiative Down asks for an
    // offset of 1, since moving down the table means a higher row number.
    void menuCommandsRunLater()
    {
        Table table;
        QList<int> adjustments;
        QObject::connect(table.view.get(), &MainInitiativeList::doAdjustInitiative,
                         [&adjustments](int offset) { adjustments << offset; });
        table.select({2});
        MenuDriver driver(QStringLiteral("Initiative Down"));
        table.click(2, Model::EffectsColumn, Qt::RightButton);
        // Shows that the menu really opened. Without this check the empty list below would also
        // pass if the click had brought up no menu at all.
        QVERIFY(driver.entries.contains(QStringLiteral("Initiative Down")));
        QVERIFY(adjustments.isEmpty());
        QTRY_COMPARE(adjustments, QList<int>{1});
    }

    // The creature whose turn it is becomes the origin of the mark, and the selected creatures
    // become its targets.
    void markedByRecordsTheCondition()
    {
        Table table;
        // The 3 is the row of the current creature, goblin 2, which is why the entry chosen below
        // carries its name and number.
        Globals::encounter->setTurnState({1, 3, {}});
        table.select({0, 1});
        MenuDriver driver(QStringLiteral("Marked by Goblin Cutter (2)"));
        table.click(1, Model::EffectsColumn, Qt::RightButton);
        // Row 1 was already selected, so the right click keeps both rows. Marking two creatures
        // must still give one event, so that a single step in the history covers both.
        QTRY_COMPARE(table.combat.history()->count(), 1);
        const auto *event = dynamic_cast<EffectEvent *>(table.combat.history()->currentEvent());
        // The cast gives null if the newest event is of another type, so this check has to come
        // before the event is used.
        QVERIFY(event);
        QCOMPARE(event->data().kind, int(EffectKind::Marked));
        QCOMPARE(event->data().origin, table.combat.goblin2);
        QCOMPARE(event->targets(), (QList<Creature *>{table.combat.fighter, table.combat.cleric}));
        // The record alone is not enough: the mark must also have reached the creature, so that
        // the table reads it. Row 0 is the fighter, the first of the two targets.
        QCOMPARE(table.view->model()->index(0, Model::EffectsColumn).data().toString(),
                 QStringLiteral("Marked by Goblin Cutter (2)"));
    }

    // The painters at work in the table: the selection colour, a hurt monster's red bar, the
    // turn arrow.
    void cellsArePainted()
    {
        Table table;
        // Six hit points of 20 are 30 percent, low enough for a red bar. Goblin 2 in row 3 keeps
        // its state and gets the turn, and row 0 is selected, so each effect sought below has its
        // own row.
        CreatureState hurt = table.combat.goblin1->state();
        hurt.hitPoints = 6;
        table.combat.goblin1->setState(hurt);
        Globals::encounter->setTurnState({1, 3, {}});
        table.select({0});
        QVERIFY(QTest::qWaitForWindowExposed(table.view.get()));
        // The whole viewport is captured once and each sample is read from that image. Viewport
        // coordinates serve as image pixels directly, which presumes a device pixel ratio of 1.
        const QImage image = table.view->viewport()->grab().toImage();
        const auto colour = [&](int row, int column, int dx) {
            const QRect cell = table.view->visualRect(table.view->model()->index(row, column));
            return image.pixelColor(cell.left() + dx, cell.center().y());
        };
        // Two pixels from the left edge the sample hits the cell's background, not its text or
        // bar. The health cell is checked as well as the defenses because it must show the
        // selection around its bar, and row 1 shows that an unselected row differs.
        QCOMPARE(colour(0, Model::DefensesColumn, 2), QColor(0x99, 0xcc, 0xff));
        QCOMPARE(colour(0, Model::HealthColumn, 2), QColor(0x99, 0xcc, 0xff));
        QVERIFY(colour(1, Model::HealthColumn, 2) != QColor(0x99, 0xcc, 0xff));
        // Ten pixels in, the sample falls inside the bar. Colours are compared by margin, not
        // exactly, so shading does not matter: red must lead green by more than 50, while a grey
        // has the two within 12 and is darker than 230, which rules out a white background.
        const QColor bar = colour(2, Model::HealthColumn, 10);
        QVERIFY2(bar.red() > bar.green() + 50, qPrintable(bar.name()));
        const QColor greyBar = colour(3, Model::HealthColumn, 10);
        QVERIFY2(qAbs(greyBar.red() - greyBar.green()) < 12 && greyBar.red() < 230, qPrintable(greyBar.name()));
        const QRect icon = table.view->visualRect(table.view->model()->index(3, Model::IconColumn));
        bool arrow = false;
        // The scan crosses the icon cell at mid height, both edges included as QRect::right() is
        // the last column inside. One clearly green pixel is enough, so the arrow's exact place
        // and size are left open.
        for (int x = icon.left(); x <= icon.right(); ++x) {
            const QColor c = image.pixelColor(x, icon.center().y());
            arrow = arrow || c.green() > c.red() + 40;
        }
        QVERIFY(arrow);
    }

    // Places are visual positions, counted from the left. The icon column sent to 2 is put back at
    // 0, and the init column sent to 5 ends at 2, whereas moving the health column to 1 is allowed
    // and stays.
    void headerKeepsTheEndColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("expected");

        QTest::newRow("icon column comes back") << int(Model::IconColumn) << 2 << 0;
        QTest::newRow("init column cannot be last") << int(Model::InitColumn) << 5 << 2;
        QTest::newRow("health before the name") << int(Model::HealthColumn) << 1 << 1;
    }

    void headerKeepsTheEndColumns()
    {
        QFETCH(int, column);
        QFETCH(int, to);
        QFETCH(int, expected);

        Table table;
        QHeaderView *header = table.view->horizontalHeader();
        // moveSection() wants visual positions while the cases name logical columns, hence the
        // translation. The correction must be done when the call returns, as no events are
        // processed before the check.
        header->moveSection(header->visualIndex(column), to);
        QCOMPARE(header->visualIndex(column), expected);
    }

    // The column choices of one run are those of the next.
    void columnsPersist()
    {
        {
            // The inner block ends this table's life before the settings are read, so the second
            // table below starts from stored values alone, as a new run would.
            Table table;
            QHeaderView *header = table.view->horizontalHeader();
            header->moveSection(header->visualIndex(Model::HealthColumn), 1);
            table.view->setColumnWidth(Model::HealthColumn, 130);
            MenuDriver driver(QStringLiteral("Health Column"));
            // The header's menu opens on a left click. The section is looked up by its logical
            // column, so the point is right even though the name has moved since the health column
            // went before it.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(Model::NameColumn) + 5, 5));
            // The icon, name and effects columns have no entry, so the menu offers no way to hide
            // them.
            QCOMPARE(driver.entries, (QStringList{QStringLiteral("Init Column"), QStringLiteral("Defenses Column"),
                                                  QStringLiteral("Health Column"),
                                                  QStringLiteral("Need help selecting? (off)")}));
            QVERIFY(table.view->isColumnHidden(Model::HealthColumn));
        }
        QSettings settings;
        // Within one process QSettings objects for the same place share their values, so this is
        // still a bool. Read afresh from a text file, it could come back as a string and compare
        // unequal.
        QCOMPARE(settings.value(QStringLiteral("initiativeList/healthColumnVisible")), QVariant(false));

        Table table;
        QHeaderView *header = table.view->horizontalHeader();
        QVERIFY(table.view->isColumnHidden(Model::HealthColumn));
        // Guards against hiding too much: only the column chosen in the menu may be hidden in the
        // next table.
        QVERIFY(!table.view->isColumnHidden(Model::InitColumn));
        QCOMPARE(header->visualIndex(Model::HealthColumn), 1);
        QCOMPARE(header->visualIndex(Model::NameColumn), 2);
        // A hidden column reports a width of 0, so it has to be shown before its stored width of
        // 130 can be seen.
        table.view->setColumnHidden(Model::HealthColumn, false);
        QCOMPARE(table.view->columnWidth(Model::HealthColumn), 130);
    }
};

// The class with Q_OBJECT is declared in a source file, so the generated code has to be included
// after it for the slots to be found.
QTEST_MAIN(TestInitiativeList)
#include "tst_initiativelist.moc"
