#include "../history/historytestsupport.h"
#include "../widgets/menudriver.h"

#include "history/damageevent.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "players/lastkillwidget.h"
#include "players/playersfont.h"
#include "players/playershealthdelegate.h"
#include "players/playerslistmodel.h"
#include "players/playersview.h"
#include "players/playerswindow.h"
#include "players/tickerwidget.h"
#include "players/yourturnwidget.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>

namespace {

// The fixture's four creatures and a trap, in the order Brannoc, goblin 1 (hidden), goblin 2
// (known to the players as "the Brute"), the pit trap, Ysolde; the encounter not yet started.
// The player's display is open beside them.
class Table
{
public:
    Table()
    {
        auto pit = std::make_unique<Creature>();
        CreatureData data;
        data.group = QStringLiteral("Pit Trap");
        data.isTrap = true;
        data.maxHitPoints = 10;
        pit->setData(data);
        Globals::monsters->add(std::move(pit));
        QString group = data.group;
        trap = Globals::monsters->findOrCreate(group, QStringLiteral("1"), true);
        trap->reset();

        combat.goblin1->setHidden(true);
        combat.goblin2->setAlias(QStringLiteral("the Brute"));
        combat.goblin2->setUseAlias(true);
        Globals::encounter->setCreatureList(
            listOf({combat.fighter, combat.goblin1, combat.goblin2, trap, combat.cleric}));

        window = std::make_unique<PlayersWindow>();
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    ~Table() { window.reset(); }

    void post(std::unique_ptr<Event> event)
    {
        QVERIFY(combat.history()->add(std::move(event), false));
    }
    // The display catches up once the event loop turns.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Brannoc fells the creature with one blow, and the display catches up.
    void fell(Creature *victim)
    {
        post(std::make_unique<DamageEvent>(QString(), combat.fighter, victim, 30, QString(),
                                           combat.log()));
        settle();
    }

    PlayersListModel *model() const { return window->model(); }

    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < model()->rowCount(); ++row)
            names << model()->index(row, PlayersListModel::NameColumn).data().toString();
        return names;
    }

    QString banner() const
    {
        return window->findChild<YourTurnWidget *>()->findChild<QLabel *>("name")->text();
    }

    QStringList killers() const
    {
        QStringList names;
        for (const QLabel *label : window->findChild<LastKillWidget *>()->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                names << label->text();
        }
        return names;
    }

    QStringList ticker() const
    {
        QStringList lines;
        const QListWidget *list = window->findChild<TickerWidget *>()->list();
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    // Every text the players can read: the table's cells, every label and the ticker's lines.
    QStringList everything() const
    {
        QStringList texts = ticker();
        for (int row = 0; row < model()->rowCount(); ++row) {
            for (int column = 0; column < model()->columnCount(); ++column)
                texts << model()->index(row, column).data().toString();
        }
        for (const QLabel *label : window->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    // The names the game master keeps from the players: the hidden goblin's, the real name
    // behind the alias, and the trap's.
    QStringList leaks() const
    {
        QStringList found;
        for (const QString &text : everything()) {
            if (text.contains(QLatin1String("Goblin")) || text.contains(QLatin1String("Trap")))
                found << text;
        }
        return found;
    }

    Combat combat;
    Creature *trap = nullptr;
    std::unique_ptr<PlayersWindow> window;
};

#define VERIFY_NO_LEAK(table)                                                                 \
    QVERIFY2((table).leaks().isEmpty(), qPrintable((table).leaks().join(QLatin1String(" | "))))

} // namespace

class TestPlayersWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }

    // A fight with a hidden monster, an aliased one and a trap, step by step: what the players
    // see follows the fight, and nothing the game master hides shows, also before the display
    // has caught up with a step.
    void scriptedFight()
    {
        Table table;
        auto step = [&table](const std::function<void()> &act) {
            act();
            VERIFY_NO_LEAK(table);
            Table::settle();
            VERIFY_NO_LEAK(table);
        };
        ObjectStream *log = table.combat.log();
        Creature *fighter = table.combat.fighter;

        // Before the start only the characters are listed, and nobody's turn is shown.
        QCOMPARE(table.rowNames(), QStringList({"Brannoc", "Ysolde"}));
        QCOMPARE(table.model()->currentRow(), -1);
        QCOMPARE(table.banner(), QString());
        VERIFY_NO_LEAK(table);

        step([] { Globals::encounter->setTurnState({1, 0, {}}); });
        QCOMPARE(table.rowNames(), QStringList({"Brannoc", "the Brute (2)", "Ysolde"}));
        QCOMPARE(table.model()->currentRow(), 0);
        QCOMPARE(table.banner(), QStringLiteral("<b>Brannoc</b>"));

        // The hidden goblin's turn and its attack: the turn stays with Brannoc, and the ticker
        // tells of the damage without naming who dealt it.
        step([&] { table.post(std::make_unique<NextTurnEvent>(log, false)); });
        step([&] {
            table.post(std::make_unique<DamageEvent>(QString(), table.combat.goblin1, fighter, 5,
                                                     QString(), log));
        });
        QCOMPARE(table.model()->currentRow(), 0);
        QCOMPARE(table.banner(), QStringLiteral("<b>Brannoc</b>"));
        QCOMPARE(table.ticker().value(0), QStringLiteral("Damaged 5: Brannoc"));

        step([&] { table.post(std::make_unique<NextTurnEvent>(log, false)); });
        QCOMPARE(table.model()->currentRow(), 1);
        QCOMPARE(table.banner(), QStringLiteral("<b>the Brute (2)</b>"));
        QVERIFY(table.ticker().value(0).contains(QLatin1String("\"the Brute\"")));

        // The trap's turn and its damage: the arrow stays on the Brute.
        step([&] { table.post(std::make_unique<NextTurnEvent>(log, false)); });
        step([&] {
            table.post(std::make_unique<DamageEvent>(QString(), table.trap, table.combat.cleric, 4,
                                                     QString(), log));
        });
        QCOMPARE(table.model()->currentRow(), 1);
        QCOMPARE(table.ticker().value(0), QStringLiteral("Damaged 4: Ysolde"));

        // Brannoc fells both goblins: the Brute leaves the table for the last kills; the hidden
        // goblin's fall is nowhere.
        step([&] {
            table.post(std::make_unique<DamageEvent>(QString(), fighter, table.combat.goblin2, 30,
                                                     QString(), log));
        });
        step([&] {
            table.post(std::make_unique<DamageEvent>(QString(), fighter, table.combat.goblin1, 30,
                                                     QString(), log));
        });
        QCOMPARE(table.rowNames(), QStringList({"Brannoc", "Ysolde"}));
        QCOMPARE(table.killers(), QStringList({"<b>Brannoc</b>"}));
        QCOMPARE(table.ticker().value(0), QStringLiteral("Brannoc -> Damaged 30: \"the Brute\""));

        // Shown again, the goblin and its fall come to light; the alias dropped, the real name.
        table.post(std::make_unique<ShowHideEvent>(table.combat.goblin1, false, log));
        Table::settle();
        QCOMPARE(table.killers(), QStringList({"<b>Brannoc</b>", "<b>Brannoc</b>"}));
        QCOMPARE(table.ticker().value(0),
                 QStringLiteral("Brannoc -> Damaged 30: Goblin Cutter (1)"));
    }

    // A creature hidden during its own turn leaves the banner and the table at once.
    void hidingTheCurrentCreatureEmptiesTheBanner()
    {
        Table table;
        Globals::encounter->setTurnState({1, 2, {}});
        Table::settle();
        QCOMPARE(table.banner(), QStringLiteral("<b>the Brute (2)</b>"));

        table.combat.goblin2->setHidden(true);
        QCOMPARE(table.banner(), QString());
        QVERIFY(!table.model()->index(1, PlayersListModel::NameColumn).data().isValid());
        Table::settle();
        QCOMPARE(table.rowNames(), QStringList({"Brannoc", "Ysolde"}));
    }

    // The dialogs present a creature with a note; the end of the dialog shows the turn again.
    void presentedCreatureCarriesItsNote()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        auto *status = table.window->findChild<YourTurnWidget *>()->findChild<QLabel *>("status");

        table.window->showCreature(table.combat.cleric, QStringLiteral("Initiative?"));
        QCOMPARE(table.banner(), QStringLiteral("<b>Ysolde</b>"));
        QCOMPARE(status->text(), QStringLiteral("Initiative?"));

        table.window->showCreature(table.combat.goblin1, QStringLiteral("Initiative?"));
        QCOMPARE(table.banner(), QString());
        VERIFY_NO_LEAK(table);

        table.window->showCreature(nullptr, QString());
        QCOMPARE(table.banner(), QStringLiteral("<b>Brannoc</b>"));
    }

    // The largest font at which the table fits, so a small window gets a smaller one; a fixed
    // size stays whatever the window.
    void fontFitsTheWindow()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        PlayersView *view = table.window->view();

        table.window->resize(1200, 900);
        Table::settle();
        const int large = view->currentFontSize();
        QCOMPARE(large, 28);

        table.window->resize(420, 330);
        Table::settle();
        const int small = view->currentFontSize();
        QVERIFY2(small < large, qPrintable(QString::number(small)));
        QVERIFY(small >= 14);
        if (small > 14) {
            QVERIFY(view->neededHeight() < view->height());
            QVERIFY(view->neededWidth() < view->width());
        }

        view->setFontSize(1);
        table.window->resize(1200, 900);
        Table::settle();
        QCOMPARE(view->currentFontSize(), small);
    }

    void tableIsSetUpForReading_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("as opened") << 900;
        QTest::newRow("widened") << 1600;
    }

    // Read from across the room: no grid, alternating rows, nothing to select or to focus, and
    // the effects column reaches the window's right edge however wide the window is.
    void tableIsSetUpForReading()
    {
        QFETCH(int, width);
        Table table;
        table.window->resize(width, 600);
        Table::settle();
        const PlayersView *view = table.window->view();
        QVERIFY(!view->showGrid());
        QVERIFY(view->alternatingRowColors());
        QCOMPARE(view->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(view->focusPolicy(), Qt::NoFocus);
        QVERIFY(qobject_cast<PlayersHealthDelegate *>(
            view->itemDelegateForColumn(PlayersListModel::HealthColumn)));
        const QHeaderView *header = view->horizontalHeader();
        const int last = PlayersListModel::EffectsColumn;
        QCOMPARE(header->count(), last + 1);
        QTRY_COMPARE(header->sectionViewportPosition(last) + header->sectionSize(last),
                     view->viewport()->width());
    }

    // A rebuild that keeps the rows announces the cells that read otherwise and no others, so
    // that the table repaints them alone; a change of the rows still resets it.
    void changesReachTheirCells()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        PlayersListModel *model = table.model();
        const auto cells = [model] {
            QStringList texts;
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    texts << cell.data().toString() + cell.data(Qt::ForegroundRole).toString()
                            + cell.data(PlayersListModel::HealthPercentRole).toString();
                }
            }
            return texts;
        };
        const QStringList before = cells();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);

        table.combat.cleric->setHP(12);
        table.combat.fighter->setDelayed(true);
        Table::settle();
        QCOMPARE(resets.size(), 0);
        QSet<int> announced;
        for (const QList<QVariant> &change : std::as_const(changes)) {
            const QModelIndex first = change.at(0).toModelIndex();
            QCOMPARE(change.at(1).toModelIndex(), first);
            announced << first.row() * model->columnCount() + first.column();
        }
        QSet<int> changed;
        const QStringList after = cells();
        for (int i = 0; i < after.size(); ++i) {
            if (after.at(i) != before.at(i))
                changed << i;
        }
        QVERIFY(!changed.isEmpty());
        // Delayed, Brannoc's name turns grey though its text stays.
        QVERIFY(announced.contains(changed));
        for (const int cell : std::as_const(announced))
            QVERIFY(cell / model->columnCount() != 1);

        table.combat.goblin2->setHidden(true);
        Table::settle();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(table.rowNames(), QStringList({"Brannoc", "Ysolde"}));
    }

    // The sizes the table measured are kept under their texts: a name grown long shrinks the
    // font at once, and the table fits again when the name is short once more.
    void fontFollowsTheTexts()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        PlayersView *view = table.window->view();
        const int before = view->currentFontSize();

        table.combat.goblin2->setAlias(QString(60, QLatin1Char('W')));
        Table::settle();
        QVERIFY2(view->currentFontSize() < before, qPrintable(QString::number(before)));
        QVERIFY(view->currentFontSize() == 14 || view->neededWidth() < view->width());

        table.combat.goblin2->setAlias(QStringLiteral("the Brute"));
        Table::settle();
        QCOMPARE(view->currentFontSize(), before);
    }

    // The fit owns the rows' heights and the columns' widths: one set otherwise, as by dragging
    // a header's edge, is fitted again at the next change of the fight.
    void cellsFitAgainAfterAChange()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        PlayersView *view = table.window->view();
        const int width = view->columnWidth(PlayersListModel::NameColumn);
        const int height = view->rowHeight(0);
        view->setColumnWidth(PlayersListModel::NameColumn, width / 2);
        view->setRowHeight(0, height * 2);
        table.post(std::make_unique<DamageEvent>(QString(), nullptr, table.combat.fighter, 1,
                                                 QString(), table.combat.log()));
        Table::settle();
        QCOMPARE(view->columnWidth(PlayersListModel::NameColumn), width);
        QCOMPARE(view->rowHeight(0), height);
    }

    void fontIsTheLargestThatFits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(420, 600);
        QTest::newRow("low") << QSize(900, 330);
        QTest::newRow("roomy") << QSize(1400, 1000);
    }

    // However the texts come and go, the table ends at the largest size at which it fits, as
    // trying each size in turn finds it; a size tried is measured without being set.
    void fontIsTheLargestThatFits()
    {
        QFETCH(QSize, size);
        Table table;
        table.window->resize(size);
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        PlayersView *view = table.window->view();
        const auto largestThatFits = [view] {
            int largest = PlayersFont::Smallest;
            for (int size = PlayersFont::Smallest; size <= PlayersFont::Largest; ++size) {
                view->setFontSize(size);
                if (view->neededHeight() >= view->height() || view->neededWidth() >= view->width())
                    break;
                largest = size;
            }
            view->setFontSize(0);
            view->refit();
            return largest;
        };
        for (const QString &alias : {QStringLiteral("the Brute"), QString(40, QLatin1Char('W')),
                                     QStringLiteral("Brute")}) {
            table.combat.goblin2->setAlias(alias);
            Table::settle();
            const int fitted = view->currentFontSize();
            QCOMPARE(fitted, largestThatFits());
            QCOMPARE(view->currentFontSize(), fitted);
        }
    }

    // Closed and made again, the window comes back where it stood, with its fixed font size
    // and its choice on damage and heals.
    void reopensWhereItWas()
    {
        const QRect where(140, 90, 700, 520);
        {
            Table table;
            table.window->setGeometry(where);
            table.window->view()->setFontSize(20);
            table.model()->setShowDamageAndHeals(false);
            Table::settle();
            table.window->close();
        }
        Table table;
        QCOMPARE(table.window->geometry().size(), where.size());
        QCOMPARE(table.window->view()->fixedFontSize(), 20);
        QVERIFY(!table.model()->showDamageAndHeals());
    }

    void storedFontSize_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("ticker");
        QTest::newRow("missing") << QVariant() << 0 << 16;
        QTest::newRow("zero") << QVariant(0) << 0 << 16;
        QTest::newRow("in range") << QVariant(20) << 20 << 20;
        QTest::newRow("too large") << QVariant(40) << 28 << 28;
        QTest::newRow("too small") << QVariant(5) << 14 << 14;
    }

    // The table's fixed size and the ticker's size are read back bounded to 14..28.
    void storedFontSize()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, fixed);
        QFETCH(int, ticker);
        if (stored.isValid()) {
            QSettings().setValue("playersWindow/fontSize", stored);
            QSettings().setValue("playersWindow/tickerFontSize", stored);
        }
        Table table;
        QCOMPARE(table.window->view()->fixedFontSize(), fixed);
        QCOMPARE(table.window->findChild<TickerWidget *>()->fontSize(), ticker);
    }

    // An empty ticker counts its lines by the font; a full one as many as its height holds,
    // newest first.
    void tickerFitsItsLines()
    {
        Table table;
        auto *ticker = table.window->findChild<TickerWidget *>();
        QCOMPARE(ticker->list()->count(), 0);
        QCOMPARE(ticker->lineCount(),
                 qMax(1, ticker->height() / ticker->list()->fontMetrics().height()));

        Globals::encounter->setTurnState({1, 0, {}});
        for (int i = 1; i <= 12; ++i) {
            table.post(std::make_unique<DamageEvent>(QString(), nullptr, table.combat.fighter, i,
                                                     QString(), table.combat.log()));
        }
        Table::settle();
        ticker->parentWidget()->resize(ticker->width(), 200);
        Table::settle();
        const int rowHeight = ticker->list()->sizeHintForRow(0);
        QVERIFY(rowHeight > 0);
        QCOMPARE(ticker->lineCount(), qMax(1, ticker->height() / rowHeight));
        QCOMPARE(ticker->list()->count(), ticker->lineCount());
        QCOMPARE(ticker->list()->item(0)->text(), QStringLiteral("Damaged 12: Brannoc"));
    }

    // The table's and the ticker's cells keep their laid-out texts; they must look as the
    // style's own delegate paints them: the current row's arrow, the players' colour, alternate
    // rows and a long name cut short in its column, at a large and a small font.
    void cellsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1200, 900);
        QTest::newRow("small") << QSize(640, 560);
    }

    void cellsLookAsTheStyleDrawsThem()
    {
        QFETCH(QSize, size);
        Table table;
        const QString alias = QStringLiteral("Brannoc the Unbroken, Shield of the Seven Dawns");
        table.combat.fighter->setAlias(alias);
        table.combat.fighter->setUseAlias(true);
        Globals::encounter->setTurnState({1, 0, {}});
        for (int i = 1; i <= 6; ++i) {
            table.post(std::make_unique<DamageEvent>(QString(), nullptr, table.combat.cleric, i,
                                                     QString(), table.combat.log()));
        }
        table.window->resize(size);
        Table::settle();

        QStyledItemDelegate byStyle;
        const auto paintedBy = [](QAbstractItemView *view, QAbstractItemDelegate *delegate) {
            QAbstractItemDelegate *own = view->itemDelegate();
            view->setItemDelegate(delegate);
            QCoreApplication::processEvents();
            const QImage painted = view->viewport()->grab().toImage();
            view->setItemDelegate(own);
            return painted;
        };
        PlayersView *view = table.window->view();
        QVERIFY(view->columnWidth(PlayersListModel::NameColumn)
                < view->fontMetrics().horizontalAdvance(alias));
        QCOMPARE(paintedBy(view, view->itemDelegate()), paintedBy(view, &byStyle));
        QListWidget *ticker = table.window->findChild<TickerWidget *>()->list();
        QVERIFY(ticker->count() > 1);
        QCOMPARE(paintedBy(ticker, ticker->itemDelegate()), paintedBy(ticker, &byStyle));
    }

    // A monster that fell hidden and is then shown joins the last kills; the table keeps its
    // rows, so it is not laid out anew.
    void killShownWithoutNewRows()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        table.fell(table.combat.goblin1);
        QCOMPARE(table.killers(), QStringList());
        const QStringList rows = table.rowNames();

        QSignalSpy resets(table.model(), &QAbstractItemModel::modelReset);
        table.combat.goblin1->setHidden(false);
        Table::settle();
        QCOMPARE(table.killers(), QStringList{"<b>Brannoc</b>"});
        QCOMPARE(table.rowNames(), rows);
        QCOMPARE(resets.count(), 0);
    }

    // A blow that fells nobody leaves the last kills as they are, unpainted.
    void lastKillsStandThroughABlowThatKillsNobody()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        table.fell(table.combat.goblin2);
        QCOMPARE(table.killers(), QStringList{"<b>Brannoc</b>"});
        Table::settle();

        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        const auto labels = table.window->findChild<LastKillWidget *>()->findChildren<QLabel *>();
        for (QLabel *label : labels)
            label->installEventFilter(&counter);
        table.post(std::make_unique<DamageEvent>(QString(), nullptr, table.combat.cleric, 1,
                                                 QString(), table.combat.log()));
        Table::settle();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(table.killers(), QStringList{"<b>Brannoc</b>"});
    }

    // Ten slots, newest kill on the left; kills without a known attacker take none, and a
    // narrow panel shows only its leftmost slots.
    void lastKillsFillFromTheLeft()
    {
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        QList<Creature *> goblins;
        QString group = QStringLiteral("Goblin Cutter");
        for (int i = 3; i <= 14; ++i) {
            Creature *goblin = Globals::monsters->findOrCreate(group, QString::number(i), true);
            goblin->reset();
            goblins << goblin;
        }
        CreatureList order = Globals::encounter->creatureList();
        for (Creature *goblin : goblins)
            order.insert(order.count(), goblin);
        Globals::encounter->setCreatureList(order);
        table.combat.cleric->setAlias(QStringLiteral("Hooded One"));
        table.combat.cleric->setUseAlias(true);
        for (int i = 0; i < goblins.size(); ++i) {
            Creature *attacker = i == 5 ? nullptr : (i % 2 ? table.combat.cleric : table.combat.fighter);
            table.post(std::make_unique<DamageEvent>(QString(), attacker, goblins.at(i), 30,
                                                     QString(), table.combat.log()));
        }
        Table::settle();

        QStringList expected;
        for (int i = goblins.size() - 1; i >= 0 && expected.size() < LastKillWidget::SlotCount; --i) {
            if (i != 5)
                expected << (i % 2 ? "<b>Hooded</b>" : "<b>Brannoc</b>");
        }
        QCOMPARE(table.killers(), expected);

        auto *kills = table.window->findChild<LastKillWidget *>();
        kills->parentWidget()->resize(300, kills->height());
        Table::settle();
        QVERIFY(kills->visibleSlots() < LastKillWidget::SlotCount);
        QVERIFY(kills->visibleSlots() >= 1);
    }

    void currentRowSkipsWhatThePlayersCannotSee_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("row");
        // The order: hidden goblin, Brannoc, trap, Ysolde, the Brute; rows Brannoc, Ysolde, Brute.
        QTest::newRow("before the start") << 0 << -1 << -1;
        QTest::newRow("hidden first, round 1") << 1 << 0 << 0;
        QTest::newRow("hidden first, later round") << 2 << 0 << 2;
        QTest::newRow("a visible creature") << 1 << 1 << 0;
        QTest::newRow("the trap after it") << 1 << 2 << 0;
        QTest::newRow("the next visible one") << 2 << 3 << 1;
        QTest::newRow("the last") << 2 << 4 << 2;
    }

    // The arrow stays on the last row the players see before the creature whose turn it is.
    void currentRowSkipsWhatThePlayersCannotSee()
    {
        QFETCH(int, round);
        QFETCH(int, current);
        QFETCH(int, row);
        Table table;
        Globals::encounter->setCreatureList(listOf({table.combat.goblin1, table.combat.fighter,
                                                    table.trap, table.combat.cleric,
                                                    table.combat.goblin2}));
        Globals::encounter->setTurnState({round, current, {}});
        Table::settle();
        QCOMPARE(table.model()->currentRow(), row);
        for (int r = 0; r < table.model()->rowCount(); ++r) {
            const QModelIndex name = table.model()->index(r, PlayersListModel::NameColumn);
            QCOMPARE(name.data(Qt::DecorationRole).isValid(), true);
            QCOMPARE(table.model()->isCurrentRow(r), r == row);
        }
    }

    // The bar comes from the share in its own role: a cell without one draws no bar, however
    // its text reads.
    void healthCellWithoutShareDrawsNoBar()
    {
        QStandardItemModel cells(2, 1);
        cells.setData(cells.index(0, 0), QStringLiteral("20&&"), Qt::DisplayRole);
        cells.setData(cells.index(1, 0), 100, PlayersListModel::HealthPercentRole);
        PlayersHealthDelegate delegate;
        auto grayPixels = [&](int row) {
            QImage image(120, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            delegate.paint(&painter, option, cells.index(row, 0));
            painter.end();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) != QColor(Qt::white);
            }
            return count;
        };
        QCOMPARE(grayPixels(0), 0);
        QVERIFY(grayPixels(1) > 1000);
    }

    void contextMenu_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("entriesAfter");
        QTest::newRow("hide damage and heals")
            << "Hide Damage and Heals"
            << QStringList({"Your Turn!", "Last Kills", "Ticker", "Show Damage and Heals",
                            "Fix Font Size"});
        QTest::newRow("fix the font size")
            << "Fix Font Size"
            << QStringList({"Your Turn!", "Last Kills", "Ticker", "Hide Damage and Heals",
                            "Scale Font Size"});
        QTest::newRow("hide the ticker")
            << "Ticker"
            << QStringList({"Your Turn!", "Last Kills", "Ticker", "Hide Damage and Heals",
                            "Fix Font Size"});
    }

    // A right-click in the table offers the docks and the two switches, each offering the way
    // back once chosen.
    void contextMenu()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, entriesAfter);
        Table table;
        Globals::encounter->setTurnState({1, 0, {}});
        Table::settle();
        QWidget *cells = table.window->view()->viewport();
        const int fontSize = table.window->view()->currentFontSize();
        auto rightClick = [cells](const QString &entry) {
            MenuDriver menu(entry);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    cells->mapToGlobal(QPoint(20, 20)));
            QCoreApplication::sendEvent(cells, &event);
            return menu.entries;
        };
        rightClick(choice);
        QCOMPARE(rightClick(QString()), entriesAfter);
        QCOMPARE(table.model()->showDamageAndHeals(), choice != "Hide Damage and Heals");
        QCOMPARE(table.window->view()->fixedFontSize(), choice == "Fix Font Size" ? fontSize : 0);
        QCOMPARE(table.window->findChild<TickerWidget *>()->isVisibleTo(table.window.get()),
                 choice != "Ticker");
    }

    // The three docks find their places again from their names.
    void docksHaveTheirTitles()
    {
        Table table;
        QStringList titles;
        for (const QDockWidget *dock : table.window->findChildren<QDockWidget *>())
            titles << dock->windowTitle() + "/" + dock->objectName();
        QCOMPARE(titles, QStringList({"Your Turn!/yourTurn", "Last Kills/lastKills", "Ticker/ticker"}));
        QCOMPARE(table.window->windowTitle(), QStringLiteral("Skelmarch Player's Display"));
    }
};

QTEST_MAIN(TestPlayersWindow)
#include "tst_playerswindow.moc"
