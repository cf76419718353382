#include "core/diagnostics.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

class FakeMainWindow : public MainWindowInterface
{
public:
    explicit FakeMainWindow(bool echo = false) : m_echo(echo) {}

    void appendLog(const QString &text) override
    {
        lines.append(text);
        if (m_echo) {
            std::fputs(qPrintable(text + u'\n'), stdout);
            std::fflush(stdout);
        }
    }

    QStringList lines;

private:
    bool m_echo;
};

// Puts the test framework's message handler back when the test is done with its own.
class HandlerGuard
{
public:
    HandlerGuard()
    {
        m_previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(m_previous);
    }
    ~HandlerGuard()
    {
        qInstallMessageHandler(m_previous);
        closeLogFile();
        Globals::mainWindow = nullptr;
    }

private:
    QtMessageHandler m_previous;
};

QStringList logLines(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("skmh.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const char FatalOption[] = "--fatal";

// Runs in a child process: a fatal message ends the program, so it cannot end the test.
int dieWithFatalMessage(const char *handler, const char *folder)
{
    setLogFileFolder(QString::fromLocal8Bit(folder));
    static FakeMainWindow window(true);
    if (qstrcmp(handler, "window") == 0) {
        Globals::mainWindow = &window;
        installLogWindowHandler();
    } else {
        installLogFileHandler();
    }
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
             QStringList({QStringLiteral("line of an earlier run"), QStringLiteral("plain 1"),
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
    FakeMainWindow window;
    {
        HandlerGuard guard;
        Globals::mainWindow = &window;
        installLogWindowHandler();
        qDebug("rolled %d", 17);
        qInfo("for information");
        qWarning("careful");
        qCritical("broken");
        QVERIFY(logLines(folder.path()).isEmpty());

        Globals::mainWindow = nullptr;
        qWarning("after the window");
    }
    QCOMPARE(window.lines,
             QStringList({QStringLiteral("DEBUG: rolled 17"), QStringLiteral("DEBUG: for information"),
                          QStringLiteral("WARNING: careful"), QStringLiteral("CRITICAL: broken")}));
    QCOMPARE(logLines(folder.path()), QStringList{QStringLiteral("Warning: after the window")});
}

void TestDiagnostics::fatalMessageEndsProgram_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("windowLine");

    QTest::newRow("log file") << QStringLiteral("file") << QStringLiteral("Fatal: giving up")
                              << QString();
    QTest::newRow("log window") << QStringLiteral("window") << QString()
                                << QStringLiteral("FATAL: giving up");
}

void TestDiagnostics::fatalMessageEndsProgram()
{
    QFETCH(QString, handler);
    QFETCH(QString, fileLine);
    QFETCH(QString, windowLine);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(FatalOption), handler, folder.path()});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList fileLines = logLines(folder.path());
    QCOMPARE(fileLines, fileLine.isEmpty() ? QStringList() : QStringList{fileLine});
    const QString shown = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(shown, windowLine);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], FatalOption) == 0)
        return dieWithFatalMessage(argv[2], argv[3]);
    QCoreApplication application(argc, argv);
    TestDiagnostics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnostics.moc"
