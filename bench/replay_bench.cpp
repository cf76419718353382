// Replays history logs of 10,000 and 100,000 events at start-up, as after a restart, and prints
// how fast: events per second, the time per event, the replay time against a plain read of the
// log's bytes, and the heap the replayed events hold. Two mixes of events: blows among thirty
// creatures without turns, and whole fights with turns, effects that end or are saved against,
// deaths and rests. The libraries hold 5,000 monster templates and 100 characters. Targets: a
// million events per second or more, within 3 times the read, the same cost per event at both
// lengths. Beside each replay, the time to read the log's records alone, without making events:
// the floor that the log's format sets under the replay.
// Then the first replay in a fresh process, as a start makes it: the libraries loaded from a
// generated data folder and its log of whole fights replayed, at the folder of 5,000 monsters and
// 100,000 events and at 4 times that, in turns; events per second, against the plain read, and
// the time at 4 times the folder against the time at the folder, and the heap the replayed
// history holds. Targets: 2 million events per second, at most 4.4 times the time at 4 times the
// folder, no placeholder made. Given other builds of this benchmark, the first replays of each
// take turns, so that a busy machine weighs on each alike.
//     bench_replay [blows|fights [events]]     one mix, or one mix at one length (for a profiler)
//     bench_replay first [folder folder4x [program...]]
//                                              the first replays only, of the folders given or
//                                              made in a temporary folder; by this benchmark or
//                                              by each program given
//     bench_replay --first-replay folder       one first replay, printing its figures

#include "benchfolder.h"
#include "campaign.h"

#include "core/globals.h"
#include "history/history.h"
#include "logstream/objectstream.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int Monsters = 5000;
constexpr int Characters = 100;
constexpr int Rounds = 3;

struct Replay
{
    double seconds = 0;
    double readSeconds = 0;
    double recordSeconds = 0;
    qint64 bytes = 0;
    int events = 0;
    double heapPerEvent = 0;
    bool complete = true;
};

qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// Every record of the log read and its payload looked at, as a replay reads them.
double secondsToReadRecords(const QString &log)
{
    auto *file = new QFile(log);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return 0;
    }
    const qint64 size = file->size();
    ObjectStream stream(file);
    QElapsedTimer timer;
    timer.start();
    qint64 seen = 0;
    while (stream.position() < size) {
        const qint64 before = stream.position();
        const ObjectRecord record = stream.nextRecord();
        seen += record.tag() + record.payload().size();
        if (stream.position() == before)
            break;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // Used, so that the reading is not left out.
    if (seen == 0)
        std::printf("(the log holds no records)\n");
    return seconds;
}

// The best of a few rounds, each a start of the program on the same folder.
Replay measure(EventMix mix, int events)
{
    QTemporaryDir folder;
    Replay best;
    {
        BenchGlobals globals(folder.path());
        makeLibraries(Monsters, Characters);
        playCampaign(events, mix, 7351);
        best.events = Globals::history->count();
    }
    const QString log = folder.filePath(QStringLiteral("history.log"));
    best.seconds = 1e9;
    best.readSeconds = 1e9;
    best.recordSeconds = 1e9;
    best.bytes = QFileInfo(log).size();
    for (int round = 0; round < Rounds; ++round) {
        BenchGlobals globals(folder.path());
        makeLibraries(Monsters, Characters);
        const qint64 heapBefore = heapInUse();
        QElapsedTimer timer;
        timer.start();
        const bool ok = Globals::history->load();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        best.heapPerEvent = double(heapInUse() - heapBefore) / best.events;
        best.complete = best.complete && ok && Globals::history->count() == best.events;
        best.seconds = std::min(best.seconds, seconds);
        best.readSeconds =
            std::min(best.readSeconds, double(nanosecondsToRead({log})) / 1e9);
        best.recordSeconds = std::min(best.recordSeconds, secondsToReadRecords(log));
    }
    return best;
}

// One start's replay in this process, as main makes it: printed are the events, the seconds of
// the replay, the placeholders it made and the heap bytes it left held.
int replayOnce(char **argv, const QString &folder)
{
    defaultToOffscreen();
    int argc = 1;
    QGuiApplication application(argc, argv);
    BenchGlobals globals(folder);
    if (!loadLibraries(folder))
        qFatal("The folder's libraries did not load");
    const int placeholders = placeholderCount();
    const qint64 heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    const bool ok = Globals::history->load();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%d %.6f %d %lld\n", ok ? Globals::history->count() : -1, seconds,
                placeholderCount() - placeholders, heapInUse() - heapBefore);
    return 0;
}

struct FirstReplays
{
    std::vector<double> seconds;
    std::vector<double> reads;
    int events = 0;
    int placeholders = 0;
    double megabytes = 0;
    // Unknown (-1) from a build that does not print it.
    qint64 heapBytes = -1;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

void replayInFreshProcess(const QString &program, const QString &folder, FirstReplays &replays)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {QStringLiteral("--first-replay"), folder});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        qFatal("A first replay failed");
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() < 3)
        qFatal("A first replay printed no figures");
    replays.events = figures.at(0).toInt();
    replays.seconds.push_back(figures.at(1).toDouble());
    replays.placeholders = std::max(replays.placeholders, figures.at(2).toInt());
    if (figures.size() > 3)
        replays.heapBytes = figures.at(3).toLongLong();
}

void printFirstReplays(const std::array<FirstReplays, 2> &replays)
{
    for (const FirstReplays &replay : replays) {
        const double seconds = median(replay.seconds);
        std::printf("first replay, fights, %6d events, %5.2f MB: %6.3f s (median of %zu), %8.0f "
                    "events/s, %5.1f x reading the log, %d placeholders made%s\n",
                    replay.events, replay.megabytes, seconds, replay.seconds.size(),
                    replay.events / seconds, seconds / std::max(median(replay.reads), 1e-9),
                    replay.placeholders, replay.events < 0 ? "  (REPLAY FAILED)" : "");
        if (replay.heapBytes >= 0)
            std::printf("    the replayed history holds %.1f MB of heap, %.0f bytes an event\n",
                        double(replay.heapBytes) / 1e6,
                        double(replay.heapBytes) / std::max(replay.events, 1));
    }
    std::printf("first replay at 4 x the folder against the folder: %.2f x the time (4.00 = "
                "flat per event)\n",
                median(replays[1].seconds) / median(replays[0].seconds));
}

// The first replays of the two folders by each program and the plain reads of their logs,
// taking turns.
void measureFirstReplays(const QString (&folders)[2], const QStringList &programs)
{
    std::vector<std::array<FirstReplays, 2>> replays(size_t(programs.size()));
    for (int round = 0; round < Rounds + 2; ++round) {
        for (int i = 0; i < 2; ++i) {
            const QString log = QDir(folders[i]).filePath(QStringLiteral("history.log"));
            for (qsizetype p = 0; p < programs.size(); ++p) {
                FirstReplays &replay = replays[size_t(p)][i];
                qint64 bytes = 0;
                replay.reads.push_back(double(nanosecondsToRead({log}, &bytes)) / 1e9);
                replay.megabytes = double(bytes) / 1e6;
                replayInFreshProcess(programs.at(p), folders[i], replay);
            }
        }
    }
    for (qsizetype p = 0; p < programs.size(); ++p) {
        if (programs.size() > 1)
            std::printf("%s:\n", qPrintable(programs.at(p)));
        printFirstReplays(replays[size_t(p)]);
    }
    std::fflush(stdout);
}

void firstReplays(const QStringList &arguments)
{
    QTemporaryDir temporary;
    QString folders[2];
    QStringList programs = arguments.mid(2);
    if (programs.isEmpty())
        programs = {QCoreApplication::applicationFilePath()};
    if (arguments.size() >= 2) {
        folders[0] = QDir(arguments.at(0)).absolutePath();
        folders[1] = QDir(arguments.at(1)).absolutePath();
    } else {
        const BenchFolderSize size;
        BenchFolderSize large = size;
        large.monsters *= 4;
        large.events *= 4;
        folders[0] = temporary.filePath(QStringLiteral("folder"));
        folders[1] = temporary.filePath(QStringLiteral("folder4x"));
        for (int i = 0; i < 2; ++i) {
            QDir().mkpath(folders[i]);
            writeBenchFolder(folders[i], i == 0 ? size : large);
        }
    }
    measureFirstReplays(folders, programs);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--first-replay") == 0)
        return replayOnce(argv, QString::fromLocal8Bit(argv[2]));
    defaultToOffscreen();
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.at(0) == QLatin1String("first")) {
        firstReplays(arguments.mid(1));
        return 0;
    }
    QList<EventMix> mixes = {EventMix::Blows, EventMix::Fights};
    if (!arguments.isEmpty())
        mixes = {arguments.at(0) == QLatin1String(mixName(EventMix::Fights)) ? EventMix::Fights
                                                                             : EventMix::Blows};
    QList<int> sizes = {10000, 100000};
    if (arguments.size() > 1)
        sizes = {std::max(1, arguments.at(1).toInt())};
    for (EventMix mix : mixes) {
        double perEvent[2] = {};
        for (int i = 0; i < sizes.size(); ++i) {
            const Replay replay = measure(mix, sizes[i]);
            perEvent[i] = replay.seconds / replay.events;
            std::printf("%-6s %6d events, %5.2f MB: replay %6.3f s, %8.0f events/s, %5.2f us/event, "
                        "%5.1f x reading the log, %4.0f heap bytes/event%s\n",
                        mixName(mix), replay.events, double(replay.bytes) / 1e6, replay.seconds,
                        replay.events / replay.seconds, perEvent[i] * 1e6,
                        replay.seconds / std::max(replay.readSeconds, 1e-9), replay.heapPerEvent,
                        replay.complete ? "" : "  (REPLAY INCOMPLETE)");
            std::printf("%-6s %6d events: the records alone %6.3f s, %5.1f x reading the log\n",
                        mixName(mix), replay.events, replay.recordSeconds,
                        replay.recordSeconds / std::max(replay.readSeconds, 1e-9));
            std::fflush(stdout);
        }
        if (sizes.size() == 2)
            std::printf("%-6s cost per event, 100,000 against 10,000 events: %.2f (1.00 = flat)\n",
                    mixName(mix), perEvent[1] / perEvent[0]);
    }
    if (arguments.isEmpty())
        firstReplays({});
    return 0;
}
