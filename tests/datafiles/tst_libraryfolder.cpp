#include "datafiles/libraryfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// A library folder lists its entries as QDir lists them by name ignoring case, and counts what
// it lists: the progress a count gives must cover exactly the entries a load walks.
class TestLibraryFolder : public QObject
{
    Q_OBJECT

private slots:
    void listsAsQDirSortsByName_data();
    void listsAsQDirSortsByName();
    void missingFolderListsNothing();
};

void TestLibraryFolder::listsAsQDirSortsByName_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("pipes");

    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    QTest::newRow("cases and digits")
        << QStringList{"goblin-10.skmh", "Goblin-9.skmh", "goblin-9.skmh", "ZED", "zed", "Zed",
                       "alpha", "Alpha", "ALPHA", "b.txt", "B.TXT", "a b", "a_b", "a-b"}
        << QStringList() << QStringList();
    // Enough names equal but for case that their order is the sort's own, not their reading's.
    QStringList cases;
    for (const QString &word : {QStringLiteral("ghoul"), QStringLiteral("mummy")}) {
        for (int mask = 0; mask < 32; ++mask) {
            QString name = word;
            for (int i = 0; i < 5; ++i)
                name[i] = mask & (1 << i) ? name[i].toUpper() : name[i];
            cases << name;
        }
    }
    QTest::newRow("many equal but for case") << cases << QStringList() << QStringList();
    // The final sigma lowers to itself but folds to the other sigma.
    QTest::newRow("not ascii")
        << QStringList{"Émile", "éclair", "Ægir", "ægir", "zebra", "Ölund", "σa", "ςz"}
        << QStringList() << QStringList();
    QTest::newRow("hidden, folders and links")
        << QStringList{".hidden", "sub/inner", "Sub2/inner", "file", "File"}
        << QStringList{"file", "nowhere", "sub", ".hidden"} << QStringList();
    // A pipe is a system entry, which QDir leaves out; a link to one it lists.
    QTest::newRow("pipes") << QStringList{"file"} << QStringList{"pipe", "..", "."}
                           << QStringList{"pipe", ".hidden pipe"};
}

void TestLibraryFolder::listsAsQDirSortsByName()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QStringList, pipes);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = data.filePath(QStringLiteral("Monsters"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString &file : std::as_const(files)) {
        const QString path = QDir(folder).filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile made(path);
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    for (const QString &target : std::as_const(links)) {
        QVERIFY(QFile::link(QDir(folder).filePath(target),
                            QDir(folder).filePath(QStringLiteral("link to ") + target)));
    }

    for (const QString &pipe : std::as_const(pipes)) {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(QDir(folder).filePath(pipe)).constData(), 0600), 0);
#else
        Q_UNUSED(pipe)
        QSKIP("Pipes in folders are a Unix matter");
#endif
    }

    QDir reference(folder);
    reference.setSorting(QDir::Name | QDir::IgnoreCase);
    const LibraryFolder library(data.path(), QStringLiteral("Monsters"));
    QCOMPARE(library.entries(), reference.entryList());
    QCOMPARE(library.count(), int(reference.count()));
}

void TestLibraryFolder::missingFolderListsNothing()
{
    QTemporaryDir data;
    const LibraryFolder library(data.path(), QStringLiteral("Monsters"));
    QCOMPARE(library.count(), 0);
    QVERIFY(library.entries().isEmpty());
}

QTEST_GUILESS_MAIN(TestLibraryFolder)
#include "tst_libraryfolder.moc"
