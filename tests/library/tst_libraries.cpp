/*
 * Exercises the Monsters and Characters libraries through Qt Test: look-ups by name, instances
 * made from templates, placeholders, renames, removal, change counts and handing contents from one
 * library to another. A slot ending in _data fills the table whose rows the slot of the same stem
 * then runs through one by one. Tests build their own small libraries, so no row depends on what
 * an earlier one left behind. Where the free look-up functions are tested, a ModelGlobals on the
 * stack comes first, and the creatures are then filed in Globals::characters and
 * Globals::monsters.
 */
#include "../model/modeltestsupport.h"

#include "model/creaturenames.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Collects the groups in row order, so one list comparison checks both which templates are there
// and how they are sorted.
QStringList templateNames(const Monsters &monsters)
{
    QStringList names;
    for (int i = 0; i < monsters.count(); ++i)
        names << monsters.at(i)->data().group;
    return names;
}

QStringList characterNames(const Characters &characters)
{
    QStringList names;
    for (int i = 0; i < characters.count(); ++i)
        names << characters.at(i)->name();
    return names;
}

// What happens to the libraries between two look-ups of one name.
enum class Change {
    CharacterOfTheNameFiled,
    CharacterOfAnotherNameFiled,
    PlaceholderCharacterMade,
    SecondCharacterOfTheNameFiled,
    SecondTemplateOfTheGroupFiled,
    AnotherInstanceMade,
    CharacterRenamedOntoTheName,
    AnswerRenamed,
    AnswerRenamedInCase,
    AnswerRemoved,
    InstancesCleared,
    CharactersCleared,
};

} // namespace

// Lets a Change travel through the QVariant cells of a test table. The macro specialises a
// template of the global namespace, so it has to stand outside the anonymous one.
Q_DECLARE_METATYPE(Change)

class TestLibraries : public QObject
{
    Q_OBJECT

private slots:
    void librariesKeepNameOrder();
    void monsterInstancesAreFoundIgnoringCase();
    void namesAreFoundIgnoringCase_data();
    void namesAreFoundIgnoringCase();
    void instancesShareTheirTemplatesPowers();
    void instancesShareTheirTemplatesStats_data();
    void instancesShareTheirTemplatesStats();
    void instancesKeepTheirIdentifiers_data();
    void instancesKeepTheirIdentifiers();
    void missingTemplateBecomesPlaceholder();
    void missingCharacterBecomesPlaceholder();
    void findsFollowRenames();
    void creaturesOfOneNameKeepTheirOrder_data();
    void creaturesOfOneNameKeepTheirOrder();
    void removedCreaturesAreNotFound();
    void findCreatureByName_data();
    void findCreatureByName();
    void resolvedNamesFollowChanges();
    void resolvedNamesAcrossChanges_data();
    void resolvedNamesAcrossChanges();
    void manyResolvedNamesStayFound();
    void changeCountsFollowFlags();
    void insertPositions_data();
    void insertPositions();
    void newNamesSkipTakenOnes();
    void removeAtOutOfRangeChangesNothing();
    void findByFileNameSkipsDeleted();
    void clearInstancesDeletesDetachedToo();
    void resetAllDeletesRemovedCharacters();
    void monstersTakeOver();
    void charactersTakeOver();
};

void TestLibraries::librariesKeepNameOrder()
{
    Monsters monsters;
    for (const char *name : {"beta", "Alpha", "alpha"})
        monsters.add(makeMonster(QString::fromLatin1(name), QString()));
    QStringList groups;
    for (int i = 0; i < monsters.count(); ++i)
        groups << monsters.at(i)->data().group;
    // Filed as beta, Alpha, alpha, the two spellings of one name come out ahead of beta, the
    // earlier filed of the two first.
    QCOMPARE(groups, QStringList({"Alpha", "alpha", "beta"}));
    // Both templates match ALPHA when case is ignored; the one in the lower row is the answer.
    QCOMPARE(monsters.findByName(QStringLiteral("ALPHA")), monsters.at(0));
    // Three templates occupy rows 0 to 2, so row 3 is just past the end and answers null.
    QVERIFY(!monsters.at(3));

    Characters characters;
    for (const char *name : {"Cid", "ann", "Bob"})
        characters.add(makeCharacter(QString::fromLatin1(name)));
    // Comparing plain character codes would put Bob and Cid before ann; ann in row 0 shows that
    // the sorting ignores case too.
    QCOMPARE(characters.at(0)->name(), QStringLiteral("ann"));
    QCOMPARE(characters.indexOf(characters.findByName(QStringLiteral("cid"))), 2);
}

void TestLibraries::monsterInstancesAreFoundIgnoringCase()
{
    ModelGlobals globals;
    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Goblin"), QString(), 22));

    // The template name is passed as a variable because findOrCreate writes the template's own
    // spelling back into it: goblin comes back as Goblin.
    QString templateName = QStringLiteral("goblin");
    Creature *first = monsters.findOrCreate(templateName, QStringLiteral("A"), true);
    QCOMPARE(templateName, QStringLiteral("Goblin"));
    QVERIFY(first);
    QCOMPARE(first->displayName(), QStringLiteral("Goblin (A)"));
    QCOMPARE(first->state().hitPoints, 22);
    // A fresh instance starts with its logged values equal to its current ones, so there is no
    // difference yet between the two.
    QCOMPARE(first->loggedVitality(), first->vitality());
    QCOMPARE(first->loggedName(), QStringLiteral("A"));
    QVERIFY(!first->data().missing);

    // The identifier ignores case as well: a finds the instance made as A, whether or not the call
    // is allowed to create.
    QCOMPARE(monsters.findOrCreate(templateName, QStringLiteral("a"), true), first);
    QCOMPARE(monsters.findOrCreate(templateName, QStringLiteral("a"), false), first);
    QString other = QStringLiteral("GOBLIN");
    // The leading space counts, since identifiers are not trimmed: " a" is a second instance.
    // GOBLIN still resolves to the one template, hence two instances and one template below.
    Creature *second = monsters.findOrCreate(other, QStringLiteral(" a"), true);
    QVERIFY(second && second != first);
    QCOMPARE(monsters.instanceCount(), 2);
    QCOMPARE(monsters.count(), 1);
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("B"), false));
}

void TestLibraries::namesAreFoundIgnoringCase_data()
{
    QTest::addColumn<QString>("filed");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<bool>("found");

    QTest::newRow("ASCII") << "Mira Vale" << "mIRA vALE" << true;
    QTest::newRow("accented") << QStringLiteral("\u00c9lan") << QStringLiteral("\u00e9LAN") << true;
    // Both sigmas fold to the same letter.
    QTest::newRow("final sigma") << QStringLiteral("\u039f\u03a3") << QStringLiteral("\u03bf\u03c2")
                                 << true;
    // These two code points are the capital and small form of one letter, each stored as two
    // UTF-16 units. Folding unit by unit would miss the match.
    QTest::newRow("beyond the basic plane")
        << QStringLiteral("\U00010400x") << QStringLiteral("\U00010428X") << true;
    // A name that merely begins like the other is no match, whichever of the two is the longer.
    QTest::newRow("longer") << "Mira" << "Miras" << false;
    QTest::newRow("shorter") << "Mira" << "Mir" << false;
    QTest::newRow("other letter") << "Mira" << "Mina" << false;
    // The two letters share their first UTF-16 unit and differ in the second, so a comparison that
    // looks at the first unit alone would wrongly match.
    QTest::newRow("other letter beyond the basic plane")
        << QStringLiteral("\U00010400") << QStringLiteral("\U00010401") << false;
}

// Found, and found again after the filed name changed case only or changed back.
void TestLibraries::namesAreFoundIgnoringCase()
{
    QFETCH(QString, filed);
    QFETCH(QString, sought);
    QFETCH(bool, found);
    ModelGlobals globals;
    Characters characters;
    // A second character makes sure that a look-up has something else it could return by mistake.
    characters.add(makeCharacter(QStringLiteral("Zed")));
    Creature *creature = characters.add(makeCharacter(filed));

    QCOMPARE(characters.findByName(sought) == creature, found);
    // Upper case folds to the same text, so the expected answer does not change: Mira Vale becomes
    // MIRA VALE and mIRA vALE still finds it.
    creature->setName(filed.toUpper());
    QCOMPARE(characters.findByName(sought) == creature, found);
    // Once the creature has another name, the sought text must find nothing, even in the rows
    // where it matched before.
    creature->setName(QStringLiteral("Other"));
    QVERIFY(!characters.findByName(sought));
    creature->setName(filed);
    QCOMPARE(characters.findByName(sought) == creature, found);

    // A template name and an identifier are two texts: where one ends matters.
    Monsters monsters;
    monsters.add(makeMonster(filed, QString()));
    monsters.add(makeMonster(filed + QLatin1Char('1'), QString()));
    QString shorter = filed;
    QString longer = filed + QLatin1Char('1');
    // Joined without a boundary the two pairs would be the same text: Mira with 12 and Mira1 with
    // 2 both read Mira12. They must still give two different instances.
    Creature *first = monsters.findOrCreate(shorter, QStringLiteral("12"), true);
    Creature *second = monsters.findOrCreate(longer, QStringLiteral("2"), true);
    QVERIFY(first && second && first != second);
    // Works on a copy because the call can rewrite the name it is given.
    QString soughtTemplate = sought;
    QCOMPARE(monsters.findOrCreate(soughtTemplate, QStringLiteral("12"), false) == first, found);
}

// An identifier given as a view of bytes the caller goes on to reuse is copied: the instances
// of two templates keep it as it was spelled, one copy for both, and a look-up by another
// spelling of the same number finds neither.
void TestLibraries::instancesKeepTheirIdentifiers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("otherSpelling");
    // The digit rows pair an identifier with the same number written with more or fewer leading
    // zeros, so an index that stored 7 and 07 as one number would fail. The last row has no number
    // and uses a longer identifier instead.
    QTest::newRow("digit") << "7" << "07";
    QTest::newRow("zero") << "0" << "00";
    QTest::newRow("two digits") << "12" << "012";
    QTest::newRow("leading zero") << "07" << "7";
    QTest::newRow("three digits") << "123" << "0123";
    QTest::newRow("letters") << "A" << "A1";
}

void TestLibraries::instancesKeepTheirIdentifiers()
{
    QFETCH(QString, id);
    QFETCH(QString, otherSpelling);
    ModelGlobals globals;
    Monsters monsters;
    // Built from pointer and length to get a buffer of its own. Were it shared with id, the fill
    // below would detach and write elsewhere, leaving the view's characters unchanged.
    QString bytes(id.constData(), id.size());
    // fromRawData neither copies nor owns the characters, so this string reads whatever the buffer
    // holds at the moment.
    const QString view = QString::fromRawData(bytes.constData(), bytes.size());
    QString goblin = QStringLiteral("Goblin");
    QString orc = QStringLiteral("Orc");
    Creature *first = monsters.findOrCreate(goblin, view, true);
    Creature *second = monsters.findOrCreate(orc, view, true);
    // Overwrites the buffer in place. From here on the view reads as x characters, which is why
    // the names are compared with id and not with the view.
    bytes.fill(u'x');
    QCOMPARE(first->name(), id);
    QCOMPARE(second->name(), id);
    // Equal addresses, not merely equal text, show that both instances refer to one stored copy of
    // the identifier.
    QCOMPARE(first->name().constData(), second->name().constData());
    QVERIFY(!monsters.findOrCreate(goblin, otherSpelling, false));
}

void TestLibraries::missingTemplateBecomesPlaceholder()
{
    ModelGlobals globals;
    Monsters monsters;
    QString templateName = QStringLiteral("Ogre");
    // The create flag governs the instance alone. With it off no instance is returned, yet the
    // unknown template is filed as a placeholder and the count goes to 1.
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));
    QCOMPARE(monsters.count(), 1);
    Creature *placeholder = monsters.findByName(QStringLiteral("ogre"));
    QVERIFY(placeholder);
    QVERIFY(placeholder->data().missing);
    QVERIFY(placeholder->data().isMonster);

    // The placeholder serves as the template now, so the instance takes over its missing mark and
    // no second template is filed.
    Creature *instance = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    QVERIFY(instance->data().missing);
    QCOMPARE(instance->displayName(), QStringLiteral("Ogre (1)"));
    QCOMPARE(monsters.count(), 1);
}

// An instance reads its template's powers until one of them changes: a change to the template or
// to one instance stays with it.
void TestLibraries::instancesShareTheirTemplatesPowers()
{
    ModelGlobals globals;
    Monsters monsters;
    Creature *goblin = monsters.add(makeMonster(QStringLiteral("Goblin"), QString()));
    CreaturePower bite;
    bite.name = QStringLiteral("Bite");
    bite.current.usage = CreaturePower::OncePerEncounter;
    goblin->setPower(bite.name, bite);
    QString templateName = goblin->data().group;
    Creature *first = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    Creature *second = monsters.findOrCreate(templateName, QStringLiteral("2"), true);
    // Sharing is checked before any use is marked; the reset that follows has nothing to undo and
    // must not split the powers off.
    QVERIFY(first->powers().isSharedWith(goblin->powers()));
    first->reset(Creature::ResetPart::PowerUses);
    QVERIFY(first->powers().isSharedWith(second->powers()));

    // Reads through a const reference, so that looking at a usage state goes through the const
    // access to the powers.
    const auto usage = [](Creature *creature) {
        return std::as_const(*creature).powers().at(0)->usageState;
    };
    // Marking the use has to give the first instance powers of its own beforehand; otherwise the 1
    // would show up in the second instance and the template as well.
    findPower(first->powers(), bite.name)->markUsed(true);
    QCOMPARE(usage(first), 1);
    QCOMPARE(usage(second), 0);
    QCOMPARE(usage(goblin), 0);
    first->reset(Creature::ResetPart::PowerUses);
    QCOMPARE(usage(first), 0);

    // The template changes after two instances exist. The second keeps OncePerEncounter, the value
    // from when it was made, while the third, made afterwards, starts with Daily.
    bite.current.usage = CreaturePower::Daily;
    goblin->setPower(bite.name, bite);
    QCOMPARE(std::as_const(*second).powers().at(0)->current.usage, int(CreaturePower::OncePerEncounter));
    Creature *third = monsters.findOrCreate(templateName, QStringLiteral("3"), true);
    QCOMPARE(std::as_const(*third).powers().at(0)->current.usage, int(CreaturePower::Daily));
}

namespace {

// What the stats say that the changes below touch.
QString statsText(const Creature *creature)
{
    const CreatureStats &data = creature->data();
    return QStringLiteral("level %1 hp %2 speed %3 missing %4 text '%5'")
        .arg(data.level)
        .arg(data.maxHitPoints)
        .arg(data.speed)
        .arg(data.missing)
        .arg(creature->text());
}

bool sameStats(const Creature *a, const Creature *b)
{
    // Compares addresses, which is stricter than comparing values: it holds only while both
    // creatures read one and the same record.
    return &a->data() == &b->data();
}

} // namespace

// One of a template and its two instances is changed: only it shows the change, the other two
// go on sharing, and an instance made after a change of the template takes it. Undone, the
// change leaves the others as they were.
void TestLibraries::instancesShareTheirTemplatesStats_data()
{
    QTest::addColumn<bool>("changeTemplate");
    QTest::addColumn<QString>("change");
    // Five kinds of change, each applied once to the template and once to an instance, give ten
    // rows.
    for (const char *change : {"level", "vitality", "missing", "data", "name"}) {
        QTest::addRow("template, %s", change) << true << QString::fromLatin1(change);
        QTest::addRow("instance, %s", change) << false << QString::fromLatin1(change);
    }
}

void TestLibraries::instancesShareTheirTemplatesStats()
{
    QFETCH(bool, changeTemplate);
    QFETCH(QString, change);
    ModelGlobals globals;
    Monsters monsters;
    Creature *goblin = monsters.add(makeMonster(QStringLiteral("Goblin"), QString(), 22));
    goblin->setSpeed(QStringLiteral("6"));
    QString templateName = goblin->data().group;
    Creature *first = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    Creature *second = monsters.findOrCreate(templateName, QStringLiteral("2"), true);
    QVERIFY(sameStats(first, goblin) && sameStats(second, goblin));
    const QString before = statsText(goblin);

    // The goblin and the first instance swap roles by row: one is changed, the other watched. The
    // second instance is a bystander in either case.
    Creature *changed = changeTemplate ? goblin : first;
    Creature *other = changeTemplate ? first : goblin;
    // Both snapshots must be taken before the change, as they are what the undo at the end sets
    // again.
    const CreatureVitality vitalityBefore = changed->vitality();
    const CreatureData dataBefore = changed->dataCopy();
    if (change == QLatin1String("level")) {
        changed->setLevel(7);
    } else if (change == QLatin1String("vitality")) {
        CreatureVitality values = vitalityBefore;
        values.maxHitPoints = 40;
        changed->setVitality(values);
    } else if (change == QLatin1String("missing")) {
        changed->setMissing(true);
    } else if (change == QLatin1String("data")) {
        // Replaces the whole record by way of a copy: speed goes from 6 to 8 and the text is new,
        // while the remaining fields keep their values.
        CreatureData data = changed->dataCopy();
        data.speed = QStringLiteral("8");
        data.text = QStringLiteral("Goblin\nLevel 1 Skirmisher");
        changed->setData(data);
    } else {
        changed->setName(QStringLiteral("3"));
    }

    if (change == QLatin1String("name")) {
        // A name is each creature's own: nothing else is copied for it.
        QVERIFY(sameStats(changed, other) && sameStats(second, other));
        QCOMPARE(changed->name(), QStringLiteral("3"));
        return;
    }
    QVERIFY(statsText(changed) != before);
    QCOMPARE(statsText(other), before);
    QCOMPARE(statsText(second), before);
    // The change must separate only the changed creature. The two others still read one record,
    // rather than each having been given an equal copy.
    QVERIFY(sameStats(second, other));
    // A new instance copies the template as it is now. In the template rows it therefore shows the
    // change; in the instance rows it shows the original stats.
    Creature *later = monsters.findOrCreate(templateName, QStringLiteral("4"), true);
    QCOMPARE(statsText(later), statsText(goblin));
    QVERIFY(sameStats(later, goblin));

    // Undone as the events undo it: the values from before are set again.
    if (change == QLatin1String("vitality"))
        changed->setVitality(vitalityBefore);
    else
        changed->setData(dataBefore);
    // Only the values are compared after the undo, not the addresses: a creature that has been
    // given its own record need not go back to sharing.
    QCOMPARE(statsText(changed), before);
    QCOMPARE(statsText(other), before);
    QCOMPARE(statsText(second), before);
}

void TestLibraries::missingCharacterBecomesPlaceholder()
{
    ModelGlobals globals;
    Characters characters;
    // Unlike a monster template, a character that is not to be created leaves nothing behind: the
    // count stays 0.
    QVERIFY(!characters.findOrCreate(QStringLiteral("Mira"), false));
    QCOMPARE(characters.count(), 0);

    // With creation allowed, a placeholder is filed with level 1 and one action point, which is
    // also the number it has left to spend.
    Creature *mira = characters.findOrCreate(QStringLiteral("Mira"), true);
    QVERIFY(mira);
    QVERIFY(mira->data().missing);
    QVERIFY(!mira->data().isMonster);
    QCOMPARE(mira->data().level, 1);
    QCOMPARE(mira->data().actionPoints, 1);
    QCOMPARE(mira->state().actionPointsLeft, 1);
    QCOMPARE(mira->loggedVitality(), mira->vitality());
    QCOMPARE(mira->loggedName(), QStringLiteral("Mira"));
    // Making a placeholder is not an edit, so it must not show up as a modified character.
    QVERIFY(!mira->isModified());
    QCOMPARE(characters.findOrCreate(QStringLiteral("MIRA"), true), mira);
    QCOMPARE(characters.count(), 1);
}

void TestLibraries::findsFollowRenames()
{
    ModelGlobals globals;
    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Mira")));
    Creature *mira = characters.at(0);
    // The rename has to move the index entry too: the new name finds the character in any case,
    // and the old one finds nothing.
    mira->setName(QStringLiteral("Mara"));
    QCOMPARE(characters.findByName(QStringLiteral("mara")), mira);
    QVERIFY(!characters.findByName(QStringLiteral("Mira")));

    // Two characters of one name: the other one is found when the first is excluded.
    characters.add(makeCharacter(QStringLiteral("mara")));
    Creature *other = characters.at(1);
    // The second argument names a creature to pass over, which makes the look-up go on to the next
    // one filed under the same name.
    QCOMPARE(characters.findByName(QStringLiteral("Mara"), mira), other);
    // With the other one renamed away, the excluded character is the last of its name, so the
    // look-up comes back empty.
    other->setName(QStringLiteral("Ash"));
    QVERIFY(!characters.findByName(QStringLiteral("Mara"), mira));

    // The first one filed under a name leaves and is deleted: the next one takes the name over,
    // a change of case included.
    characters.add(makeCharacter(QStringLiteral("MARA")));
    Creature *next = characters.findByName(QStringLiteral("Mara"), mira);
    QVERIFY(next && next != mira);
    // Taking the character out hands over its ownership, and the reset deletes it at once. An
    // index entry still pointing at it would now refer to a deleted object.
    characters.takeAt(characters.indexOf(mira)).reset();
    QCOMPARE(characters.findByName(QStringLiteral("mara")), next);
    // Old and new spelling fold to the same name here, so removing the old entry must not take the
    // new one with it.
    next->setName(QStringLiteral("MaRa"));
    QCOMPARE(characters.findByName(QStringLiteral("mArA")), next);
    // A newcomer of the same name queues behind the one already filed and does not replace it as
    // the answer.
    characters.add(makeCharacter(QStringLiteral("mara")));
    QCOMPARE(characters.findByName(QStringLiteral("Mara")), next);

    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Orc"), QString()));
    Creature *orc = monsters.at(0);
    CreatureData data = orc->dataCopy();
    data.group = QStringLiteral("Orc Raider");
    // A template is looked up by its group, so setting data with another group is a rename and
    // must update the index just as setName does for a character.
    orc->setData(data);
    QCOMPARE(monsters.findByName(QStringLiteral("orc raider")), orc);
    QVERIFY(!monsters.findByName(QStringLiteral("Orc")));

    QString templateName = QStringLiteral("Orc Raider");
    Creature *instance = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    // Instances are found by template name and identifier together; after the change from 1 to 2
    // only the new pair leads to this one.
    instance->setName(QStringLiteral("2"));
    QCOMPARE(monsters.findOrCreate(templateName, QStringLiteral("2"), false), instance);
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));
}

void TestLibraries::creaturesOfOneNameKeepTheirOrder_data()
{
    QTest::addColumn<int>("leaving");
    QTest::addRow("the first") << 0;
    QTest::addRow("the second") << 1;
    QTest::addRow("the last") << 2;
}

// Three characters of one name but for case: whichever leaves, the others are found in the order
// they came, each found once the ones before it are excluded, and a rename takes one out alone.
void TestLibraries::creaturesOfOneNameKeepTheirOrder()
{
    QFETCH(int, leaving);
    ModelGlobals globals;
    Characters characters;
    // Remembers the characters in the order they were filed, which is the order the look-ups are
    // expected to follow.
    QList<Creature *> filed;
    for (const QString &name : {QStringLiteral("Mara"), QStringLiteral("mara"), QStringLiteral("MARA")})
        filed.append(characters.add(makeCharacter(name)));
    QCOMPARE(characters.findByName(QStringLiteral("mArA")), filed.at(0));
    QCOMPARE(characters.findByName(QStringLiteral("Mara"), filed.at(0)), filed.at(1));

    // The variable keeps the departed character alive to the end of the test, so it exists outside
    // the library while the others are looked up.
    std::unique_ptr<Creature> gone = characters.takeAt(characters.indexOf(filed.at(leaving)));
    // Dropping the same position here leaves the expected order of the rest: when the second
    // leaves, Mara and MARA remain, in that order.
    filed.removeAt(leaving);
    QCOMPARE(characters.findByName(QStringLiteral("MARA")), filed.at(0));
    QCOMPARE(characters.findByName(QStringLiteral("mara"), filed.at(0)), filed.at(1));

    // Renames the head of the queue. It must be found as Ash, and the one behind it must become
    // the answer for Mara.
    filed.at(0)->setName(QStringLiteral("Ash"));
    QCOMPARE(characters.findByName(QStringLiteral("ash")), filed.at(0));
    QCOMPARE(characters.findByName(QStringLiteral("Mara")), filed.at(1));
    QVERIFY(!characters.findByName(QStringLiteral("Mara"), filed.at(1)));
    filed.at(1)->setName(QStringLiteral("Bo"));
    QVERIFY(!characters.findByName(QStringLiteral("Mara")));
}

void TestLibraries::removedCreaturesAreNotFound()
{
    ModelGlobals globals;
    Characters &characters = *Globals::characters;
    characters.add(makeCharacter(QStringLiteral("Mira")));
    Creature *mira = characters.at(0);
    // Removal sets the character aside instead of deleting it: the library is empty, the removed
    // count is 1, and the pointer is still used below.
    characters.remove(mira);
    QCOMPARE(characters.count(), 0);
    QCOMPARE(characters.removedCount(), 1);
    QVERIFY(!characters.findByName(QStringLiteral("Mira")));
    // A renamed creature that left the library does not come back into its index.
    mira->setName(QStringLiteral("Myra"));
    QVERIFY(!characters.findByName(QStringLiteral("Myra")));

    // This creature was not filed anywhere. Removing it must change no count, and since it lives
    // on the stack the library must not take ownership of it.
    Creature stranger;
    characters.remove(&stranger);
    QCOMPARE(characters.removedCount(), 1);

    Monsters &monsters = *Globals::monsters;
    QString templateName = QStringLiteral("Orc");
    Creature *orc = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    // The creature removes itself without being told which library holds it; for an instance that
    // means leaving the list of instances.
    orc->removeFromLibrary();
    QCOMPARE(monsters.instanceCount(), 0);
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));

    characters.add(makeCharacter(QStringLiteral("Ash")));
    // For a character the same call ends among the removed ones, next to the one from the start of
    // the test, which makes two.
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
    // The brackets make this look like a template with an identifier, yet a character of the full
    // name exists and must be the one found.
    QTest::newRow("character with brackets") << "Sir Ash (Elder)" << false << "Sir Ash (Elder)" << false;
    QTest::newRow("instance") << "Goblin (2)" << true << "Goblin (2)" << false;
    QTest::newRow("instance not made") << "Goblin (2)" << false << "" << false;
    // A name with brackets that nobody knows becomes a monster instance of a placeholder template,
    // whereas the unknown name without brackets further down becomes a placeholder character.
    QTest::newRow("unknown monster") << "Troll (1)" << true << "Troll (1)" << true;
    QTest::newRow("unknown monster, not ASCII") << "Ælfwyrm Ünd (ß1)" << true << "Ælfwyrm Ünd (ß1)"
                                                << true;
    // With its 150 filler letters the name is 158 characters long, a check that no length limit
    // cuts it off.
    const QString longName = QStringLiteral("Troll (%1)").arg(QString(150, u'x'));
    QTest::newRow("unknown monster, long name") << longName << true << longName << true;
    QTest::newRow("unknown character") << "Zed" << true << "Zed" << true;
    QTest::newRow("unknown not made") << "Zed" << false << "" << false;
    // An empty name gives no creature even when creating is allowed.
    QTest::newRow("empty") << "" << true << "" << false;
}

void TestLibraries::findCreatureByName()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    ModelGlobals globals;
    Globals::characters->add(makeCharacter(QStringLiteral("Mira")));
    Globals::characters->add(makeCharacter(QStringLiteral("Sir Ash (Elder)")));
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin"), QString()));

    // The leading colons are needed: inside the class the test slot of the same name hides the
    // free function.
    Creature *creature = ::findCreatureByName(name, create);

    // A null result is turned into a null string, which compares equal to the empty text that
    // stands for none in the table.
    QTEST(creature ? creature->displayName() : QString(), "found");
    QTEST(creature && creature->data().missing, "missing");
}

// A name resolved once is remembered; a rename, a removal or a new creature of the name must
// not leave the remembered answer standing.
void TestLibraries::resolvedNamesFollowChanges()
{
    ModelGlobals globals;
    Globals::characters->add(makeCharacter(QStringLiteral("Mira")));
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin"), QString()));

    Creature *mira = ::findCreatureByName(QStringLiteral("Mira"), false);
    QVERIFY(mira);
    QCOMPARE(::findCreatureByName(QStringLiteral("Mira"), false), mira);
    mira->setName(QStringLiteral("Mara"));
    // The old name was answered from memory a moment ago; the rename must make that answer void
    // even though the creature still exists.
    QVERIFY(!::findCreatureByName(QStringLiteral("Mira"), false));
    QCOMPARE(::findCreatureByName(QStringLiteral("Mara"), false), mira);

    Creature *goblin = ::findCreatureByName(QStringLiteral("Goblin (2)"), true);
    QVERIFY(goblin);
    QCOMPARE(::findCreatureByName(QStringLiteral("Goblin (2)"), false), goblin);
    Globals::monsters->removeInstance(goblin);
    // Creating is off, so a null here shows that the removed instance is not handed out again from
    // the remembered answer.
    QVERIFY(!::findCreatureByName(QStringLiteral("Goblin (2)"), false));
    // A name that found nothing finds the monster made since.
    QString group = QStringLiteral("Goblin");
    // Goes to the library directly, not through the look-up function, so the remembered miss has
    // to be noticed as outdated on the next look-up.
    Creature *made = Globals::monsters->findOrCreate(group, QStringLiteral("2"), true);
    QCOMPARE(::findCreatureByName(QStringLiteral("Goblin (2)"), false), made);

    // Characters are looked up first: a character of the name takes it over from the monster.
    Creature *instance = ::findCreatureByName(QStringLiteral("Goblin (3)"), true);
    QVERIFY(instance && instance->data().isMonster);
    // The name already has a remembered answer, the monster instance. Filing the character must
    // displace it although the instance is still in its library.
    Globals::characters->add(makeCharacter(QStringLiteral("Goblin (3)")));
    Creature *character = ::findCreatureByName(QStringLiteral("Goblin (3)"), false);
    QVERIFY(character && !character->data().isMonster);
}

void TestLibraries::resolvedNamesAcrossChanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Change>("change");
    // The second look-up's answer, by display name ("" for none), and whether it is the creature
    // the first look-up found.
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("same");

    const QString instance = QStringLiteral("Goblin (b2)");
    const QString character = QStringLiteral("Mira");
    // The expected text is in the character's own spelling, which differs in case from the
    // instance's and so tells the two apart by display name as well.
    QTest::newRow("instance, character of its name") << instance << Change::CharacterOfTheNameFiled
                                                      << "goblin (B2)" << false;
    QTest::newRow("instance, character renamed onto it")
        << instance << Change::CharacterRenamedOntoTheName << "Goblin (b2)" << false;
    QTest::newRow("instance, removed") << instance << Change::AnswerRemoved << "" << false;
    QTest::newRow("instance, instances cleared") << instance << Change::InstancesCleared << ""
                                                 << false;
    QTest::newRow("instance, renamed") << instance << Change::AnswerRenamed << "" << false;
    // A change of case leaves the sought name matching, so the same creature is found, now shown
    // in its new spelling.
    QTest::newRow("instance, renamed in case") << instance << Change::AnswerRenamedInCase
                                               << "Goblin (B2)" << true;
    QTest::newRow("instance, character of another name")
        << instance << Change::CharacterOfAnotherNameFiled << "Goblin (b2)" << true;
    QTest::newRow("instance, placeholder character")
        << instance << Change::PlaceholderCharacterMade << "Goblin (b2)" << true;
    // GOBLIN equals the existing group when case is ignored. The instance made from the first
    // template must still be the answer.
    QTest::newRow("instance, second template of its group")
        << instance << Change::SecondTemplateOfTheGroupFiled << "Goblin (b2)" << true;
    QTest::newRow("instance, another instance") << instance << Change::AnotherInstanceMade
                                                << "Goblin (b2)" << true;
    // The later MIRA is filed behind Mira, so the earlier character keeps the name.
    QTest::newRow("character, second of its name") << character
                                                   << Change::SecondCharacterOfTheNameFiled
                                                   << "Mira" << true;
    QTest::newRow("character, renamed") << character << Change::AnswerRenamed << "" << false;
    QTest::newRow("character, renamed in case") << character << Change::AnswerRenamedInCase
                                                << "MIRA" << true;
    QTest::newRow("character, removed") << character << Change::AnswerRemoved << "" << false;
    QTest::newRow("character, characters cleared") << character << Change::CharactersCleared << ""
                                                   << false;
    QTest::newRow("character, another instance") << character << Change::AnotherInstanceMade
                                                 << "Mira" << true;
}

// A remembered answer stands through the changes that cannot alter it, and through no other:
// the second look-up must find what resolving the name afresh finds.
void TestLibraries::resolvedNamesAcrossChanges()
{
    QFETCH(QString, name);
    QFETCH(Change, change);
    ModelGlobals globals;
    Globals::characters->add(makeCharacter(QStringLiteral("Mira")));
    Globals::characters->add(makeCharacter(QStringLiteral("Ash")));
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin"), QString()));
    // Creating is allowed, so the instance rows make Goblin (b2) here, while the character rows
    // find the Mira filed above.
    Creature *first = ::findCreatureByName(name, true);
    QVERIFY(first);
    // Asks again with creating off, so that an answer for the name is already in place before the
    // change is made.
    QCOMPARE(::findCreatureByName(name, false), first);

    switch (change) {
    case Change::CharacterOfTheNameFiled:
        Globals::characters->add(makeCharacter(QStringLiteral("goblin (B2)")));
        break;
    case Change::CharacterOfAnotherNameFiled:
        Globals::characters->add(makeCharacter(QStringLiteral("Zed")));
        break;
    case Change::PlaceholderCharacterMade:
        // The placeholder is filed by the look-up function itself and not by add, the other way a
        // character can arrive.
        QVERIFY(::findCreatureByName(QStringLiteral("Zed"), true)->data().missing);
        break;
    case Change::SecondCharacterOfTheNameFiled:
        Globals::characters->add(makeCharacter(QStringLiteral("MIRA")));
        break;
    case Change::SecondTemplateOfTheGroupFiled:
        Globals::monsters->add(makeMonster(QStringLiteral("GOBLIN"), QString()));
        break;
    case Change::AnotherInstanceMade:
        QVERIFY(::findCreatureByName(QStringLiteral("Goblin (3)"), true));
        break;
    case Change::CharacterRenamedOntoTheName:
        Globals::characters->findByName(QStringLiteral("Ash"))->setName(QStringLiteral("Goblin (b2)"));
        break;
    case Change::AnswerRenamed:
        // For an instance name() is the identifier alone, so b2 becomes b2x and the display name
        // Goblin (b2x); for the character, Mira becomes Mirax.
        first->setName(first->name() + QLatin1Char('x'));
        break;
    case Change::AnswerRenamedInCase:
        first->setName(first->name().toUpper());
        break;
    case Change::AnswerRemoved:
        // Instances and characters leave through different libraries, so the kind of the answer
        // decides which one is asked.
        if (first->data().isMonster)
            Globals::monsters->removeInstance(first);
        else
            Globals::characters->remove(first);
        break;
    case Change::InstancesCleared:
        Globals::monsters->clearInstances();
        break;
    case Change::CharactersCleared:
        Globals::characters->clear();
        break;
    }

    Creature *second = ::findCreatureByName(name, false);
    QTEST(second ? second->displayName() : QString(), "found");
    // Compares addresses only and reads nothing through first, because clearing the library may
    // have deleted that creature. Where nothing is found, null differs from first and the result
    // is false.
    QTEST(second == first, "same");
}

// The names a log resolves are kept for their next look-up, many more of them than fit in one
// place, and a name longer than any: each still finds its own creature, from the log's bytes.
void TestLibraries::manyResolvedNamesStayFound()
{
    ModelGlobals globals;
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin Skullcleaver"), QString()));
    QList<QByteArray> names;
    for (int id = 1; id <= 3000; ++id)
        names.append("Goblin Skullcleaver (" + QByteArray::number(id) + ')');
    // One more name with an identifier of 20000 letters, far longer than the others, which brings
    // the list to 3001 names.
    names.append("Goblin Skullcleaver (" + QByteArray(20000, 'y') + ')');
    QList<Creature *> creatures;
    for (const QByteArray &name : std::as_const(names))
        creatures.append(findCreatureByUtf8Name(name, true));
    // An instance for each name: a look-up that confused two of the names would have left fewer.
    QCOMPARE(Globals::monsters->instanceCount(), int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY(creatures.at(i));
        // Creating is off in the second round, so a name that is no longer remembered has to be
        // resolved again from the library and must lead to the same creature.
        QCOMPARE(findCreatureByUtf8Name(names.at(i), false), creatures.at(i));
        QCOMPARE(creatures.at(i)->displayName().toUtf8(), names.at(i));
    }
}

void TestLibraries::changeCountsFollowFlags()
{
    ModelGlobals globals;
    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Mira")));
    Creature *mira = characters.at(0);
    mira->setNew(true);
    // Setting a flag that is already set must not count a second time: the count of new creatures
    // stays 1.
    mira->setNew(true);
    QCOMPARE(characters.changeCounts().newCount, 1);
    mira->setNew(false);
    // Each flag has a count of its own: clearing one and setting the other moves the creature from
    // the new count to the deleted count.
    mira->setDeleted(true);
    QCOMPARE(characters.changeCounts().newCount, 0);
    QCOMPARE(characters.changeCounts().deletedCount, 1);

    // A rename of a stored character marks it modified only while its text differs.
    mira->setSavedText(QStringLiteral("saved"));
    mira->setName(QStringLiteral("Mara"));
    QVERIFY(mira->isModified());
    QCOMPARE(characters.changeCounts().modifiedCount, 1);
    // With the saved text equal to the current one, the next update clears the modified mark.
    mira->setSavedText(mira->text());
    mira->updateModified();
    // The repeated update finds the mark already cleared and must not lower the count again, which
    // would take it below 0.
    mira->updateModified();
    QVERIFY(!mira->isModified());
    QCOMPARE(characters.changeCounts().modifiedCount, 0);
    // The encounter still reports pending edits after the character has gone back to unmodified.
    QVERIFY(Globals::encounter->hasPendingEdits());

    // A creature in no library has no counts to adjust; setting its flag must work all the same.
    Creature loose;
    loose.setNew(true);
    QVERIFY(loose.isNew());
}

void TestLibraries::insertPositions_data()
{
    QTest::addColumn<bool>("monsters");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("skipIndex");
    QTest::addColumn<int>("position");

    // A monster's position is its row in the current list, a character's the row it takes
    // once the skipped one is out.
    QTest::newRow("monster stays") << true << "Beta" << 1 << 2;
    QTest::newRow("monster new, middle") << true << "Delta" << -1 << 2;
    QTest::newRow("monster new, end") << true << "Zed" << -1 << 3;
    // A name equal but for case goes in front of the one already there: beta gets row 1, where
    // Beta is now.
    QTest::newRow("monster equal name first") << true << "beta" << -1 << 1;
    QTest::newRow("character stays") << false << "Bob" << 1 << 1;
    QTest::newRow("character new, equal") << false << "Bob" << -1 << 1;
    // Without Bob the list is Ann, Cid, so Dan belongs in row 2. Counted with Bob still in place
    // it would be 3.
    QTest::newRow("character moves down") << false << "Dan" << 1 << 2;
    QTest::newRow("character new, end") << false << "Dan" << -1 << 3;
}

void TestLibraries::insertPositions()
{
    QFETCH(bool, monsters);
    QFETCH(QString, name);
    QFETCH(int, skipIndex);
    if (monsters) {
        Monsters library;
        for (const char *group : {"Alpha", "Beta", "Gamma"})
            library.add(makeMonster(QString::fromLatin1(group), QString()));
        QTEST(library.insertPosition(name, skipIndex), "position");
    } else {
        Characters library;
        for (const char *character : {"Ann", "Bob", "Cid"})
            library.add(makeCharacter(QString::fromLatin1(character)));
        QTEST(library.insertPosition(name, skipIndex), "position");
    }
}

void TestLibraries::newNamesSkipTakenOnes()
{
    Monsters monsters;
    QCOMPARE(monsters.newMonsterName(), QStringLiteral("New Monster"));
    monsters.add(makeMonster(QStringLiteral("new monster"), QString()));
    monsters.add(makeMonster(QStringLiteral("New Monster 1"), QString()));
    // The plain name is taken by new monster, as case is ignored, and number 1 is taken too, so 2
    // is the first one free.
    QCOMPARE(monsters.newMonsterName(), QStringLiteral("New Monster 2"));
    // Instances do not take names.
    QString templateName = QStringLiteral("New Monster 2");
    // No such template exists, so the call files a placeholder named New Monster 2 along with the
    // instance. Once that template is removed, the name must be offered again.
    monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    monsters.removeAt(monsters.indexOf(monsters.findByName(templateName)));
    QCOMPARE(monsters.newMonsterName(), QStringLiteral("New Monster 2"));

    Characters characters;
    QCOMPARE(characters.newCharacterName(), QStringLiteral("New Character"));
    characters.add(makeCharacter(QStringLiteral("New Character")));
    QCOMPARE(characters.newCharacterName(), QStringLiteral("New Character 1"));
}

void TestLibraries::removeAtOutOfRangeChangesNothing()
{
    Monsters monsters;
    for (const char *group : {"Alpha", "Beta", "Gamma"})
        monsters.add(makeMonster(QString::fromLatin1(group), QString()));
    monsters.removeAt(5);
    monsters.removeAt(-1);
    // The rows run from 0 to 2, so 3 is the nearest invalid one. It yields an empty pointer, and
    // all three templates stay.
    QVERIFY(!monsters.takeAt(3));
    QCOMPARE(monsters.count(), 3);

    // Taken out, the template is the caller's, and the library no longer finds it.
    std::unique_ptr<Creature> beta = monsters.takeAt(1);
    QCOMPARE(beta->data().group, QStringLiteral("Beta"));
    QCOMPARE(templateNames(monsters), QStringList({"Alpha", "Gamma"}));
    QVERIFY(!monsters.findByName(QStringLiteral("Beta")));

    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Ann")));
    characters.removeAt(1);
    QVERIFY(!characters.takeAt(1));
    QCOMPARE(characters.count(), 1);
    // The call with a row out of range must not set anything aside either, so the removed count
    // stays 0.
    QCOMPARE(characters.removedCount(), 0);

    // A creature taken out may outlive its library: its changes reach neither the library's
    // indexes nor its counts any more.
    auto library = std::make_unique<Monsters>();
    library->add(makeMonster(QStringLiteral("Delta"), QString()));
    std::unique_ptr<Creature> delta = library->takeAt(0);
    auto party = std::make_unique<Characters>();
    party->add(makeCharacter(QStringLiteral("Bea")));
    std::unique_ptr<Creature> bea = party->takeAt(0);
    // The order matters: the creatures are taken out first, then the libraries go, and only then
    // are the creatures renamed. A link back to the library left in either one would lead to a
    // deleted object.
    library.reset();
    party.reset();
    delta->setName(QStringLiteral("2"));
    bea->setName(QStringLiteral("Bee"));
    QCOMPARE(bea->displayName(), QStringLiteral("Bee"));
}

void TestLibraries::findByFileNameSkipsDeleted()
{
    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Alpha"), QString()));
    monsters.add(makeMonster(QStringLiteral("Beta"), QString()));
    monsters.at(0)->setFileName(QStringLiteral("wight.skmh"));
    monsters.at(1)->setFileName(QStringLiteral("Wight.skmh"));
    // Both file names match when case is ignored, and the template in the lower row wins.
    QCOMPARE(monsters.findByFileName(QStringLiteral("WIGHT.skmh")), monsters.at(0));
    // Marking as deleted leaves the template in its row, but the file name look-up now passes it
    // over and reaches the second one.
    monsters.at(0)->setDeleted(true);
    QCOMPARE(monsters.findByFileName(QStringLiteral("wight.skmh")), monsters.at(1));
    // The whole file name has to match; leaving out the extension finds nothing.
    QVERIFY(!monsters.findByFileName(QStringLiteral("wight")));
}

void TestLibraries::clearInstancesDeletesDetachedToo()
{
    ModelGlobals globals;
    Monsters monsters;
    monsters.add(makeMonster(QStringLiteral("Orc"), QString()));
    QString templateName = QStringLiteral("Orc");
    // A QPointer turns null when its object is deleted, which is how the test can tell afterwards
    // that both instances are really gone.
    QPointer<Creature> kept = monsters.findOrCreate(templateName, QStringLiteral("1"), true);
    QPointer<Creature> detached = monsters.findOrCreate(templateName, QStringLiteral("2"), true);
    // A detached instance is still the library's to delete, so clearing has to reach it along with
    // the listed one.
    monsters.detachInstance(detached);
    // Set up after the preparations, so the spy counts only what clearing emits: one signal for
    // the whole operation.
    QSignalSpy updated(&monsters, &Monsters::doTemplatesUpdated);

    monsters.clearInstances();

    QCOMPARE(updated.count(), 1);
    QCOMPARE(monsters.instanceCount(), 0);
    QVERIFY(kept.isNull());
    QVERIFY(detached.isNull());
    QVERIFY(!monsters.findOrCreate(templateName, QStringLiteral("1"), false));
    // Clearing concerns instances alone. The Orc template stays filed, and the failed look-up just
    // before added no other.
    QCOMPARE(monsters.count(), 1);
}

void TestLibraries::resetAllDeletesRemovedCharacters()
{
    ModelGlobals globals;
    Characters characters;
    characters.add(makeCharacter(QStringLiteral("Ann"), 30));
    characters.add(makeCharacter(QStringLiteral("Bob")));
    Creature *ann = characters.at(0);
    ann->setTakenPart(true);
    // Lowers the hit points from the 30 given above to 4, so that the reset has something to
    // restore.
    ann->setHP(4);
    QPointer<Creature> bob = characters.at(1);
    // Bob is only set aside at this point; it is the reset that deletes him and brings the removed
    // count back to 0.
    characters.remove(bob);
    QSignalSpy updated(&characters, &Characters::doCharactersUpdated);

    characters.resetAll();

    QCOMPARE(updated.count(), 1);
    QVERIFY(bob.isNull());
    QCOMPARE(characters.removedCount(), 0);
    QCOMPARE(ann->state().hitPoints, 30);
    QVERIFY(!ann->takenPart());

    characters.clear();
    // The count is still the 1 from the reset: clearing the characters emits no update signal of
    // its own.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(characters.count(), 0);
}

void TestLibraries::monstersTakeOver()
{
    ModelGlobals globals;
    Monsters loaded;
    loaded.add(makeMonster(QStringLiteral("Wight"), QString()));
    loaded.at(0)->setNew(true);
    QString templateName = QStringLiteral("Wight");
    Creature *instance = loaded.findOrCreate(templateName, QStringLiteral("1"), true);

    Monsters global;
    global.add(makeMonster(QStringLiteral("Old"), QString()));
    QPointer<Creature> old = global.at(0);
    QSignalSpy updated(&global, &Monsters::doTemplatesUpdated);

    // Moves everything from the loaded library into this one. What this one held before is
    // deleted, as the null pointer to the old template shows.
    global.takeOver(&loaded);

    QCOMPARE(updated.count(), 1);
    QVERIFY(old.isNull());
    QCOMPARE(templateNames(global), QStringList({"Wight"}));
    // The same pointer comes back, so the instance was moved, not rebuilt, and it can be looked up
    // in its new library.
    QCOMPARE(global.findOrCreate(templateName, QStringLiteral("1"), false), instance);
    // The count of new creatures moves with the template: 1 arrives here and the emptied library
    // goes back to 0.
    QCOMPARE(global.changeCounts().newCount, 1);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(loaded.instanceCount(), 0);
    QCOMPARE(loaded.changeCounts().newCount, 0);

    // The moved creatures count and are looked up in their new library.
    Creature *wight = global.at(0);
    wight->setNew(false);
    QCOMPARE(global.changeCounts().newCount, 0);
    CreatureData data = wight->dataCopy();
    data.group = QStringLiteral("Bog Wight");
    // The new group has to reach the index of the library that holds the template now, and the one
    // it came from must stay unaware of it.
    wight->setData(data);
    QCOMPARE(global.findByName(QStringLiteral("bog wight")), wight);
    QVERIFY(!loaded.findByName(QStringLiteral("bog wight")));
}

void TestLibraries::charactersTakeOver()
{
    ModelGlobals globals;
    Characters loaded;
    loaded.add(makeCharacter(QStringLiteral("Kara")));
    loaded.add(makeCharacter(QStringLiteral("Ivo")));
    // Sorted by name, row 0 is Ivo although Kara was filed first. Ivo is only marked as deleted,
    // while Kara in row 1 is really removed in the next step.
    loaded.at(0)->setDeleted(true);
    loaded.remove(loaded.at(1));

    Characters global;
    global.add(makeCharacter(QStringLiteral("Old")));
    QSignalSpy updated(&global, &Characters::doCharactersUpdated);

    global.takeOver(&loaded);

    QCOMPARE(updated.count(), 1);
    // Ivo is still listed, since the deleted mark does not take him out of the rows. Kara arrives
    // among the removed characters, and the old character is no longer listed.
    QCOMPARE(characterNames(global), QStringList({"Ivo"}));
    QCOMPARE(global.removedCount(), 1);
    QCOMPARE(global.changeCounts().deletedCount, 1);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(loaded.removedCount(), 0);
    QCOMPARE(loaded.changeCounts().deletedCount, 0);

    Creature *ivo = global.at(0);
    // Shows that the moved character reports its rename to the library that took it over.
    ivo->setName(QStringLiteral("Iva"));
    QCOMPARE(global.findByName(QStringLiteral("iva")), ivo);
}

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestLibraries)
#include "tst_libraries.moc"
