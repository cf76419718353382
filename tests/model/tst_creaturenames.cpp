/*
 * Checks the texts by which creatures are shown, taken apart, compared and kept distinct. A
 * monster's display name joins its group and name as "group (name)", and splitting such a text
 * gives the two parts back. Comparing ignores case and takes digits at the end of a text as a
 * number, so that 9 comes before 10. Making a name unique looks through the libraries passed in
 * and adds a number when the name is taken. Tables of rows feed the tests with many cases, the
 * others build their creatures directly.
 */
#include "modeltestsupport.h"

#include "model/creaturenames.h"

#include <QTest>

// Some slots have the same name as the free function they test. Inside the class the plain name
// means the slot, so those calls need the leading :: to reach the function.
class TestCreatureNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void historyNamesJoinInOrder();
    void splitDisplayName_data();
    void splitDisplayName();
    void shortDisplayName_data();
    void shortDisplayName();
    void compareNames_data();
    void compareNames();
    void compareCreaturesByGroupThenName();
    void makeUniqueName();
    void invalidNames();
};

void TestCreatureNames::names_data()
{
    QTest::addColumn<bool>("isMonster");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("playerName");
    QTest::addColumn<QString>("playersHistoryName");

    QTest::newRow("character") << false << "" << "Mira" << "" << "Mira" << "Mira" << "Mira";
    QTest::newRow("character in a group") << false << "Heroes" << "Mira" << "" << "Mira" << "Mira" << "Mira";
    // An alias leaves the display name alone. Players see it plain as the player name, and in
    // quotes in the history.
    QTest::newRow("character with alias") << false << "" << "Mira" << "Hooded One" << "Mira"
                                          << "Hooded One" << "\"Hooded One\"";
    QTest::newRow("monster") << true << "Goblin Cutter" << "2" << "" << "Goblin Cutter (2)"
                             << "Goblin Cutter (2)" << "Goblin Cutter (2)";
    // The alias takes the place of the group in the player name, which keeps the number, while the
    // players' history shows the quoted alias without it.
    QTest::newRow("monster with alias") << true << "Goblin Cutter" << "2" << "Big Guy"
                                        << "Goblin Cutter (2)" << "Big Guy (2)" << "\"Big Guy\"";
    // With an empty name the display name drops the brackets, but the player name keeps an empty
    // pair.
    QTest::newRow("template") << true << "Goblin Cutter" << "" << "" << "Goblin Cutter"
                              << "Goblin Cutter ()" << "Goblin Cutter";
    // Without a group the display name is the name alone. The player name still puts blank and
    // brackets after the empty group, hence the leading blank.
    QTest::newRow("monster without group") << true << "" << "2" << "" << "2" << " (2)" << "2";
}

void TestCreatureNames::names()
{
    QFETCH(bool, isMonster);
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, alias);
    Creature creature;
    CreatureData data;
    data.isMonster = isMonster;
    data.group = group;
    data.name = name;
    creature.setData(data);
    // The alias text and the flag that puts it to use are set separately; rows without an alias
    // leave both as they are in a new creature.
    if (!alias.isEmpty()) {
        creature.setAlias(alias);
        creature.setUseAlias(true);
    }

    QTEST(creature.displayName(), "displayName");
    // Fetched into a variable as well, because the texts below are built from it.
    QFETCH(QString, displayName);
    // The display name and texts a part away from it.
    const QString near[] = {displayName,
                            displayName + u')',
                            displayName.left(displayName.size() - 1),
                            displayName.left(displayName.size() - 1) + u']',
                            displayName.toUpper(),
                            u' ' + displayName,
                            group,
                            name,
                            group + QStringLiteral(" [") + name + u')',
                            group + QStringLiteral("_(") + name + u')',
                            group + QStringLiteral(" (") + name + name + u')',
                            QString()};
    // hasDisplayName() has to agree with plain string equality for every text. Some of the texts
    // may equal the display name and must then match, as the name does for the character Mira.
    for (const QString &text : near)
        QCOMPARE(creature.hasDisplayName(text), text == displayName);
    QTEST(creature.playerName(), "playerName");
    QTEST(creature.historyName(true), "playersHistoryName");
    // Asked for a reader other than the players, the history shows the display name, with or
    // without an alias.
    QTEST(creature.historyName(false), "displayName");
}

// The names are joined in the order passed, not sorted: Orc stays ahead of Mira. Only the orc has
// an alias, so only its part differs between the two readers.
void TestCreatureNames::historyNamesJoinInOrder()
{
    auto mira = makeCharacter(QStringLiteral("Mira"));
    auto orc = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    orc->setAlias(QStringLiteral("Brute"));
    orc->setUseAlias(true);
    QCOMPARE(historyNames({orc.get(), mira.get()}, true), QStringLiteral("\"Brute\", Mira"));
    QCOMPARE(historyNames({orc.get(), mira.get()}, false), QStringLiteral("Orc (1), Mira"));
}

// A text splits when it ends in a closing bracket and has a blank followed by an opening one.
// Otherwise the whole text becomes the inner part and the outer part is empty.
void TestCreatureNames::splitDisplayName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");

    QTest::newRow("monster") << "Goblin Cutter (2)" << true << "Goblin Cutter" << "2";
    // The cut is made at the last blank with a bracket, so the earlier pair stays in the outer
    // part.
    QTest::newRow("last bracket wins") << "A (b) (c)" << true << "A (b)" << "c";
    QTest::newRow("character") << "Mira" << false << "" << "Mira";
    QTest::newRow("no closing bracket") << "Orc (2" << false << "" << "Orc (2";
    QTest::newRow("no blank before bracket") << "Orc(2)" << false << "" << "Orc(2)";
    // Empty brackets still split, so an empty inner part does not mean that the split failed.
    QTest::newRow("empty identifier") << "Orc ()" << true << "Orc" << "";
}

void TestCreatureNames::splitDisplayName()
{
    QFETCH(QString, text);
    // Both start with a text no row expects, so a result left unwritten fails the test.
    QString inner = QStringLiteral("old");
    QString outer = QStringLiteral("old");
    // Has to run before the two checks below, which read what it writes. The inner part is passed
    // first, the reverse of the columns.
    QTEST(::splitDisplayName(text, inner, outer), "split");
    QTEST(outer, "outer");
    QTEST(inner, "inner");
}

// A text that splits gives its inner part, any other its first word.
void TestCreatureNames::shortDisplayName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("monster") << "Goblin Cutter (2)" << "2";
    QTest::newRow("two words") << "Sir Ash" << "Sir";
    QTest::newRow("one word") << "Mira" << "Mira";
}

void TestCreatureNames::shortDisplayName()
{
    QFETCH(QString, text);
    QTEST(::shortDisplayName(text), "shortName");
}

// The order column holds only the sign: -1 when a comes first, 0 when they are equal, 1 when b
// comes first.
void TestCreatureNames::compareNames_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("9 before 10") << "Orc 9" << "Orc 10" << -1;
    QTest::newRow("10 after 1") << "Orc 10" << "Orc 1" << 1;
    QTest::newRow("case ignored") << "orc 2" << "Orc 2" << 0;
    QTest::newRow("no number first") << "Orc" << "Orc 1" << -1;
    QTest::newRow("digits only") << "7" << "10" << -1;
    QTest::newRow("one and ten differ") << "1" << "10" << -1;
    // Both numbers have the value 7, so the zeros make no difference.
    QTest::newRow("leading zeros") << "Orc 007" << "Orc 7" << 0;
    // 20 digits against 21: neither fits a 64-bit integer, so the numbers cannot be compared by
    // converting them to one.
    QTest::newRow("longer than an int") << "X 99999999999999999999" << "X 100000000000000000000" << -1;
    // The text before the number counts first, otherwise 10 against 2 would put the bat last.
    QTest::newRow("prefix decides") << "Bat 10" << "Orc 2" << -1;
    // These texts end in a letter, so their digits are compared as characters: 1 comes before 2,
    // and 10a before 2b.
    QTest::newRow("letters after digits") << "2b" << "10a" << 1;
    QTest::newRow("empty") << "" << "A" << -1;
    QTest::newRow("both empty") << "" << "" << 0;
}

void TestCreatureNames::compareNames()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // Reduces a result of any size to -1, 0 or 1, since only its sign has a meaning.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    QCOMPARE(sign(::compareNames(a, b)), order);
    // Swapping the arguments has to flip the sign; sorting with a comparison that fails this gives
    // no dependable order.
    QCOMPARE(sign(::compareNames(b, a)), -order);
}

// The bat comes first by group despite its 9. The orcs' groups are equal apart from case, so their
// names decide, with 2 before 10.
void TestCreatureNames::compareCreaturesByGroupThenName()
{
    auto bat = makeMonster(QStringLiteral("bat"), QStringLiteral("9"));
    auto orc2 = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    auto orc10 = makeMonster(QStringLiteral("orc"), QStringLiteral("10"));
    QVERIFY(compareCreatures(*bat, *orc2) < 0);
    QVERIFY(compareCreatures(*orc2, *orc10) < 0);
    QVERIFY(compareCreatures(*orc10, *orc10) == 0);
}

void TestCreatureNames::makeUniqueName()
{
    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Mira")));
    characters.add(makeCharacter(QStringLiteral("mira 2")));
    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Orc"), QString()));

    // In neither library, so every entry there counts as somebody else.
    Creature creature;
    CreatureData data;
    data.name = QStringLiteral("Mira");
    // "Mira" is taken, and "mira 2" takes the next number in spite of its case, so 3 is the first
    // one free.
    creature.makeUniqueName(data, false, &monsters, &characters);
    QCOMPARE(data.name, QStringLiteral("Mira 3"));

    data.group = QStringLiteral("ORC");
    // With the monster flag set it is the group that is made unique, among the monsters. "ORC"
    // clashes with "Orc" and keeps its own spelling when the number is added.
    creature.makeUniqueName(data, true, &monsters, &characters);
    QCOMPARE(data.group, QStringLiteral("ORC 2"));

    // The creature itself does not count, and a missing library is not looked at.
    Creature *mira = characters.findByName(QStringLiteral("Mira"));
    // Set again because the first call left "Mira 3" here.
    data.name = QStringLiteral("Mira");
    // Called on the library's own Mira, so the one entry with that name is the creature itself and
    // the name may stay.
    mira->makeUniqueName(data, false, &monsters, &characters);
    QCOMPARE(data.name, QStringLiteral("Mira"));
    data.group = QStringLiteral("Orc");
    // No monster library is passed, so the group stays although the library above has an Orc.
    creature.makeUniqueName(data, true, nullptr, &characters);
    QCOMPARE(data.group, QStringLiteral("Orc"));
}

void TestCreatureNames::invalidNames()
{
    auto orc = makeMonster(QStringLiteral("Orc"), QString());
    orc->setFileName(QStringLiteral("orc.txt"));
    QVERIFY(!orc->isInvalid());
    // The same orc turns invalid through its file name alone, so the answer follows the current
    // file name and is not settled when the creature is made.
    orc->setFileName(QStringLiteral("Orc"));
    QVERIFY(orc->isInvalid());

    // Here the name is what makes the creature invalid, as the file name has the same form as the
    // valid one above.
    auto broken = makeMonster(QStringLiteral("Invalid Stat Block 3"), QString());
    broken->setFileName(QStringLiteral("broken.txt"));
    QVERIFY(broken->isInvalid());
}

// The generated code included next needs the full class declaration, so it stays at the end.
QTEST_MAIN(TestCreatureNames)
#include "tst_creaturenames.moc"
