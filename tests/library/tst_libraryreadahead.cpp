/*
 * Checks that loading monsters or characters with eight pool threads has the same outcome as with
 * one. For each row, writeFolder() fills a temporary folder, loadWith() loads it into a new
 * library and flattens what came out into a LoadRecord, and the test compares the records field by
 * field. The record for one thread is first checked against known numbers, so that two equally
 * empty loads cannot pass. Thread count and message handler are global to the process: the handler
 * is put back right after each load, the thread count in cleanup().
 */
#include "fakeloadprogress.h"

#include "model/characters.h"
#include "model/creature.h"
#include "model/monsters.h"

#include "../support/pngbytes.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// A stat block whose "Healing Surges" line names no stat among the stats: the parser warns.
QByteArray statBlock(const QString &name, bool withNote)
{
    return name.toUtf8()
        + " Level 4 Brute\n"
          "Medium natural humanoid (undead) XP 175\n"
          "Initiative +2 Senses Perception +3; darkvision\n"
          "HP 68; Bloodied 34\n"
        + QByteArray(withNote ? "Healing Surges 2\n" : "")
        + "AC 16; Fortitude 17, Reflex 14, Will 15\n"
          "Speed 5, swamp walk\n"
          "m Sodden Claw (standard; at-will) \xe2\x80\xa2 Necrotic\n"
          "+7 vs. AC; 1d10 + 4 necrotic damage, and the target is slowed.\n"
          "Alignment Evil Languages Common\n"
          "Str 19 (+6) Dex 10 (+2) Wis 12 (+3)\n"
          "Con 17 (+5) Int 8 (+1) Cha 11 (+2)\n";
}

// A folder of many files for the library: stat blocks and key=value files, one name in three
// given twice, stat blocks that warn, files that give no usable creature, entries that load
// skips or cannot read, and files whose portrait only the loading thread may load.
void writeFolder(const QString &dataFolder, const QString &folderName)
{
    const QString folder = QDir(dataFolder).filePath(folderName);
    // Monsters are named by their group and characters by their name, so the key depends on the
    // kind.
    const QByteArray key = folderName == QLatin1String("Monsters") ? "group=" : "name=";
    QDir(dataFolder).mkpath(QStringLiteral("Portraits"));
    // The file is flushed and closed when this function returns, which is before any load looks
    // for the portrait.
    QFile portrait(QDir(dataFolder).filePath(QStringLiteral("Portraits/face.png")));
    if (portrait.open(QIODevice::WriteOnly))
        portrait.write(pngBytes());
    for (int i = 0; i < 90; ++i) {
        // For i = 1 and i = 2 the name is "Ghoul 1", so the 90 files carry 60 names and 30 of them
        // are repeats.
        const QString name = QStringLiteral("Ghoul %1").arg(i % 3 == 2 ? i - 1 : i);
        const QString fileName = QStringLiteral("ghoul-%1.skmh").arg(i, 3, 10, QLatin1Char('0'));
        // Even numbers give stat blocks, and 0, 4 up to 88 add the line that warns: 23 files. Odd
        // numbers give key=value text, and 1, 11 up to 81 name the portrait: 9 files.
        const QByteArray text = i % 2 == 0
            ? statBlock(name, i % 4 == 0)
            : key + name.toUtf8() + "\nlevel=3\nhit-points=30\n"
                + (i % 10 == 1 ? "portrait=face.png\n" : "");
        writeLibraryFile(folder, fileName, text);
    }
    // The three broken files still become entries, while the template and the folder do not, so a
    // whole load gives 90 + 3 = 93 creatures.
    writeLibraryFile(folder, QStringLiteral("broken-empty.skmh"), QByteArray());
    writeLibraryFile(folder, QStringLiteral("broken-noise.skmh"), "\x01\x02 ;;; ???\n(\n");
    writeLibraryFile(folder, QStringLiteral("broken-nameless.skmh"), key + "\nlevel=3\n");
    writeLibraryFile(folder, QStringLiteral("Template-skipped.skmh"), statBlock("Skipped", true));
    QDir(folder).mkpath(QStringLiteral("folder-unreadable"));
}

// Everything a load leaves for the user to see, in order.
struct LoadRecord
{
    FolderAnswer answer = FolderAnswer::GiveUp;
    int steps = 0;
    QStringList messages;
    QStringList creatures;
    int portraits = 0;
};

// A Qt message handler is a plain function with no context argument, so it finds its list through
// this pointer, which must be set for as long as recordMessage() is installed.
QStringList *recordedMessages = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The type number in front makes a change of severity count as a difference too.
    recordedMessages->append(QString::number(type) + QLatin1Char(' ') + text);
}

QString describe(const Creature *creature)
{
    // The name comes first with a bar behind it, which the search for "Ghoul 1 2|" relies on. The
    // two texts at the end make a difference in content show up as well.
    return QStringList{creature->name(), creature->data().group, creature->fileName(),
                       QString::number(creature->data().maxHitPoints),
                       QString::number(creature->powers().count()),
                       creature->isInvalid() ? QStringLiteral("invalid") : QString(),
                       creature->isModified() ? QStringLiteral("modified") : QString(),
                       creature->text(), creature->savedText()}
        .join(QLatin1Char('|'));
}

template<typename Library>
LoadRecord loadWith(int threads, const QString &dataFolder, int cancelAfter)
{
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    LoadRecord record;
    FakeLoadProgress progress;
    // With -1 the load runs to its end; 40 cancels it at that step.
    progress.cancelAfter = cancelAfter;
    Library library;
    // Set before the handler goes in and cleared after it comes out, so the handler never meets a
    // null pointer.
    recordedMessages = &record.messages;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    record.answer = library.load(dataFolder, dataFolder, &progress);
    qInstallMessageHandler(previous);
    recordedMessages = nullptr;
    record.steps = progress.steps;
    for (int i = 0; i < library.count(); ++i) {
        record.creatures << describe(library.at(i));
        if (!library.at(i)->portrait().isNull())
            ++record.portraits;
    }
    return record;
}

} // namespace

class TestLibraryReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void threadedLoadMatchesOneThread_data();
    void threadedLoadMatchesOneThread();
};

void TestLibraryReadAhead::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestLibraryReadAhead::cleanup()
{
    // Runs after each row, even one that failed, so a pool size set by loadWith() does not carry
    // over.
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

void TestLibraryReadAhead::threadedLoadMatchesOneThread_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<int>("cancelAfter");
    for (const char *folder : {"Monsters", "Characters"}) {
        QTest::addRow("%s, whole", folder) << QString::fromLatin1(folder) << -1;
        QTest::addRow("%s, cancelled", folder) << QString::fromLatin1(folder) << 40;
    }
}

// However the reads interleave, the library, its order, the messages and the progress come out
// as one thread gives them; several rounds give the threads room to interleave differently.
void TestLibraryReadAhead::threadedLoadMatchesOneThread()
{
    QFETCH(QString, folderName);
    QFETCH(int, cancelAfter);
    QTemporaryDir data;
    writeFolder(data.path(), folderName);
    const bool monsters = folderName == QLatin1String("Monsters");
    const auto load = [&](int threads) {
        return monsters ? loadWith<Monsters>(threads, data.path(), cancelAfter)
                        : loadWith<Characters>(threads, data.path(), cancelAfter);
    };

    const LoadRecord alone = load(1);
    QCOMPARE(alone.answer, cancelAfter < 0 ? FolderAnswer::GoOn : FolderAnswer::GiveUp);
    // When cancelled at step 40, ".", "..", the three broken files and folder-unreadable take 6
    // steps, leaving ghoul-000 to ghoul-033. That gives 34 + 3 = 37 creatures, 9 warnings from 0,
    // 4 up to 32, and 4 portraits from 1, 11, 21 and 31. The message count is a lower bound, so
    // other messages are allowed.
    QVERIFY(alone.messages.size() >= (cancelAfter < 0 ? 23 : 9));
    QCOMPARE(alone.portraits, cancelAfter < 0 ? 9 : 4);
    QCOMPARE(alone.creatures.size(), cancelAfter < 0 ? 93 : 37);
    // The repeated "Ghoul 1" has to show up exactly once under a name with a 2 added.
    QVERIFY(alone.creatures.filter(QStringLiteral("Ghoul 1 2|")).size() == 1);

    // The lists are compared whole, so a creature or message that only changes its place also
    // fails.
    for (int round = 0; round < 3; ++round) {
        const LoadRecord threaded = load(8);
        QCOMPARE(threaded.answer, alone.answer);
        QCOMPARE(threaded.steps, alone.steps);
        QCOMPARE(threaded.messages, alone.messages);
        QCOMPARE(threaded.creatures, alone.creatures);
        QCOMPARE(threaded.portraits, alone.portraits);
    }
}

QTEST_MAIN(TestLibraryReadAhead)
#include "tst_libraryreadahead.moc"
