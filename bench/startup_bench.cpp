// Starts the built program on a data folder of 5,000 monster stat blocks, 100 characters, 500
// stored encounters and a history of 100,000 events, as a user starts it, and measures what the
// user waits for: from the exec to the main window mapped on an X server (an Xvfb of the
// benchmark's own), against a lean read of the folder's files measured in the same run; and the
// peak memory two seconds after the window was mapped. Then the same on a copy of the folder
// without its history log. Every start is a fresh process; starts of several programs (an older
// build beside a newer one) take turns, so that a busy machine weighs on each alike. The medians
// are of warm starts, whose library cache the program's first start filled; each round also
// starts each program once with an empty cache, a figure of its own. Targets: within 3 times the
// read (on two cores too: run it under taskset), at most 80 MiB.
//     bench_startup [folder [program...]]     without a folder, one is made in a temporary folder;
//                                             without programs, the program of this build

#include "benchfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

extern char **environ;

namespace {

constexpr int Rounds = 5;
constexpr int SettleMilliseconds = 2000;
constexpr int StartTimeoutMilliseconds = 120000;

qint64 nowNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double best(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// An X server of the benchmark's own, watched for the windows mapped on it.
class XServer
{
public:
    XServer()
    {
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1600x1200x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted())
            qFatal("Xvfb does not start");
        QByteArray number;
        while (!number.endsWith('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            qFatal("Xvfb names no display");
        m_display = ":" + number.trimmed();
        m_connection = xcb_connect(m_display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            qFatal("Cannot connect to Xvfb");
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");
        xcb_flush(m_connection);
    }

    ~XServer()
    {
        xcb_disconnect(m_connection);
        m_server.terminate();
        m_server.waitForFinished();
    }

    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    QByteArray display() const { return m_display; }

    // Waits until the process maps its main window and answers when it was mapped; 0 when it
    // did not within the timeout. Windows of other names (a log window, a dialog) are passed by.
    qint64 waitForMainWindow(pid_t process, const QByteArray &titleStart)
    {
        const qint64 deadline = nowNanoseconds() + qint64(StartTimeoutMilliseconds) * 1000000;
        for (;;) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(
                xcb_poll_for_event(m_connection), &free);
            if (!event) {
                if (xcb_connection_has_error(m_connection) || nowNanoseconds() > deadline)
                    return 0;
                pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                poll(&descriptor, 1, 100);
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const qint64 mapped = nowNanoseconds();
            const xcb_window_t window =
                reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window;
            if (cardinal(window, m_pidAtom) == quint32(process)
                && text(window, XCB_ATOM_WM_NAME).startsWith(titleStart))
                return mapped;
        }
    }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(m_connection,
                                  xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name),
                                  nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 256),
                nullptr),
            &free);
        if (!reply)
            return QByteArray();
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    quint32 cardinal(xcb_window_t window, xcb_atom_t name)
    {
        const QByteArray value = property(window, name, XCB_ATOM_CARDINAL);
        quint32 number = 0;
        if (value.size() == sizeof number)
            memcpy(&number, value.constData(), sizeof number);
        return number;
    }

    QByteArray text(xcb_window_t window, xcb_atom_t name)
    {
        return property(window, name, XCB_GET_PROPERTY_TYPE_ANY);
    }

    QProcess m_server;
    QByteArray m_display;
    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

// The environment of a start: a home of its own whose settings name the data folder, the X
// server's display, the cache folder given, nothing else of the desktop the benchmark runs in.
class StartEnvironment
{
public:
    StartEnvironment(const QString &folder, const QByteArray &display, const QString &cache)
    {
        const QString settings = m_home.filePath(QStringLiteral(".config/Orvenhall"));
        QDir().mkpath(settings);
        QFile file(settings + QStringLiteral("/Skelmarch.conf"));
        if (!file.open(QIODevice::WriteOnly)
            || file.write("[dataDir]\npath=" + QFile::encodeName(folder) + '\n') < 0)
            qFatal("Cannot write the start's settings");
        for (char **variable = environ; *variable; ++variable) {
            const QByteArray each(*variable);
            if (!each.startsWith("HOME=") && !each.startsWith("DISPLAY=")
                && !each.startsWith("XDG_") && !each.startsWith("QT_QPA_PLATFORM=")
                && !each.startsWith("WAYLAND_DISPLAY="))
                m_variables << each;
        }
        // A desktop session has a runtime folder; without one Qt warns, and a warning opens the
        // log window.
        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_variables << "HOME=" + QFile::encodeName(m_home.path()) << "DISPLAY=" + display
                    << "XDG_RUNTIME_DIR=" + QFile::encodeName(runtime) << "QT_QPA_PLATFORM=xcb"
                    << "XDG_CACHE_HOME=" + QFile::encodeName(cache);
        for (QByteArray &variable : m_variables)
            m_pointers.push_back(variable.data());
        m_pointers.push_back(nullptr);
    }

    char **variables() { return m_pointers.data(); }
    // What the start wrote in its log file.
    QByteArray log() const
    {
        QFile file(m_home.filePath(QStringLiteral("skmh.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_home;
    QList<QByteArray> m_variables;
    std::vector<char *> m_pointers;
};

// The process's memory as its status tells it, in MiB: the peak of what it held resident, and
// what it holds now of anonymous memory (its heap), of mapped files (libraries, fonts) and of
// shared memory (the window's image the X server shows).
struct Memory
{
    double peak = 0;
    double anonymous = 0;
    double files = 0;
    double shared = 0;
};

Memory readMemory(pid_t process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return Memory();
    const QByteArray text = status.readAll();
    const auto mebibytes = [&text](const char *field) {
        const qsizetype at = text.indexOf(field);
        if (at < 0)
            return 0.0;
        const qsizetype start = at + qstrlen(field);
        return text.mid(start, text.indexOf('\n', start) - start).trimmed().split(' ').value(0)
                   .toDouble()
            / 1024;
    };
    return Memory{mebibytes("VmHWM:"), mebibytes("RssAnon:"), mebibytes("RssFile:"),
                  mebibytes("RssShmem:")};
}

struct Start
{
    double seconds = 0;
    Memory memory;
    QByteArray loaded;
};

void endProcess(pid_t process)
{
    kill(process, SIGTERM);
    for (int waited = 0; waited < 200; ++waited) {
        int status = 0;
        if (waitpid(process, &status, WNOHANG) == process)
            return;
        usleep(50000);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

// The last "Loaded ..." line of the start's log.
QByteArray loadedLine(const QByteArray &log)
{
    const qsizetype at = log.lastIndexOf("Loaded ");
    if (at < 0)
        return QByteArray();
    return log.mid(at, log.indexOf('\n', at) - at);
}

Start startOnce(XServer &server, const QByteArray &program, const QString &folder,
                const QString &cache)
{
    StartEnvironment environment(folder, server.display(), cache);
    char *const arguments[] = {const_cast<char *>(program.constData()), nullptr};
    pid_t process = 0;
    const qint64 started = nowNanoseconds();
    if (posix_spawn(&process, program.constData(), nullptr, nullptr, arguments,
                    environment.variables())
        != 0)
        qFatal("Cannot start %s", program.constData());
    const qint64 mapped = server.waitForMainWindow(process, "Skelmarch");
    if (mapped == 0) {
        endProcess(process);
        qFatal("The program's main window was never mapped");
    }
    usleep(SettleMilliseconds * 1000);
    Start start;
    start.seconds = double(mapped - started) / 1e9;
    start.memory = readMemory(process);
    endProcess(process);
    start.loaded = loadedLine(environment.log());
    return start;
}

struct Figures
{
    std::vector<double> seconds;
    std::vector<double> emptyCacheSeconds;
    std::vector<double> peaks;
    std::vector<double> anonymous;
    std::vector<double> files;
    std::vector<double> shared;
    QByteArray loaded;
};

void report(const char *what, const QByteArray &program, const Figures &figures,
            const std::vector<double> &reads, qint64 bytes)
{
    const double read = median(reads);
    std::printf("%s, %s:\n  %s\n  %.1f MB of files, lean read %.3f s (median of %zu)\n"
                "  exec to main window mapped: median %.3f s = %.2f x the read, best %.3f s = "
                "%.2f x the best read; peak memory after 2 s %.1f MiB (median), %.1f at most\n"
                "  resident then (medians): anonymous %.1f MiB, mapped files %.1f, shared %.1f\n"
                "  first start with an empty library cache: median %.3f s = %.2f x the read\n",
                what, program.constData(), figures.loaded.constData(), double(bytes) / 1e6, read,
                reads.size(), median(figures.seconds), median(figures.seconds) / read,
                best(figures.seconds), best(figures.seconds) / best(reads), median(figures.peaks),
                *std::max_element(figures.peaks.begin(), figures.peaks.end()),
                median(figures.anonymous), median(figures.files), median(figures.shared),
                median(figures.emptyCacheSeconds), median(figures.emptyCacheSeconds) / read);
    std::fflush(stdout);
}

// Rounds of a lean read and two starts of each program, taking turns: one with an empty cache,
// one with the program's own cache.
void measure(const char *what, XServer &server, const QList<QByteArray> &programs,
             const std::vector<std::unique_ptr<QTemporaryDir>> &caches, const QString &folder,
             const QStringList &files)
{
    std::vector<double> reads;
    std::vector<Figures> figures(programs.size());
    qint64 bytes = 0;
    for (int round = 0; round < Rounds; ++round) {
        reads.push_back(double(nanosecondsToRead(files, &bytes)) / 1e9);
        for (qsizetype i = 0; i < programs.size(); ++i) {
            const QTemporaryDir emptyCache;
            figures[i].emptyCacheSeconds.push_back(
                startOnce(server, programs.at(i), folder, emptyCache.path()).seconds);
            const Start start = startOnce(server, programs.at(i), folder, caches.at(i)->path());
            figures[i].seconds.push_back(start.seconds);
            figures[i].peaks.push_back(start.memory.peak);
            figures[i].anonymous.push_back(start.memory.anonymous);
            figures[i].files.push_back(start.memory.files);
            figures[i].shared.push_back(start.memory.shared);
            figures[i].loaded = start.loaded;
        }
    }
    for (qsizetype i = 0; i < programs.size(); ++i)
        report(what, programs.at(i), figures[i], reads, bytes);
}

const QString HistoryLog = QStringLiteral("history.log");

// The folder's files but its history log, copied: the start without the history runs on the
// copy, so that the folder given stays as it is, even when this run is stopped half-way or
// another one reads the folder at the same time.
bool copyWithoutHistory(const QString &folder, const QString &copy)
{
    const QDir from(folder);
    const QDir to(copy);
    for (const QString &file : filesBelow(folder)) {
        const QString relative = from.relativeFilePath(file);
        if (relative == HistoryLog)
            continue;
        const QString target = to.filePath(relative);
        if (!to.mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    // Empty sub-folders, such as the portraits', belong to a data folder too.
    const QStringList folders = from.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::all_of(folders.cbegin(), folders.cend(),
                       [&to](const QString &name) { return to.mkpath(name); });
}

} // namespace

int main(int argc, char **argv)
{
    defaultToOffscreen();
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QTemporaryDir temporary;
    QString folder = arguments.isEmpty() ? QString() : QDir(arguments.at(0)).absolutePath();
    if (folder.isEmpty()) {
        folder = temporary.path();
        writeBenchFolder(folder, BenchFolderSize());
    }
    QList<QByteArray> programs;
    for (const QString &program : arguments.mid(1))
        programs << QFile::encodeName(QFileInfo(program).absoluteFilePath());
    if (programs.isEmpty())
        programs << QByteArray(SKELMARCH_PROGRAM);

    XServer server;
    // Each program once before the rounds, so that its libraries are in the file cache and its
    // library cache is filled.
    std::vector<std::unique_ptr<QTemporaryDir>> caches;
    for (const QByteArray &program : std::as_const(programs)) {
        caches.push_back(std::make_unique<QTemporaryDir>());
        startOnce(server, program, folder, caches.back()->path());
    }

    measure("with the history", server, programs, caches, folder, filesBelow(folder));
    if (!QFileInfo::exists(QDir(folder).filePath(HistoryLog)))
        return 0;
    QTemporaryDir withoutHistory;
    if (!copyWithoutHistory(folder, withoutHistory.path()))
        qFatal("Cannot copy %s without its history", qPrintable(folder));
    // The copy is a folder of its own to the program, with a library cache of its own to fill.
    for (qsizetype i = 0; i < programs.size(); ++i)
        startOnce(server, programs.at(i), withoutHistory.path(), caches.at(i)->path());
    measure("without it", server, programs, caches, withoutHistory.path(),
            filesBelow(withoutHistory.path()));
    return 0;
}
