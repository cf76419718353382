/*
 * Runs the built program as a separate process and judges it from outside, by its exit code, its
 * output streams and the files it leaves in a temporary home. The data-driven tests start a fresh
 * process and home for each row, so no row sees another's log or settings. The signal test polls
 * the log until loading is reported before it acts. The last test starts no process and inspects
 * the installation folder instead.
 */
#include "programprocess.h"

#include "core/paths.h"
#include "core/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString Program = QStringLiteral(SKM_PROGRAM);

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutWindow_data();
    void answersWithoutWindow();
    void signalClosesThroughTearDown_data();
    void signalClosesThroughTearDown();
    void startsInEnglish();
};

void TestCommandLine::answersWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("offscreen");
    QTest::addColumn<int>("exitCode");
    // Empty text here or in the errors column demands a silent stream; other text need only occur
    // somewhere in it.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("help") << QStringList{"--help"} << false << 0 << "-v, --version" << "";
    QTest::newRow("short help") << QStringList{"-h"} << false << 0 << "-h, --help" << "";
    QTest::newRow("version") << QStringList{"--version"} << false << 0
                             << "Skelmarch Version 2.0.12" << "";
    QTest::newRow("no display") << QStringList() << false << 1 << ""
                                << "no display to show its window on";
    // Offscreen, so that the exit code 1 cannot come from the missing display, which ends with the
    // same code.
    QTest::newRow("unknown option") << QStringList{"--colour"} << true << 1 << ""
                                    << "Unknown option 'colour'";
}

// Without a display anything that needed a window would end the program with a crash.
void TestCommandLine::answersWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, offscreen);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(userEnvironment(home.path(), offscreen));
    program.start(Program, arguments);
    QVERIFY(program.waitForFinished(ProgramTimeout));
    const QString shown = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString reported = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked first because an exit code means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // contains() finds an empty string in any text, so expected silence needs its own branch.
    QVERIFY2(output.isEmpty() ? shown.isEmpty() : shown.contains(output), qPrintable(shown));
    QVERIFY2(errors.isEmpty() ? reported.isEmpty() : reported.contains(errors), qPrintable(reported));
}

void TestCommandLine::signalClosesThroughTearDown_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The window's geometry is stored when the window is deleted, the last step of the tear-down
// but two.
void TestCommandLine::signalClosesThroughTearDown()
{
    QFETCH(int, signalNumber);

    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(userEnvironment(home.path(), true));
    program.start(Program, QStringList());
    QVERIFY(program.waitForStarted(ProgramTimeout));
    // A signal that arrives before the program handles it would kill it, and the exit status would
    // be CrashExit.
    QVERIFY2(waitUntilLoaded(home.path()), qPrintable(logText(home.path())));

    QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    QVERIFY(program.waitForFinished(ProgramTimeout));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString log = logText(home.path());
    // On Linux the SIGTERM row looks for "Closing on signal 15." and the SIGINT row for signal 2.
    QVERIFY2(log.contains(QStringLiteral("Closing on signal %1.").arg(signalNumber)), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("==== Skelmarch started: ")), 1);
    // userEnvironment() removes the XDG variables, so Qt falls back to .config and .cache under
    // HOME.
    const QSettings settings(home.filePath(QStringLiteral(".config/Orvenhall/Skelmarch.conf")),
                             QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("mainWindow/geometry")));
    // The library caches the start filled are written at the latest on the way out.
    const QDir caches(home.filePath(QStringLiteral(".cache/Orvenhall/Skelmarch")));
    QCOMPARE(caches.entryList({QStringLiteral("*-monsters.cache")}, QDir::Files).size(), 1);
}

// The program's own language is English: the language files built beside it are offered by the
// language dialog, and none lies where start-up takes it as the user's choice.
void TestCommandLine::startsInEnglish()
{
    const QString install = installFolderOf(QFileInfo(Program).absolutePath());
    QString current;
    QString error;
    // The result is verified first: current starts out empty, so the comparison alone would pass
    // even after a failed call.
    QVERIFY(Translation(install, QString()).restoreCurrent(current, error));
    QCOMPARE(current, QString());
    QVERIFY(!QFile::exists(QDir(install).filePath(QStringLiteral("translation.qm"))));
    // Without this, the check for translation.qm would also pass in a build that made no language
    // files.
    QVERIFY(!QDir(install + QStringLiteral("/translations"))
                 .entryList({QStringLiteral("*.ts")}, QDir::Files)
                 .isEmpty());
}

// The test itself needs no display either: this main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
