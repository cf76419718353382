/*
 * Checks that the ways of opening a plain file (reading, reading and writing, a bare descriptor,
 * and reading everything at once) refuse anything that is not a file, and work on files and on
 * links to them. The refusal test puts each kind of non-file at a path, tries all four ways, then
 * checks that it still stands there. The second test shares one temporary folder between a file, a
 * link and a path where nothing is yet.
 */
#include "core/readlimit.h"
#include "filebytes.h"

#include "../support/nonfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestPlainFile : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void opensPlainFiles();
};

void TestPlainFile::refusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Each way of opening gives up at once, and leaves what stands there as it was.
void TestPlainFile::refusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    QTemporaryDir folder;
    NonFiles nonFiles;
    const QString path = folder.filePath(QStringLiteral("creature.skmh"));
    QVERIFY(nonFiles.make(kind, path));
    // The path is escaped because its characters are matched literally inside the pattern.
    const QRegularExpression warning(QRegularExpression::escape(path)
                                     + QStringLiteral("</b> is not a file but a named pipe"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("is not a file")));
    // Each ignored message stands for one warning and must really arrive, so a warned kind has to
    // warn four times, once for each way of opening below.
    for (int open = 0; NonFiles::isWarned(kind) && open < 4; ++open)
        QTest::ignoreMessage(QtWarningMsg, warning);

    PlainFile reading(path);
    QVERIFY(!reading.open(QIODevice::ReadOnly));
    PlainFile writing(path);
    QVERIFY(!writing.open(QIODevice::ReadWrite));
    qint64 size = -1;
    QCOMPARE(openPlainFileDescriptor(path, size), -1);
    // Filled beforehand to show that a failed read leaves the caller's bytes alone.
    QByteArray bytes("kept");
    QVERIFY(!readPlainFile(path, bytes));
    QCOMPARE(bytes, QByteArray("kept"));

    QVERIFY(NonFiles::standsAt(kind, path));
}

// A link to a file is followed; the file keeps its name once it is open; a missing file is made
// only when it is to be written.
void TestPlainFile::opensPlainFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plain.txt"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    writeAll(path, "plain");
    QVERIFY(QFile::link(path, link));
    // The pattern matches any warning with text, so even the failed open of a path with no file
    // must stay silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    PlainFile linked(link);
    QVERIFY(linked.open(QIODevice::ReadOnly));
    QCOMPARE(linked.fileName(), link);
    QCOMPARE(linked.size(), 5);
    QCOMPARE(linked.readAll(), QByteArray("plain"));

    qint64 size = -1;
    // A bare descriptor has no owner that closes it, so the test does so itself.
    const int descriptor = openPlainFileDescriptor(path, size);
    QVERIFY(descriptor >= 0);
    QCOMPARE(size, 5);
    ::close(descriptor);
    QByteArray bytes;
    QVERIFY(readPlainFile(link, bytes));
    QCOMPARE(bytes, QByteArray("plain"));

    const QString missing = folder.filePath(QStringLiteral("missing.log"));
    PlainFile reading(missing);
    QVERIFY(!reading.open(QIODevice::ReadOnly));
    PlainFile writing(missing);
    QVERIFY(writing.open(QIODevice::ReadWrite));
    // Writing leaves the position at the end; without seek(0) the readAll() below would return
    // nothing.
    QVERIFY(writing.write("made") == 4 && writing.seek(0));
    QCOMPARE(writing.readAll(), QByteArray("made"));
    writing.close();
    QCOMPARE(readAll(missing), QByteArray("made"));
}

QTEST_GUILESS_MAIN(TestPlainFile)
#include "tst_plainfile.moc"
