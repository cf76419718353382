#include "core/paths.h"
#include "core/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString Program = QStringLiteral(SKM_PROGRAM);
constexpr int Timeout = 60000;

// A user's environment with a home folder of the test's own and no desktop session; offscreen
// gives the program a screen that is no display.
QProcessEnvironment userEnvironment(const QString &home, bool offscreen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString logText(const QString &home)
{
    QFile file(QDir(home).filePath(QStringLiteral("skmh.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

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
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("help") << QStringList{"--help"} << false << 0 << "-v, --version" << "";
    QTest::newRow("short help") << QStringList{"-h"} << false << 0 << "-h, --help" << "";
    QTest::newRow("version") << QStringList{"--version"} << false << 0
                             << "Skelmarch Version 2.0.12" << "";
    QTest::newRow("no display") << QStringList() << false << 1 << ""
                                << "no display to show its window on";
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
    QVERIFY(program.waitForFinished(Timeout));
    const QString shown = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString reported = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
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
    QVERIFY(program.waitForStarted(Timeout));
    QElapsedTimer waited;
    waited.start();
    // Start-up ends by saying what it loaded.
    while (!logText(home.path()).contains(QStringLiteral("Loaded ")) && waited.elapsed() < Timeout)
        QTest::qWait(50);
    QVERIFY2(logText(home.path()).contains(QStringLiteral("Loaded ")), qPrintable(logText(home.path())));

    QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    QVERIFY(program.waitForFinished(Timeout));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString log = logText(home.path());
    QVERIFY2(log.contains(QStringLiteral("Closing on signal %1.").arg(signalNumber)), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("==== Skelmarch started: ")), 1);
    const QSettings settings(home.filePath(QStringLiteral(".config/Orvenhall/Skelmarch.conf")),
                             QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("mainWindow/geometry")));
}

// The program's own language is English: the language files built beside it are offered by the
// language dialog, and none lies where start-up takes it as the user's choice.
void TestCommandLine::startsInEnglish()
{
    const QString install = installFolderOf(QFileInfo(Program).absolutePath());
    QString current;
    QString error;
    QVERIFY(Translation(install, QString()).restoreCurrent(current, error));
    QCOMPARE(current, QString());
    QVERIFY(!QFile::exists(QDir(install).filePath(QStringLiteral("translation.qm"))));
    QVERIFY(!QDir(install + QStringLiteral("/translations"))
                 .entryList({QStringLiteral("*.ts")}, QDir::Files)
                 .isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
