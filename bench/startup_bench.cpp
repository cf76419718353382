// Starts the program on a data folder of 5,000 monster stat blocks, 100 characters, 500 stored
// encounters and a history of 100,000 events, and prints the time from main to the window shown
// with everything loaded, against a lean read of the same bytes, and the peak memory; then the
// same without the history log. Each start is a fresh process (this program again, given the
// folder), so that nothing is warm but the file cache. Targets: under a second, within 5 times
// the read, under 100 MB.
//     bench_startup [folder]      without a folder, one is made in a temporary folder

#include "benchfolder.h"

#include "core/globals.h"
#include "core/hugepageheap.h"
#include "core/translation.h"
#include "creaturepanel/panelstyles.h"
#include "datafolder/datafolder.h"
#include "datafolder/datafolderquestions.h"
#include "history/history.h"
#include "mainwindow/mainwindow.h"
#include "model/monsters.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Rounds = 3;

// When a start began, carried over the program's start again with a huge-page heap, so that
// the time counts from the first entry into main.
const char StartedVariable[] = "SKELMARCH_BENCH_STARTED";

qint64 startedNanoseconds()
{
    const QByteArray carried = qgetenv(StartedVariable);
    if (!carried.isEmpty())
        return carried.toLongLong();
    const qint64 now = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
    qputenv(StartedVariable, QByteArray::number(now));
    return now;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024 / 1e6;
}

// One start, as main makes it, with the settings pointing at the folder. Prints the seconds
// to the shown, loaded window, the peak memory, and what was loaded.
int startOnce(int argc, char **argv, const QString &folder)
{
    const qint64 started = startedNanoseconds();
    restartWithHugePageHeap(argv);
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("SkelmarchBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch"));
    QSettings().setValue(QStringLiteral("dataDir/path"), folder);

    initColourSchemes();
    Globals::translation = new Translation;
    Globals::translation->load();
    auto *window = new MainWindow;
    DataFolderDialogs questions;
    findDataFolder(questions);
    window->setVisible(true);
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    const double seconds =
        double(QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs() - started) / 1e9;

    std::printf("%.4f %.1f %d %d\n", seconds, peakMegabytes(), Globals::monsters->count(),
                Globals::history->count());
    window->shutdown();
    delete window;
    delete Globals::translation;
    Globals::translation = nullptr;
    QSettings().clear();
    return 0;
}

struct Start
{
    double seconds = 1e9;
    double peakMegabytes = 0;
    int monsters = 0;
    int events = 0;
};

Start startBest(const QString &program, const QString &folder)
{
    Start best;
    // Each start's settings in a home of its own, so that benchmarks run at the same time never
    // read each other's data folder from the shared test settings.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (int round = 0; round < Rounds; ++round) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {QStringLiteral("--start"), folder});
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            qFatal("A start of the program failed");
        Start start;
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 4)
            qFatal("A start printed no figures");
        start.seconds = figures.at(0).toDouble();
        start.peakMegabytes = figures.at(1).toDouble();
        start.monsters = figures.at(2).toInt();
        start.events = figures.at(3).toInt();
        if (start.seconds < best.seconds)
            best = start;
    }
    return best;
}

double secondsToRead(const QString &folder, qint64 *bytes, const QString &leaveOut = QString())
{
    QStringList files = filesBelow(folder);
    files.removeAll(leaveOut);
    qint64 best = nanosecondsToRead(files, bytes);
    for (int round = 1; round < Rounds; ++round)
        best = std::min(best, nanosecondsToRead(files));
    return double(best) / 1e9;
}

void report(const char *what, const Start &start, double readSeconds, qint64 bytes)
{
    std::printf("%-18s %5d monsters, %6d events, %5.1f MB of files: start-up %6.3f s, %6.1f x "
                "reading the files (%.3f s), peak memory %6.1f MB\n",
                what, start.monsters, start.events, double(bytes) / 1e6, start.seconds,
                start.seconds / std::max(readSeconds, 1e-9), readSeconds, start.peakMegabytes);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--start") == 0)
        return startOnce(argc, argv, QString::fromLocal8Bit(argv[2]));

    defaultToOffscreen();
    QApplication application(argc, argv);
    QTemporaryDir temporary;
    QString folder = argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QString();
    if (folder.isEmpty()) {
        folder = temporary.path();
        writeBenchFolder(folder, BenchFolderSize());
    }
    const QString program = QCoreApplication::applicationFilePath();

    qint64 bytes = 0;
    double read = secondsToRead(folder, &bytes);
    const Start full = startBest(program, folder);
    report("with the history", full, read, bytes);

    const QString log = QDir(folder).filePath(QStringLiteral("history.log"));
    const QString aside = log + QStringLiteral(".aside");
    if (QFile::rename(log, aside)) {
        read = secondsToRead(folder, &bytes, aside);
        report("without it", startBest(program, folder), read, bytes);
        QFile::rename(aside, log);
    }
    return 0;
}
