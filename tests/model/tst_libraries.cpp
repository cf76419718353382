/*
 * Exercises the two creature libraries, monsters and characters: sorted storage, lookup by name
 * without regard to case, creation on demand, removal and counts of flagged creatures. Each slot
 * builds its own libraries, as locals, through ModelGlobals or both, so no slot depends on
 * another. Creatures enter through add() or findOrCreate(), then are renamed, removed or flagged
 * directly, and the library is asked again to show that its index and counts kept up. One slot is
 * driven by a table and uses the free function that looks a creature up by its full display name.
 */
#include "modeltestsupport.h"

#include "model/creaturenames.h"

#include <QTest>

class TestLibraries : public QObject
{
    Q_OBJECT

private slots:
    void librariesKeepNameOrder();
    void monsterInstancesAreFoundIgnoringCase();
    void missingTemplateBecomesPlaceholder();
    void missingCharacterBecomesPlaceholder();
    void findsFollowRenames();
    void removedCreaturesAreNotFound();
    void findCreatureByName_data();
    void findCreatureByName();
    void changeCountsFollowFlags();
};

void TestLibraries::librariesKeepNameOrder()
{
    Monsters monsters;
    // Two names differ only in case, so both must be kept as separate entries. After release() the
    // test owns nothing and reads the creatures back by index.
    for (const char *name : {"beta", "Alpha", "alpha"})
        monsters.add(makeMonster(QString::fromLatin1(name), QString()).release());
    QStringList groups;
    for (int i = 0; i < monsters.count(); ++i)
        groups << monsters.at(i)->data().group;
    QCOMPARE(groups, QStringList({"Alpha", "alpha", "beta"}));
    // "ALPHA" matches two entries; the first in library order is returned.
    QCOMPARE(monsters.findByName(QStringLiteral("ALPHA")), monsters.at(0));
    // Index 3 is one past the last entry and has to give null instead of reading beyond the list.
    QVERIFY(!monsters.at(3));

    Characters characters;
    // These names tell the sort orders apart: by character code they would run Bob, Cid, ann, but
    // ignoring case they run ann, Bob, Cid, which puts "Cid" at index 2.
    for (const char *name : {"Cid", "ann", "Bob"})
        characters.add(makeCharacter(QString::fromLatin1(name)).release());
    QCOMPARE(characters.at(0)->data().name, QStringLiteral("ann"));
    QCOMPARE(characters.indexOf(characters.findByName(QStringLiteral("cid"))), 2);
}

void TestLibraries::monsterInstancesAreFoundIgnoringCase()
{
    ModelGlobals globals;
    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Goblin"), QString(), 22).release());

    // findOrCreate() writes the library's own spelling back into this argument, so it has to be a
    // variable, and "goblin" becomes "Goblin".
    QString templateName = QStringLiteral("goblin");
    Creature *first = monsters.findOrCreate(templateName, QStringLiteral("A"), true);
    QCOMPARE(templateName, QStringLiteral("Goblin"));
    QVERIFY(first);
    QCOMPARE(first->displayName(), QStringLiteral("Goblin (A)"));
    QCOMPARE(first->state().hitPoints, 22);
    // A new instance starts with its logged copies equal to its current values. The logged name is
    // the bare "A", without the template name that displayName() adds.
    QCOMPARE(first->loggedVitality(), first->vitality());
    QCOMPARE(first->loggedName(), QStringLiteral("A"));
    QVERIFY(!first->data().missing);

    // The create flag matters only when the lookup fails: "a" finds the instance "A" with either
    // value.
    QCOMPARE(monsters.findOrCreate(templateName, QStringLiteral("a"), true), first);
    QCOMPARE(monsters.findOrCreate(templateName, QStringLiteral("a"), false), first);
    QString other = QStringLiteral("GOBLIN");
    // The leading space counts as part of the name, so " a" is a second instance. Instances are
    // counted apart from templates, hence 2 against 1.
    Creature *second = monsters.findOrCreate(other, QStringLiteral(" a"), true);
    QVERIFY(second && second != first);
    QCOMPARE(monsters.instanceCount(), 2);
    QCOMPARE(monsters.count(), 1);
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("B"), false));
}

void TestLibraries::missingTemplateBecomesPlaceholder()
{
    ModelGlobals globals;
    Monsters monsters;
    QString templateName = QStringLiteral("Ogre");
    // Passing false holds back the instance only. The unknown template is still added as a
    // placeholder, so for monsters even a plain lookup can change the library.
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));
    QCOMPARE(monsters.count(), 1);
    Creature *placeholder = monsters.findByName(QStringLiteral("ogre"));
    QVERIFY(placeholder);
    QVERIFY(placeholder->data().missing);
    QVERIFY(placeholder->data().isMonster);

    // The second call reuses the placeholder template, and its missing flag passes on to the
    // instance made from it.
    Creature *instance = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    QVERIFY(instance->data().missing);
    QCOMPARE(instance->displayName(), QStringLiteral("Ogre (1)"));
    QCOMPARE(monsters.count(), 1);
}

void TestLibraries::missingCharacterBecomesPlaceholder()
{
    ModelGlobals globals;
    Characters characters;
    // Unlike the monster lookup, this one leaves the library untouched when it may not create.
    QVERIFY(!characters.findOrCreate(QStringLiteral("Mira"), false));
    QCOMPARE(characters.count(), 0);

    Creature *mira = characters.findOrCreate(QStringLiteral("Mira"), true);
    QVERIFY(mira);
    QVERIFY(mira->data().missing);
    QVERIFY(!mira->data().isMonster);
    // A placeholder character gets usable starting values, and its state agrees with its data and
    // with what is logged, so it does not count as modified.
    QCOMPARE(mira->data().level, 1);
    QCOMPARE(mira->data().actionPoints, 1);
    QCOMPARE(mira->state().actionPointsLeft, 1);
    QCOMPARE(mira->loggedVitality(), mira->vitality());
    QCOMPARE(mira->loggedName(), QStringLiteral("Mira"));
    QVERIFY(!mira->isModified());
    QCOMPARE(characters.findOrCreate(QStringLiteral("MIRA"), true), mira);
    QCOMPARE(characters.count(), 1);
}

void TestLibraries::findsFollowRenames()
{
    ModelGlobals globals;
    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Mira")).release());
    Creature *mira = characters.at(0);
    // The test tells the library nothing about the rename, so setName() itself has to bring the
    // index up to date.
    mira->setName(QStringLiteral("Mara"));
    QCOMPARE(characters.findByName(QStringLiteral("mara")), mira);
    QVERIFY(!characters.findByName(QStringLiteral("Mira")));

    // Two characters of one name: the other one is found when the first is excluded.
    characters.add(makeCharacter(QStringLiteral("mara")).release());
    // Ignoring case the two names are equal, and the later one is placed second.
    Creature *other = characters.at(1);
    QCOMPARE(characters.findByName(QStringLiteral("Mara"), mira), other);
    other->setName(QStringLiteral("Ash"));
    QVERIFY(!characters.findByName(QStringLiteral("Mara"), mira));

    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Orc"), QString()).release());
    Creature *orc = monsters.at(0);
    // A template is found by its group, so renaming one means replacing its data with a copy that
    // has another group.
    CreatureData data = orc->data();
    data.group = QStringLiteral("Orc Raider");
    orc->setData(data);
    QCOMPARE(monsters.findByName(QStringLiteral("orc raider")), orc);
    QVERIFY(!monsters.findByName(QStringLiteral("Orc")));

    QString templateName = QStringLiteral("Orc Raider");
    Creature *instance = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    // For an instance, setName() changes only the part in brackets; the lookups then pass false so
    // that a miss shows as null.
    instance->setName(QStringLiteral("2"));
    QCOMPARE(monsters.findOrCreate(templateName, QStringLiteral("2"), false), instance);
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));
}

void TestLibraries::removedCreaturesAreNotFound()
{
    ModelGlobals globals;
    Characters &characters = *Globals::characters;
    characters.add(makeCharacter(QStringLiteral("Mira")).release());
    Creature *mira = characters.at(0);
    // The creature leaves the index but is not destroyed: it is counted as removed, and its
    // pointer is used again below.
    characters.remove(mira);
    QCOMPARE(characters.count(), 0);
    QCOMPARE(characters.removedCount(), 1);
    QVERIFY(!characters.findByName(QStringLiteral("Mira")));
    // A renamed creature that left the library does not come back into its index.
    mira->setName(QStringLiteral("Myra"));
    QVERIFY(!characters.findByName(QStringLiteral("Myra")));

    // Removing a creature that was never added must not raise the removed count.
    Creature stranger;
    characters.remove(&stranger);
    QCOMPARE(characters.removedCount(), 1);

    Monsters &monsters = *Globals::monsters;
    QString templateName = QStringLiteral("Orc");
    Creature *orc = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    orc->removeFromLibrary();
    QCOMPARE(monsters.instanceCount(), 0);
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));

    characters.add(makeCharacter(QStringLiteral("Ash")).release());
    // Index 0 is Ash here, since Mira has already left the list.
    characters.at(0)->removeFromLibrary();
    QCOMPARE(characters.removedCount(), 2);
}

void TestLibraries::findCreatureByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("missing");

    QTest::newRow("character") << "mira" << false << "Mira" << false;
    // The brackets look like those of an instance, but a character with this full name has to be
    // found first.
    QTest::newRow("character with brackets") << "Sir Ash (Elder)" << false << "Sir Ash (Elder)" << false;
    QTest::newRow("instance") << "Goblin (2)" << true << "Goblin (2)" << false;
    QTest::newRow("instance not made") << "Goblin (2)" << false << "" << false;
    QTest::newRow("unknown monster") << "Troll (1)" << true << "Troll (1)" << true;
    QTest::newRow("unknown character") << "Zed" << true << "Zed" << true;
    QTest::newRow("unknown not made") << "Zed" << false << "" << false;
    // An empty name gives no creature, even when creation is allowed.
    QTest::newRow("empty") << "" << true << "" << false;
}

void TestLibraries::findCreatureByName()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    ModelGlobals globals;
    Globals::characters->add(makeCharacter(QStringLiteral("Mira")).release());
    Globals::characters->add(makeCharacter(QStringLiteral("Sir Ash (Elder)")).release());
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin"), QString()).release());

    // The leading :: is needed: inside this slot the plain name would mean the slot itself.
    Creature *creature = ::findCreatureByName(name, create);

    // A null creature is compared as an empty name, which is what the "not made" and "empty" rows
    // expect.
    QTEST(creature ? creature->displayName() : QString(), "found");
    QTEST(creature && creature->data().missing, "missing");
}

void TestLibraries::changeCountsFollowFlags()
{
    ModelGlobals globals;
    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Mira")).release());
    Creature *mira = characters.at(0);
    mira->setNew(true);
    // Setting a flag that is already set must not count the creature twice.
    mira->setNew(true);
    QCOMPARE(characters.changeCounts().newCount, 1);
    mira->setNew(false);
    mira->setDeleted(true);
    QCOMPARE(characters.changeCounts().newCount, 0);
    QCOMPARE(characters.changeCounts().deletedCount, 1);

    // A rename of a stored character marks it modified only while its text differs.
    mira->setSavedText(QStringLiteral("saved"));
    mira->setName(QStringLiteral("Mara"));
    QVERIFY(mira->isModified());
    QCOMPARE(characters.changeCounts().modifiedCount, 1);
    mira->setSavedText(mira->data().text);
    mira->updateModified();
    // The repeated call shows that the count drops once, from 1 to 0, and not again.
    mira->updateModified();
    QVERIFY(!mira->isModified());
    QCOMPARE(characters.changeCounts().modifiedCount, 0);
    QVERIFY(Globals::encounter->hasPendingEdits());

    // A creature in no library has no counts to update, yet its flags must still work.
    Creature loose;
    loose.setNew(true);
    QVERIFY(loose.isNew());
}

QTEST_MAIN(TestLibraries)
#include "tst_libraries.moc"
