/*
 * Checks how pictures in the "Portraits" folder are found by name, loaded and imported, and how a
 * creature keeps the name it was given. findPortraitFile returns a path relative to that folder,
 * loadPortrait the picture itself, and importPortraitFile the name under which the picture can be
 * loaded afterwards, or an empty string when it is refused. Most tests start from the tree made by
 * writePortraits and tell the pictures apart by their width in pixels.
 */
#include "core/readlimit.h"
#include "creaturesection/creaturesection.h"
#include "datafiles/portraits.h"
#include "model/creature.h"
#include "testdatafolder.h"

#include "../support/nonfiles.h"
#include "../support/pngbytes.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The portraits of every test; each image's width tells which file was read.
void writePortraits(const TestDataFolder &folder)
{
    folder.write(QStringLiteral("Portraits/Monsters/orc.png"), pngBytes(1));
    folder.write(QStringLiteral("Portraits/b/x.png"), pngBytes(2));
    // The name x.png stands in "A", in "b" and directly in "Portraits", so the width shows which
    // of the three a lookup prefers.
    folder.write(QStringLiteral("Portraits/A/x.png"), pngBytes(3));
    folder.write(QStringLiteral("Portraits/x.png"), pngBytes(4));
    folder.write(QStringLiteral("Portraits/.hidden/y.png"), pngBytes(5));
    folder.write(QStringLiteral("Portraits/.z.png"), pngBytes(6));
    folder.write(QStringLiteral("Portraits/Wolf.png"), pngBytes(7));
    // Lies beside "Portraits", not in it, as the target for names that try to climb out with "..".
    folder.write(QStringLiteral("secret.png"), pngBytes(8));
    folder.write(QStringLiteral("Portraits/Old/elf.png"), pngBytes(9));
}

} // namespace

class TestPortraits : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void linkedFoldersAreNotSearched();
    void importing();
    void importBesideWhatIsNoFile_data();
    void importBesideWhatIsNoFile();
    void creaturePortrait();
    void rememberedFolders();
};

// Two answers for each name: "found" is what the search gives for the bare file name, "width" what
// loading the whole name gives, with 0 for no picture.
void TestPortraits::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("width");

    QTest::newRow("where the name says") << "Monsters/orc.png" << "Monsters/orc.png" << 1;
    QTest::newRow("moved into a folder") << "orc.png" << "Monsters/orc.png" << 1;
    QTest::newRow("backslashes") << "Monsters\\orc.png" << "Monsters/orc.png" << 1;
    // There is no folder "Gone", so only the file name counts, and "A" comes before "b": width 3.
    QTest::newRow("first folder in name order") << "Gone/x.png" << "A/x.png" << 3;
    // The two answers differ here: the search gives A/x.png, but loading takes the file that lies
    // exactly where the name says, of width 4.
    QTest::newRow("file itself") << "x.png" << "A/x.png" << 4;
    QTest::newRow("dot folders not searched") << "y.png" << "" << 0;
    QTest::newRow("dot files not found") << "Old/.z.png" << "" << 0;
    QTest::newRow("case-sensitive") << "wolf.png" << "" << 0;
    QTest::newRow("nowhere") << "missing.png" << "" << 0;
    QTest::newRow("empty name") << "" << "" << 0;
    QTest::newRow("no way out with ..") << "../secret.png" << "" << 0;
    QTest::newRow("found by its own name instead") << "../Portraits/Monsters/orc.png"
                                                   << "Monsters/orc.png" << 1;
}

void TestPortraits::lookup()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    QFETCH(int, width);
    TestDataFolder folder;
    writePortraits(folder);
    // Works on a copy, so that loadPortrait below still gets the name with its backslashes.
    const QString fileName = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    QCOMPARE(findPortraitFile(QString(), fileName, QString()), found);
    const QPixmap portrait = loadPortrait(name, folder.path());
    QCOMPARE(portrait.width(), width);
}

// Two links to "." would make the search list folders for ever, and a link may lead anywhere:
// the search stays in the folders that are really below "Portraits".
void TestPortraits::linkedFoldersAreNotSearched()
{
    TestDataFolder folder;
    writePortraits(folder);
    QTemporaryDir elsewhere;
    // Opening the file for writing is enough to create it; its contents do not matter, as only its
    // name is searched for.
    QVERIFY(QFile(elsewhere.filePath(QStringLiteral("shared.png"))).open(QIODevice::WriteOnly));
    // The target "." is taken from the folder that holds the link, so "a" leads back to
    // "Portraits" and "c" back to "b".
    QVERIFY(QFile::link(QStringLiteral("."), folder.filePath(QStringLiteral("Portraits/a"))));
    QVERIFY(QFile::link(QStringLiteral("."), folder.filePath(QStringLiteral("Portraits/b/c"))));
    QVERIFY(QFile::link(elsewhere.path(), folder.filePath(QStringLiteral("Portraits/Shared"))));

    // A name that is nowhere makes the search go through all the folders, so it would not come
    // back if it followed the links.
    QCOMPARE(findPortraitFile(QString(), QStringLiteral("missing.png"), QString()), QString());
    QCOMPARE(findPortraitFile(QString(), QStringLiteral("shared.png"), QString()), QString());
    QCOMPARE(findPortraitFile(QString(), QStringLiteral("orc.png"), QString()),
             QStringLiteral("Monsters/orc.png"));
    QVERIFY(loadPortrait(QStringLiteral("missing.png"), QString()).isNull());
}

void TestPortraits::importing()
{
    TestDataFolder folder;
    writePortraits(folder);
    QTemporaryDir elsewhere;
    // Writing a name again replaces its contents, so one elf.png plays several pictures. The file
    // is closed when the lambda returns, before the import reads it.
    const auto outside = [&](const QString &name, const QByteArray &bytes) {
        const QString path = elsewhere.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };

    // A picture already in the folder is only named, relative to "Portraits".
    QCOMPARE(importPortraitFile(folder.filePath(QStringLiteral("Portraits/Monsters/orc.png")),
                                QString()),
             QStringLiteral("Monsters/orc.png"));
    // The same picture under its name is taken; a different one is never shown in its place.
    QCOMPARE(importPortraitFile(outside(QStringLiteral("elf.png"), pngBytes(9)), QString()),
             QStringLiteral("Old/elf.png"));
    // Taking the picture in "Old" must not leave a second copy beside it.
    QVERIFY(!folder.exists(QStringLiteral("Portraits/elf.png")));
    // With width 10 the picture differs from the one in "Old", so it becomes elf_1.png. The same
    // bytes again give elf_1.png once more, and a third picture of width 13 gets elf_2.png.
    QCOMPARE(importPortraitFile(outside(QStringLiteral("elf.png"), pngBytes(10)), QString()),
             QStringLiteral("elf_1.png"));
    QCOMPARE(loadPortrait(QStringLiteral("elf_1.png"), QString()).width(), 10);
    QCOMPARE(importPortraitFile(outside(QStringLiteral("elf.png"), pngBytes(10)), QString()),
             QStringLiteral("elf_1.png"));
    QCOMPARE(importPortraitFile(outside(QStringLiteral("elf.png"), pngBytes(13)), QString()),
             QStringLiteral("elf_2.png"));

    QCOMPARE(importPortraitFile(outside(QStringLiteral("dwarf.png"), pngBytes(11)), QString()),
             QStringLiteral("dwarf.png"));
    QCOMPARE(loadPortrait(QStringLiteral("dwarf.png"), QString()).width(), 11);

    // Only images are copied in; a path that only looks as if it lay inside is cleaned first.
    QCOMPARE(importPortraitFile(outside(QStringLiteral("notes.png"), "not an image"), QString()),
             QString());
    // The reverse of the notes: the bytes are a picture but the file ending is not that of one.
    // Both have to fit.
    QCOMPARE(importPortraitFile(outside(QStringLiteral("keys.txt"), pngBytes(12)), QString()),
             QString());
    QCOMPARE(importPortraitFile(elsewhere.filePath(QStringLiteral("none.png")), QString()),
             QString());
    // No outside file larger than any that is read is copied.
    const QString huge = outside(QStringLiteral("huge.png"), pngBytes(14));
    // The file still begins as a proper picture and is one byte over the limit, so its size alone
    // is the reason for refusal.
    QVERIFY(QFile::resize(huge, MaxReadFileSize + 1));
    QCOMPARE(importPortraitFile(huge, QString()), QString());
    QVERIFY(!folder.exists(QStringLiteral("Portraits/huge.png")));
    // The path starts with the "Portraits" folder but leads to the file beside it, so the picture
    // is copied in like any from outside.
    QCOMPARE(importPortraitFile(folder.filePath(QStringLiteral("Portraits/../secret.png")),
                                QString()),
             QStringLiteral("secret.png"));
    QVERIFY(!folder.exists(QStringLiteral("Portraits/notes.png")));
    QVERIFY(!folder.exists(QStringLiteral("Portraits/keys.txt")));
}

void TestPortraits::importBesideWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Standing under the imported picture's name in "Portraits", it is neither read, nor written
// into, nor replaced: a link that the search finds counts as a different picture, beside which
// the copy gets a numbered name; where the copy would have to go in its place, it is refused. A
// creature that names it shows no portrait, and chosen to be imported it is refused.
void TestPortraits::importBesideWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    TestDataFolder folder;
    writePortraits(folder);
    QTemporaryDir elsewhere;
    NonFiles nonFiles;
    const QString standing = folder.filePath(QStringLiteral("Portraits/gnome.png"));
    QVERIFY(nonFiles.make(kind, standing));
    const QString chosen = elsewhere.filePath(QStringLiteral("gnome.png"));
    QFile picture(chosen);
    QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write(pngBytes(15)) > 0);
    // Closed before the import, so that the bytes are in the file when it is read.
    picture.close();
    // Tells the two outcomes apart: a numbered copy for what the search finds, a refusal for the
    // rest.
    const bool foundBySearch = NonFiles::isListed(kind) && NonFiles::isWarned(kind);
    // From here on a warning of this wording fails the test unless it was announced just before,
    // so both a missing and a surplus warning are noticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("is not a file")));
    if (foundBySearch)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a file")));

    const QString imported = importPortraitFile(chosen, QString());
    QCOMPARE(imported, foundBySearch ? QStringLiteral("gnome_1.png") : QString());
    QVERIFY(NonFiles::standsAt(kind, standing));
    // Reading from a pipe takes the text out of it, so the text still waiting proves that the
    // import did not read there.
    if (kind == NonFile::FedPipe || kind == NonFile::LinkToFedPipe)
        QCOMPARE(NonFiles::waitingIn(standing), NonFiles::fedText());

    if (NonFiles::isWarned(kind))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a file")));
    QVERIFY(loadPortrait(QStringLiteral("gnome.png"), QString()).isNull());
    const QString outside = elsewhere.filePath(QStringLiteral("hostile.png"));
    QVERIFY(nonFiles.make(kind, outside));
    QCOMPARE(importPortraitFile(outside, QString()), QString());
}

void TestPortraits::creaturePortrait()
{
    TestDataFolder folder;
    writePortraits(folder);
    Creature orc;
    orc.setPortrait(QStringLiteral("orc.png"));
    QCOMPARE(orc.portrait().width(), 1);
    // The creature keeps the name as set, not the path Monsters/orc.png where the picture was
    // found, and writes that same name into its text.
    QCOMPARE(orc.data().portraitFile, QStringLiteral("orc.png"));
    QCOMPARE(orc.text(), QStringLiteral("portrait=orc.png\n"));

    CreatureData read;
    // Reading from text follows the same rule: the name stays Gone/x.png while the picture comes
    // from A/x.png, of width 3.
    readCreatureKeyValues(true, "portrait=Gone/x.png\n", read, folder.path(), false);
    QCOMPARE(read.portraitFile, QStringLiteral("Gone/x.png"));
    QCOMPARE(read.portrait.width(), 3);
}

void TestPortraits::rememberedFolders()
{
    QVERIFY(lastPortraitFolder().isNull());
    // The two folders are remembered apart: clearing the one for portraits must leave the one for
    // imports.
    setLastPortraitFolder(QStringLiteral("/pictures/"));
    setLastImportFolder(QStringLiteral("/imports/"));
    clearLastPortraitFolder();
    QVERIFY(lastPortraitFolder().isNull());
    QCOMPARE(lastImportFolder(), QStringLiteral("/imports/"));
}

QTEST_MAIN(TestPortraits)
#include "tst_portraits.moc"
