#include "programprocess.h"

#include "core/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The paths of the files below the folder, relative to it, in order.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << QDir(folder).relativeFilePath(entries.next());
    files.sort();
    return files;
}

} // namespace

// `cmake --install` into a prefix of the test's own: the program lands where a desktop finds it,
// with its demonstration data and translations where the installed program looks for them.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layout();
    void shippedFolders_data();
    void shippedFolders();
    void desktopEntry();
    void installedProgramFindsItsFiles();

private:
    QString prefix() const { return m_prefix.filePath(QStringLiteral("Skelmarch Install")); }

    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(SKM_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(SKM_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix()});
    QVERIFY(install.waitForFinished(ProgramTimeout));
    const QString output = QString::fromLocal8Bit(install.readAll());
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             qPrintable(output));
}

// The program, its desktop entry and icon lie where a desktop looks for them.
void TestInstall::layout()
{
    QVERIFY(QFileInfo(prefix() + QStringLiteral("/bin/skelmarch")).isExecutable());
    QVERIFY(QFileInfo(prefix() + QStringLiteral("/share/applications/skelmarch.desktop")).isFile());
    const QImage icon(prefix() + QStringLiteral("/share/icons/hicolor/128x128/apps/skelmarch.png"));
    QCOMPARE(icon.size(), QSize(128, 128));
}

void TestInstall::shippedFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("demonstration data") << "demo-data";
    QTest::newRow("translations") << "translations";
}

// Every file of the folder lies in the folder that start-up takes for the installed program's
// installation folder.
void TestInstall::shippedFolders()
{
    QFETCH(QString, folder);
    const QString installFolder = installFolderOf(prefix() + QStringLiteral("/bin"));
    QCOMPARE(QDir(installFolder).canonicalPath(), QDir(prefix()).canonicalPath());
    const QStringList shipped = filesBelow(QStringLiteral(SKM_SOURCE_DIR "/") + folder);
    QVERIFY(!shipped.isEmpty());
    QCOMPARE(filesBelow(QDir(installFolder).filePath(folder)), shipped);
}

// The entry starts the installed program by its whole path, quoted for the space in the prefix,
// and names the installed icon.
void TestInstall::desktopEntry()
{
    const QSettings entry(prefix() + QStringLiteral("/share/applications/skelmarch.desktop"),
                          QSettings::IniFormat);
    const auto value = [&entry](const char *key) {
        return entry.value(QStringLiteral("Desktop Entry/") + QLatin1String(key)).toString();
    };
    QCOMPARE(value("Type"), QStringLiteral("Application"));
    QCOMPARE(value("Name"), QStringLiteral("Skelmarch"));
    QCOMPARE(value("Exec"), prefix() + QStringLiteral("/bin/skelmarch"));
    QCOMPARE(value("Icon"), QStringLiteral("skelmarch"));
}

// On its first start the installed program copies the demonstration data installed beside it
// into the user's documents folder, and closes cleanly when asked to.
void TestInstall::installedProgramFindsItsFiles()
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(userEnvironment(home.path(), true));
    program.start(prefix() + QStringLiteral("/bin/skelmarch"), QStringList());
    QVERIFY(program.waitForStarted(ProgramTimeout));
    QVERIFY2(waitUntilLoaded(home.path()), qPrintable(logText(home.path())));
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("Documents/Skelmarch Data/Monsters/bog-wight.skmh")))
                .isFile());
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(ProgramTimeout));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
