#include "../history/historytestsupport.h"
#include "../widgets/menudriver.h"

#include "history/effectevents.h"
#include "initiative/initiativelist.h"
#include "initiative/initiativemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

using Model = InitiativeModel;

// The four creatures of the fixture in the table, Brannoc, Ysolde, goblin 1, goblin 2.
class Table
{
public:
    Table()
    {
        Globals::encounter->setCreatureList(listOf(combat.creatures()));
        view = std::make_unique<MainInitiativeList>(Globals::encounter);
        view->resize(800, 200);
        view->show();
    }

    QPoint cell(int row, int column) const
    {
        return view->visualRect(view->model()->index(row, column)).center();
    }

    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::mouseClick(view->viewport(), button, modifiers, cell(row, column));
    }

    static void select(const QList<int> &rows)
    {
        Globals::encounter->clearSelection();
        for (const int row : rows)
            Globals::encounter->addToSelection(row);
    }

    static QList<int> selected() { return Globals::encounter->selectedIndexes(); }

    Combat combat;
    std::unique_ptr<MainInitiativeList> view;
};

} // namespace

class TestInitiativeList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each table stores its columns as it goes.
    void init() { QSettings().clear(); }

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
        QTest::newRow("control right leaves")
            << QList<int>{0} << 2 << name << right << int(Qt::ControlModifier) << QList<int>{0};
        QTest::newRow("alt leaves") << QList<int>{0} << 2 << name << left << int(Qt::AltModifier)
                                    << QList<int>{0};
        QTest::newRow("shift with control leaves")
            << QList<int>{0} << 2 << name << left << int(Qt::ShiftModifier | Qt::ControlModifier)
            << QList<int>{0};
        QTest::newRow("shift fills the range") << QList<int>{0} << 3 << name << left
                                               << int(Qt::ShiftModifier) << QList<int>{0, 1, 2, 3};
        QTest::newRow("shift fills to the nearer")
            << QList<int>{0, 3} << 1 << name << left << int(Qt::ShiftModifier) << QList<int>{0, 1, 3};
        QTest::newRow("shift alone selects the row")
            << QList<int>{} << 2 << name << left << int(Qt::ShiftModifier) << QList<int>{2};
        QTest::newRow("shift on the only selected")
            << QList<int>{2} << 2 << name << left << int(Qt::ShiftModifier) << QList<int>{2};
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
        QCOMPARE(table.view->model()->data(table.view->model()->index(row, Model::HealthColumn),
                                           Model::SelectedRole),
                 QVariant(after.contains(row)));
    }

    void clickBelowTheRowsChangesNothing()
    {
        Table table;
        table.select({1});
        QTest::mouseClick(table.view->viewport(), Qt::LeftButton, {}, QPoint(50, 190));
        QCOMPARE(table.selected(), QList<int>{1});
    }

    void cellCommands_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("later");

        QTest::newRow("health moves the focus") << int(Model::HealthColumn) << int(Qt::LeftButton) << false
                                                << QByteArray(SIGNAL(doFocusHPBox())) << false;
        QTest::newRow("dead creature's icon removes it")
            << int(Model::IconColumn) << int(Qt::LeftButton) << false
            << QByteArray(SIGNAL(doRemoveCreature(Creature *))) << true;
        QTest::newRow("also with the right button")
            << int(Model::IconColumn) << int(Qt::RightButton) << false
            << QByteArray(SIGNAL(doRemoveCreature(Creature *))) << true;
        QTest::newRow("effects open the dialog") << int(Model::EffectsColumn) << int(Qt::LeftButton) << false
                                                 << QByteArray(SIGNAL(doAddConditionOrEffect())) << true;
        QTest::newRow("double click opens the dialog")
            << int(Model::NameColumn) << int(Qt::LeftButton) << true
            << QByteArray(SIGNAL(doAddConditionOrEffect())) << true;
    }

    // Commands that may take rows away run once the click is through.
    void cellCommands()
    {
        QFETCH(int, column);
        QFETCH(int, button);
        QFETCH(bool, doubleClick);
        QFETCH(QByteArray, signal);
        QFETCH(bool, later);

        Table table;
        CreatureState dead = table.combat.goblin1->state();
        dead.hitPoints = 0;
        table.combat.goblin1->setState(dead);
        QSignalSpy spy(table.view.get(), signal.constData());
        if (doubleClick)
            QTest::mouseDClick(table.view->viewport(), Qt::LeftButton, {}, table.cell(2, column));
        else
            table.click(2, column, Qt::MouseButton(button));
        QCOMPARE(spy.size(), later ? 0 : 1);
        QTRY_COMPARE(spy.size(), 1);
        if (spy.first().size() == 1)
            QCOMPARE(spy.first().at(0).value<Creature *>(), table.combat.goblin1);
        QCOMPARE(table.selected(), QList<int>{2});
    }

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
        QTest::keyClick(table.view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table.selected(), after);
    }

    void tabAsksForTheHPBox()
    {
        Table table;
        QSignalSpy focus(table.view.get(), &MainInitiativeList::doFocusHPBox);
        QTest::keyClick(table.view.get(), Qt::Key_Tab);
        QTest::keyClick(table.view.get(), Qt::Key_Backtab);
        QCOMPARE(focus.size(), 2);
    }

    void contextMenu_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("entries");

        const QStringList commands{QStringLiteral("Remove Selected"), QStringLiteral("Initiative Up (off)"),
                                   QStringLiteral("Initiative Down (off)")};
        QTest::newRow("before the start")
            << false << QString()
            << (QStringList{QStringLiteral("Conditions and Effects... (off)")} + commands
                + QStringList{QStringLiteral("Hide Alias (off)"), QStringLiteral("Set Alias... (off)"),
                              QStringLiteral("Need help selecting? (off)")});
        QTest::newRow("started, alias not in use")
            << true << QStringLiteral("Sneak")
            << (QStringList{QStringLiteral("Conditions and Effects... (off)"),
                            QStringLiteral("Marked by Goblin Cutter (2)")}
                + commands
                + QStringList{QStringLiteral("Show Alias (off)"), QStringLiteral("Set Alias... (off)"),
                              QStringLiteral("Need help selecting? (off)")});
    }

    // A right click on the conditions of an unselected creature adds it and shows the menu; the
    // entries whose command nobody carries out are disabled.
    void contextMenu()
    {
        QFETCH(bool, started);
        QFETCH(QString, alias);
        QFETCH(QStringList, entries);

        Table table;
        if (started)
            Globals::encounter->setTurnState({1, 3, {}});
        table.combat.goblin1->setAlias(alias);
        QSignalSpy removals(table.view.get(), &MainInitiativeList::doRemoveSelectedCreatures);
        MenuDriver driver(QStringLiteral("Remove Selected"));
        table.select({0});
        table.click(2, Model::EffectsColumn, Qt::RightButton);
        QCOMPARE(table.selected(), (QList<int>{0, 2}));
        QCOMPARE(driver.entries, entries);
        QTRY_COMPARE(removals.size(), 1);
    }

    void menuCommandsRunLater()
    {
        Table table;
        QList<int> adjustments;
        QObject::connect(table.view.get(), &MainInitiativeList::doAdjustInitiative,
                         [&adjustments](int offset) { adjustments << offset; });
        table.select({2});
        MenuDriver driver(QStringLiteral("Initiative Down"));
        table.click(2, Model::EffectsColumn, Qt::RightButton);
        QVERIFY(driver.entries.contains(QStringLiteral("Initiative Down")));
        QVERIFY(adjustments.isEmpty());
        QTRY_COMPARE(adjustments, QList<int>{1});
    }

    void markedByRecordsTheCondition()
    {
        Table table;
        Globals::encounter->setTurnState({1, 3, {}});
        table.select({0, 1});
        MenuDriver driver(QStringLiteral("Marked by Goblin Cutter (2)"));
        table.click(1, Model::EffectsColumn, Qt::RightButton);
        QTRY_COMPARE(table.combat.history()->count(), 1);
        const auto *event = dynamic_cast<EffectEvent *>(table.combat.history()->currentEvent());
        QVERIFY(event);
        QCOMPARE(event->data().kind, int(EffectKind::Marked));
        QCOMPARE(event->data().origin, table.combat.goblin2);
        QCOMPARE(event->targets(), (QList<Creature *>{table.combat.fighter, table.combat.cleric}));
        QCOMPARE(table.view->model()->index(0, Model::EffectsColumn).data().toString(),
                 QStringLiteral("Marked by Goblin Cutter (2)"));
    }

    // The painters at work in the table: the selection colour, a hurt monster's red bar, the
    // turn arrow.
    void cellsArePainted()
    {
        Table table;
        CreatureState hurt = table.combat.goblin1->state();
        hurt.hitPoints = 6;
        table.combat.goblin1->setState(hurt);
        Globals::encounter->setTurnState({1, 3, {}});
        table.select({0});
        QVERIFY(QTest::qWaitForWindowExposed(table.view.get()));
        const QImage image = table.view->viewport()->grab().toImage();
        const auto colour = [&](int row, int column, int dx) {
            const QRect cell = table.view->visualRect(table.view->model()->index(row, column));
            return image.pixelColor(cell.left() + dx, cell.center().y());
        };
        QCOMPARE(colour(0, Model::DefensesColumn, 2), QColor(0x99, 0xcc, 0xff));
        QCOMPARE(colour(0, Model::HealthColumn, 2), QColor(0x99, 0xcc, 0xff));
        QVERIFY(colour(1, Model::HealthColumn, 2) != QColor(0x99, 0xcc, 0xff));
        const QColor bar = colour(2, Model::HealthColumn, 10);
        QVERIFY2(bar.red() > bar.green() + 50, qPrintable(bar.name()));
        const QColor greyBar = colour(3, Model::HealthColumn, 10);
        QVERIFY2(qAbs(greyBar.red() - greyBar.green()) < 12 && greyBar.red() < 230, qPrintable(greyBar.name()));
        const QRect icon = table.view->visualRect(table.view->model()->index(3, Model::IconColumn));
        bool arrow = false;
        for (int x = icon.left(); x <= icon.right(); ++x) {
            const QColor c = image.pixelColor(x, icon.center().y());
            arrow = arrow || c.green() > c.red() + 40;
        }
        QVERIFY(arrow);
    }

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
        header->moveSection(header->visualIndex(column), to);
        QCOMPARE(header->visualIndex(column), expected);
    }

    // The column choices of one run are those of the next.
    void columnsPersist()
    {
        {
            Table table;
            QHeaderView *header = table.view->horizontalHeader();
            header->moveSection(header->visualIndex(Model::HealthColumn), 1);
            table.view->setColumnWidth(Model::HealthColumn, 130);
            MenuDriver driver(QStringLiteral("Health Column"));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(Model::NameColumn) + 5, 5));
            QCOMPARE(driver.entries, (QStringList{QStringLiteral("Init Column"), QStringLiteral("Defenses Column"),
                                                  QStringLiteral("Health Column"),
                                                  QStringLiteral("Need help selecting? (off)")}));
            QVERIFY(table.view->isColumnHidden(Model::HealthColumn));
        }
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("initiativeList/healthColumnVisible")), QVariant(false));

        Table table;
        QHeaderView *header = table.view->horizontalHeader();
        QVERIFY(table.view->isColumnHidden(Model::HealthColumn));
        QVERIFY(!table.view->isColumnHidden(Model::InitColumn));
        QCOMPARE(header->visualIndex(Model::HealthColumn), 1);
        QCOMPARE(header->visualIndex(Model::NameColumn), 2);
        table.view->setColumnHidden(Model::HealthColumn, false);
        QCOMPARE(table.view->columnWidth(Model::HealthColumn), 130);
    }
};

QTEST_MAIN(TestInitiativeList)
#include "tst_initiativelist.moc"
