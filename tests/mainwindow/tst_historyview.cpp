/*
 * Checks that the History list in the main window follows Globals::history and paints its rows
 * correctly. Small helpers find the list in its dock, click or locate a row and append damage
 * events; row n stands for event n, so a click on it must make that event current. Tests with a
 * main window set the data path to a temporary folder first and shut the window down before they
 * reset it. Painting is checked by comparing images, the history's delegate against the style's
 * and partial repaints against whole ones.
 */
#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/damageevent.h"
#include "history/history.h"
#include "widgets/flatdialog.h"
#include "mainwindow/historyrowdelegate.h"
#include "mainwindow/historyview.h"
#include "mainwindow/mainwindow.h"
#include "model/creature.h"

#include <QDockWidget>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

void clickRow(HistoryView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    // A row outside the viewport has a rectangle no click can reach, so the list scrolls there
    // first; visualRect() must be asked afterwards.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
}

bool rowInSight(HistoryView *view, int row)
{
    // The whole row must fit: one cut off at an edge counts as out of sight.
    return view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0)));
}

HistoryView *historyView(MainWindow *window)
{
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("historyWidget"));
    return dock ? qobject_cast<HistoryView *>(dock->widget()) : nullptr;
}

bool addDamage(Creature *attacker, Creature *target, int amount)
{
    ObjectStream *log = Globals::history->logStream(false);
    // Without a log stream nothing is added and the caller gets false.
    return log
        && Globals::history->add(
            std::make_unique<DamageEvent>(QString(), attacker, target, amount, QString(), log),
            false);
}

} // namespace

class TestHistoryView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void clickStepsTheHistoryToTheEvent();
    void droppedRowsLeaveTheList();
    void rowsLookAsTheStyleDrawsThem();
    void changedRowsAloneArePaintedAgain();
};

void TestHistoryView::clickStepsTheHistoryToTheEvent()
{
    QTemporaryDir folder;
    setDataPath(folder.path());
    Creature attacker;
    Creature target;
    CreatureData data;
    data.isMonster = false;
    data.name = QStringLiteral("Brannoc");
    data.maxHitPoints = 500;
    target.setData(data);
    // The hit points checked below count down from the 500 just set, so reset() follows setData().
    target.reset();

    MainWindow window;
    // Low enough that 40 rows do not fit; otherwise row 0 would stay in sight and the scrolling
    // checks would prove nothing.
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("historyWidget"));
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("History"));
    auto *view = qobject_cast<HistoryView *>(dock->widget());
    QVERIFY(view);

    History *history = Globals::history;
    for (int amount = 1; amount <= 40; ++amount)
        QVERIFY(addDamage(&attacker, &target, amount));
    QCOMPARE(view->model()->rowCount(), 40);
    QVERIFY(rowInSight(view, 39));
    QVERIFY(!rowInSight(view, 0));

    history->goTo(0);
    QVERIFY(rowInSight(view, 0));
    clickRow(view, 3);
    // Row n carries the amount n + 1, and the clicked event itself stays applied: row 3 means 1 +
    // 2 + 3 + 4 = 10 off, so 490 are left.
    QCOMPARE(history->currentIndex(), 3);
    QCOMPARE(target.state().hitPoints, 500 - (1 + 2 + 3 + 4));

    // While a flat dialog is open, the history stays where it is.
    FlatDialog dialog;
    // The dialog is handed over without exec(), so the test keeps control and can send the same
    // click with and without it.
    window.setFlatDialog(&dialog);
    clickRow(view, 1);
    QCOMPARE(history->currentIndex(), 3);
    window.setFlatDialog(nullptr);
    clickRow(view, 1);
    QCOMPARE(history->currentIndex(), 1);

    // The window is shut down while its data folder still exists and is still the data path.
    window.shutdown();
    setDataPath(QString());
}

// Undone events dropped from a long list: the list shrinks to the rows left, and the space
// below them is no row.
void TestHistoryView::droppedRowsLeaveTheList()
{
    QTemporaryDir folder;
    setDataPath(folder.path());
    Creature attacker;
    Creature target;
    MainWindow window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HistoryView *view = historyView(&window);
    QVERIFY(view);

    for (int amount = 1; amount <= 40; ++amount)
        QVERIFY(addDamage(&attacker, &target, amount));
    // Events 0 to 2 stay and the 37 after them are undone, which truncate() then drops.
    Globals::history->goTo(2);
    Globals::history->truncate();
    QCOMPARE(view->model()->rowCount(), 3);
    QScrollBar *bar = view->verticalScrollBar();
    // With a scroll range left over from 40 rows, the maximum would push the three remaining rows
    // out of sight.
    bar->setValue(bar->maximum());
    QVERIFY(rowInSight(view, 0));
    QVERIFY(rowInSight(view, 2));
    const QRect last = view->visualRect(view->model()->index(2, 0));
    QCOMPARE(view->indexAt(last.center()).row(), 2);
    // One row height below the centre of the last row lies empty space; a layout kept from the
    // longer list would still find a row there.
    QVERIFY(!view->indexAt(last.center() + QPoint(0, last.height())).isValid());

    QVERIFY(addDamage(&attacker, &target, 5));
    QCOMPARE(view->model()->rowCount(), 4);
    QVERIFY(rowInSight(view, 3));

    window.shutdown();
    setDataPath(QString());
}

// The history's rows keep their laid-out texts; they must look as the style's own delegate
// paints them (a list without focus or selection, as the history is): icon, colour, and a long
// text cut short at the end, at two widths.
void TestHistoryView::rowsLookAsTheStyleDrawsThem()
{
    QPixmap marker(16, 16);
    marker.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the pixmap is no longer being painted on
    // when the icon copies it.
    QPainter(&marker).fillRect(4, 4, 8, 8, Qt::darkGreen);
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);

    QStandardItemModel model;
    const QString longText = QStringLiteral("Fireball: Brannoc deals 12 fire damage to ")
        + QStringList(20, QStringLiteral("Goblin Cutter (G7)")).join(QStringLiteral(", "));
    model.appendRow(new QStandardItem(QIcon(blank), QStringLiteral("Brannoc takes 5 damage")));
    model.appendRow(new QStandardItem(QIcon(marker), longText));
    auto *undone = new QStandardItem(QIcon(blank), QStringLiteral("Goblin Cutter (G7) dies"));
    undone->setForeground(QColor(QStringLiteral("grey")));
    model.appendRow(undone);
    // An empty text is the edge case for a delegate that keeps laid-out texts.
    model.appendRow(new QStandardItem(QIcon(blank), QString()));

    QListView view;
    view.setModel(&model);
    view.setUniformItemSizes(true);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.setFocusPolicy(Qt::NoFocus);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QStyledItemDelegate byStyle;
    HistoryRowDelegate byHistory;
    const auto paintedBy = [&view](QAbstractItemDelegate *delegate) {
        view.setItemDelegate(delegate);
        // Lets the pending layout and repaint run before the picture is taken.
        QCoreApplication::processEvents();
        return view.viewport()->grab().toImage();
    };
    // The second, narrower round catches a text still laid out for 260 pixels.
    for (const int width : {260, 180}) {
        view.resize(width, 120);
        QCOMPARE(paintedBy(&byHistory), paintedBy(&byStyle));
    }
}

// After each change the list paints only the rows that changed or scrolled into sight; what it
// shows must be what a whole repaint shows, through appends, undo, redo and dropped events.
void TestHistoryView::changedRowsAloneArePaintedAgain()
{
    QTemporaryDir folder;
    setDataPath(folder.path());
    Creature attacker;
    Creature target;
    MainWindow window;
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HistoryView *view = historyView(&window);
    QVERIFY(view);
    // What the window shows, read back from the screen, against the list painted whole.
    QWidget *viewport = view->viewport();
    const auto shown = [&window, viewport] {
        QCoreApplication::processEvents();
        // The screen picture covers the window, so the viewport's corner is translated into window
        // coordinates to cut out the list.
        const QRect area(viewport->mapTo(&window, QPoint()), viewport->size());
        return window.screen()->grabWindow(window.winId()).copy(area).toImage();
    };
    const auto repainted = [viewport] {
        // grab() makes the viewport paint itself whole into a new image; the conversion gives both
        // images one format, without which they would not compare equal.
        return viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    History *history = Globals::history;
    for (int amount = 1; amount <= 30; ++amount) {
        QVERIFY(addDamage(&attacker, &target, amount));
        // Stored first, because the order in which the two arguments of the comparison are
        // evaluated is not fixed.
        const QImage incremental = shown();
        QCOMPARE(incremental, repainted());
    }
    // With 30 events the current index goes to 27, 29, 2, 29 and 25; the last change then adds an
    // event while four are undone.
    const QList<std::function<void()>> changes = {
        [history] { history->goTo(history->count() - 3); },
        [history] { history->goTo(history->count() - 1); },
        [history] { history->goTo(2); },
        [history] { history->goTo(history->count() - 1); },
        [history] { history->goTo(history->count() - 5); },
        [&] { QVERIFY(addDamage(&attacker, &target, 7)); },
    };
    for (const auto &change : changes) {
        change();
        const QImage incremental = shown();
        QCOMPARE(incremental, repainted());
    }

    window.shutdown();
    setDataPath(QString());
}

QTEST_MAIN(TestHistoryView)
#include "tst_historyview.moc"
