/*
 * Exercises Encounters, the library that owns the entries, with the name order, adventure list and
 * change counts it keeps. Entries are handed over as unique pointers, and the library enters
 * itself as their owner; through that link their setters keep its counts right, and taking an
 * entry out cuts the link. XP and level come from the templates in Globals::monsters combined with
 * the library's party size, and are kept until marked stale. The last tests move one library into
 * another and load one from a folder.
 */
#include "fakeloadprogress.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include "../support/testglobals.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<EncounterEntry> newEntry(const QString &name, const QString &adventure = QString())
{
    auto entry = std::make_unique<EncounterEntry>();
    entry->name = name;
    entry->adventure = adventure;
    return entry;
}

// Reads by index, so the list shows the order the library keeps, not the order of adding.
QStringList entryNames(const Encounters &encounters)
{
    QStringList names;
    for (int i = 0; i < encounters.count(); ++i)
        names << encounters.at(i)->name;
    return names;
}

// The global monster library with templates worth the given XP.
class MonsterTemplates
{
public:
    // Hands the creature over to the global library, which owns it from then on. The other fields
    // of the data keep their defaults.
    void add(const QString &group, int xp)
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.group = group;
        data.xp = xp;
        creature->setData(data);
        Globals::monsters->add(std::move(creature));
    }

private:
    // add and the XP sums both go through Globals::monsters, so a MonsterTemplates has to stay
    // alive while a test asks for XP.
    ScopedGlobal<Monsters> m_monsters{Globals::monsters};
};

} // namespace

class TestEncounters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesKeepNameOrder();
    void findsAndProposesNames();
    void adventuresAreCounted();
    void levelFollowsXpAndPartySize_data();
    void levelFollowsXpAndPartySize();
    void xpFollowsTemplatesAndPartySize();
    void filterMatchesNameAndAdventure_data();
    void filterMatchesNameAndAdventure();
    void takeOverMovesEverything();
    void loadsEqualNamesInListingOrder();
};

void TestEncounters::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestEncounters::entriesKeepNameOrder()
{
    Encounters encounters;
    for (const char *name : {"Ford", "ambush", "Cave", "Ambush"})
        encounters.add(newEntry(QString::fromLatin1(name)));

    // Case is ignored when sorting, so the two spellings of "ambush" stand together, here in the
    // order they were added.
    QCOMPARE(entryNames(encounters), QStringList({"ambush", "Ambush", "Cave", "Ford"}));
    QCOMPARE(encounters.at(1)->owner, &encounters);
    // Four entries have the indexes 0 to 3; an index past the end gives null.
    QVERIFY(!encounters.at(4));
    QCOMPARE(encounters.indexOf(encounters.at(2)), 2);

    QCOMPARE(encounters.insertPosition(QStringLiteral("Bog")), 2);
    // For a name equal but for case, the position is in front of the ones already there.
    QCOMPARE(encounters.insertPosition(QStringLiteral("AMBUSH")), 0);
    QCOMPARE(encounters.insertPosition(QStringLiteral("Zed")), 4);
    // An entry being renamed does not count before its new place.
    QCOMPARE(encounters.insertPosition(QStringLiteral("Dune"), QStringLiteral("ambush")), 2);
    // The name to leave out must match exactly. "AMBUSH" is no entry's name, so nothing is left
    // out and Dune goes after ambush, Ambush and Cave, at 3; leaving out "ambush" gave 2.
    QCOMPARE(encounters.insertPosition(QStringLiteral("Dune"), QStringLiteral("AMBUSH")), 3);

    // Cave gets the modified flag and Ford the new flag, so the counts show whose flag leaves with
    // Cave.
    encounters.at(2)->setModified(true);
    encounters.at(3)->setNew(true);
    std::unique_ptr<EncounterEntry> cave = encounters.takeAt(2);
    QVERIFY(!encounters.takeAt(7));
    QCOMPARE(entryNames(encounters), QStringList({"ambush", "Ambush", "Ford"}));
    QVERIFY(!cave->owner);
    // Its flags left the counts with it, and it no longer reaches them.
    QCOMPARE(encounters.changeCounts().modifiedCount, 0);
    // The flag is still set on the entry itself. Clearing it now must not lower the library's
    // count a second time.
    cave->setModified(false);
    cave->setNew(true);
    // This is Ford's flag alone; Cave's new flag counts only once Cave is added again below.
    QCOMPARE(encounters.changeCounts().newCount, 1);
    encounters.add(std::move(cave));
    QCOMPARE(encounters.changeCounts().newCount, 2);
}

// A proposed name must be free when case is ignored, so "new encounter" already blocks "New
// Encounter" and the proposal goes on to 1, then 2.
void TestEncounters::findsAndProposesNames()
{
    Encounters encounters;
    QCOMPARE(encounters.newEncounterName(), QStringLiteral("New Encounter"));
    QVERIFY(!encounters.findByName(QStringLiteral("New Encounter")));
    encounters.add(newEntry(QStringLiteral("new encounter")));
    QCOMPARE(encounters.findByName(QStringLiteral("NEW ENCOUNTER")), encounters.at(0));
    QCOMPARE(encounters.newEncounterName(), QStringLiteral("New Encounter 1"));
    encounters.add(newEntry(QStringLiteral("New Encounter 1")));
    QCOMPARE(encounters.newEncounterName(), QStringLiteral("New Encounter 2"));
}

void TestEncounters::adventuresAreCounted()
{
    Encounters encounters;
    encounters.add(newEntry(QStringLiteral("A"), QStringLiteral("Harbor")));
    encounters.add(newEntry(QStringLiteral("B"), QStringLiteral("Harbor")));
    encounters.add(newEntry(QStringLiteral("C"), QStringLiteral("Fen")));
    encounters.add(newEntry(QStringLiteral("D")));
    // Each adventure is listed once, in order, however many entries share it. D has none and adds
    // no empty item.
    QCOMPARE(encounters.adventures(), QStringList({"Fen", "Harbor"}));

    std::unique_ptr<EncounterEntry> a = encounters.takeAt(0);
    // B still belongs to Harbor, so the name stays until its last entry leaves it.
    QCOMPARE(encounters.adventures(), QStringList({"Fen", "Harbor"}));
    // Out of the library, the entry no longer changes the counts.
    a->setAdventure(QStringLiteral("Moor"));
    QCOMPARE(encounters.adventures(), QStringList({"Fen", "Harbor"}));

    // With A gone, index 0 is B. Its move takes the last entry out of Harbor, and "fen" is listed
    // beside "Fen" because adventures are told apart by case.
    encounters.at(0)->setAdventure(QStringLiteral("fen"));
    QCOMPARE(encounters.adventures(), QStringList({"Fen", "fen"}));
    encounters.at(1)->setAdventure(QString());
    encounters.at(2)->setAdventure(QStringLiteral("fen"));
    QCOMPARE(encounters.adventures(), QStringList({"fen"}));
    encounters.uncountAdventure(QStringLiteral("Nowhere"));

    encounters.setLastAdventure(QStringLiteral("fen"));
    // Clearing drops the entries and their adventures but keeps the last adventure, which is a
    // remembered choice and not a count.
    encounters.clear();
    QVERIFY(encounters.adventures().isEmpty());
    QCOMPARE(encounters.lastAdventure(), QStringLiteral("fen"));
}

// The level depends on the XP per party member. For five, 625 is 125 each and gives level 2, while
// 1249 falls just short of the 250 each needed for level 6 and stays at 5. The result never drops
// below 1 here, even for no XP, and stays at 40 for the largest rows.
void TestEncounters::levelFollowsXpAndPartySize_data()
{
    QTest::addColumn<int>("partySize");
    QTest::addColumn<int>("xp");
    QTest::addColumn<int>("level");

    QTest::newRow("499 for 5") << 5 << 499 << 1;
    QTest::newRow("500 for 5") << 5 << 500 << 1;
    QTest::newRow("625 for 5") << 5 << 625 << 2;
    QTest::newRow("750 for 5") << 5 << 750 << 3;
    QTest::newRow("1249 for 5") << 5 << 1249 << 5;
    QTest::newRow("1250 for 5") << 5 << 1250 << 6;
    QTest::newRow("555000 for 5") << 5 << 555000 << 40;
    QTest::newRow("900000 for 5") << 5 << 900000 << 40;
    QTest::newRow("100 for 1") << 1 << 100 << 1;
    QTest::newRow("125 for 1") << 1 << 125 << 2;
    QTest::newRow("nothing for 1") << 1 << 0 << 1;
}

void TestEncounters::levelFollowsXpAndPartySize()
{
    QFETCH(int, partySize);
    QFETCH(int, xp);
    MonsterTemplates templates;
    templates.add(QStringLiteral("Bog Wight"), xp);
    Encounters encounters;
    encounters.setPartySize(partySize);
    std::unique_ptr<EncounterEntry> made = newEntry(QStringLiteral("Fen"));
    // For the row without XP the entry stays empty, so that row tests an encounter with no
    // members.
    if (xp > 0)
        made->addMember({QStringLiteral("Bog Wight"), QStringLiteral("1"), {}, false});
    // add takes the pointer over and returns a plain one to the same entry, which is valid while
    // the library holds it.
    EncounterEntry *entry = encounters.add(std::move(made));

    QCOMPARE(entry->currentXp(), xp);
    QTEST(entry->currentLevel(), "level");
}

void TestEncounters::xpFollowsTemplatesAndPartySize()
{
    MonsterTemplates templates;
    templates.add(QStringLiteral("Bog Wight"), 200);
    templates.add(QStringLiteral("Cinder Hound"), 150);
    Encounters encounters;
    auto made = std::make_unique<EncounterEntry>();
    made->name = QStringLiteral("Fen");
    // The first two names both find the Bog Wight template at 200 each, Cinder Hound adds 150 and
    // Lantern Goblin has no template: 200 + 200 + 150 = 550.
    for (const char *group : {"bog wight", "Bog Wight", "Cinder Hound", "Lantern Goblin"})
        made->addMember({QString::fromLatin1(group), QStringLiteral("1"), {}, false});
    EncounterEntry *entry = encounters.add(std::move(made));

    // Templates are found ignoring case; a missing one is worth nothing.
    QCOMPARE(entry->currentXp(), 550);
    QCOMPARE(entry->currentLevel(), 1);
    QVERIFY(!entry->xpStale);

    encounters.setPartySize(3);
    // 550 XP is 110 each for five, which is level 1, but about 183 each for three, which is level
    // 4. The new party size takes effect without a call to invalidateXp.
    QCOMPARE(entry->currentLevel(), 4);
    QCOMPARE(entry->xpPartySize, 3);

    // A template's new XP shows once the library is told.
    Globals::monsters->at(1)->setData([&] {
        CreatureData data = Globals::monsters->at(1)->dataCopy();
        data.xp = 500;
        return data;
    }());
    // The sum is cached, so changing a template alone does not show. After invalidateXp it is 200
    // + 200 + 500 = 900.
    QCOMPARE(entry->currentXp(), 550);
    encounters.invalidateXp();
    QCOMPARE(entry->currentXp(), 900);

    // An entry of no library counts for the usual party of five.
    std::unique_ptr<EncounterEntry> loose = encounters.takeAt(0);
    // Without an owner the party size of 3 no longer applies: 900 for five is 180 each, again
    // level 4.
    QCOMPARE(loose->currentLevel(), 4);
    QCOMPARE(loose->xpPartySize, Encounters::DefaultPartySize);
}

// Both conditions must hold. The filter looks for a part of the name ignoring case, while the
// adventure must match exactly; an empty adventure or the text "All Adventures" lets all pass.
void TestEncounters::filterMatchesNameAndAdventure_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("adventure");
    QTest::addColumn<bool>("matches");

    QTest::newRow("nothing chosen") << "" << "" << true;
    QTest::newRow("part of the name") << "FORD" << "" << true;
    QTest::newRow("not in the name") << "cave" << "" << false;
    QTest::newRow("all adventures") << "ford" << "All Adventures" << true;
    QTest::newRow("its adventure") << "" << "Fen" << true;
    QTest::newRow("adventure differs in case") << "" << "fen" << false;
    QTest::newRow("other adventure") << "ford" << "Harbor" << false;
}

void TestEncounters::filterMatchesNameAndAdventure()
{
    QFETCH(QString, filter);
    QFETCH(QString, adventure);
    EncounterEntry entry;
    entry.name = QStringLiteral("Misty Ford");
    entry.adventure = QStringLiteral("Fen");
    QTEST(entry.matchesFilter(filter, adventure), "matches");
}

// The target's old entries are replaced, not merged, and the source is left empty with its counts
// at zero.
void TestEncounters::takeOverMovesEverything()
{
    Encounters loaded;
    loaded.add(newEntry(QStringLiteral("Ford"), QStringLiteral("Fen")));
    loaded.at(0)->setModified(true);
    Encounters global;
    global.setLastAdventure(QStringLiteral("Harbor"));
    global.add(newEntry(QStringLiteral("Old"), QStringLiteral("Harbor")));
    // Set up after the preparation, so it counts only the signals sent by takeOver.
    QSignalSpy updated(&global, &Encounters::doEncountersUpdated);

    global.takeOver(&loaded);

    QCOMPARE(updated.count(), 1);
    QCOMPARE(entryNames(global), QStringList({"Ford"}));
    QCOMPARE(global.adventures(), QStringList({"Fen"}));
    QCOMPARE(global.changeCounts().modifiedCount, 1);
    // Stays as it was although no entry belongs to Harbor any more.
    QCOMPARE(global.lastAdventure(), QStringLiteral("Harbor"));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(loaded.adventures().isEmpty());
    QCOMPARE(loaded.changeCounts().modifiedCount, 0);

    // The moved entry must point to its new owner. Otherwise these setters would change the counts
    // of the emptied library and leave the global ones wrong.
    EncounterEntry *ford = global.at(0);
    QCOMPARE(ford->owner, &global);
    ford->setModified(false);
    ford->setAdventure(QStringLiteral("Moor"));
    QCOMPARE(global.changeCounts().modifiedCount, 0);
    QCOMPARE(global.adventures(), QStringList({"Moor"}));
}

void TestEncounters::loadsEqualNamesInListingOrder()
{
    QTemporaryDir data;
    const QString folder = QDir(data.path()).filePath(QStringLiteral("Encounters"));
    // Files are listed ignoring case, so a.txt comes before B.txt, although B has the lower
    // character code. The names are equal but for case, so that listing order decides.
    writeLibraryFile(folder, QStringLiteral("B.txt"), "name=Ambush\nadventure=Fen\ndescription=\n");
    writeLibraryFile(folder, QStringLiteral("a.txt"), "name=ambush\ndescription=\nBog Wight=1\n");
    // A file without a name gives no entry, but loading goes on and still ends with GoOn.
    writeLibraryFile(folder, QStringLiteral("c.txt"), "description=no name\n");
    Encounters encounters;
    // With its defaults it never cancels and answers GoOn to any question.
    FakeLoadProgress progress;

    QCOMPARE(encounters.load(data.path(), data.path(), &progress), FolderAnswer::GoOn);

    QCOMPARE(entryNames(encounters), QStringList({"ambush", "Ambush"}));
    QCOMPARE(encounters.at(0)->fileName, QStringLiteral("a.txt"));
    QCOMPARE(encounters.at(1)->fileName, QStringLiteral("B.txt"));
    QCOMPARE(encounters.adventures(), QStringList({"Fen"}));
    QVERIFY(encounters.at(0)->xpStale);
    // Reading entries from disk is no change, so neither count may rise. The sum checks both at
    // once.
    QCOMPARE(encounters.changeCounts().newCount + encounters.changeCounts().modifiedCount, 0);
}

QTEST_MAIN(TestEncounters)
#include "tst_encounters.moc"
