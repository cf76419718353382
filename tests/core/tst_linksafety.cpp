/*
 * Checks which links linkOnPath() reports and that LinkFreeSaveFile refuses to save over links and
 * things that are not files. init() builds a new folder tree for each test and data row, and
 * path() turns names relative to it into full paths. A refusal shows at open(), with a warning and
 * an error text that names the target; afterwards the tests check that what stood there is
 * unchanged.
 */
#include "core/linksafety.h"
#include "filebytes.h"

#include "../support/nonfiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestLinkSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void linkOnPath_data();
    void linkOnPath();
    void saveFileRefusesLinks();
    void saveFileRefusesWhatIsNoFile_data();
    void saveFileRefusesWhatIsNoFile();

private:
    QString path(const QString &name) const { return m_top->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_top;
};

// A data folder with a linked file, a linked folder and a dangling link in it; a link to the data
// folder itself; a file and a link to it outside.
void TestLinkSafety::init()
{
    m_top = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_top->path()).mkpath(QStringLiteral("data/Monsters")));
    QVERIFY(QDir(m_top->path()).mkpath(QStringLiteral("outside")));
    writeAll(path("outside/target.txt"), "outside");
    writeAll(path("data/Monsters/plain.skmh"), "plain");
    QVERIFY(QFile::link(path("outside/target.txt"), path("data/Monsters/linked.skmh")));
    // The target is never created; the link can be made all the same and points at nothing.
    QVERIFY(QFile::link(path("outside/none.txt"), path("data/Monsters/dangling.skmh")));
    QVERIFY(QFile::link(path("outside"), path("data/Encounters")));
    QVERIFY(QFile::link(path("data"), path("data-link")));
    QVERIFY(QFile::link(path("outside/target.txt"), path("settings.ini")));
}

void TestLinkSafety::cleanup()
{
    m_top.reset();
}

void TestLinkSafety::linkOnPath_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("file");
    // The link that should be reported, relative to the tree like the other columns; empty means
    // that none is found.
    QTest::addColumn<QString>("link");

    QTest::newRow("plain file") << "data" << "data/Monsters/plain.skmh" << "";
    QTest::newRow("new file") << "data" << "data/Monsters/new.skmh" << "";
    QTest::newRow("linked file") << "data" << "data/Monsters/linked.skmh"
                                 << "data/Monsters/linked.skmh";
    QTest::newRow("dangling link") << "data" << "data/Monsters/dangling.skmh"
                                   << "data/Monsters/dangling.skmh";
    // The link is the folder, so the folder is reported and not the new file below it.
    QTest::newRow("linked folder") << "data" << "data/Encounters/new.txt" << "data/Encounters";
    QTest::newRow("data folder reached through a link")
        << "data-link" << "data-link/Monsters/plain.skmh" << "";
    // A file outside the data folder is still checked itself.
    QTest::newRow("linked file outside") << "data" << "settings.ini" << "settings.ini";
    QTest::newRow("no data folder") << "" << "data/Monsters/linked.skmh"
                                    << "data/Monsters/linked.skmh";
}

// Only links at or below the data folder count: the folders above it are the user's choice.
void TestLinkSafety::linkOnPath()
{
    QFETCH(QString, dataFolder);
    QFETCH(QString, file);
    QFETCH(QString, link);

    // An empty name has to stay empty here, as path() would turn it into the test folder.
    // linkOnPath() answers with the platform's own separators.
    const QString expected = link.isEmpty() ? QString() : QDir::toNativeSeparators(path(link));
    // The leading :: is needed, because the test method of the same name hides the function under
    // test.
    QCOMPARE(::linkOnPath(path(file), dataFolder.isEmpty() ? QString() : path(dataFolder)),
             expected);
}

void TestLinkSafety::saveFileRefusesLinks()
{
    LinkFreeSaveFile linked(path("data/Monsters/linked.skmh"), path("data"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not write through")));
    // The refusal comes at open(), before anything can be written, so the linked file keeps its
    // text. The plain file below goes the whole way through commit(), which shows that only the
    // link was in the way.
    QVERIFY(!linked.open(QIODevice::WriteOnly));
    const QString shown = QDir::toNativeSeparators(path("data/Monsters/linked.skmh"));
    QVERIFY(linked.errorString().contains(shown));
    QCOMPARE(readAll(path("outside/target.txt")), QByteArray("outside"));

    LinkFreeSaveFile plain(path("data/Monsters/plain.skmh"), path("data"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("saved");
    QVERIFY(plain.commit());
    QCOMPARE(readAll(path("data/Monsters/plain.skmh")), QByteArray("saved"));
}

void TestLinkSafety::saveFileRefusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Saving would put a file in its place, or write into the pipe or device: it is left as it is,
// and a pipe's reader gets nothing.
void TestLinkSafety::saveFileRefusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    NonFiles nonFiles;
    // init() puts nothing under this name, so make() finds the place free.
    const QString target = path("data/Monsters/standing.skmh");
    QVERIFY(nonFiles.make(kind, target));
    const char *refusal = NonFiles::isLink(kind) ? "does not write through" : "did not write into";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(refusal)));

    LinkFreeSaveFile file(target, path("data"));
    QVERIFY(!file.open(QIODevice::WriteOnly));
    QVERIFY2(file.errorString().contains(QDir::toNativeSeparators(target)),
             qPrintable(file.errorString()));

    QVERIFY(NonFiles::standsAt(kind, target));
    // Exactly the fed text must still be in the pipe, with nothing read from it and nothing added.
    if (kind == NonFile::FedPipe || kind == NonFile::LinkToFedPipe)
        QCOMPARE(NonFiles::waitingIn(target), NonFiles::fedText());
}

QTEST_GUILESS_MAIN(TestLinkSafety)
#include "tst_linksafety.moc"
