/*
 * Checks that creatures' vitality numbers survive being packed and can be put back or compared.
 * PackedVitalityList keeps the creature with each record, so its apply needs no argument, while
 * OrderVitalities is built from a CreatureList and needs that order again to apply. isSameAs ties
 * the two together by comparing a packed list with an order and its values. The tests fill records
 * through numbered, pass them through one of these forms or through a log stream, and then look at
 * the creatures or at the result of isSameAs.
 */
#include "history/packedvitalitylist.h"
#include "model/creature.h"
#include "model/creaturelist.h"
#include "model/creaturenames.h"

#include "../model/modeltestsupport.h"

#include <QTest>

#include <climits>
#include <memory>
#include <utility>

namespace {

// The eight numbers all differ, so a field that is swapped or skipped shows up in a comparison:
// first 5 gives 5, 6, 3, 8, 9, 10, 11, 12. They reach from first - 2 to first + 7, so first must
// stay between INT_MIN + 2 and INT_MAX - 7 or the sums overflow.
CreatureVitality numbered(Creature *creature, int first)
{
    return {creature, first, first + 1, first - 2, first + 3, first + 4, first + 5, first + 6,
            first + 7};
}

} // namespace

Q_DECLARE_METATYPE(CreatureVitality)

class TestPackedVitalityList : public QObject
{
    Q_OBJECT

private slots:
    void recordsComeBackExactly_data();
    void recordsComeBackExactly();
    void emptyListAppliesNothing();
    void comparesWithTheOrdersValues_data();
    void comparesWithTheOrdersValues();
    void readsTheLogsListAsItStands();
};

void TestPackedVitalityList::recordsComeBackExactly_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("alongOrder");

    // The last two starts put one field exactly on the limit of int: INT_MAX - 7 + 7 and INT_MIN +
    // 2 - 2.
    const std::pair<const char *, int> numbers[] = {
        {"small", 0},           {"negative", -40},         {"one byte's edge", 63},
        {"several bytes", 99990}, {"largest", INT_MAX - 7}, {"smallest", INT_MIN + 2},
    };
    for (const auto &[name, first] : numbers) {
        QTest::addRow("%s, with the creatures", name) << first << false;
        QTest::addRow("%s, along the order", name) << first << true;
    }
}

// Two creatures, so that each record is read past the packed bytes of the one before it. With
// the creatures, a record that names none (a damaged log) changes nothing; without them, the
// values go back to the creatures of the same order.
void TestPackedVitalityList::recordsComeBackExactly()
{
    QFETCH(int, first);
    QFETCH(bool, alongOrder);
    auto one = std::make_unique<Creature>();
    auto two = std::make_unique<Creature>();
    const CreatureVitality forOne = numbered(one.get(), first);
    const CreatureVitality forTwo = numbered(two.get(), 1000);

    if (alongOrder) {
        one->setVitality(forOne);
        two->setVitality(forTwo);
        CreatureList order;
        order.insert(0, one.get());
        order.insert(1, two.get());
        // Packed while the creatures still hold the expected values; the overwriting below must
        // come after it, or apply would have nothing to restore.
        const OrderVitalities packed(order);
        one->setVitality(numbered(one.get(), 3));
        two->setVitality(numbered(two.get(), 3));
        packed.apply(order);
    } else {
        // The record without a creature stands in the middle, so forTwo arrives only if reading
        // goes on correctly past it.
        PackedVitalityList({forOne, numbered(nullptr, 7), forTwo}).apply();
    }
    QVERIFY(one->takenPart());
    QVERIFY(two->takenPart());
    QCOMPARE(one->vitality(), forOne);
    QCOMPARE(one->loggedVitality(), forOne);
    QCOMPARE(two->vitality(), forTwo);
    QCOMPARE(two->loggedVitality(), forTwo);
}

void TestPackedVitalityList::emptyListAppliesNothing()
{
    auto creature = std::make_unique<Creature>();
    const CreatureVitality before = creature->vitality();
    CreatureList order;
    order.insert(0, creature.get());
    PackedVitalityList().apply();
    PackedVitalityList(CreatureVitalityList()).apply();
    // The order has one creature but the values have no record, so apply must not count on finding
    // one for each creature of the order.
    OrderVitalities().apply(order);
    OrderVitalities(CreatureList()).apply(order);
    QVERIFY(!creature->takenPart());
    QCOMPARE(creature->vitality(), before);
}

void TestPackedVitalityList::comparesWithTheOrdersValues_data()
{
    // An index into Fields in the test, where -1 leaves the numbers alone. The next column says
    // how many of the two records are kept.
    QTest::addColumn<int>("changedField");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("otherCreature");
    QTest::addColumn<bool>("same");

    QTest::newRow("the same values") << -1 << 2 << false << true;
    QTest::newRow("first number differs") << 0 << 2 << false << false;
    QTest::newRow("last number differs") << 1 << 2 << false << false;
    QTest::newRow("another creature") << -1 << 2 << true << false;
    QTest::newRow("a record short") << -1 << 1 << false << false;
    QTest::newRow("no records") << -1 << 0 << false << false;
}

// The order's second creature holds numbers of several packed bytes, so that a difference in
// a later byte of a number counts as well.
void TestPackedVitalityList::comparesWithTheOrdersValues()
{
    QFETCH(int, changedField);
    QFETCH(int, records);
    QFETCH(bool, otherCreature);
    QFETCH(bool, same);
    auto one = std::make_unique<Creature>();
    auto two = std::make_unique<Creature>();
    auto stranger = std::make_unique<Creature>();
    one->setVitality(numbered(one.get(), 5));
    two->setVitality(numbered(two.get(), 99990));
    CreatureList order;
    order.insert(0, one.get());
    order.insert(1, two.get());
    const OrderVitalities values(order);

    CreatureVitalityList recorded{one->vitality(), two->vitality()};
    constexpr int CreatureVitality::*Fields[] = {&CreatureVitality::initiativeBonus,
                                                 &CreatureVitality::actionPointsLeft};
    // Adding 128 leaves the lowest seven bits as they were: 99990 becomes 100118, and both end in
    // 22 there. Only the higher bits tell the values apart.
    if (changedField >= 0)
        recorded[1].*Fields[changedField] += 128;
    // The numbers stay equal, so the creature pointer alone has to make the lists differ.
    if (otherCreature)
        recorded[1].creature = stranger.get();
    // Shortening comes last because the changes above index the second record, which must still
    // exist.
    recorded.resize(records);
    QCOMPARE(PackedVitalityList(recorded).isSameAs(order, values), same);
    QVERIFY(PackedVitalityList().isSameAs(CreatureList(), OrderVitalities(CreatureList())));
}

// A list read from the log packs the records it holds, and one the data ends in is left out; a
// log written without a list gives none, with nothing read.
void TestPackedVitalityList::readsTheLogsListAsItStands()
{
    ModelGlobals globals;
    LogFile log;
    auto ownMira = makeCharacter(QStringLiteral("Mira"), 30, 6, 1);
    auto ownAsh = makeCharacter(QStringLiteral("Ash"));
    // The plain pointers are taken before ownership moves into Globals::characters, as the test
    // goes on using the creatures.
    Creature *mira = ownMira.get();
    Creature *ash = ownAsh.get();
    Globals::characters->add(std::move(ownMira));
    Globals::characters->add(std::move(ownAsh));
    const CreatureVitality forMira = numbered(mira, 5);
    const CreatureVitality forAsh = numbered(ash, 300);
    {
        auto stream = log.open();
        QVERIFY(stream);
        stream->mark();
        stream->writeInt(ID_CREATURE_INIT_LIST_SIZE, 0);
        // The size promises three records, but only two are written whole; the third stops after
        // its creature reference.
        stream->writeInt(ID_CREATURE_VITALITY_LIST_SIZE, 3);
        forMira.write(*stream);
        forAsh.write(*stream);
        writeCreatureRef(mira, *stream);
    }

    auto stream = log.open();
    QVERIFY(stream);
    // The next entry is the initiative list's size, so the result is empty, and the readInt that
    // follows shows that the entry was not consumed.
    QVERIFY(PackedVitalityList::readIfNext(*stream).isSameAs(CreatureList(),
                                                              OrderVitalities(CreatureList())));
    QCOMPARE(stream->readInt(ID_CREATURE_INIT_LIST_SIZE), 0);
    const PackedVitalityList read = PackedVitalityList::readIfNext(*stream);

    // The creatures get the written values only now, so that the OrderVitalities made from them is
    // what the two whole records must match.
    mira->setVitality(forMira);
    ash->setVitality(forAsh);
    CreatureList order;
    order.insert(0, mira);
    order.insert(1, ash);
    QVERIFY(read.isSameAs(order, OrderVitalities(order)));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestPackedVitalityList)
#include "tst_packedvitalitylist.moc"
