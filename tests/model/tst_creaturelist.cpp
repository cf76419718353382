/*
 * Checks how a list of creature pointers orders, edits, filters and converts its entries. The
 * tests build creatures that they or a Roster own, put the raw pointers into one or more lists,
 * and compare the display names or pointers read back with an expected sequence. The owners are
 * declared ahead of the lists because a list only points at its creatures. Where there are many
 * cases, a _data method supplies rows whose columns the test fetches by name.
 */
#include "modeltestsupport.h"

#include "model/creaturelist.h"

#include <QTest>

#include <vector>

namespace {

// Dereferences each entry, so it needs a list without null entries. Comparing the result checks
// length and order at once.
QStringList namesOf(const CreatureList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.at(i)->displayName();
    return names;
}

// Creatures named A, B, C ... owned by the fixture; monsters when the flag is set.
class Roster
{
public:
    // The pointer returned outlasts later adds: the vector may move its unique_ptrs when it grows,
    // but the creatures they own stay where they are.
    Creature *add(const QString &name, bool isMonster = false)
    {
        // A monster gets the name as its group and an empty name of its own, so it has no
        // bracketed part as "Orc (1)" has.
        m_creatures.push_back(isMonster ? makeMonster(name, QString()) : makeCharacter(name));
        return m_creatures.back().get();
    }

    // Makes new creatures on every call, so asking twice for the same names gives different
    // creatures. Inserting at count() appends, which keeps the order given.
    CreatureList list(const QStringList &names)
    {
        CreatureList list;
        for (const QString &name : names)
            list.insert(list.count(), add(name));
        return list;
    }

private:
    // Keeps every creature until the roster goes, also those that a test has removed from its
    // lists.
    std::vector<std::unique_ptr<Creature>> m_creatures;
};

} // namespace

// Qt Test runs the private slots as tests, in the order declared and on one object; a slot ending
// in _data fills the table for the slot it is named after. Nothing is stored in the object, so no
// test leans on another.
class TestCreatureList : public QObject
{
    Q_OBJECT

private slots:
    void nameOrder();
    void initiativeOrder_data();
    void initiativeOrder();
    void rollInitiativeUsesRecordsByNameOrGroup();
    void moveAndSwap_data();
    void moveAndSwap();
    void insertAndRemove();
    void kinds();
    void fromRecordsInNameOrder();
};

// The group decides first, without regard to case, then the number by its value: Bat with 12 comes
// before all orcs, and 9 comes before 10.
void TestCreatureList::nameOrder()
{
    auto orc1 = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    auto orc10 = makeMonster(QStringLiteral("Orc"), QStringLiteral("10"));
    auto orc9 = makeMonster(QStringLiteral("orc"), QStringLiteral("9"));
    auto bat = makeMonster(QStringLiteral("Bat"), QStringLiteral("12"));
    auto other9 = makeMonster(QStringLiteral("ORC"), QStringLiteral("9"));

    CreatureList list;
    list.insertSorted(orc1.get());
    list.insertSorted(orc10.get());
    list.insertSorted(orc9.get());
    list.insertSorted(bat.get());
    // Equal to orc9 once case is ignored, so its place after "orc (9)" shows that an equal
    // creature goes behind those already there.
    list.insertSorted(other9.get());

    QCOMPARE(namesOf(list), QStringList({"Bat (12)", "Orc (1)", "orc (9)", "ORC (9)", "Orc (10)"}));
}

// Each creature is "roll/bonus/random", a bonus of "-" being unset; they are inserted in the
// order given.
void TestCreatureList::initiativeOrder_data()
{
    QTest::addColumn<QStringList>("creatures");
    QTest::addColumn<QList<int>>("order");

    // The order column holds indexes into the creatures column. 18 leads, then of the two 15s the
    // bonus 5 beats 2, which gives 1, 2, 0.
    QTest::newRow("roll, then bonus") << QStringList{"15/2/0", "18/0/0", "15/5/0"} << QList<int>{1, 2, 0};
    QTest::newRow("equal goes after") << QStringList{"15/5/7", "15/5/7"} << QList<int>{0, 1};
    QTest::newRow("random breaks ties") << QStringList{"15/5/7", "15/5/9"} << QList<int>{1, 0};
    // An unset bonus is stored as a large number, so comparing the stored values would wrongly put
    // the first creature ahead.
    QTest::newRow("unset bonus does not win") << QStringList{"15/-/0", "15/5/0"} << QList<int>{1, 0};
    // The bonuses tie at 0, which leaves the random numbers to decide: 4 beats 3.
    QTest::newRow("unset bonus counts as 0") << QStringList{"15/0/3", "15/-/4"} << QList<int>{1, 0};
    // 0 beats -1 although the other creature has the higher random number, so the bonus is
    // compared before the random number.
    QTest::newRow("unset bonus beats negative") << QStringList{"15/-1/9", "15/-/0"} << QList<int>{1, 0};
}

void TestCreatureList::initiativeOrder()
{
    QFETCH(QStringList, creatures);
    QFETCH(QList<int>, order);
    std::vector<std::unique_ptr<Creature>> owned;
    CreatureList list;
    // The same rolls given out by name put the creatures in the same order.
    CreatureList rolled;
    QList<CreatureInit> rolls;
    for (const QString &entry : creatures) {
        const QStringList parts = entry.split(QLatin1Char('/'));
        // The index serves as the name, so each creature has a distinct name by which its roll can
        // be found.
        auto creature = makeCharacter(QString::number(owned.size()));
        CreatureData data = creature->dataCopy();
        // 1000 is how an unset bonus is stored in the creature's data.
        data.initiativeBonus = parts.at(1) == QLatin1String("-") ? 1000 : parts.at(1).toInt();
        creature->setData(data);
        // Bonus and initiative both have to be in place before the insertion below, which chooses
        // the position by comparing them with those of the creatures already listed.
        creature->setInitiative({creature.get(), parts.at(0).toInt(), parts.at(2).toInt()});
        list.insertByInitiative(creature.get());
        // Appended as given, so that the order found at the end is the work of rollInitiative()
        // alone.
        rolled.insert(rolled.count(), creature.get());
        rolls.append({creature->name(), parts.at(0).toInt(), parts.at(2).toInt()});
        // Comes last in the loop, as the local pointer is empty once moved from.
        owned.push_back(std::move(creature));
    }
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(list.at(i), owned.at(size_t(order.at(i))).get());

    // All creatures here are characters, so the second set of rolls, the one for monsters, can
    // stay empty.
    rolled.rollInitiative(InitiativeRolls(rolls), {});
    QList<Creature *> inOrder;
    for (int i = 0; i < order.size(); ++i)
        inOrder.append(owned.at(size_t(order.at(i))).get());
    QCOMPARE(rolled.toList(), inOrder);
}

// Characters and monsters have separate sets of rolls. A monster takes the record of its full
// display name, else the one of its group, else zeros. Orc (2) gets 25 by name and Orc (1) gets 14
// by group; with Ash at 19, Mira at 12 and the bat at 0, that gives the order expected below.
void TestCreatureList::rollInitiativeUsesRecordsByNameOrGroup()
{
    auto mira = makeCharacter(QStringLiteral("Mira"));
    auto ash = makeCharacter(QStringLiteral("Ash"));
    auto orc1 = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    auto orc2 = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    auto bat = makeMonster(QStringLiteral("Bat"), QStringLiteral("1"));
    // An earlier initiative that no record replaces: it has to be cleared in the creature and
    // handed back in the returned items.
    bat->setInitiative({bat.get(), 11, 22});

    CreatureList list;
    for (Creature *creature : {mira.get(), orc1.get(), ash.get(), orc2.get(), bat.get()})
        list.insert(list.count(), creature);

    // The Orc entry is among the characters' rolls, so no orc may take its 30.
    const QList<CreatureInit> heroRolls{{QStringLiteral("Mira"), 12, 1}, {QStringLiteral("Ash"), 19, 1},
                                        {QStringLiteral("Orc"), 30, 1}};
    const QList<CreatureInit> monsterRolls{{QStringLiteral("Orc (2)"), 25, 3}, {QStringLiteral("Orc"), 14, 2}};

    const CreatureItemList previous =
        list.rollInitiative(InitiativeRolls(heroRolls), InitiativeRolls(monsterRolls));

    QCOMPARE(namesOf(list), QStringList({"Orc (2)", "Ash", "Orc (1)", "Mira", "Bat (1)"}));
    QCOMPARE(orc1->initiativeRoll(), 14);
    QCOMPARE(bat->initiativeRoll(), 0);
    QCOMPARE(bat->initiativeRandom(), 0);
    QCOMPARE(previous.size(), 5);
    // The bat stands fifth both before and after the roll, so index 4 finds it in either order.
    // Its item still holds 11 and 22 while the creature is at 0.
    QCOMPARE(previous.at(4).creature, bat.get());
    QCOMPARE(previous.at(4).roll, 11);
    QCOMPARE(previous.at(4).random, 22);
}

void TestCreatureList::moveAndSwap_data()
{
    QTest::addColumn<bool>("isMove");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("result");

    QTest::newRow("move first to last") << true << 0 << 3 << "BCDA";
    QTest::newRow("move last to first") << true << 3 << 0 << "DABC";
    // A target past the end means the last position: B is taken out, ACD remains, and B goes
    // behind D.
    QTest::newRow("move beyond the end") << true << 1 << 9 << "ACDB";
    // Index 4 is one past the last creature, so there is nothing to move.
    QTest::newRow("move from outside") << true << 4 << 0 << "ABCD";
    QTest::newRow("move negative") << true << -1 << 0 << "ABCD";
    QTest::newRow("swap ends") << false << 0 << 3 << "DBCA";
    // A swap does not bring an outside index into range as a move does with its target; the list
    // stays as it is.
    QTest::newRow("swap outside") << false << 0 << 4 << "ABCD";
    QTest::newRow("swap same") << false << 2 << 2 << "ABCD";
}

void TestCreatureList::moveAndSwap()
{
    QFETCH(bool, isMove);
    QFETCH(int, a);
    QFETCH(int, b);
    Roster roster;
    CreatureList list = roster.list({"A", "B", "C", "D"});
    if (isMove)
        list.move(a, b);
    else
        list.swap(a, b);
    QTEST(namesOf(list).join(QString()), "result");
}

void TestCreatureList::insertAndRemove()
{
    Roster roster;
    CreatureList list = roster.list({"A", "B"});
    // Taken before the edits, to show that changing one list does not reach its copy.
    CreatureList copy = list;
    list.insertList(1, roster.list({"X", "Y"}));
    // An index past the end appends.
    list.insert(99, roster.add(QStringLiteral("Z")));
    QCOMPARE(namesOf(list), QStringList({"A", "X", "Y", "B", "Z"}));
    QCOMPARE(namesOf(copy), QStringList({"A", "B"}));
    // At the front, past the end, and into a list with room to spare.
    copy.insertList(-3, roster.list({"P"}));
    // The copy was P, A, B after the insertion at the front, and is P, A, B, Q, R after this one.
    copy.insertList(9, roster.list({"Q", "R"}));
    // There are no monsters in the copy, so nobody leaves and S and T go in between A and B.
    copy.removeKind(true, 4);
    copy.insertList(2, roster.list({"S", "T"}));
    QCOMPARE(namesOf(copy), QStringList({"P", "A", "S", "T", "B", "Q", "R"}));

    // The list holds five creatures, so both 5 and -1 lie outside and remove nothing.
    list.removeAt(5);
    list.removeAt(-1);
    QCOMPARE(list.count(), 5);
    list.removeAt(0);
    QCOMPARE(list.namesText(), QStringLiteral("X, Y, B, Z"));
    // Four creatures are left, so index 4 is just past the end, where at() answers null.
    QVERIFY(!list.at(4));
    QCOMPARE(list.indexOf(list.at(2)), 2);
}

void TestCreatureList::kinds()
{
    Roster roster;
    CreatureList list;
    list.insert(0, roster.add(QStringLiteral("Orc"), true));
    list.insert(1, roster.add(QStringLiteral("Mira")));
    list.insert(2, roster.add(QStringLiteral("Bat"), true));
    list.insert(3, roster.add(QStringLiteral("Ash")));

    QCOMPARE(list.monsterCount(), 2);
    // Filtering keeps the order of the list: the monsters stand at 0 and 2.
    QCOMPARE(list.byKind(CreatureList::MonsterKind), (QList<Creature *>{list.at(0), list.at(2)}));
    QCOMPARE(list.byKind(CreatureList::AllKinds), list.toList());
    QVERIFY(list.hasLivingCharacter());
    // At -15 hit points a character no longer counts as living. Ash still does, so the answer
    // changes only once both are down; the two monsters, left unharmed, do not count.
    list.at(1)->setHP(-15);
    QVERIFY(list.hasLivingCharacter());
    list.at(3)->setHP(-15);
    QVERIFY(!list.hasLivingCharacter());

    list.removeKind(true);
    QCOMPARE(namesOf(list), QStringList({"Mira", "Ash"}));
}

void TestCreatureList::fromRecordsInNameOrder()
{
    Roster roster;
    Creature *mira = roster.add(QStringLiteral("Mira"));
    Creature *ash = roster.add(QStringLiteral("Ash"));
    // The record without a creature is skipped, and the other two come out by name although Mira's
    // record is first.
    const CreatureItemList items{{mira, 3, 0}, {nullptr, 0, 0}, {ash, 9, 0}};
    QCOMPARE(namesOf(CreatureList::fromCreatureItems(items)), QStringList({"Ash", "Mira"}));

    CreatureList list = roster.list({"Cid"});
    list.insert(1, mira);
    QCOMPARE(namesOf(CreatureList::fromVitalities(list.vitalities())), QStringList({"Cid", "Mira"}));
    QCOMPARE(list.creatureItems().at(0).creature, list.at(0));
}

// Supplies main(). The .moc include after it is needed because a class with Q_OBJECT is declared
// in a .cpp file.
QTEST_MAIN(TestCreatureList)
#include "tst_creaturelist.moc"
