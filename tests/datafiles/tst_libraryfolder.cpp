#include "datafiles/libraryfolder.h"

#include "../library/fakeloadprogress.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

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
    void loadTakesOverAReadBegunBeforeIt();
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

namespace {

struct NameRead : LibraryEntryRead
{
    explicit NameRead(const QString &name) : name(name) {}
    QString name;
};

} // namespace

// A read begun while the program sets itself up runs ahead on its pool with nobody taking; the
// load that follows files what it read, in the order of the listing it made, and reads nothing
// again. A file that turns up in between belongs to the next start.
void TestLibraryFolder::loadTakesOverAReadBegunBeforeIt()
{
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("Monsters"));
    QStringList files;
    for (int i = 0; i < 40; ++i)
        files << QStringLiteral("m%1.skmh").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString &file : std::as_const(files))
        writeLibraryFile(folder, file, "group=x\n");

    QMutex mutex;
    QHash<QString, int> reads;
    const ReadEntry read = [&](const QString &name) -> std::unique_ptr<LibraryEntryRead> {
        const QMutexLocker locker(&mutex);
        ++reads[name];
        return name.startsWith(QLatin1Char('.')) ? nullptr : std::make_unique<NameRead>(name);
    };
    const LibraryFolder library(data.path(), QStringLiteral("Monsters"));
    QThreadPool pool;
    std::unique_ptr<EntryReadAhead> started = library.startRead(read, pool);
    QVERIFY(started);
    const auto readCount = [&] {
        const QMutexLocker locker(&mutex);
        return int(reads.size());
    };
    QTRY_COMPARE(readCount(), int(files.size()) + 2);
    writeLibraryFile(folder, QStringLiteral("late.skmh"), "group=y\n");

    QStringList filed;
    FakeLoadProgress progress;
    const auto file = [&](const QString &, std::unique_ptr<LibraryEntryRead> entry) {
        if (!entry)
            return false;
        filed << static_cast<const NameRead &>(*entry).name;
        return true;
    };
    const FolderAnswer answer = library.load({}, QStringLiteral("Shelf"), &progress, read, file,
                                             std::move(started));
    QCOMPARE(answer, FolderAnswer::GoOn);
    QCOMPARE(filed, files);
    QCOMPARE(progress.steps, int(files.size()) + 2);
    for (auto it = reads.cbegin(); it != reads.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QVERIFY(!reads.contains(QStringLiteral("late.skmh")));
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

QTEST_GUILESS_MAIN(TestLibraryFolder)
#include "tst_libraryfolder.moc"
