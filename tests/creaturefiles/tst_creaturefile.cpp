/*
 * Tests how creatures travel between memory, their files in the data folder and the outside files
 * they are linked to. A test sets up a temporary data folder, writes files into it, loads them
 * into the global libraries, changes or refreshes a creature and then compares both the object and
 * the bytes on disk. The libraries are rebuilt around each test and each data row, while the
 * folder lives only as long as the test function. The data folder has to exist before a load or
 * save, because both work with the current data path.
 */
#include "core/globals.h"
#include "creaturefiles/creatureloader.h"
#include "creaturesection/creaturesection.h"
#include "history/history.h"
#include "history/restevents.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creaturelist.h"
#include "model/encounter.h"
#include "model/monsters.h"
#include "testdatafolder.h"

#include "../support/testglobals.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QByteArray Kara = "name=Kara\nclass=Cleric\nlevel=3\n";

// Builds a creature that counts as never saved. The library name goes into the group of a monster
// but into the name of a character, and no file name is set, so save has to choose one.
std::unique_ptr<Creature> newCreature(bool isMonster, const QString &libraryName,
                                      const QString &text)
{
    auto creature = std::make_unique<Creature>();
    CreatureData data;
    data.isMonster = isMonster;
    (isMonster ? data.group : data.name) = libraryName;
    data.text = text;
    creature->setData(data);
    creature->setNew(true);
    return creature;
}

// A character file of the data folder, loaded into the character library.
Creature *loadCharacter(const QString &fileName)
{
    auto creature = std::make_unique<Creature>();
    // Until the load succeeds the creature belongs to the local pointer, so a failed load destroys
    // it and adds nothing to the library.
    if (!creature->loadFile(fileName, false, QString(), nullptr, Globals::characters))
        return nullptr;
    // Ownership moves to the library here; the returned pointer is only borrowed and must not be
    // deleted by the test.
    return Globals::characters->add(std::move(creature));
}

// The encounter and its history, the global ones while they live.
struct RunningCombat
{
    RunningCombat()
    {
        // The constructor body runs after both members are built, so the globals never point to an
        // unfinished object.
        Globals::encounter = &encounter;
        Globals::history = &history;
    }
    ~RunningCombat()
    {
        // The globals are cleared while both objects are still alive, since the members are
        // destroyed only after this body.
        Globals::history = nullptr;
        Globals::encounter = nullptr;
    }
    RunningCombat(const RunningCombat &) = delete;
    RunningCombat &operator=(const RunningCombat &) = delete;

    // Declared before the history, so the history is destroyed first and the encounter outlives
    // it.
    Encounter encounter;
    History history;
};

// Gives the key=value form of the creature's data whatever kind its text is, so a test can look
// for one exact line.
QString section(const Creature *creature)
{
    return creatureKeyValueSection(creature->dataCopy());
}

// The libraries the creature files are read into; the monsters go first.
struct Libraries
{
    // Members are destroyed in reverse order of declaration, which is what makes the monsters go
    // first. Swapping the two lines would change that order.
    ScopedGlobal<Characters> characters{Globals::characters};
    ScopedGlobal<Monsters> monsters{Globals::monsters};
};

} // namespace

class TestCreatureFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls this once before the first test. Test mode moves the standard writable locations
    // away from the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void fileNames_data();
    void fileNames();
    void saving();
    void failedSave();
    void savingThroughALinkIsRefused_data();
    void savingThroughALinkIsRefused();
    void deleting();
    void powerChanges_data();
    void powerChanges();
    void loadingAFolder();
    void characterBuilderFileWithADeclaration();
    void reverting();
    void textBeyondAsciiIsKeptAsRead();
    void groupWithParenthesesSurvivesSaving();
    void refreshMerge_data();
    void refreshMerge();
    void refreshFromMonsterXml();
    void refreshPowers();
    void refreshKeepsTheTextKind();
    void autoImport_data();
    void autoImport();
    void autoImportDuringAnExtendedRest();
    void matchingAFile();

private:
    // An optional, so that init and cleanup decide when the libraries exist instead of the
    // lifetime of the test object.
    std::optional<Libraries> m_libraries;
};

void TestCreatureFile::init()
{
    // Qt calls init before each data row too, so a name loaded in one row cannot cause a numbered
    // name such as "Kara 2" in the next.
    m_libraries.emplace();
}

void TestCreatureFile::cleanup()
{
    // Runs after the test function has returned, when its local data folder is already gone.
    // Pointers from loadCharacter must not be kept beyond this point.
    m_libraries.reset();
}

// Each row lists the names expected from saving the same creature several times in one folder. The
// base comes from the library name and the extension from the kind of text.
void TestCreatureFile::fileNames_data()
{
    QTest::addColumn<bool>("isMonster");
    QTest::addColumn<QString>("libraryName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fileNames");

    // Many rows share this text and still expect different files, which shows that its title line
    // plays no part in the file name.
    const QString statBlock = QStringLiteral("Goblin Chief\nLevel 3 Elite Skirmisher\n");
    QTest::newRow("taken names are numbered")
        << true << "Goblin Chief" << statBlock
        << QStringList{"goblin-chief.skmh", "goblin-chief_1.skmh", "goblin-chief_2.skmh"};
    // The space becomes a hyphen while the brackets vanish, which gives orc-elite.
    QTest::newRow("punctuation dropped") << true << "Orc (Elite)" << statBlock
                                         << QStringList{"orc-elite.skmh"};
    // Tab and line break count as white space like a plain space, so each turns into a hyphen.
    QTest::newRow("tab and line break") << true << "Orc\tRaider\nTwo" << statBlock
                                        << QStringList{"orc-raider-two.skmh"};
    // Dots, slashes, the backslash and the colon all go, leaving upoutc: no part remains that
    // could lead out of the Monsters folder.
    QTest::newRow("separators dropped") << true << "../../Up/Out\\C:" << statBlock
                                        << QStringList{"upoutc.skmh"};
    // Nothing is left of this name, so the kind of creature supplies a fallback, which is numbered
    // like any other name once it is taken.
    QTest::newRow("nothing usable") << true << "!?*" << statBlock
                                    << QStringList{"monster.skmh", "monster_1.skmh"};
    QTest::newRow("empty character name") << false << "" << statBlock
                                          << QStringList{"character.skmh"};
    // The folder load skips files whose names begin with "template" (see loadingAFolder), so
    // without the prefix this monster would not be loaded again.
    QTest::newRow("not skipped as a template") << true << "Template Orc" << statBlock
                                               << QStringList{"monster-template-orc.skmh"};
    QTest::newRow("letters of any script") << false << "Élise Ørn" << statBlock
                                           << QStringList{"élise-ørn.skmh"};
    // 100 letters are cut to 64; the extension is added after the cut and does not count towards
    // it.
    QTest::newRow("long name") << true << QString(100, QLatin1Char('A')) << statBlock
                               << QStringList{QString(64, QLatin1Char('a')) + ".skmh"};
    QTest::newRow("own key=value text") << false << "Kara" << QString::fromUtf8(Kara)
                                        << QStringList{"kara.skmh"};
    QTest::newRow("character builder")
        << false << "Kara" << "<D20Character>\n<CharacterSheet/>\n</D20Character>\n"
        << QStringList{"kara.dnd4e"};
    // The XML declaration decides the extension: the same kind of text without it, in the row
    // above, gets dnd4e.
    QTest::newRow("character builder with a declaration")
        << false << "Kara" << "<?xml version=\"1.0\"?>\n<D20Character>\n</D20Character>\n"
        << QStringList{"kara.monster"};
    QTest::newRow("monster XML") << true << "Orc" << "<Monster xsi:type=\"Monster\">\n</Monster>\n"
                                 << QStringList{"orc.monster"};
}

void TestCreatureFile::fileNames()
{
    QFETCH(bool, isMonster);
    QFETCH(QString, libraryName);
    QFETCH(QString, text);
    QFETCH(QStringList, fileNames);
    TestDataFolder folder;
    const QString subfolder = isMonster ? QStringLiteral("Monsters/") : QStringLiteral("Characters/");
    // Every pass saves another new creature under the same library name. The files of earlier
    // passes stay in the folder, and they are what forces the _1 and _2 endings.
    for (const QString &fileName : fileNames) {
        auto creature = newCreature(isMonster, libraryName, text);
        QVERIFY(creature->save());
        QCOMPARE(creature->fileName(), fileName);
        QVERIFY(folder.exists(subfolder + fileName));
    }
}

void TestCreatureFile::saving()
{
    TestDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"),
                         "name=Kara\r\nclass=Cleric\r\nlevel=3\r\n" + QByteArray(200, 'x')));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);

    kara->setName(QStringLiteral("Kara the Bold"));
    kara->setHitPoints(40);
    // Called after the setters and before the modified flag and the library's count are read.
    kara->updateModified();
    QVERIFY(kara->isModified());
    QCOMPARE(Globals::characters->changeCounts().modifiedCount, 1);

    QVERIFY(kara->save());
    QCOMPARE(kara->fileName(), QStringLiteral("kara.skmh"));
    QVERIFY(!kara->isModified());
    QCOMPARE(Globals::characters->changeCounts().modifiedCount, 0);
    // A save makes the current text the new saved text, and the logged name and vitality move
    // along with it.
    QCOMPARE(kara->savedText(), kara->text());
    QCOMPARE(kara->loggedName(), QStringLiteral("Kara the Bold"));
    QCOMPARE(kara->loggedVitality().maxHitPoints, 40);
    // The replacement relies on the text in memory holding bare line feeds: a CR LF already in it
    // would come out here as CR CR LF.
    QCOMPARE(folder.read(QStringLiteral("Characters/kara.skmh")),
             kara->text().toUtf8().replace("\n", "\r\n"));

    // Every line end goes out as CR LF, and nothing of the longer old file stays.
    auto orc = newCreature(true, QStringLiteral("Orc"), QStringLiteral("Orc\nLevel 4\rBrute\r\nEnd"));
    // With a file name already set, save writes to that file even though the creature is new,
    // instead of choosing a free name as in fileNames.
    orc->setFileName(QStringLiteral("orc.skmh"));
    QVERIFY(folder.write(QStringLiteral("Monsters/orc.skmh"), QByteArray(500, 'x')));
    QVERIFY(orc->save());
    // A line feed, a lone carriage return and a CR LF each end up as one CR LF, and the last line
    // gets no line end added. The result is 24 bytes where 500 stood.
    QCOMPARE(folder.read(QStringLiteral("Monsters/orc.skmh")),
             QByteArray("Orc\r\nLevel 4\r\nBrute\r\nEnd"));
    QVERIFY(!orc->isNew());

    auto empty = newCreature(true, QStringLiteral("Empty"), QString());
    // A creature without text is refused before a file name is settled, so neither the object nor
    // the folder shows a trace of the attempt.
    QVERIFY(!empty->save());
    QCOMPARE(empty->fileName(), QString());
    QVERIFY(!folder.exists(QStringLiteral("Monsters/empty.skmh")));
}

void TestCreatureFile::failedSave()
{
    TestDataFolder folder;
    // Without its Monsters folder the save has nowhere to write, and it does not create the folder
    // again.
    QVERIFY(QDir(folder.filePath(QStringLiteral("Monsters"))).removeRecursively());
    auto orc = newCreature(true, QStringLiteral("Orc"), QStringLiteral("Orc\nLevel 4 Brute\n"));
    QVERIFY(!orc->save());
    // After a failure the creature is still new and has no saved text, so it does not pass for one
    // that is on disk.
    QVERIFY(orc->isNew());
    QCOMPARE(orc->savedText(), QString());
}

void TestCreatureFile::savingThroughALinkIsRefused_data()
{
    // Says where the link sits: at the monster's file itself, or at the Monsters folder above it.
    QTest::addColumn<bool>("linkedFolder");

    QTest::newRow("the file") << false;
    QTest::newRow("its folder") << true;
}

// A link planted in the data folder would make the save rewrite a file outside it.
void TestCreatureFile::savingThroughALinkIsRefused()
{
    QFETCH(bool, linkedFolder);
    TestDataFolder folder;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("orc.skmh"));
    // Opening for writing creates the empty target, and the temporary QFile closes it at once. Its
    // size of 0 is what the last check compares with.
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    if (linkedFolder) {
        // QFile::link does not replace an existing entry, so the real folder has to go before the
        // link can take its name.
        QVERIFY(QDir(folder.filePath(QStringLiteral("Monsters"))).removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), folder.filePath(QStringLiteral("Monsters"))));
    } else {
        QVERIFY(QFile::link(target, folder.filePath(QStringLiteral("Monsters/orc.skmh"))));
    }

    auto orc = newCreature(true, QStringLiteral("Orc"), QStringLiteral("Orc\nLevel 4 Brute\n"));
    // The name is fixed in advance so that the save aims at the linked path and does not pick a
    // free name beside it.
    orc->setFileName(QStringLiteral("orc.skmh"));
    // Has to be set up before the save. It also makes the test fail if no such warning appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not write through")));
    QVERIFY(!orc->save());
    QVERIFY(orc->isNew());
    QCOMPARE(QFileInfo(target).size(), 0);
}

void TestCreatureFile::deleting()
{
    TestDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"), Kara));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    // Marking only sets a flag; the file goes with deleteFile, which then clears the flag and
    // brings the library's count back to 0.
    kara->setDeleted(true);
    QVERIFY(kara->deleteFile());
    QVERIFY(!folder.exists(QStringLiteral("Characters/kara.skmh")));
    QVERIFY(!kara->isDeleted());
    QCOMPARE(Globals::characters->changeCounts().deletedCount, 0);

    // Without a file only the flags go.
    kara->setDeleted(true);
    QVERIFY(kara->deleteFile());
    QVERIFY(!kara->isDeleted());

    // A file that cannot be removed keeps the creature marked.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Characters/stuck.skmh/inside")));
    // The name now stands for a folder with another folder inside, which removing a plain file
    // cannot take away.
    kara->setFileName(QStringLiteral("stuck.skmh"));
    kara->setDeleted(true);
    QVERIFY(!kara->deleteFile());
    QVERIFY(kara->isDeleted());
}

// A power change is written to disk at once only when the character has no other unsaved edits and
// the caller did not ask to hold back the save. Writing an edited character would put its other
// edits on disk as well.
void TestCreatureFile::powerChanges_data()
{
    QTest::addColumn<bool>("editedBefore");
    QTest::addColumn<bool>("noSave");
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<bool>("saved");

    QTest::newRow("set on a clean character") << false << false << false << true;
    QTest::newRow("set on an edited character") << true << false << false << false;
    QTest::newRow("set without saving") << false << true << false << false;
    QTest::newRow("deleted on a clean character") << false << false << true << true;
    QTest::newRow("deleted on an edited character") << true << false << true << false;
}

void TestCreatureFile::powerChanges()
{
    QFETCH(bool, editedBefore);
    QFETCH(bool, noSave);
    QFETCH(bool, deleting);
    QFETCH(bool, saved);
    TestDataFolder folder;
    const QString file = QStringLiteral("Characters/kara.skmh");
    // Rally has the status of a user's own power and is in the file from the start, so the
    // deleting rows have something to remove.
    QVERIFY(folder.write(file, Kara + "power=Rally\nstatus=user-power\n"));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    if (editedBefore) {
        kara->setLevel(4);
        kara->updateModified();
    }
    // Read just before the power change, so that any later difference in the file comes from that
    // change alone.
    const QByteArray before = folder.read(file);

    if (deleting) {
        kara->deletePower(QStringLiteral("Rally"));
    } else {
        CreaturePower shout;
        shout.name = QStringLiteral("Shout");
        shout.status = CreaturePower::UserPower;
        kara->setPowerAndSave(shout.name, shout, noSave);
    }
    // One column drives both checks: either the change is on disk and the character is clean, or
    // the file is as before and the character is modified.
    QCOMPARE(kara->isModified(), !saved);
    QCOMPARE(folder.read(file) != before, saved);
    // Rows that are not saved leave the old file in place, which still names Rally even when the
    // power was deleted in memory.
    if (saved)
        QCOMPARE(folder.read(file).contains("Rally"), !deleting);
}

void TestCreatureFile::loadingAFolder()
{
    TestDataFolder folder;
    // All goblin files have the same content, so only the numbering can tell the loaded monsters
    // apart.
    const QByteArray goblin = "group=Goblin\nlevel=1\nxp=100\nhit-points=20\n";
    for (const char *name : {".hidden.skmh", "Template.skmh", "TEMPLATE-2.skmh", "goblin-a.skmh",
                             "goblin-b.skmh", "my-template.skmh"})
        QVERIFY(folder.write(QStringLiteral("Monsters/") + QLatin1String(name), goblin));
    QVERIFY(folder.write(QStringLiteral("Monsters/prose.skmh"), "Just a few words."));

    QStringList loaded;
    for (const char *name : {".hidden.skmh", "Template.skmh", "TEMPLATE-2.skmh", "goblin-a.skmh",
                             "goblin-b.skmh", "my-template.skmh", "prose.skmh", "none.skmh"}) {
        auto monster = std::make_unique<Creature>();
        // The load numbers a group against the monsters already in the library. Each one therefore
        // has to be added before the next is loaded: the first stays Goblin, the second becomes
        // Goblin 2.
        if (!monster->loadFile(QLatin1String(name), true, folder.path(), Globals::monsters, nullptr))
            continue;
        QCOMPARE(monster->fileName(), QLatin1String(name));
        QCOMPARE(monster->text(), monster->savedText());
        // Holds for the renumbered monsters as well: becoming Goblin 2 on loading does not count
        // as an edit.
        QVERIFY(!monster->isModified());
        // A monster that has just been loaded starts at full hit points.
        QCOMPARE(monster->state().hitPoints, monster->data().maxHitPoints);
        loaded << monster->data().group;
        Globals::monsters->add(std::move(monster));
    }
    // The hidden file and both names beginning with "template" in either case are skipped, and
    // none.skmh does not exist. my-template.skmh loads because only the beginning of the name
    // counts. Prose without usable values is not dropped either: it takes its file name as group
    // and is marked invalid.
    QCOMPARE(loaded, (QStringList{"Goblin", "Goblin 2", "Goblin 3", "prose.skmh"}));
    QVERIFY(Globals::monsters->findByName(QStringLiteral("prose.skmh"))->isInvalid());

    // The text is written anew from what was read.
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"), "level=3\r\nclass=Cleric\r\nname=Kara\r\n"));
    const Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    // The file gave level, class and name; the text puts the name first and the class second.
    QVERIFY(kara->text().startsWith(QStringLiteral("name=Kara\nclass=Cleric\n")));
    QCOMPARE(kara->loggedName(), QStringLiteral("Kara"));
}

// Character-builder files begin with an XML declaration, which the file-kind test takes for
// monster XML; the character and its own section must come through all the same.
void TestCreatureFile::characterBuilderFileWithADeclaration()
{
    TestDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("tamsin.dnd4e"),
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                         "<D20Character game-system=\"D&amp;D4E\">\r\n  <CharacterSheet>\r\n"
                         "    <Details><name>Tamsin Vell</name><Level>8</Level></Details>\r\n"
                         "  </CharacterSheet>\r\n</D20Character>\r\n"));
    // First the loader is called directly, on a file outside the library folders, to check that
    // name and level are found inside the XML.
    CreatureData data;
    QVERIFY(loadCreatureFile(false, folder.filePath(QStringLiteral("tamsin.dnd4e")), data,
                             QString(), false));
    QCOMPARE(data.name, QStringLiteral("Tamsin Vell"));
    QCOMPARE(data.level, 8);

    auto tamsin = std::make_unique<Creature>();
    tamsin->setData(data);
    // The XML still says Tamsin Vell, so if "Tamsin" comes back after the reload, it was read from
    // the creature's own section.
    tamsin->setName(QStringLiteral("Tamsin"));
    tamsin->setNew(true);
    QVERIFY(tamsin->save());
    const Creature *loaded = loadCharacter(tamsin->fileName());
    QVERIFY(loaded);
    QCOMPARE(loaded->name(), QStringLiteral("Tamsin"));
    QCOMPARE(loaded->data().level, 8);
}

void TestCreatureFile::reverting()
{
    TestDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"), Kara));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    kara->setLevel(5);
    kara->setRace(QStringLiteral("Elf"));
    // Two edits of different kinds: the level replaces a value of the file, while the race is one
    // the file does not have.
    kara->updateModified();
    QVERIFY(kara->isModified());
    kara->revert();
    QVERIFY(!kara->isModified());
    // The level goes back from 5 to 3, and the race becomes empty again because the saved text has
    // none.
    QCOMPARE(kara->data().level, 3);
    QCOMPARE(kara->data().race, QString());
    QCOMPARE(kara->text(), kara->savedText());
    QCOMPARE(Globals::characters->changeCounts().modifiedCount, 0);

    // A new creature only loses its flag; its caller removes it.
    auto fresh = newCreature(false, QStringLiteral("Ann"), QString::fromUtf8(Kara));
    fresh->setLevel(2);
    fresh->revert();
    QVERIFY(!fresh->isNew());
    // The edit stays, since a creature that was never saved has no saved text to return to.
    QCOMPARE(fresh->data().level, 2);
}

// The text is kept in another encoding than it is shown in: letters beyond ASCII and beyond
// the basic plane come back as read, saved and reverted.
void TestCreatureFile::textBeyondAsciiIsKeptAsRead()
{
    TestDataFolder folder;
    // The last letter of the class takes four bytes in UTF-8 and two units, a surrogate pair, in a
    // QString. A conversion that went unit by unit would split it.
    const QByteArray file = u8"name=\u00c6lfwyn\r\nclass=Cl\u00e9rigo \U0001d50a\r\nlevel=3\r\n";
    QVERIFY(folder.write(QStringLiteral("Characters/aelfwyn.skmh"), file));
    Creature *aelfwyn = loadCharacter(QStringLiteral("aelfwyn.skmh"));
    QVERIFY(aelfwyn);
    QCOMPARE(aelfwyn->name(), QString::fromUtf8(u8"\u00c6lfwyn"));
    QVERIFY(aelfwyn->text().contains(QString::fromUtf8(u8"class=Cl\u00e9rigo \U0001d50a")));
    QVERIFY(!aelfwyn->isModified());

    aelfwyn->setName(QString::fromUtf8(u8"\u00c9owyn \u00bd"));
    aelfwyn->updateModified();
    QVERIFY(aelfwyn->isModified());
    QVERIFY(aelfwyn->text().contains(QString::fromUtf8(u8"name=\u00c9owyn \u00bd")));
    aelfwyn->revert();
    QVERIFY(!aelfwyn->isModified());
    QCOMPARE(aelfwyn->name(), QString::fromUtf8(u8"\u00c6lfwyn"));

    // The revert left nothing modified; the flag makes the creature count as unsaved again before
    // the second write.
    aelfwyn->setNew(true);
    QVERIFY(aelfwyn->save());
    QCOMPARE(folder.read(QStringLiteral("Characters/aelfwyn.skmh")),
             aelfwyn->text().toUtf8().replace("\n", "\r\n"));
    // The comparison above would also pass if the text and the file were garbled in the same way,
    // so the letters themselves are looked for here.
    QVERIFY(QString::fromUtf8(folder.read(QStringLiteral("Characters/aelfwyn.skmh")))
                .contains(QString::fromUtf8(u8"class=Cl\u00e9rigo \U0001d50a\r\n")));
}

// The title line of a stat block reads "Orc (Elite)" as the group Orc with the ID prefix Elite:
// only the section keeps the whole name, through every edit, save and load.
void TestCreatureFile::groupWithParenthesesSurvivesSaving()
{
    TestDataFolder folder;
    Creature orc;
    orc.initNewMonster(QStringLiteral("Orc (Elite)"));
    // Every edit writes the section anew.
    orc.refreshText();
    QVERIFY(orc.save());

    // An empty library of its own, so no other group can cause the name to be numbered. It is
    // declared before the loaded creature and so outlives it.
    Monsters monsters;
    Creature loaded;
    QVERIFY(loaded.loadFile(orc.fileName(), true, folder.path(), &monsters, nullptr));
    QCOMPARE(loaded.data().group, QStringLiteral("Orc (Elite)"));
}

// Lines from the first column are added to Kara's own file and those from the second to the
// outside file; the third is the line expected after merging. As a rule a value in the outside
// file wins and a missing one leaves the current value alone. The rows for alignment, portrait and
// link flag show the exceptions.
void TestCreatureFile::refreshMerge_data()
{
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("outside");
    // The line feed at the end closes the value: "name=Bren" with it is not found in "name=Bren
    // 2", so a numbered name cannot pass for a plain one.
    QTest::addColumn<QString>("line");

    QTest::newRow("file's hit points") << QByteArray("hit-points=30") << QByteArray("hit-points=40")
                                       << "hit-points=40\n";
    QTest::newRow("no hit points in the file") << QByteArray("hit-points=30") << QByteArray()
                                               << "hit-points=30\n";
    QTest::newRow("file's perception") << QByteArray("perception=4") << QByteArray("perception=6")
                                       << "perception=6\n";
    QTest::newRow("no perception in the file") << QByteArray("perception=4") << QByteArray()
                                               << "perception=4\n";
    // A key with nothing after it counts as missing, so it does not erase the race.
    QTest::newRow("no race in the file") << QByteArray("race=Dwarf") << QByteArray("race=")
                                         << "race=Dwarf\n";
    QTest::newRow("file's speed") << QByteArray("speed=5") << QByteArray("speed=6") << "speed=6\n";
    // Unaligned is treated as a weak value: it gives way to Good here but fills an empty alignment
    // in the next row.
    QTest::newRow("Unaligned never replaces") << QByteArray("alignment=Good")
                                              << QByteArray("alignment=Unaligned")
                                              << "alignment=Good\n";
    QTest::newRow("no alignment takes Unaligned") << QByteArray() << QByteArray("alignment=Unaligned")
                                                  << "alignment=Unaligned\n";
    QTest::newRow("file's alignment") << QByteArray("alignment=Good") << QByteArray("alignment=Evil")
                                      << "alignment=Evil\n";
    QTest::newRow("own portrait") << QByteArray("portrait=kara.png")
                                  << QByteArray("portrait=other.png") << "portrait=kara.png\n";
    // Whether the link is followed stays the character's own choice, so the outside "no" does not
    // switch it off.
    QTest::newRow("own link flag") << QByteArray("import=old.dnd4e\nlinked=yes")
                                   << QByteArray("linked=no") << "linked=yes\n";
    QTest::newRow("file's name") << QByteArray() << QByteArray("name=Ann") << "name=Ann\n";
    // refreshMerge loads a character called Bren beside Kara, so the name from the file has to be
    // numbered.
    QTest::newRow("name another character bears") << QByteArray() << QByteArray("name=Bren")
                                                  << "name=Bren 2\n";
    // Kara is in the library herself while she is refreshed. If she were compared with herself,
    // she would become "Kara 2".
    QTest::newRow("own name is no clash") << QByteArray() << QByteArray() << "name=Kara\n";
}

void TestCreatureFile::refreshMerge()
{
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, outside);
    QFETCH(QString, line);
    TestDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"), Kara + current + '\n'));
    QVERIFY(folder.write(QStringLiteral("Characters/bren.skmh"), "name=Bren\nclass=Rogue\nlevel=3\n"));
    // A row's lines come after Kara's, so a key can appear twice. The later one counts: name=Kara
    // followed by name=Ann reads as Ann.
    QVERIFY(folder.write(QStringLiteral("outside.skmh"), Kara + outside + '\n'));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(loadCharacter(QStringLiteral("bren.skmh")));

    // With true the file is merged into the character, which keeps what the file does not give;
    // with false it replaces, as refreshFromMonsterXml shows.
    QVERIFY(kara->refreshFromLinkedFile(folder.filePath(QStringLiteral("outside.skmh")), true));
    // A failure prints the whole section, since a missing line alone would not show which value
    // took its place.
    QVERIFY2(section(kara).contains(line), qPrintable(section(kara)));
    QVERIFY(!kara->data().missing);
}

// An outside file that yields nothing keeps every value; merging from monster XML keeps the
// name, role and alignment a character was given.
void TestCreatureFile::refreshFromMonsterXml()
{
    TestDataFolder folder;
    const QString outside = folder.filePath(QStringLiteral("broken.monster"));
    // The Monster element is never closed and holds no values, so the file can be opened but gives
    // nothing to merge.
    QVERIFY(folder.write(QStringLiteral("broken.monster"), "<?xml version=\"1.0\"?>\n<Monster>\n"));
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"),
                         Kara + "role=Leader\nalignment=Good\nhit-points=30\n"));
    QVERIFY(folder.write(QStringLiteral("Characters/new.skmh"),
                         "name=New Character 3\nclass=Cleric\nlevel=3\n"));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    Creature *newCharacter = loadCharacter(QStringLiteral("new.skmh"));

    // Returns true although no value was found, and the path is still recorded as the import
    // source.
    QVERIFY(kara->refreshFromLinkedFile(outside, true));
    QCOMPARE(kara->name(), QStringLiteral("Kara"));
    QCOMPARE(kara->data().role, QStringLiteral("Leader"));
    QCOMPARE(kara->data().alignment, QStringLiteral("Good"));
    QCOMPARE(kara->data().maxHitPoints, 30);
    QCOMPARE(kara->data().importPath, outside);

    QVERIFY(newCharacter->refreshFromLinkedFile(outside, true));
    // "New Character 3" counts as a name nobody chose, so even a merge replaces it. The file
    // offers no name, and its path is used instead.
    QCOMPARE(newCharacter->name(), outside);

    QVERIFY(kara->refreshFromLinkedFile(outside, false));
    // Without merging, Kara's given name is replaced as well. The new character took the path as
    // its name just before, so Kara gets the number 2; the order of these two refreshes matters.
    QCOMPARE(kara->name(), outside + QStringLiteral(" 2"));

    const QString text = kara->text();
    // A file that does not exist is the case that fails, and it has to leave the text untouched.
    QVERIFY(!kara->refreshFromLinkedFile(folder.filePath(QStringLiteral("none.monster")), true));
    QCOMPARE(kara->text(), text);
}

void TestCreatureFile::refreshPowers()
{
    TestDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"),
                         Kara + "power=Bite\nflavor=Sharp teeth\npower=Gone\npower=Rally\n"
                                "status=user-power\n"));
    // Bite is in both files, Claw is new, and Gone and Rally are missing here; of those two only
    // Rally has the user-power status.
    QVERIFY(folder.write(QStringLiteral("outside.skmh"), Kara + "power=Bite\npower=Claw\n"));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    QVERIFY(kara->refreshFromLinkedFile(folder.filePath(QStringLiteral("outside.skmh")), true));

    QStringList names;
    for (int i = 0; i < kara->powers().count(); ++i)
        names << kara->powers().at(i)->name;
    // The powers follow the outside file, with the user's own Rally kept after them. Gone is
    // dropped, because nothing marks it as the user's.
    QCOMPARE(names, (QStringList{"Bite", "Claw", "Rally"}));
    // The outside Bite has no flavor, so the one the character had is carried over to it.
    QCOMPARE(kara->powers().at(0)->current.flavor, QStringLiteral("Sharp teeth"));
}

void TestCreatureFile::refreshKeepsTheTextKind()
{
    TestDataFolder folder;
    const QString outside = folder.filePath(QStringLiteral("outside.skmh"));
    QVERIFY(folder.write(QStringLiteral("outside.skmh"), Kara + "hit-points=40\n"));
    QVERIFY(folder.write(QStringLiteral("statblock.txt"), "Kara\nLevel 3 Cleric\n"));
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"), Kara));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);

    QVERIFY(kara->refreshFromLinkedFile(outside, true));
    // Merging a key=value file into a key=value character leaves the text in that form, with the
    // link as one more line.
    QVERIFY(isKeyValueText(kara->text()));
    QVERIFY(kara->text().contains(QStringLiteral("\nimport=") + outside + QLatin1Char('\n')));
    QVERIFY(kara->isModified());

    QVERIFY(kara->refreshFromLinkedFile(folder.filePath(QStringLiteral("statblock.txt")), false));
    // A replacing refresh takes over the stat block as the text, and the program's own values, the
    // name first, follow in the section below it.
    QVERIFY(kara->text().startsWith(QStringLiteral("Kara\nLevel 3 Cleric\n\n[Brannock]\nname=")));
}

// Expecting 60 hit points means the outside file was read again, 40 that it was left alone. It
// takes a linked character, a confirmed path and a suitable kind of file together.
void TestCreatureFile::autoImport_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("editedBefore");
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("outsideName");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("clean") << true << false << 60 << true << "outside.dnd4e" << true;
    // The new values are taken in but not written, because a save would also put the unsaved edits
    // on disk.
    QTest::newRow("with unsaved edits") << true << true << 60 << false << "outside.dnd4e" << true;
    QTest::newRow("not linked") << false << false << 40 << false << "outside.dnd4e" << true;
    // A link that only a creature file names is never followed on its own.
    QTest::newRow("never confirmed") << true << false << 40 << false << "outside.dnd4e" << false;
    QTest::newRow("no character-builder or monster file")
        << true << false << 40 << false << "outside.skmh" << true;
}

void TestCreatureFile::autoImport()
{
    QFETCH(bool, linked);
    QFETCH(bool, editedBefore);
    QFETCH(int, hitPoints);
    QFETCH(bool, saved);
    QFETCH(QString, outsideName);
    QFETCH(bool, confirmed);
    // Each row starts with empty settings, so nothing stored by an earlier row can influence it.
    QSettings().clear();
    TestDataFolder folder;
    const QString outside = folder.filePath(outsideName);
    const QString file = QStringLiteral("Characters/kara.skmh");
    QVERIFY(folder.write(outsideName, Kara + "hit-points=40\n"));
    if (confirmed)
        confirmLinkedFile(outside);
    QVERIFY(folder.write(file, "name=Kara\nimport=" + outside.toUtf8() + "\nlinked="
                                   + (linked ? "yes" : "no") + '\n'));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    // Kara's own file names no hit points; 40 is the value in the outside file at the time of
    // loading.
    QCOMPARE(kara->data().maxHitPoints, 40);
    if (editedBefore) {
        kara->setRace(QStringLiteral("Elf"));
        kara->updateModified();
    }
    // Taken after the edits and before the import, so a difference can only come from the import.
    const QByteArray before = folder.read(file);

    // The outside file changes only after Kara was loaded, so a value of 60 can have come from
    // autoImport alone.
    QVERIFY(folder.write(outsideName, Kara + "hit-points=60\n"));
    kara->autoImport();
    QCOMPARE(kara->data().maxHitPoints, hitPoints);
    QCOMPARE(folder.read(file) != before, saved);
    // An import never leaves a clean character modified: it is either saved at once or not done.
    // Earlier edits remain marked.
    QCOMPARE(kara->isModified(), editedBefore);
}

// The rest's own record is written before it is applied; an event posted while it is applied
// would take the record's place in the log.
void TestCreatureFile::autoImportDuringAnExtendedRest()
{
    TestDataFolder folder;
    // Declared after the folder, so the encounter and its history are destroyed while the data
    // folder is still in place.
    RunningCombat combat;
    Encounter &encounter = combat.encounter;
    History &history = combat.history;
    const QString outside = folder.filePath(QStringLiteral("outside.dnd4e"));
    QVERIFY(folder.write(QStringLiteral("outside.dnd4e"), Kara + "hit-points=40\n"));
    confirmLinkedFile(outside);
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"),
                         "name=Kara\nimport=" + outside.toUtf8() + "\nlinked=yes\n"));
    Creature *kara = loadCharacter(QStringLiteral("kara.skmh"));
    QVERIFY(kara);
    kara->setTakenPart(true);
    CreatureList party;
    party.insert(0, kara);
    // Kara has to be in the encounter's list, or her changed values would have no place in its
    // record later on.
    encounter.setCreatureList(party);
    QVERIFY(folder.write(QStringLiteral("outside.dnd4e"), Kara + "hit-points=60\n"));

    ObjectStream *log = history.logStream(true);
    QVERIFY(log);
    QVERIFY(history.add(std::make_unique<ExtendedRestEvent>(QList<Creature *>{kara}, log), false));
    // Only the rest itself is recorded: the import that ran while it was applied has added no
    // event.
    QCOMPARE(history.count(), 1);
    QVERIFY(folder.read(QStringLiteral("Characters/kara.skmh")).contains("hit-points=60"));
    // The rest heals up to the newly imported maximum of 60, not to the 40 she was loaded with.
    QCOMPARE(kara->state().hitPoints, 60);
    // The next command records what the file changed.
    QVERIFY(encounter.commitPendingChanges(history.logStream(true)));
    QCOMPARE(history.count(), 2);

    history.clear();
    QVERIFY(history.load());
    // The log is read back from the start. Both records must be found, and following them must
    // lead Kara to the same 60 hit points.
    QCOMPARE(history.count(), 2);
    QCOMPARE(kara->data().maxHitPoints, 60);
    QCOMPARE(kara->state().hitPoints, 60);
}

void TestCreatureFile::matchingAFile()
{
    TestDataFolder folder;
    // The files end their lines with CR LF and the creature's text with bare line feeds; the match
    // has to look past that.
    QVERIFY(folder.write(QStringLiteral("orc.txt"), "Orc Raider\r\nLevel 4 Brute\r\n"));
    QVERIFY(folder.write(QStringLiteral("other.txt"), "Orc Raider\r\nLevel 5 Brute\r\n"));
    const QString path = folder.filePath(QStringLiteral("orc.txt"));

    auto orc = newCreature(true, QStringLiteral("Orc Raider"),
                           QStringLiteral("Orc Raider\nLevel 4 Brute\n"));
    // The portrait is stored in the creature's own section below the stat block, and that section
    // must not count when the text is compared with a file.
    orc->setPortrait(QStringLiteral("orc.png"));
    QVERIFY(orc->text().contains(QStringLiteral("[Brannock]\nportrait=orc.png")));
    QVERIFY(orc->matchesFile(path));
    // One digit of the level differs, which is enough to rule out a match; a file that does not
    // exist matches nothing.
    QVERIFY(!orc->matchesFile(folder.filePath(QStringLiteral("other.txt"))));
    QVERIFY(!orc->matchesFile(folder.filePath(QStringLiteral("none.txt"))));

    // A portrait line of the creature's own text gives way to the section.
    auto withLine = newCreature(true, QStringLiteral("Orc Raider"),
                                QStringLiteral("Orc Raider\nPortrait orc.png\nLevel 4 Brute\n"));
    // With its portrait line gone, what remains is "Orc Raider" and "Level 4 Brute", the same two
    // lines as in orc.txt.
    QVERIFY(withLine->matchesFile(path));
}

// The macro supplies main. The moc file is included after the class because Q_OBJECT stands in a
// source file, and its code needs the full definition.
QTEST_MAIN(TestCreatureFile)
#include "tst_creaturefile.moc"
