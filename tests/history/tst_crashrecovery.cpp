#include "historytestsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

namespace {

const char RecordArgument[] = "--record-until-killed";
constexpr int Kills = 6;
// Enough for any kill moment; a child that gets there stops on its own.
constexpr int MaxEventsPerChild = 20000;

// The child: replays what the children before it recorded, then records events one after the
// other, reporting each as "<index> <history text>" once the history has taken it.
int recordUntilKilled(const QString &folder)
{
    Combat combat;
    // This child is killed, so its own folder would never be cleaned up: it uses the parent's.
    combat.folder.remove();
    setDataPath(folder);
    History *history = combat.history();
    if (!history->load())
        return 2;
    const int first = history->count();
    for (int i = first; i < first + MaxEventsPerChild; ++i) {
        if (!history->add(makeEvent(combat, i, history->logStream(false)), false))
            return 1;
        std::printf("%d %s\n", i, qPrintable(history->eventText(i)));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private slots:
    void everyReportedEventSurvivesAKill();
};

// A program killed at any moment while it records loses no event it said it had recorded: the
// next start replays them all, drops at most an event that was being written, and needs no
// copy of the log, since nothing but an unfinished last event was left behind.
void TestCrashRecovery::everyReportedEventSurvivesAKill()
{
    Combat combat;
    History *history = combat.history();
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill moments from seed %u", seed);
    QRandomGenerator random(seed);
    QStringList reported;

    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(RecordArgument), combat.folder.path()});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        while (!output.contains('\n') && child.state() == QProcess::Running) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        QVERIFY2(output.contains('\n'), "the child stopped before it recorded anything");
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        const qint64 wait = random.bounded(40);
        while (sinceFirst.elapsed() < wait && child.state() == QProcess::Running) {
            child.waitForReadyRead(1);
            output += child.readAllStandardOutput();
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        output += child.readAllStandardOutput();
        // A line cut off by the kill was never reported.
        for (const QByteArray &line : output.left(output.lastIndexOf('\n')).split('\n')) {
            const qsizetype space = line.indexOf(' ');
            QCOMPARE(line.left(space).toInt(), reported.size());
            reported << QString::fromUtf8(line.mid(space + 1));
        }

        history->clear();
        combat.resetCreatures();
        combat.window.messages.clear();
        QVERIFY(history->load());
        QVERIFY2(history->count() >= reported.size(),
                 qPrintable(QStringLiteral("%1 of %2 reported events replayed after kill %3")
                                .arg(history->count())
                                .arg(reported.size())
                                .arg(kill + 1)));
        QCOMPARE(eventTexts(history).mid(0, reported.size()), reported);
        QCOMPARE(QDir(combat.folder.path()).entryList({QStringLiteral("history.*-*.log")}),
                 QStringList());
        // What the next child replays is what this one recorded.
        reported = eventTexts(history);
        history->clear();
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], RecordArgument) == 0)
        return recordUntilKilled(QString::fromLocal8Bit(argv[2]));
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
