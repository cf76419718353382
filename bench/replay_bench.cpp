// Replays history logs of 10,000 and 100,000 events at start-up, as after a restart, and prints
// how fast: events per second, the time per event, the replay time against a plain read of the
// log's bytes, and the heap the replayed events hold. Two mixes of events: blows among thirty
// creatures without turns, and whole fights with turns, effects that end or are saved against,
// deaths and rests. The libraries hold 5,000 monster templates and 100 characters. Targets: a
// million events per second or more, within 3 times the read, the same cost per event at both
// lengths. Beside each replay, the time to read the log's records alone, without making events:
// the floor that the log's format sets under the replay.
//     bench_replay [blows|fights [events]]     one mix, or one mix at one length (for a profiler)

#include "benchfolder.h"
#include "campaign.h"

#include "core/globals.h"
#include "history/history.h"
#include "logstream/objectstream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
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
    return 0;
}
