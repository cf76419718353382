#include "history/packedvitalitylist.h"
#include "model/creature.h"
#include "model/creaturelist.h"

#include <QTest>

#include <climits>
#include <memory>
#include <utility>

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
};

void TestPackedVitalityList::recordsComeBackExactly_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("alongOrder");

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
        const OrderVitalities packed(order);
        one->setVitality(numbered(one.get(), 3));
        two->setVitality(numbered(two.get(), 3));
        packed.apply(order);
    } else {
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
    OrderVitalities().apply(order);
    OrderVitalities(CreatureList()).apply(order);
    QVERIFY(!creature->takenPart());
    QCOMPARE(creature->vitality(), before);
}

QTEST_GUILESS_MAIN(TestPackedVitalityList)
#include "tst_packedvitalitylist.moc"
