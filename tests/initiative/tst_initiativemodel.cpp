/*
 * Checks the model behind the initiative table without a view: what its cells answer for each
 * role, which rows it reports as gone or come, and which cells it reports as changed. A test
 * builds a Combat, then a Model on the shared Globals::encounter, and only then lays down the
 * order, so the model has to follow the encounter's changes. Many cases carry functions as test
 * data, which alter the fixture once the order stands. Effects made on the way are held in one
 * list for the whole file, which is emptied after each run of a test function.
 */
#include "../history/historytestsupport.h"

#include "initiative/initiativemodel.h"
#include "model/effect.h"

#include <QColor>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using Setup = std::function<void(Combat &)>;
// QTest stores its columns as QVariant, so the function type must be known to the meta type
// system. The macro has to stand at global scope, which is why Setup is declared outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Setup)

namespace {

using Model = InitiativeModel;

// The order as positions into the fixture's four creatures.
void order(Combat &combat, const QList<int> &positions)
{
    // Positions may skip, repeat an earlier call's or change places: {0, 2, 3} leaves Ysolde out,
    // {0, 2, 1, 3} swaps two, and {} empties the table. The encounter always gets a whole new
    // list, so the model has to work out the difference itself.
    QList<Creature *> creatures;
    for (const int position : positions)
        creatures << combat.creatures().at(position);
    Globals::encounter->setCreatureList(listOf(creatures));
}

// Zero or less also makes the creature not stable, so that a character below zero counts as dying;
// the cleric at -3 reads "Dying 0/3" in the cases below. The rest of the state is kept.
void setHitPoints(Creature *creature, int hitPoints)
{
    CreatureState state = creature->state();
    state.hitPoints = hitPoints;
    state.stable = hitPoints > 0;
    creature->setState(state);
}

// The events that add effects own them; here the test does, until it ends.
std::vector<std::unique_ptr<Effect>> effects;

void addEffect(Creature *creature, const EffectData &data)
{
    // The creature is given a bare pointer, so the object must not move. The vector holds
    // unique_ptr, and when it grows only these are moved while the effects stay where they are.
    effects.push_back(std::make_unique<Effect>(data, creature));
    creature->addEffect(effects.back().get());
}

// Every role a view or delegate of the table reads.
const int ShownRoles[] = {Qt::DisplayRole,     Qt::ToolTipRole,        Qt::BackgroundRole,
                          Model::SelectedRole, Model::MarkerRole,      Model::ShortTextRole,
                          Model::HealthPercentRole, Model::FadedRole};

// Takes a flat picture of the table: row by row, in it column by column, in it the eight shown
// roles. cellOf() relies on this nesting, so the loops and its arithmetic must be changed
// together.
QList<QVariant> cellsOf(const Model &model)
{
    QList<QVariant> cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < Model::ColumnCount; ++column) {
            for (const int role : ShownRoles)
                cells << model.data(model.index(row, column), role);
        }
    }
    return cells;
}

QList<QVariant> cellOf(const QList<QVariant> &cells, int row, int column)
{
    const int roles = int(std::size(ShownRoles));
    // Each cell takes eight entries. Row 1, column 2, for example, starts at (ColumnCount + 2) *
    // 8, and the next eight values are the cell.
    return cells.mid((row * Model::ColumnCount + column) * roles, roles);
}

// The row signals carry the parent, the first and the last row, so the range is in arguments 1 and
// 2, both ends included. No signal gives an empty list. Only the first emission is read, so the
// caller has to check that there was no second.
QList<int> range(const QSignalSpy &spy)
{
    if (spy.isEmpty())
        return {};
    return {spy.first().at(1).toInt(), spy.first().at(2).toInt()};
}

} // namespace

// Each test keeps its Combat and Model as locals, with the model declared later and so destroyed
// first, before the creatures it shows.
class TestInitiativeModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row, when the test's local Combat is already gone. The effects thus
    // outlive the creatures that point to them, and none is left over for the next row.
    void cleanup() { effects.clear(); }

    // Removed rows are numbered as in the old order and inserted rows as in the new one. An empty
    // list means that no such signal may come at all.
    void rowsFollowTheOrder_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QList<int>>("inserted");

        QTest::newRow("append") << QList<int>{0, 1} << QList<int>{0, 1, 2} << QList<int>{} << QList<int>{2, 2};
        // Comparing {0, 1, 2} with {0, 3, 1, 2}, the start 0 and the end 1, 2 are the same, so
        // only row 1 is new and the others stay untouched.
        QTest::newRow("insert between") << QList<int>{0, 1, 2} << QList<int>{0, 3, 1, 2} << QList<int>{}
                                        << QList<int>{1, 1};
        QTest::newRow("remove between") << QList<int>{0, 1, 2, 3} << QList<int>{0, 2, 3}
                                        << QList<int>{1, 1} << QList<int>{};
        // Position 0 at the start and 3 at the end agree, which leaves rows 1 and 2. They go and
        // come back as a block, since a swap is not announced as a move.
        QTest::newRow("swap two") << QList<int>{0, 1, 2, 3} << QList<int>{0, 2, 1, 3} << QList<int>{1, 2}
                                  << QList<int>{1, 2};
        QTest::newRow("clear") << QList<int>{0, 1, 2} << QList<int>{} << QList<int>{0, 2} << QList<int>{};
        QTest::newRow("unchanged") << QList<int>{0, 1} << QList<int>{0, 1} << QList<int>{} << QList<int>{};
    }

    // A change of the order is announced as the rows that went and came, never as a reset.
    void rowsFollowTheOrder()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QList<int>, removed);
        QFETCH(QList<int>, inserted);

        Combat combat;
        Model model(Globals::encounter);
        order(combat, before);
        // The spies are set up after the first order, so they count only the change from before to
        // after.
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        order(combat, after);
        QCOMPARE(range(removals), removed);
        QCOMPARE(range(insertions), inserted);
        // range() looks at the first signal only; this makes sure there was no further one that it
        // would have passed over.
        QVERIFY(removals.size() <= 1 && insertions.size() <= 1);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.rowCount(), after.size());
        // Correct signals do not prove correct contents, so each row is also compared with the
        // encounter's own order.
        for (int row = 0; row < after.size(); ++row)
            QCOMPARE(model.creatureAt(row), Globals::encounter->creatureAt(row));
    }

    // A frozen model keeps its rows while creatures leave the encounter, and one of them may be
    // deleted meanwhile. Its row must then answer with nothing instead of reaching for the deleted
    // object.
    void frozenRowsKeepNoDanglingCreature()
    {
        Combat combat;
        Model model(Globals::encounter);
        // This creature is made apart from the fixture, so the test can delete it without taking
        // away one that Combat still uses. Inserted at 1, it stands between Brannoc and Ysolde.
        auto *stranger = new Creature;
        order(combat, {0, 1});
        Globals::encounter->insertCreature(1, stranger);
        QCOMPARE(model.rowCount(), 3);

        model.setFrozen(true);
        // Removed before it is deleted, so that the encounter no longer lists it. The model, being
        // frozen, still has its row, which is the situation under test.
        Globals::encounter->removeCreature(stranger);
        delete stranger;
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(!model.creatureAt(1));
        QVERIFY(!model.data(model.index(1, Model::NameColumn)).isValid());
        // The row count is unchanged, so Ysolde is still in row 2, and the empty row before her
        // does not disturb the reading of her cell.
        QCOMPARE(model.data(model.index(2, Model::NameColumn)).toString(),
                 QStringLiteral("<font color=blue>Ysolde</font>"));

        // Thawing brings the rows in line with the encounter: the empty one disappears and Ysolde
        // moves up to row 1.
        model.setFrozen(false);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.creatureAt(1), combat.cleric);
    }

    // Each case names one cell and one role and the exact value expected there. The setup runs
    // when the four creatures are already in the table.
    void cells_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        const Setup none = [](Combat &) {};
        // Wraps the enum in a QVariant of its own type. A plain int would not do, as the
        // comparison in cells() is between whole variants, type included.
        const auto marker = [](Model::Marker m) { return QVariant::fromValue(m); };
        // The order is Brannoc, Ysolde, goblin 1, goblin 2; goblin 2 is current after a start.
        const Setup started = [](Combat &) { Globals::encounter->setTurnState({1, 3, {}}); };

        QTest::newRow("character in blue") << none << 0 << int(Model::NameColumn) << int(Qt::DisplayRole)
                                           << QVariant("<font color=blue>Brannoc</font>");
        QTest::newRow("monster plain") << none << 2 << int(Model::NameColumn) << int(Qt::DisplayRole)
                                       << QVariant("Goblin Cutter (1)");
        QTest::newRow("trap in brown")
            << Setup([](Combat &c) {
                   CreatureData data = c.goblin1->dataCopy();
                   data.isTrap = true;
                   c.goblin1->setData(data);
               })
            << 2 << int(Model::NameColumn) << int(Qt::DisplayRole)
            << QVariant("<font color=saddlebrown>Goblin Cutter (1)</font>");
        // The depth matters for a character: at -20 the fighter is dead, whereas the cleric at -3
        // further down is still dying. A monster is dead at 0.
        QTest::newRow("dead character in grey")
            << Setup([](Combat &c) { setHitPoints(c.fighter, -20); }) << 0 << int(Model::NameColumn)
            << int(Qt::DisplayRole) << QVariant("<font color=gray>Brannoc</font>");
        QTest::newRow("readied monster in grey")
            << Setup([](Combat &c) { c.goblin1->setReadied(true); }) << 2 << int(Model::NameColumn)
            << int(Qt::DisplayRole) << QVariant("<font color=gray>Goblin Cutter (1)</font>");
        QTest::newRow("current in bold") << started << 3 << int(Model::NameColumn) << int(Qt::DisplayRole)
                                         << QVariant("<b>Goblin Cutter (2)</b>");
        // The name is shown as rich text, so markup typed into an alias must appear as characters
        // and not take effect. The number of the goblin still follows the alias.
        QTest::newRow("alias escaped")
            << Setup([](Combat &c) {
                   c.goblin1->setAlias(QStringLiteral("<i>Boss</i>"));
                   c.goblin1->setUseAlias(true);
               })
            << 2 << int(Model::NameColumn) << int(Qt::DisplayRole) << QVariant("&lt;i&gt;Boss&lt;/i&gt; (1)");

        QTest::newRow("no marker") << none << 0 << int(Model::IconColumn) << int(Model::MarkerRole)
                                   << marker(Model::Marker::None);
        // The icon cell has room for one marker, so several states need an order. These cases set
        // two or more at once: the turn wins over delayed and dead, delayed over readied, and
        // hidden over dead.
        QTest::newRow("turn before dead and delayed")
            << Setup([](Combat &c) {
                   Globals::encounter->setTurnState({1, 3, {}});
                   c.goblin2->setDelayed(true);
                   setHitPoints(c.goblin2, 0);
               })
            << 3 << int(Model::IconColumn) << int(Model::MarkerRole) << marker(Model::Marker::Turn);
        QTest::newRow("delayed before readied")
            << Setup([](Combat &c) {
                   c.goblin1->setDelayed(true);
                   c.goblin1->setReadied(true);
               })
            << 2 << int(Model::IconColumn) << int(Model::MarkerRole) << marker(Model::Marker::Delayed);
        QTest::newRow("hidden before dead")
            << Setup([](Combat &c) {
                   c.goblin1->setHidden(true);
                   setHitPoints(c.goblin1, 0);
               })
            << 2 << int(Model::IconColumn) << int(Model::MarkerRole) << marker(Model::Marker::Hidden);
        QTest::newRow("dead") << Setup([](Combat &c) { setHitPoints(c.goblin1, 0); }) << 2
                              << int(Model::IconColumn) << int(Model::MarkerRole) << marker(Model::Marker::Dead);
        QTest::newRow("dead says how to remove")
            << Setup([](Combat &c) { setHitPoints(c.goblin1, 0); }) << 2 << int(Model::IconColumn)
            << int(Qt::ToolTipRole) << QVariant("This creature is dead, click here to remove");

        // The roll and the bonus are shown side by side and not added up: 15 with a bonus of 3
        // reads "15 (+3)", not 18. The fight is started here as it is in the next case.
        QTest::newRow("roll and bonus")
            << Setup([](Combat &c) {
                   CreatureData data = c.fighter->dataCopy();
                   data.initiativeBonus = 3;
                   c.fighter->setData(data);
                   c.fighter->setInitiativeRoll(15);
                   Globals::encounter->setTurnState({1, 3, {}});
               })
            << 0 << int(Model::InitColumn) << int(Qt::DisplayRole) << QVariant("15 (+3)");
        // The short text is a role of its own, which a delegate can use when the column is too
        // narrow for the bonus; it leaves just the roll.
        QTest::newRow("roll alone when narrow")
            << Setup([](Combat &c) {
                   c.fighter->setInitiativeRoll(15);
                   Globals::encounter->setTurnState({1, 3, {}});
               })
            << 0 << int(Model::InitColumn) << int(Model::ShortTextRole) << QVariant("15");

        QTest::newRow("health text") << Setup([](Combat &c) { setHitPoints(c.goblin1, 9); }) << 2
                                     << int(Model::HealthColumn) << int(Qt::DisplayRole) << QVariant("9/20");
        // The share is in whole percent of the maximum: 9 of 20 gives 45.
        QTest::newRow("health share") << Setup([](Combat &c) { setHitPoints(c.goblin1, 9); }) << 2
                                      << int(Model::HealthColumn) << int(Model::HealthPercentRole)
                                      << QVariant(45);
        // The share is not cut off at zero: the cleric at -3 of 30 gives -10, so a delegate can
        // tell how far below zero a character is.
        QTest::newRow("dying character below zero")
            << Setup([](Combat &c) { setHitPoints(c.cleric, -3); }) << 1 << int(Model::HealthColumn)
            << int(Model::HealthPercentRole) << QVariant(-10);
        // Hiding is a state of the creature, but the whole row fades with it, so the role is asked
        // of a column other than the icon's.
        QTest::newRow("hidden row faded") << Setup([](Combat &c) { c.goblin2->setHidden(true); }) << 3
                                          << int(Model::HealthColumn) << int(Model::FadedRole) << QVariant(true);

        QTest::newRow("no effects") << none << 0 << int(Model::EffectsColumn) << int(Qt::DisplayRole)
                                    << QVariant("");
        // The creature's own state comes first and the effects follow after "; ". An effect's text
        // is free input and is escaped like an alias.
        QTest::newRow("state and escaped effect")
            << Setup([](Combat &c) {
                   setHitPoints(c.cleric, -3);
                   EffectData hex;
                   hex.text = QStringLiteral("<b>Hex</b>");
                   addEffect(c.cleric, hex);
               })
            << 1 << int(Model::EffectsColumn) << int(Qt::DisplayRole)
            << QVariant("Dying 0/3; &lt;b&gt;Hex&lt;/b&gt;");
        // An unhurt goblin has no state to report, so the text begins with the effect and has no
        // separator. A mark also names its origin.
        QTest::newRow("effects alone")
            << Setup([](Combat &c) {
                   EffectData marked;
                   marked.kind = EffectKind::Marked;
                   marked.origin = c.fighter;
                   addEffect(c.goblin1, marked);
               })
            << 2 << int(Model::EffectsColumn) << int(Qt::DisplayRole) << QVariant("Marked by Brannoc");

        QTest::newRow("selected") << Setup([](Combat &) { Globals::encounter->addToSelection(2); }) << 2
                                  << int(Model::DefensesColumn) << int(Model::SelectedRole) << QVariant(true);
        QTest::newRow("selected background")
            << Setup([](Combat &) { Globals::encounter->addToSelection(2); }) << 2 << int(Model::NameColumn)
            << int(Qt::BackgroundRole) << QVariant(QColor(0x99, 0xcc, 0xff));
        // An invalid variant, not white: it leaves the choice of background to the view.
        QTest::newRow("unselected background") << none << 2 << int(Model::NameColumn)
                                               << int(Qt::BackgroundRole) << QVariant();
    }

    void cells()
    {
        QFETCH(Setup, setup);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        Combat combat;
        Model model(Globals::encounter);
        // The order is laid down after the model is made and before the setup runs, so the value
        // read below has come through the model's own updating. The setups address rows by these
        // positions.
        order(combat, {0, 1, 2, 3});
        setup(combat);
        QCOMPARE(model.data(model.index(row, column), role), expected);
    }

    // The rows are those that must be announced, in ascending order. The before step prepares what
    // is not to be counted, and change is the step that is watched.
    void changesReachTheirCells_data()
    {
        QTest::addColumn<Setup>("before");
        QTest::addColumn<Setup>("change");
        QTest::addColumn<QList<int>>("rows");

        const Setup none = [](Combat &) {};
        // The order is Brannoc, Ysolde, goblin 1, goblin 2.
        QTest::newRow("blow") << none << Setup([](Combat &c) { setHitPoints(c.goblin1, 5); })
                              << QList<int>{2};
        QTest::newRow("effect") << none << Setup([](Combat &c) {
            EffectData slowed;
            slowed.kind = EffectKind::Slowed;
            addEffect(c.goblin2, slowed);
        }) << QList<int>{3};
        QTest::newRow("hidden") << none << Setup([](Combat &c) { c.cleric->setHidden(true); })
                                << QList<int>{1};
        QTest::newRow("alias shown") << none << Setup([](Combat &c) {
            c.goblin1->setAlias(QStringLiteral("Boss"));
            c.goblin1->setUseAlias(true);
        }) << QList<int>{2};
        // The turn goes from row 3 to row 0, so two rows change: one loses its bold name and
        // arrow, the other gains them. Rows 1 and 2 must stay out of it.
        QTest::newRow("turn moves on")
            << Setup([](Combat &) { Globals::encounter->setTurnState({1, 3, {}}); })
            << Setup([](Combat &) { Globals::encounter->setTurnState({2, 0, {}}); })
            << QList<int>{0, 3};
        // The mark on goblin 1 names its origin.
        QTest::newRow("origin of a mark renamed") << Setup([](Combat &c) {
            EffectData marked;
            marked.kind = EffectKind::Marked;
            marked.origin = c.fighter;
            addEffect(c.goblin1, marked);
        }) << Setup([](Combat &c) { c.fighter->setName(QStringLiteral("Brannoc the Bold")); })
           << QList<int>{0, 1, 2, 3};
        // Only row 0 reads differently, yet the expected announcement covers all four rows. A
        // selection change is thus not narrowed down to the rows concerned.
        QTest::newRow("selection") << none
                                   << Setup([](Combat &) { Globals::encounter->addToSelection(0); })
                                   << QList<int>{0, 1, 2, 3};
    }

    // Every cell that reads otherwise after a change lies in a range the model announced, and a
    // change of one creature announces its row alone, so that the table repaints only that row.
    void changesReachTheirCells()
    {
        QFETCH(Setup, before);
        QFETCH(Setup, change);
        QFETCH(QList<int>, rows);

        Combat combat;
        Model model(Globals::encounter);
        order(combat, {0, 1, 2, 3});
        before(combat);
        // The picture and the spy both come after the before step, so its effects belong to the
        // starting point and are not mistaken for the change.
        const QList<QVariant> shown = cellsOf(model);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        change(combat);

        QSet<int> announcedRows;
        // A cell counts as announced if at least one dataChanged signal covers it. The first two
        // arguments are the top left and bottom right cells, and both belong to the range.
        const auto announced = [&changes](int row, int column) {
            return std::any_of(changes.cbegin(), changes.cend(), [=](const QList<QVariant> &range) {
                const QModelIndex first = range.at(0).toModelIndex();
                const QModelIndex last = range.at(1).toModelIndex();
                return row >= first.row() && row <= last.row() && column >= first.column()
                    && column <= last.column();
            });
        };
        const QList<QVariant> now = cellsOf(model);
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < Model::ColumnCount; ++column) {
                // An announced cell may read the same as before, which costs a repaint but shows
                // nothing wrong. A cell that changed without an announcement fails the test at
                // once, since a view would go on showing the old content.
                if (announced(row, column))
                    announcedRows.insert(row);
                else if (cellOf(now, row, column) != cellOf(shown, row, column))
                    QFAIL(qPrintable(QStringLiteral("Cell %1, %2 changed unannounced").arg(row).arg(column)));
            }
        }
        // A QSet has no fixed order, so the rows are sorted before they are compared. Equality
        // works both ways: a missing row fails, and so does one announced needlessly.
        QList<int> sorted = announcedRows.values();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, rows);
    }

    // While the model is frozen, neither a new order nor a change to a creature gets through; both
    // arrive with the thaw.
    void frozenModelWaitsForTheThaw()
    {
        Combat combat;
        Model model(Globals::encounter);
        order(combat, {0});
        model.setFrozen(true);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        order(combat, {0, 1, 2});
        // Brannoc is in the table before and after, so his change cannot come in with the inserted
        // rows and needs an announcement of its own when the model thaws.
        combat.fighter->setHidden(true);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(changes.isEmpty());

        model.setFrozen(false);
        QCOMPARE(model.rowCount(), 3);
        // However much happened in the meantime, the changed cells are announced with one signal.
        // The marker then shows that the hiding missed during the freeze is read correctly.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(model.data(model.index(0, Model::IconColumn), Model::MarkerRole).value<Model::Marker>(),
                 Model::Marker::Hidden);
    }
};

QTEST_MAIN(TestInitiativeModel)
#include "tst_initiativemodel.moc"
