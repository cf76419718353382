/*
 * Checks that an EventListModel mirrors a Combat's history as table rows and reports each change
 * with a fitting model signal. Tests fill the history through addDamage(), attach the model with
 * connectHistory(), then move, truncate, clear or reload the history and compare rows, roles and
 * recorded signals. Where a spy is created matters: it records only what happens afterwards, so
 * spies set up after connectHistory() leave out the initial fill.
 */
#include "../history/historytestsupport.h"

#include "history/damageevent.h"
#include "mainwindow/eventlistmodel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

namespace {

// Appends one event that carries the history's own log stream, which is why the stream is fetched
// first. A failing QVERIFY returns from this helper only; the calling test runs on with a shorter
// history.
void addDamage(Combat &c, int amount)
{
    ObjectStream *log = c.history()->logStream(false);
    QVERIFY(log);
    QVERIFY(c.history()->add(
        std::make_unique<DamageEvent>(QString(), c.goblin1, c.fighter, amount, QString(), log),
        false));
}

// The first and last row of each rowsInserted / rowsRemoved signal.
QList<QPair<int, int>> rowRanges(const QSignalSpy &spy)
{
    // Argument 0 of both signals is the parent index, so the rows sit at 1 and 2.
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant> &arguments : spy)
        ranges << qMakePair(arguments.at(1).toInt(), arguments.at(2).toInt());
    return ranges;
}

QIcon iconAt(const EventListModel &model, int row)
{
    return qvariant_cast<QIcon>(model.data(model.index(row, 0), Qt::DecorationRole));
}

} // namespace

// Each slot builds its own Combat and model, so no history carries over from one test to the next.
class TestEventListModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyHistoryShowsOnlyTheHeader();
    void rowsShowTextsCurrentEventAndUndoneEvents();
    void changesAreToldAsRowChanges();
    void replayInsertsTheLogInOneStep();
};

void TestEventListModel::emptyHistoryShowsOnlyTheHeader()
{
    Combat c;
    EventListModel model;
    model.connectHistory();

    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Event"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    // Sections count from 0 but the labels from 1, so section 4 reads "5", even with no rows
    // present.
    QCOMPARE(model.headerData(4, Qt::Vertical).toString(), QStringLiteral("5"));
    QCOMPARE(model.data(model.index(0, 0)), QVariant());
}

void TestEventListModel::rowsShowTextsCurrentEventAndUndoneEvents()
{
    Combat c;
    for (int amount = 1; amount <= 5; ++amount)
        addDamage(c, amount);
    // The model takes the events the history already holds.
    EventListModel model;
    model.connectHistory();
    QSignalSpy scrolled(&model, &EventListModel::doCurrentEventChanged);
    // Positions are zero-based: of rows 0 to 4, row 2 becomes current and rows 3 and 4 count as
    // undone.
    c.history()->goTo(2);

    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(scrolled.count(), 1);
    QCOMPARE(scrolled.last().at(0).toModelIndex().row(), 2);
    const QIcon arrow = iconAt(model, 2);
    const QIcon blank = iconAt(model, 0);
    QVERIFY(!arrow.pixmap(16).isNull());
    QVERIFY(!blank.pixmap(16).isNull());
    // Copies of one QIcon share a cache key, while separately built icons differ even if they look
    // alike. The comparisons in the loop therefore also require the model to reuse a single blank
    // icon.
    QVERIFY(arrow.cacheKey() != blank.cacheKey());
    for (int row = 0; row < 5; ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(model.data(index).toString(), c.history()->eventText(row));
        QVERIFY(!model.data(index).toString().isEmpty());
        const QVariant foreground = model.data(index, Qt::ForegroundRole);
        if (row > 2)
            QCOMPARE(qvariant_cast<QColor>(foreground), QColor(QStringLiteral("grey")));
        else
            QVERIFY(!foreground.isValid());
        if (row != 2)
            QCOMPARE(iconAt(model, row).cacheKey(), blank.cacheKey());
    }
    QCOMPARE(model.data(model.index(5, 0)), QVariant());
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole), QVariant());
}

void TestEventListModel::changesAreToldAsRowChanges()
{
    Combat c;
    EventListModel model;
    model.connectHistory();
    // The tester follows the model's signals from here on and turns any inconsistency into a test
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

    for (int amount = 1; amount <= 5; ++amount)
        addDamage(c, amount);
    QCOMPARE(rowRanges(inserted), (QList<QPair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));

    // Stepping back repaints the rows whose marker or colour changed.
    changed.clear();
    c.history()->goTo(1);
    // One signal has to span both rows: row 1 gains the marker and row 2 turns grey. The bounds
    // are loose, so a wider repaint passes too.
    QCOMPARE(changed.count(), 1);
    QVERIFY(changed.last().at(0).toModelIndex().row() <= 1);
    QVERIFY(changed.last().at(1).toModelIndex().row() >= 2);
    QVERIFY(model.data(model.index(2, 0), Qt::ForegroundRole).isValid());

    // A new event drops the three undone ones and takes the place of the first of them.
    changed.clear();
    addDamage(c, 9);
    const QString newText = c.history()->eventText(2);
    QCOMPARE(model.rowCount(), 3);
    // With row 1 current, the new event reuses row 2, so only rows 3 and 4 go and 5 rows become 3.
    QCOMPARE(rowRanges(removed), (QList<QPair<int, int>>{{3, 4}}));
    QCOMPARE(model.data(model.index(2, 0)).toString(), newText);
    QVERIFY(changed.last().at(0).toModelIndex().row() <= 1);
    QVERIFY(changed.last().at(1).toModelIndex().row() >= 2);
    QVERIFY(!model.data(model.index(2, 0), Qt::ForegroundRole).isValid());

    c.history()->goTo(0);
    c.history()->truncate();
    // The spy accumulates, so the earlier removal stays first; truncating at row 0 adds rows 1 to
    // 2.
    QCOMPARE(rowRanges(removed), (QList<QPair<int, int>>{{3, 4}, {1, 2}}));
    QCOMPARE(model.rowCount(), 1);
    // Still the five from the first loop, since the sixth event changed row 2 in place.
    QCOMPARE(inserted.count(), 5);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(layout.count(), 0);

    c.history()->clear();
    // Clearing is told as a reset, not as a removal, so the count of removals below stays at 2.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removed.count(), 2);
}

void TestEventListModel::replayInsertsTheLogInOneStep()
{
    Combat c;
    for (int amount = 1; amount <= 6; ++amount)
        addDamage(c, amount);
    EventListModel model;
    model.connectHistory();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Clearing empties the model but must leave the log, because load() has to bring the same six
    // events back.
    c.history()->clear();
    c.resetCreatures();
    QVERIFY(c.history()->load());

    // A single signal for rows 0 to 5, unlike the one signal per event that addDamage() causes.
    QCOMPARE(rowRanges(inserted), (QList<QPair<int, int>>{{0, 5}}));
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.data(model.index(5, 0)).toString(), c.history()->eventText(5));
}

QTEST_MAIN(TestEventListModel)
#include "tst_eventlistmodel.moc"
