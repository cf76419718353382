#include "history/packedvitalitylist.h"
#include "model/creature.h"
#include "model/creaturelist.h"

#include <QTest>

#include <climits>
#include <memory>

namespace {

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
    void orderGetsItsValuesBack_data();
    void orderGetsItsValuesBack();
};

void TestPackedVitalityList::recordsComeBackExactly_data()
{
    QTest::addColumn<int>("first");

    QTest::newRow("small") << 0;
    QTest::newRow("negative") << -40;
    QTest::newRow("one byte's edge") << 63;
    QTest::newRow("several bytes") << 99990;
    QTest::newRow("largest") << INT_MAX - 7;
    QTest::newRow("smallest") << INT_MIN + 2;
}

// Two creatures and a record that names none (a damaged log), so that each record is read past
// the packed bytes of the one before it, and the one without a creature changes nothing.
void TestPackedVitalityList::recordsComeBackExactly()
{
    QFETCH(int, first);
    auto one = std::make_unique<Creature>();
    auto two = std::make_unique<Creature>();
    const CreatureVitality forOne = numbered(one.get(), first);
    const CreatureVitality forTwo = numbered(two.get(), 1000);
    const PackedVitalityList packed({forOne, numbered(nullptr, 7), forTwo});

    packed.apply();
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
    PackedVitalityList().apply();
    PackedVitalityList(CreatureVitalityList()).apply();
    QVERIFY(!creature->takenPart());
    QCOMPARE(creature->vitality(), before);
}

void TestPackedVitalityList::orderGetsItsValuesBack_data()
{
    recordsComeBackExactly_data();
}

// Packed without the creatures, given back along the same order.
void TestPackedVitalityList::orderGetsItsValuesBack()
{
    QFETCH(int, first);
    auto one = std::make_unique<Creature>();
    auto two = std::make_unique<Creature>();
    const CreatureVitality forOne = numbered(one.get(), first);
    const CreatureVitality forTwo = numbered(two.get(), 1000);
    one->setVitality(forOne);
    two->setVitality(forTwo);
    CreatureList order;
    order.insert(0, one.get());
    order.insert(1, two.get());
    const OrderVitalities packed(order);

    one->setVitality(numbered(one.get(), 3));
    two->setVitality(numbered(two.get(), 3));
    packed.apply(order);
    QVERIFY(one->takenPart());
    QCOMPARE(one->vitality(), forOne);
    QCOMPARE(one->loggedVitality(), forOne);
    QCOMPARE(two->vitality(), forTwo);
    QCOMPARE(two->loggedVitality(), forTwo);
    OrderVitalities().apply(order);
    QCOMPARE(one->vitality(), forOne);
}

QTEST_GUILESS_MAIN(TestPackedVitalityList)
#include "tst_packedvitalitylist.moc"
