#include "datafiles/libraryfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("cases and digits")
        << QStringList{"goblin-10.skmh", "Goblin-9.skmh", "goblin-9.skmh", "ZED", "zed", "Zed",
                       "alpha", "Alpha", "ALPHA", "b.txt", "B.TXT", "a b", "a_b", "a-b"}
        << QStringList();
    // The final sigma lowers to itself but folds to the other sigma.
    QTest::newRow("not ascii")
        << QStringList{"Émile", "éclair", "Ægir", "ægir", "zebra", "Ölund", "σa", "ςz"}
        << QStringList();
    QTest::newRow("hidden, folders and links")
        << QStringList{".hidden", "sub/inner", "Sub2/inner", "file", "File"}
        << QStringList{"file", "nowhere"};
}

void TestLibraryFolder::listsAsQDirSortsByName()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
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
