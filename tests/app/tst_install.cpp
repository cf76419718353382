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
    void installedProgramKeepsTheLanguageWithTheUser();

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

// The program, its desktop entry and icon lie where a desktop looks for them, and nothing else
// lands in the prefix itself.
void TestInstall::layout()
{
    QVERIFY(QFileInfo(prefix() + QStringLiteral("/bin/skelmarch")).isExecutable());
    QVERIFY(QFileInfo(prefix() + QStringLiteral("/share/applications/skelmarch.desktop")).isFile());
    const QImage icon(prefix() + QStringLiteral("/share/icons/hicolor/128x128/apps/skelmarch.png"));
    QCOMPARE(icon.size(), QSize(128, 128));
    QCOMPARE(QDir(prefix()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"bin", "share"}));
}

void TestInstall::shippedFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("demonstration data") << "demo-data";
    QTest::newRow("translations") << "translations";
}

// Every file of the folder lies in "share/skelmarch", where the installed program looks for the
// files that come with it.
void TestInstall::shippedFolders()
{
    QFETCH(QString, folder);
    const QString installFolder = installFolderOf(prefix() + QStringLiteral("/bin"));
    QCOMPARE(QDir(installFolder).canonicalPath(), QDir(prefix()).canonicalPath());
    const QString shippedFiles = shippedFilesFolderOf(installFolder);
    QCOMPARE(QDir(shippedFiles).canonicalPath(),
             QDir(prefix() + QStringLiteral("/share/skelmarch")).canonicalPath());
    const QStringList shipped = filesBelow(QStringLiteral(SKM_SOURCE_DIR "/") + folder);
    QVERIFY(!shipped.isEmpty());
    QCOMPARE(filesBelow(QDir(shippedFiles).filePath(folder)), shipped);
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

// A language file the user imported into an installed program lies in the user's own folder,
// where the program compiles and loads it at the start; the installation stays as it was.
void TestInstall::installedProgramKeepsTheLanguageWithTheUser()
{
    const QStringList shipped =
        QDir(QStringLiteral(SKM_SOURCE_DIR "/translations")).entryList({"*.ts"}, QDir::Files);
    QVERIFY(!shipped.isEmpty());
    QTemporaryDir home;
    const QString userFolder = home.filePath(QStringLiteral(".local/share/Orvenhall/Skelmarch"));
    QVERIFY(QDir().mkpath(userFolder));
    QVERIFY(QFile::copy(QStringLiteral(SKM_SOURCE_DIR "/translations/") + shipped.first(),
                        userFolder + QLatin1Char('/') + shipped.first()));
    const QStringList installed = filesBelow(prefix());

    QProcess program;
    program.setProcessEnvironment(userEnvironment(home.path(), true));
    program.start(prefix() + QStringLiteral("/bin/skelmarch"), QStringList());
    QVERIFY(program.waitForStarted(ProgramTimeout));
    // The status line that ends the start, in German.
    QVERIFY2(waitUntilLoaded(home.path(), QStringLiteral(" geladen.")), qPrintable(logText(home.path())));
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(ProgramTimeout));
    QVERIFY(QFileInfo(userFolder + QStringLiteral("/translation.qm")).isFile());
    QCOMPARE(filesBelow(prefix()), installed);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
