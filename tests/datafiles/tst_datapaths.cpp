/*
 * These tests cover how paths into the data folder are built, how a folder is recognised by its
 * subfolders, and how a folder tree is copied. Path tests compare strings, mostly with native
 * separators; the subfolder and copy tests work on real files in a temporary folder of their own,
 * which is removed when the test ends. The data path set through setDataPath outlives a single
 * test, so the tests that use it set it themselves and leave it empty.
 */
#include "datafiles/datapaths.h"
#include "filetree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDataPaths : public QObject
{
    Q_OBJECT

private slots:
    void dataFolderBaseOf_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("expected");
        // Both the bin folder and the program's folder above it are taken off, and the latter may
        // have more after the program's name, here " 2".
        QTest::newRow("program folder beside the data") << "Apps/Skelmarch 2/bin" << "Apps";
        QTest::newRow("named after the program") << "Apps/Skelmarch" << "Apps";
        // Only bin is taken off here, because the folder above it is not named after the program.
        QTest::newRow("bin of another name") << "Apps/tools/bin" << "Apps/tools";
        QTest::newRow("other folder stays") << "Apps/tools" << "Apps/tools";
        QTest::newRow("case matters") << "Apps/skelmarch" << "Apps/skelmarch";
    }

    void dataFolderBaseOf()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(programFolder));
        const QString base = root.path() + QLatin1Char('/');
        // The leading colons reach the function under test; without them the name would mean this
        // slot, which takes no arguments.
        QCOMPARE(::dataFolderBaseOf(base + programFolder), QDir::toNativeSeparators(base + expected));
    }

    void filePathsInDataFolder()
    {
        const QString separator = QDir::separator();
        const QString folder = QDir::toNativeSeparators(QStringLiteral("/data/Skelmarch Data"));
        QCOMPARE(encounterFilePath("ambush.txt", folder),
                 folder + separator + "Encounters" + separator + "ambush.txt");
        QCOMPARE(creatureFilePath("kara.skmh", false, folder),
                 folder + separator + "Characters" + separator + "kara.skmh");
        QCOMPARE(creatureFilePath("bog-wight.skmh", true, folder),
                 folder + separator + "Monsters" + separator + "bog-wight.skmh");
        // The slash inside the given name must become a native separator too, not just those added
        // around it.
        QCOMPARE(portraitFilePath("heroes/kara.png", folder),
                 folder + separator + "Portraits" + separator + "heroes" + separator + "kara.png");
        QCOMPARE(resolveDataPath("notes/a.txt", folder),
                 folder + separator + "notes" + separator + "a.txt");
        // An absolute path is not placed below the data folder; only its separators are adapted.
        QCOMPARE(resolveDataPath("/elsewhere/a.txt", folder), QDir::toNativeSeparators("/elsewhere/a.txt"));

        // From here the folder argument is left out, and the path set here must take its place.
        setDataPath(folder);
        QCOMPARE(encounterFilePath("ambush.txt"), encounterFilePath("ambush.txt", folder));
        QCOMPARE(resolveDataPath("a.txt"), folder + separator + "a.txt");
        setDataPath(QString());
    }

    // Built on an empty folder these would name files in the file system's root.
    void noDataFolderGivesNoPath()
    {
        // Set again here, so that the outcome does not depend on which test ran before or where it
        // stopped.
        setDataPath(QString());
        QVERIFY(encounterFilePath("ambush.txt").isEmpty());
        QVERIFY(creatureFilePath("kara.skmh", false).isEmpty());
        QVERIFY(portraitFilePath("kara.png").isEmpty());
        QVERIFY(resolveDataPath("a.txt").isEmpty());
    }

    void dataSubfolders_data()
    {
        QTest::addColumn<QStringList>("subfolders");
        QTest::addColumn<bool>("none");
        QTest::addColumn<bool>("all");
        QTest::newRow("empty") << QStringList() << true << false;
        QTest::newRow("only Monsters") << QStringList{"Monsters"} << false << false;
        // The two answers are not opposites: with some but not all of the four folders, both are
        // false.
        QTest::newRow("three of four") << QStringList{"Characters", "Monsters", "Portraits"} << false << false;
        QTest::newRow("all four") << QStringList{"Characters", "Monsters", "Portraits", "Encounters"}
                                  << false << true;
        // The name "characters" differs from a data subfolder by case alone and must not count as
        // one.
        QTest::newRow("other folders") << QStringList{"History", "characters"} << true << false;
    }

    void dataSubfolders()
    {
        QFETCH(QStringList, subfolders);
        QFETCH(bool, none);
        QFETCH(bool, all);
        QTemporaryDir folder;
        for (const QString &name : subfolders)
            QVERIFY(QDir(folder.path()).mkdir(name));
        QCOMPARE(hasNoDataSubfolders(QDir(folder.path())), none);
        QCOMPARE(hasAllDataSubfolders(QDir(folder.path())), all);
    }

    void copyFolderLeavesOutHiddenEntriesAndLinks()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkpath("demo/Portraits/heroes/.thumbs"));
        QVERIFY(dir.mkpath("outside"));
        write(dir.filePath("demo/readme.txt"), "demo");
        write(dir.filePath("demo/.settings"), "hidden");
        write(dir.filePath("demo/Portraits/heroes/kara.png"), "png");
        write(dir.filePath("demo/Portraits/heroes/.thumbs/kara.png"), "thumb");
        write(dir.filePath("outside/secret.txt"), "secret");
        // One link leads to a folder and one to a file, both outside the source. Following either
        // would bring secret.txt into the copy.
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("demo/Portraits/linked")));
        QVERIFY(QFile::link(dir.filePath("outside/secret.txt"), dir.filePath("demo/secret.txt")));

        // The Documents folder does not exist yet, so the copy has to create it as well as the
        // folder inside it.
        QVERIFY(copyFolder(dir.filePath("demo"), dir.filePath("Documents"), "Skelmarch Data"));
        // filesBelow lists hidden files and links too, so anything copied by mistake would appear
        // here. It does not list folders, so an empty .thumbs would go unnoticed.
        QCOMPARE(filesBelow(dir.filePath("Documents/Skelmarch Data")),
                 (QStringList{"Portraits/heroes/kara.png", "readme.txt"}));
    }

    void secondCopyAddsOnlyMissingFiles()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkpath("demo/Monsters"));
        write(dir.filePath("demo/Monsters/bog-wight.skmh"), "demo wight");
        QVERIFY(copyFolder(dir.filePath("demo"), root.path(), "data"));

        // Now the copy differs from its source, which still says "demo wight", so overwriting
        // would show. The hound exists only in the source and must be added by the second call,
        // which has to succeed although the target is already there.
        write(dir.filePath("data/Monsters/bog-wight.skmh"), "edited wight");
        write(dir.filePath("demo/Monsters/cinder-hound.skmh"), "demo hound");
        QVERIFY(copyFolder(dir.filePath("demo"), root.path(), "data"));
        QCOMPARE(read(dir.filePath("data/Monsters/bog-wight.skmh")), QByteArray("edited wight"));
        QCOMPARE(read(dir.filePath("data/Monsters/cinder-hound.skmh")), QByteArray("demo hound"));
    }

    void copyFolderFailures()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(!copyFolder(dir.filePath("missing"), root.path(), "data"));

        QVERIFY(dir.mkpath("demo"));
        write(dir.filePath("taken"), "a file where the folder should go");
        QVERIFY(!copyFolder(dir.filePath("demo"), root.path(), "taken"));

        // Forty folders are nested below the source. Creating them succeeds, so the failure
        // expected afterwards comes from copying a tree this deep.
        QString deep = QStringLiteral("deep");
        for (int i = 0; i < 40; ++i)
            deep += QStringLiteral("/d");
        QVERIFY(dir.mkpath(deep));
        QVERIFY(!copyFolder(dir.filePath("deep"), root.path(), "copy"));
    }

private:
    // The parent folder must exist. Opening for writing empties an existing file, which lets a
    // test replace earlier content, and the file is closed when the function returns. A failed
    // check leaves only this helper, not the calling test.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty, so a missing copy fails the comparison with its
    // expected text.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDataPaths)
#include "tst_datapaths.moc"
