/*
 * Feeds creature records to the loader as bytes, as text and as files, and checks what ends up in
 * a CreatureData. A marker line tells which reader a text reached, and values put in before a call
 * show whether a failed one left them alone. loadCreatureData answers whether the record is
 * usable, loadCreatureFile only whether the file could be read, so empty input gives false from
 * the first and true from the second.
 */
#include "core/gamelimits.h"
#include "core/readlimit.h"
#include "creaturefiles/creatureloader.h"
#include "records/creaturedata.h"
#include "testdatafolder.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A line only the key=value reader maps: it shows which reader the text reached.
const QByteArray KeyValueMarker = "surge-value=7\n";

} // namespace

class TestCreatureLoader : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void validation_data();
    void validation();
    void characterTakesTheGroupName();
    void sourceText();
    void numbersAreBounded_data();
    void numbersAreBounded();
    void files();
};

void TestCreatureLoader::dispatch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keyValueReader");

    // With the marker this makes three key=value lines, enough for the key=value reader; the row
    // with only name and marker has two and goes to the other one.
    QTest::newRow("own key=value text") << "name=Kara\nlevel=3\n" + KeyValueMarker << true;
    QTest::newRow("with a final comment")
        << "name=Kara\nlevel=3\n" + KeyValueMarker + "# kept by hand\n" << true;
    QTest::newRow("two key lines are a stat block") << "name=Kara\n" + KeyValueMarker << false;
    QTest::newRow("comment first") << "# note\nname=Kara\nlevel=3\n" + KeyValueMarker << false;
    // The beginning of the text decides: markup or a comment in front outweighs the three key
    // lines that follow.
    QTest::newRow("XML declaration first")
        << "<?xml version=\"1.0\"?>\nname=Kara\nlevel=3\n" + KeyValueMarker << false;
    QTest::newRow("monster type attribute")
        << "<Monster xsi:type=\"Monster\">\nname=Kara\nlevel=3\n" + KeyValueMarker << false;
    QTest::newRow("character builder root")
        << "<D20Character>\nname=Kara\nlevel=3\n" + KeyValueMarker << false;
}

void TestCreatureLoader::dispatch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keyValueReader);
    CreatureData data;
    // Any start value but 7 would serve: a 7 after the load can then only come from the marker
    // line.
    data.surgeValue = 99;
    const bool valid = loadCreatureData(false, bytes, data, QString(), QStringLiteral("kara.skmh"),
                                        false);
    QCOMPARE(data.surgeValue == 7, keyValueReader);
    if (keyValueReader) {
        QVERIFY(valid);
        QCOMPARE(data.name, QStringLiteral("Kara"));
        QCOMPARE(data.level, 3);
    }
    // The flag follows the argument, false here, even for the row whose text names a monster type.
    QVERIFY(!data.isMonster);
}

void TestCreatureLoader::validation_data()
{
    QTest::addColumn<bool>("isMonster");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("libraryName");

    // Group, race and role but no number, so the rows built on this show whether the lines they
    // add make the record usable.
    const QByteArray orc = "group=Orc\nrace=Orc\nrole=Brute\n";
    QTest::newRow("monster without stats") << true << orc << "orc.skmh" << false << "orc.skmh";
    QTest::newRow("monster of level 1") << true << orc + "level=1\n" << "orc.skmh" << true << "Orc";
    QTest::newRow("a defence counts") << true << orc + "will=14\n" << "" << true << "Orc";
    QTest::newRow("an ability score counts") << true << orc + "cha=8\n" << "" << true << "Orc";
    QTest::newRow("healing surges do not count")
        << true << orc + "healing-surges=2\nsurge-value=5\n" << "" << false << "Invalid Stat Block";
    // A monster goes by its group: name, level and race together do not make it usable, while the
    // character below passes with a name.
    QTest::newRow("monster without a group")
        << true << QByteArray("name=Orc\nlevel=1\nrace=Orc\n") << "" << false << "Invalid Stat Block";
    QTest::newRow("character by its name")
        << false << QByteArray("name=Kara\nlevel=1\nclass=Cleric\n") << "" << true << "Kara";
    QTest::newRow("empty text") << false << QByteArray() << "kara.skmh" << false << "kara.skmh";
}

// An unusable record is not refused: it keeps its text under the fallback name.
void TestCreatureLoader::validation()
{
    QFETCH(bool, isMonster);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fallback);
    QFETCH(bool, valid);
    QFETCH(QString, libraryName);
    CreatureData data;
    QCOMPARE(loadCreatureData(isMonster, bytes, data, QString(), fallback, false), valid);
    // The fallback lands in the field the record is known by, the group for a monster and the name
    // for a character.
    QCOMPARE(isMonster ? data.group : data.name, libraryName);
    QCOMPARE(data.isMonster, isMonster);
    QCOMPARE(data.text, QString::fromUtf8(bytes));
    // The row without a group has level=1 and race=Orc in its text, yet the unusable record must
    // end with level 0 and no race.
    if (!valid) {
        QCOMPARE(data.level, 0);
        QCOMPARE(data.race, QString());
    }
}

// For a character the value of a group line moves to the name, and the group itself ends empty.
void TestCreatureLoader::characterTakesTheGroupName()
{
    CreatureData data;
    QVERIFY(loadCreatureText(false, QStringLiteral("group=Kara\nlevel=2\nrace=Elf\n"), data,
                             QString(), QString(), false));
    QCOMPARE(data.name, QStringLiteral("Kara"));
    QCOMPARE(data.group, QString());
}

void TestCreatureLoader::sourceText()
{
    const char bytes[] = "group=Orc\nlevel=1\nrace=Orc\n\0rest";
    CreatureData data;
    // The array has 33 characters with its closing zero; less 1, the inner zero and "rest" are
    // passed on. Without the length the bytes would already end at the inner zero.
    loadCreatureData(true, QByteArray(bytes, sizeof bytes - 1), data, QString(), QString(), false);
    QCOMPARE(data.text, QStringLiteral("group=Orc\nlevel=1\nrace=Orc\n"));
}

void TestCreatureLoader::numbersAreBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The values are the ends of the 32-bit range, where one more step or a change of sign
    // overflows.
    QTest::newRow("own key=value text")
        << QByteArray("name=Kara\nlevel=2147483647\nhit-points=2147483647\n"
                      "surge-value=-2147483648\nhealing-surges=2000000000\nstr=-2147483648\n"
                      "xp=2147483647\n");
    QTest::newRow("stat block")
        << QByteArray("Kara Level 2147483647 Brute\nMedium natural humanoid XP 2147483647\n"
                      "HP 2147483647; Bloodied 1073741823\nStr -2147483648 (+0)\n");
}

// Whatever a file says, the numbers a creature computes with stay in the game's ranges; an
// unset number keeps its mark.
void TestCreatureLoader::numbersAreBounded()
{
    QFETCH(QByteArray, bytes);
    CreatureData data;
    QVERIFY(loadCreatureData(false, bytes, data, QString(), QString(), false));
    QCOMPARE(data.level, GameLimit::Rating);
    QCOMPARE(data.xp, GameLimit::Experience);
    QCOMPARE(data.maxHitPoints, GameLimit::Points);
    // Ranges instead of exact values, because the stat block row has no line for healing surges.
    QVERIFY(data.surgeValue >= 0 && data.healingSurges <= GameLimit::Count);
    QVERIFY(data.strength.score >= -GameLimit::Rating);
    // Neither text gives an initiative, so the mark must come through the bounding unchanged.
    QCOMPARE(data.initiativeBonus, Unset::Number);
}

void TestCreatureLoader::files()
{
    TestDataFolder folder;
    // The line ends are mixed, CR LF and a lone CR; readFileData has to turn each into a single
    // LF.
    QVERIFY(folder.write(QStringLiteral("Characters/kara.skmh"),
                         "name=Kara\r\nlevel=3\rclass=Cleric\r\n"));

    // Makes it visible that a failed read leaves the caller's bytes alone.
    QByteArray bytes = "untouched";
    QVERIFY(!readFileData(folder.filePath(QStringLiteral("none.skmh")), bytes));
    QCOMPARE(bytes, QByteArray("untouched"));
    QVERIFY(readFileData(folder.filePath(QStringLiteral("Characters/kara.skmh")), bytes));
    QCOMPARE(bytes, QByteArray("name=Kara\nlevel=3\nclass=Cleric\n"));

    // A relative path lies in the data folder.
    CreatureData data;
    QVERIFY(loadCreatureFile(false, QStringLiteral("Characters/kara.skmh"), data, QString(), false));
    QCOMPARE(data.name, QStringLiteral("Kara"));
    QVERIFY(loadCreatureFile(false, QStringLiteral("Characters\\kara.skmh"), data, folder.path(),
                             false));
    QCOMPARE(data.level, 3);

    // Readable but unusable still counts as read, named after the path.
    QVERIFY(folder.write(QStringLiteral("Characters/empty.skmh"), QByteArray()));
    QVERIFY(loadCreatureFile(false, QStringLiteral("Characters/empty.skmh"), data, QString(), false));
    QCOMPARE(data.name, QStringLiteral("Characters/empty.skmh"));

    // Stands guard over the four failing loads below: a missing file, a folder, a device and an
    // oversized file must not touch the record.
    data.name = QStringLiteral("Kept");
    QVERIFY(!loadCreatureFile(false, QStringLiteral("Characters/none.skmh"), data, QString(), false));
    QVERIFY(!loadCreatureFile(false, QStringLiteral("Characters"), data, QString(), false));
    // This device yields bytes without end, so reading it to its end would not finish.
    QVERIFY(!loadCreatureFile(false, QStringLiteral("/dev/zero"), data, QString(), false));
    QCOMPARE(data.name, QStringLiteral("Kept"));

    // Larger than an outside file may be: refused before it is read, with a warning that says
    // why.
    QVERIFY(folder.write(QStringLiteral("Characters/huge.skmh"), "name=Huge\n"));
    QVERIFY(QFile::resize(folder.filePath(QStringLiteral("Characters/huge.skmh")),
                          MaxReadFileSize + 1));
    const QRegularExpression tooLarge(QStringLiteral("huge\\.skmh</b> is larger than 8&nbsp;MB"));
    // One announced message is used up by one warning, and the test fails if none comes, hence a
    // call before each of the two reads.
    QTest::ignoreMessage(QtWarningMsg, tooLarge);
    QVERIFY(!readFileData(folder.filePath(QStringLiteral("Characters/huge.skmh")), bytes));
    QTest::ignoreMessage(QtWarningMsg, tooLarge);
    QVERIFY(!loadCreatureFile(false, QStringLiteral("Characters/huge.skmh"), data, QString(), false));
    QCOMPARE(data.name, QStringLiteral("Kept"));
}

QTEST_MAIN(TestCreatureLoader)
#include "tst_creatureloader.moc"
