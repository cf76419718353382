/*
 * Checks what the message handlers, progress lines and user warnings leave in the log file, the
 * main window and standard error. The in-process tests point the log at a temporary folder, send
 * messages inside a block that holds a HandlerGuard, and read the file with logLines() once the
 * block has closed it. A fatal message ends its process, so that test starts this same program
 * again with FatalOption, and main() then runs dieWithFatalMessage() instead of the tests.
 */
#include "core/diagnostics.h"

#include "core/globals.h"
#include "core/version.h"

#include "../support/recordingmainwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Shows its log lines on standard output, where the test reads what a child process logged.
class EchoingMainWindow : public RecordingMainWindow
{
public:
    // The flush matters in the child: the abort after a fatal message need not write out buffered
    // output, so the line might never reach the parent.
    void appendLog(const QString &text) override
    {
        RecordingMainWindow::appendLog(text);
        std::fputs(qPrintable(text + u'\n'), stdout);
        std::fflush(stdout);
    }
};

// Puts the test framework's message handler back when the test is done with its own.
class HandlerGuard
{
public:
    // Qt has no call that only reads the current handler. Installing the default one returns it,
    // and it is then put straight back.
    HandlerGuard()
    {
        m_previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(m_previous);
    }
    // Runs before the window and the folder declared outside the block are destroyed. The old
    // handler goes back first, so that no message reaches the test's handler after closeLogFile();
    // clearing the pointer keeps later tests from a window that is gone.
    ~HandlerGuard()
    {
        qInstallMessageHandler(m_previous);
        closeLogFile();
        Globals::mainWindow = nullptr;
    }

private:
    QtMessageHandler m_previous;
};

// The lines of the log file without their time stamps; a line without a stamp of the last few
// minutes is marked "unstamped: ".
QStringList logLines(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("skmh.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The line break that ends the file leaves an empty last element, which is dropped. Splitting
    // an empty text still gives one element, so last() is valid for an empty file too.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    const QDateTime now = QDateTime::currentDateTime();
    for (QString &line : lines) {
        // A stamp fills positions 0 to 18 and a space follows at 19, so a good line loses its
        // first 20 characters. The 300 seconds leave room for a slow run.
        const QDateTime stamp = QDateTime::fromString(line.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (stamp.isValid() && qAbs(stamp.secsTo(now)) < 300 && line.mid(19, 1) == u" ")
            line.remove(0, 20);
        else
            line.prepend(QStringLiteral("unstamped: "));
    }
    return lines;
}

const char FatalOption[] = "--fatal";

// Runs in a child process: a fatal message ends the program, so it cannot end the test.
int dieWithFatalMessage(const char *handler, const char *folder)
{
    setLogFileFolder(QString::fromLocal8Bit(folder));
    static EchoingMainWindow window;
    if (qstrcmp(handler, "window") == 0) {
        Globals::mainWindow = &window;
        installLogWindowHandler();
    } else {
        installLogFileHandler();
    }
    // Calls the installed handler and then aborts. A return from here would end the child
    // normally, and the parent's check for CrashExit would fail.
    qFatal("giving up");
    return 0;
}

} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void fileHandlerPrefixesLines();
    void unwritableFolderDropsMessageAndRetries();
    void windowHandlerShowsMessagesInLogView();
    void fatalMessageEndsProgram_data();
    void fatalMessageEndsProgram();
    void startMarkerAndProgressLines();
    void userWarningReachesWindowAndLog();
};

void TestDiagnostics::fileHandlerPrefixesLines()
{
    setLogFileFolder(QString());
    QCOMPARE(logFilePath(), QDir::home().filePath(QStringLiteral("skmh.log")));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        QFile earlier(QDir(folder.path()).filePath(QStringLiteral("skmh.log")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Finding this line first, marked unstamped, shows that the handler appends to an existing
        // log and does not truncate it.
        earlier.write("line of an earlier run\n");
    }
    setLogFileFolder(folder.path());
    {
        HandlerGuard guard;
        installLogFileHandler();
        qDebug("plain %d", 1);
        qInfo("for information");
        qWarning("careful");
        qCritical("broken");
        qWarning().noquote() << QStringLiteral("Grüße ✓");
    }
    QCOMPARE(logLines(folder.path()),
             QStringList({QStringLiteral("unstamped: line of an earlier run"), QStringLiteral("plain 1"),
                          QStringLiteral("for information"), QStringLiteral("Warning: careful"),
                          QStringLiteral("Critical: broken"), QStringLiteral("Warning: Grüße ✓")}));
}

void TestDiagnostics::unwritableFolderDropsMessageAndRetries()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("later"));
    setLogFileFolder(missing);
    {
        HandlerGuard guard;
        installLogFileHandler();
        // The folder does not exist yet, so this message is dropped, not queued: after mkpath()
        // the next one opens the file and is its only line.
        qWarning("lost");
        QVERIFY(QDir().mkpath(missing));
        qWarning("kept");
    }
    QCOMPARE(logLines(missing), QStringList{QStringLiteral("Warning: kept")});
}

void TestDiagnostics::windowHandlerShowsMessagesInLogView()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    setLogFileFolder(folder.path());
    RecordingMainWindow window;
    {
        HandlerGuard guard;
        Globals::mainWindow = &window;
        installLogWindowHandler();
        qDebug("rolled %d", 17);
        qInfo("for information");
        qWarning("careful");
        qCritical("broken");

        // Without a window the handler must still write to the file, so the last warning is
        // missing from window.logLines but present in the log.
        Globals::mainWindow = nullptr;
        qWarning("after the window");
    }
    // The window shows information messages as DEBUG, while the file gives neither debug nor
    // information messages a prefix.
    QCOMPARE(window.logLines,
             QStringList({QStringLiteral("DEBUG: rolled 17"), QStringLiteral("DEBUG: for information"),
                          QStringLiteral("WARNING: careful"), QStringLiteral("CRITICAL: broken")}));
    QCOMPARE(logLines(folder.path()),
             QStringList({QStringLiteral("rolled 17"), QStringLiteral("for information"),
                          QStringLiteral("Warning: careful"), QStringLiteral("Critical: broken"),
                          QStringLiteral("Warning: after the window")}));
}

void TestDiagnostics::fatalMessageEndsProgram_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("windowLine");

    // With the file handler no window is set, so the child should print nothing on standard
    // output.
    QTest::newRow("log file") << QStringLiteral("file") << QString();
    QTest::newRow("log window") << QStringLiteral("window") << QStringLiteral("FATAL: giving up");
}

// The line reaches the log file and standard error too: a program that cannot start has no
// window to read it in.
void TestDiagnostics::fatalMessageEndsProgram()
{
    QFETCH(QString, handler);
    QFETCH(QString, windowLine);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(FatalOption), handler, folder.path()});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(logLines(folder.path()), QStringList{QStringLiteral("Fatal: giving up")});
    // Takes off the line break that EchoingMainWindow adds; in the file case both sides are empty.
    const QString shown = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(shown, windowLine);
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("Fatal: giving up")), qPrintable(errors));
}

// Each start leaves one marker line, so that the lines of one run can be told from another's.
void TestDiagnostics::startMarkerAndProgressLines()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    setLogFileFolder(folder.path());
    {
        HandlerGuard guard;
        installLogFileHandler();
        markLogStart();
        writeLogLine(QStringLiteral("Loaded 3 monsters."));
        qWarning("careful");
        markLogStart();
    }
    const QString marker = QStringLiteral("==== Skelmarch started: %1 ====").arg(versionText());
    QCOMPARE(logLines(folder.path()),
             QStringList({marker, QStringLiteral("Loaded 3 monsters."),
                          QStringLiteral("Warning: careful"), marker}));
}

// A failure the user must hear of reaches the window's message box and the log; without a
// window, the log alone.
void TestDiagnostics::userWarningReachesWindowAndLog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    setLogFileFolder(folder.path());
    RecordingMainWindow window;
    {
        HandlerGuard guard;
        installLogWindowHandler();
        warnUser(QStringLiteral("Cannot Open"), QStringLiteral("Without a window"));
        Globals::mainWindow = &window;
        warnUser(QStringLiteral("Cannot Write"), QStringLiteral("<b>x</b> is full"));
    }
    // Only the second warning reached the window, with its title in messages and its body in
    // texts. The log joins the two with a dash, and both keep the markup as it is.
    QCOMPARE(window.messages, QStringList{QStringLiteral("Cannot Write")});
    QCOMPARE(window.texts, QStringList{QStringLiteral("<b>x</b> is full")});
    QCOMPARE(logLines(folder.path()),
             QStringList({QStringLiteral("Warning: Cannot Open - Without a window"),
                          QStringLiteral("Warning: Cannot Write - <b>x</b> is full")}));
}

int main(int argc, char **argv)
{
    // Must come before QTest sees the arguments, as it does not know this option. The four entries
    // are the program, the option, the handler name and the log folder.
    if (argc == 4 && qstrcmp(argv[1], FatalOption) == 0)
        return dieWithFatalMessage(argv[2], argv[3]);
    QCoreApplication application(argc, argv);
    TestDiagnostics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnostics.moc"
