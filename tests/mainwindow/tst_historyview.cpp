#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/damageevent.h"
#include "history/history.h"
#include "widgets/flatdialog.h"
#include "mainwindow/historyview.h"
#include "mainwindow/mainwindow.h"
#include "model/creature.h"

#include <QDockWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

void clickRow(HistoryView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
}

bool rowInSight(HistoryView *view, int row)
{
    return view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0)));
}

} // namespace

class TestHistoryView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void clickStepsTheHistoryToTheEvent();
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
    target.reset();

    MainWindow window;
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("historyWidget"));
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("History"));
    auto *view = qobject_cast<HistoryView *>(dock->widget());
    QVERIFY(view);

    History *history = Globals::history;
    for (int amount = 1; amount <= 40; ++amount) {
        ObjectStream *log = history->logStream(false);
        QVERIFY(log);
        QVERIFY(history->add(new DamageEvent(QString(), &attacker, &target, amount, QString(), log),
                             false));
    }
    QCOMPARE(view->model()->rowCount(), 40);
    QVERIFY(rowInSight(view, 39));
    QVERIFY(!rowInSight(view, 0));

    history->goTo(0);
    QVERIFY(rowInSight(view, 0));
    clickRow(view, 3);
    QCOMPARE(history->currentIndex(), 3);
    QCOMPARE(target.state().hitPoints, 500 - (1 + 2 + 3 + 4));

    // While a flat dialog is open, the history stays where it is.
    FlatDialog dialog;
    window.setFlatDialog(&dialog);
    clickRow(view, 1);
    QCOMPARE(history->currentIndex(), 3);
    window.setFlatDialog(nullptr);
    clickRow(view, 1);
    QCOMPARE(history->currentIndex(), 1);

    window.shutdown();
    setDataPath(QString());
}

QTEST_MAIN(TestHistoryView)
#include "tst_historyview.moc"
