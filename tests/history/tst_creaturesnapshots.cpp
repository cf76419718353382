#include "history/creaturesnapshots.h"
#include "model/creature.h"

#include <QTest>

#include <array>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every field of a state as one line, so that a mismatch shows which field differs.
QString describe(const CreatureState &s)
{
    QStringList numbers;
    for (const int n : {s.hitPoints, s.temporaryHitPoints, s.surgesLeft, s.actionPointsLeft,
                        s.failedDeathSaves, s.actionPointsSpent, s.turnCount, s.killOrder,
                        s.loggedHitPoints, s.loggedSurgesLeft, s.loggedActionPointsLeft,
                        s.damageTally, s.healTally})
        numbers << QString::number(n);
    for (const bool b : {s.secondWindUsed, s.stable, s.delayed, s.readied})
        numbers << (b ? QStringLiteral("yes") : QStringLiteral("no"));
    return numbers.join(u' ') + QStringLiteral(" by [") + s.damagedBy + u']';
}

CreatureState numbered(int value, const QString &damagedBy)
{
    CreatureState state;
    int *const numbers[] = {&state.hitPoints, &state.temporaryHitPoints, &state.surgesLeft,
                            &state.actionPointsLeft, &state.failedDeathSaves,
                            &state.actionPointsSpent, &state.turnCount, &state.killOrder,
                            &state.loggedHitPoints, &state.loggedSurgesLeft,
                            &state.loggedActionPointsLeft, &state.damageTally, &state.healTally};
    for (int *number : numbers)
        *number = value;
    state.damagedBy = damagedBy;
    return state;
}

} // namespace

Q_DECLARE_METATYPE(CreatureState)

class TestCreatureSnapshots : public QObject
{
    Q_OBJECT

private slots:
    void statesComeBackExactly_data();
    void statesComeBackExactly();
    void movedSnapshotsRestore_data();
    void movedSnapshotsRestore();
    void noCreaturesHoldNothing();
    void missingCreaturesAreLeftOut();
    void namesInReusedMemoryComeBackAsTheyWere();
    void aNameWithinAnotherComesBackAsItself();
};

void TestCreatureSnapshots::statesComeBackExactly_data()
{
    QTest::addColumn<CreatureState>("state");

    QTest::newRow("fresh") << CreatureState();
    QTest::newRow("negative") << numbered(-17, QStringLiteral("Orc (2)"));
    QTest::newRow("one byte's edge") << numbered(127, QString());
    QTest::newRow("two bytes") << numbered(128, QString());
    QTest::newRow("largest") << numbered(INT_MAX, QStringLiteral("x"));
    QTest::newRow("smallest") << numbered(INT_MIN, QStringLiteral("x"));

    CreatureState flags = numbered(3, QStringLiteral("Ælfwine the Bold"));
    flags.secondWindUsed = true;
    flags.stable = false;
    flags.delayed = true;
    flags.readied = true;
    QTest::newRow("flags and Latin-1 name") << flags;

    // The logged copies are packed as their differences from the current values.
    CreatureState apart = numbered(0, QStringLiteral("Orc (2)"));
    apart.hitPoints = INT_MIN;
    apart.loggedHitPoints = INT_MAX;
    apart.surgesLeft = 7;
    apart.loggedActionPointsLeft = -2;
    QTest::newRow("logged copies apart") << apart;

    // The numbers that are nearly always 0, each alone among numbers that are 0.
    CreatureState temporary;
    temporary.actionPointsSpent = 0;
    temporary.temporaryHitPoints = 5;
    QTest::newRow("temporary hit points alone") << temporary;
    CreatureState healed = temporary;
    healed.temporaryHitPoints = 0;
    healed.healTally = 2;
    QTest::newRow("heals alone") << healed;
    CreatureState logged = healed;
    logged.healTally = 0;
    logged.loggedActionPointsLeft = -1;
    QTest::newRow("a logged copy apart alone") << logged;

    QTest::newRow("name beyond Latin-1") << numbered(5, QStringLiteral("Гоблин 🗡"));
    QTest::newRow("broken name") << numbered(5, QString(QChar(0xd800)) + QStringLiteral("orc"));
}

// Two creatures, so that the second state is read past the first one's packed bytes.
void TestCreatureSnapshots::statesComeBackExactly()
{
    QFETCH(CreatureState, state);
    const CreatureState other = numbered(-300, QStringLiteral("Ysolde"));
    auto first = std::make_unique<Creature>();
    auto second = std::make_unique<Creature>();
    first->setState(state);
    second->setState(other);

    const CreatureSnapshots snapshots(std::array<Creature *, 2>{first.get(), second.get()});
    QCOMPARE(snapshots.count(), 2);
    QCOMPARE(snapshots.creatureAt(0), first.get());
    QCOMPARE(snapshots.creatureAt(1), second.get());

    first->setState(numbered(9, QStringLiteral("later")));
    second->setState(CreatureState());
    snapshots.restore();
    QCOMPARE(describe(first->state()), describe(state));
    QCOMPARE(describe(second->state()), describe(other));
}

void TestCreatureSnapshots::movedSnapshotsRestore_data()
{
    QTest::addColumn<int>("creatures");
    QTest::addColumn<int>("first");

    // One creature's state fits in the snapshots themselves; long numbers and several creatures
    // go to the heap.
    QTest::newRow("one, in place") << 1 << 40;
    QTest::newRow("one with long numbers, on the heap") << 1 << INT_MIN;
    QTest::newRow("three, on the heap") << 3 << 40;
    QTest::newRow("more than a byte counts") << 300 << 40;
}

// Moved in construction and in assignment, as events move them into place, and over snapshots
// held before.
void TestCreatureSnapshots::movedSnapshotsRestore()
{
    QFETCH(int, creatures);
    QFETCH(int, first);
    std::vector<std::unique_ptr<Creature>> owned;
    std::vector<Creature *> list;
    std::vector<CreatureState> states;
    for (int i = 0; i < creatures; ++i) {
        owned.push_back(std::make_unique<Creature>());
        list.push_back(owned.back().get());
        states.push_back(numbered(first + i, QStringLiteral("Orc (2)")));
        owned.back()->setState(states.back());
    }

    CreatureSnapshots moved(CreatureSnapshots{list});
    CreatureSnapshots assigned(std::array<Creature *, 1>{list.front()});
    assigned = std::move(moved);
    for (Creature *creature : list)
        creature->setState(CreatureState());
    QCOMPARE(assigned.count(), creatures);
    assigned.restore();
    for (int i = 0; i < creatures; ++i) {
        QCOMPARE(assigned.creatureAt(i), list.at(size_t(i)));
        QCOMPARE(describe(list.at(size_t(i))->state()), describe(states.at(size_t(i))));
    }
}

void TestCreatureSnapshots::noCreaturesHoldNothing()
{
    const CreatureSnapshots none;
    QCOMPARE(none.count(), 0);
    none.restore();

    const CreatureSnapshots empty{std::array<Creature *, 0>{}};
    QCOMPARE(empty.count(), 0);
    empty.restore();
}

// A reference a damaged log could not resolve comes as a null pointer among the creatures.
void TestCreatureSnapshots::missingCreaturesAreLeftOut()
{
    auto first = std::make_unique<Creature>();
    auto second = std::make_unique<Creature>();
    const CreatureState firstState = numbered(7, QStringLiteral("Orc (2)"));
    const CreatureState secondState = numbered(-2, QString());
    first->setState(firstState);
    second->setState(secondState);

    CreatureSnapshots snapshots(
        std::array<Creature *, 4>{nullptr, first.get(), nullptr, second.get()});
    QCOMPARE(snapshots.count(), 2);
    QCOMPARE(snapshots.creatureAt(0), first.get());
    QCOMPARE(snapshots.creatureAt(1), second.get());
    first->setState(CreatureState());
    second->setState(CreatureState());
    snapshots.restore();
    QCOMPARE(describe(first->state()), describe(firstState));
    QCOMPARE(describe(second->state()), describe(secondState));

    // Taken anew, the snapshots hold only the new creatures: here none, so nothing comes back.
    snapshots.take(std::array<Creature *, 2>{nullptr, nullptr});
    QCOMPARE(snapshots.count(), 0);
    const CreatureState later = numbered(3, QString());
    first->setState(later);
    snapshots.restore();
    QCOMPARE(describe(first->state()), describe(later));
}

// Each name restored is the one packed, though an equal copy in memory of its own was packed
// and freed, and names of the same length are made where it lay.
void TestCreatureSnapshots::namesInReusedMemoryComeBackAsTheyWere()
{
    const auto built = [](int number) { return QStringLiteral("Wight (%1)").arg(number); };
    auto creature = std::make_unique<Creature>();
    std::vector<std::pair<CreatureSnapshots, int>> taken;
    const auto take = [&](int number) {
        creature->setState(numbered(1, built(number)));
        taken.emplace_back(CreatureSnapshots(std::array<Creature *, 1>{creature.get()}), number);
    };
    take(1);
    take(1);
    for (int number = 2; number < 10; ++number)
        take(number);

    for (const auto &[snapshots, number] : taken) {
        snapshots.restore();
        QCOMPARE(creature->state().damagedBy, built(number));
    }
}

// A name made of the first characters of one packed before lies where that one lies: it is told
// apart by its length.
void TestCreatureSnapshots::aNameWithinAnotherComesBackAsItself()
{
    const QString whole = QStringLiteral("Wight (12)");
    auto creature = std::make_unique<Creature>();
    creature->setState(numbered(1, whole));
    const CreatureSnapshots wholeTaken(std::array<Creature *, 1>{creature.get()});
    creature->setState(numbered(1, QString::fromRawData(whole.constData(), 5)));
    const CreatureSnapshots partTaken(std::array<Creature *, 1>{creature.get()});

    partTaken.restore();
    QCOMPARE(creature->state().damagedBy, QStringLiteral("Wight"));
    wholeTaken.restore();
    QCOMPARE(creature->state().damagedBy, whole);
}

QTEST_GUILESS_MAIN(TestCreatureSnapshots)
#include "tst_creaturesnapshots.moc"
