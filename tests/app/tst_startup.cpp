#include "core/globals.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "datafiles/datapaths.h"
#include "datafolder/datafolder.h"
#include "history/damageevent.h"
#include "history/history.h"
#include "logstream/objectstream.h"
#include "mainwindow/mainwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include "../support/modaldriver.h"
#include "../support/nonfiles.h"
#include "../support/scriptedquestions.h"
#include "../support/temporaryhome.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

const QString DataFolderName = QStringLiteral("Skelmarch Data");
const QString PathKey = QStringLiteral("dataDir/path");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// A data folder holding the demonstration data, so that no library asks about an empty folder.
void makeDataFolder(const QString &path)
{
    const QFileInfo folder(path);
    QVERIFY(QDir().mkpath(folder.path()));
    QVERIFY(copyFolder(QStringLiteral(SKM_DEMO_DATA_DIR), folder.path(), folder.fileName()));
}

QByteArray logBytes(const QString &folder)
{
    QFile file(folder + QStringLiteral("/history.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cuts the log inside its last event, as when the program is killed while it writes.
void cutLog(const QString &folder)
{
    QFile file(folder + QStringLiteral("/history.log"));
    QVERIFY(file.resize(file.size() - 3));
}

// Folders 0555 and files 0444 when read-only, else 0755 and 0644; the folder alone, or the whole
// tree below it.
void setReadOnly(const QString &path, bool readOnly, bool wholeTree)
{
    const auto folderMode = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                            | (readOnly ? QFile::Permissions() : QFile::WriteOwner);
    const auto fileMode = QFile::ReadOwner | QFile::ReadOther
                          | (readOnly ? QFile::Permissions() : QFile::WriteOwner);
    QFile::setPermissions(path, folderMode);
    if (!wholeTree)
        return;
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        QFile::setPermissions(entry.filePath(), entry.isDir() ? folderMode : fileMode);
    }
}

// A data folder with a history of one event.
void makeFolderWithHistory(const QString &folder)
{
    makeDataFolder(folder);
    QFile character(folder + QStringLiteral("/Characters/kara.skmh"));
    QVERIFY(character.open(QIODevice::WriteOnly) && character.write("name=Kara\n") > 0);
    character.close();
    setDataPath(folder);
    auto made = std::make_unique<Creature>();
    made->initNewCharacter(QStringLiteral("Kara"));
    Creature *kara = Globals::characters->add(std::move(made));
    ObjectStream *log = Globals::history->logStream(true);
    QVERIFY(log);
    QVERIFY(Globals::history->add(
        std::make_unique<DamageEvent>(QString(), nullptr, kara, 5, QString(), log), true));
    Globals::history->clear();
    setDataPath(QString());
}

// Folders that cannot be written are the point here, and root may write anywhere: run as root,
// the test checks files as the user "nobody" (the file-system user id of this thread), after
// handing it the test's own folder.
bool checkFilesAsOrdinaryUser(const QString &ownFolder)
{
    if (geteuid() != 0)
        return true;
    constexpr unsigned Nobody = 65534;
    if (chown(QFile::encodeName(ownFolder).constData(), Nobody, Nobody) != 0)
        return false;
    setfsgid(Nobody);
    setfsuid(Nobody);
    return setfsuid(Nobody) == int(Nobody);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findsDataFolder_data();
    void findsDataFolder();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();

private:
    QString home() const { return QDir::homePath(); }
    QString place(const QString &name) const;

    // The folders made read-only for the test, made writable again after it.
    QStringList m_readOnly;
    MainWindow *m_window = nullptr;
};

void TestStartup::initTestCase()
{
    if (QFileInfo(installFolder() + QStringLiteral("/demo-data/Monsters")).isDir())
        return;
    if (geteuid() == 0)
        QSKIP("The user nobody, as whom root runs this test, cannot read the build folder");
    QFAIL("The demonstration data beside the test cannot be read");
}

void TestStartup::init()
{
    // Each case starts from an empty home folder, the settings file's too.
    QDir folder(home());
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : entries)
        QVERIFY(QDir(folder.filePath(name)).removeRecursively() || folder.remove(name));
    QSettings().clear();
    setDataPath(QString());
    setDataFolderDisplayName(QString());
    m_window = new MainWindow;
}

void TestStartup::cleanup()
{
    ModalDriver driver;
    m_window->shutdown();
    delete m_window;
    m_window = nullptr;
    for (const QString &path : std::as_const(m_readOnly))
        setReadOnly(path, false, true);
    m_readOnly.clear();
    setDataPath(QString());
    // What could not be done was said at start; closing asks nothing more.
    QCOMPARE(driver.titles, QStringList());
}

QString TestStartup::place(const QString &name) const
{
    if (name == u"stored")
        return home() + QStringLiteral("/Drive/") + DataFolderName;
    if (name == u"other")
        return home() + QStringLiteral("/Other");
    if (name == u"default")
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               + QLatin1Char('/') + DataFolderName;
    return QString();
}

void TestStartup::findsDataFolder_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QList<MissingFolderAnswer>>("answers");
    QTest::addColumn<bool>("pluggedInWhileAsked");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("lastText");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("records");

    using A = MissingFolderAnswer;
    const QStringList none;
    QTest::newRow("first start copies the demonstration data")
        << "first start" << QList<A>() << false << "" << 0 << none << "" << "default" << "default" << 0
        << true;
    QTest::newRow("read-only folder replays its history but records nothing")
        << "read-only" << QList<A>() << false << "" << 0
        << QStringList{"History Cannot Be Recorded"} << "" << "stored" << "stored" << 1 << false;
    QTest::newRow("read-only folder with a log cut short stays as it is")
        << "read-only, cut short" << QList<A>() << false << "" << 0
        << QStringList{"History Cannot Be Recorded", "Damaged History File"} << "left as it is"
        << "stored" << "stored" << 0 << false;
    QTest::newRow("missing folder found on looking again")
        << "missing" << QList<A>{A::LookAgain} << true << "" << 1 << none << "" << "stored" << "stored"
        << 0 << true;
    QTest::newRow("missing folder still missing, then started without")
        << "missing" << QList<A>{A::LookAgain, A::GoOnWithout} << false << "" << 2 << none << "" << ""
        << "stored" << 0 << false;
    QTest::newRow("missing folder, question closed")
        << "missing" << QList<A>() << false << "" << 1 << none << "" << "" << "stored" << 0 << false;
    QTest::newRow("missing folder, another chosen")
        << "missing" << QList<A>{A::ChooseAnother} << false << "other" << 2 << none << "" << "other"
        << "other" << 0 << true;
    QTest::newRow("missing folder, choice cancelled, then the default")
        << "missing" << QList<A>{A::ChooseAnother, A::UseDefault} << false << "" << 3 << none
        << "" << "default" << "default" << 0 << true;
    QTest::newRow("home folder cannot be written")
        << "home read-only" << QList<A>() << false << "" << 0 << QStringList{"Cannot Make Data Folder"}
        << "Documents" << "" << "" << 0 << false;
    QTest::newRow("documents folder cannot be written")
        << "documents read-only" << QList<A>() << false << "" << 0
        << QStringList{"Cannot Make Data Folder"} << "Documents" << "" << "" << 0 << false;
}

void TestStartup::findsDataFolder()
{
    QFETCH(QString, situation);
    QFETCH(QList<MissingFolderAnswer>, answers);
    QFETCH(bool, pluggedInWhileAsked);
    QFETCH(QString, chosen);
    QFETCH(int, questions);
    QFETCH(QStringList, messages);
    QFETCH(QString, lastText);
    QFETCH(QString, folder);
    QFETCH(QString, setting);
    QFETCH(int, events);
    QFETCH(bool, records);

    makeDataFolder(place(QStringLiteral("other")));
    QByteArray logBefore;
    if (situation.startsWith(u"read-only")) {
        makeFolderWithHistory(place(QStringLiteral("stored")));
        if (situation.endsWith(u"cut short"))
            cutLog(place(QStringLiteral("stored")));
        logBefore = logBytes(place(QStringLiteral("stored")));
        m_readOnly << place(QStringLiteral("stored"));
    } else if (situation == u"home read-only") {
        m_readOnly << home();
    } else if (situation == u"documents read-only") {
        QVERIFY(QDir().mkpath(QFileInfo(place(QStringLiteral("default"))).path()));
        m_readOnly << QFileInfo(place(QStringLiteral("default"))).path();
    }
    if (situation.startsWith(u"read-only") || situation == u"missing")
        QSettings().setValue(PathKey, place(QStringLiteral("stored")));
    // Only a data folder is read-only throughout; the home folder keeps the settings writable.
    for (const QString &path : std::as_const(m_readOnly))
        setReadOnly(path, true, path == place(QStringLiteral("stored")));

    // What the user is told goes to the log too.
    for (const QString &title : std::as_const(messages))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1 - ").arg(title)));
    ScriptedQuestions answerer(answers, place(chosen));
    if (pluggedInWhileAsked)
        answerer.beforeAnswer = [this] { makeDataFolder(place(QStringLiteral("stored"))); };
    ModalDriver driver;
    // As a start does it: only a stored folder loaded without a question is read beforehand.
    std::unique_ptr<StoredFolderRead> started = StoredFolderRead::start();
    QCOMPARE(started != nullptr, situation.startsWith(u"read-only"));
    findDataFolder(answerer, std::move(started));

    QCOMPARE(answerer.asked.size(), questions);
    QCOMPARE(driver.titles, messages);
    // Read as the lines run on: where a long message is wrapped depends on the folder's path.
    if (!lastText.isEmpty())
        QVERIFY2(QString(driver.texts.constLast()).replace(QStringLiteral("<br>"), QStringLiteral(" "))
                     .contains(lastText),
                 qPrintable(driver.texts.constLast()));
    QCOMPARE(dataPath(), place(folder));
    QCOMPARE(QSettings().value(PathKey).toString(), place(setting));
    QCOMPARE(Globals::history->count(), events);
    const QString status = m_window->statusBar()->currentMessage();
    if (folder.isEmpty()) {
        QVERIFY2(status.startsWith(QStringLiteral("No data folder is in use")), qPrintable(status));
    } else {
        QVERIFY2(status.startsWith(QStringLiteral("Loaded ")), qPrintable(status));
        QVERIFY2(status.endsWith(QStringLiteral(" from %1.").arg(QDir::toNativeSeparators(place(folder)))),
                 qPrintable(status));
    }
    if (folder == u"default")
        QVERIFY(Globals::monsters->count() > 0 && Globals::characters->count() > 0);
    QCOMPARE(Globals::history->logStream(true) != nullptr, records);
    if (!logBefore.isEmpty())
        QCOMPARE(logBytes(place(folder)), logBefore);
}

void TestStartup::refusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Wherever the data folder holds something other than a file under a file's name, start-up
// passes it over without waiting, names it in the log, and loads everything else: the library
// folders' entries, a character's portrait, a monster's imported file, the saved actions and the
// history log.
void TestStartup::refusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    const QString folder = place(QStringLiteral("stored"));
    makeDataFolder(folder);
    QSettings().setValue(PathKey, folder);
    writeFile(folder + QStringLiteral("/Characters/pictured.skmh"),
              "name=Pictured\nlevel=1\nhit-points=10\nportrait=hostile.png\n");
    writeFile(folder + QStringLiteral("/Monsters/importer.skmh"),
              "group=Importer\nlevel=1\nhit-points=10\nimport=hostile.monster\n");
    // The libraries find the first three by listing their folders; the others are named.
    const QStringList listed = {"Monsters/hostile.skmh", "Characters/hostile.dnd4e",
                                "Encounters/hostile.txt"};
    const QStringList named = {"Portraits/hostile.png", "hostile.monster", "actions.txt",
                               "history.log"};
    NonFiles nonFiles;
    for (const QString &name : listed + named)
        QVERIFY2(nonFiles.make(kind, folder + QLatin1Char('/') + name), qPrintable(name));

    QTest::failOnWarning(QRegularExpression(QStringLiteral("is not a file")));
    for (const QString &name : listed + named) {
        // The history refuses a link before it looks at what the link leads to.
        const bool looked = listed.contains(name) ? NonFiles::isListed(kind)
                            : name == u"history.log" ? !NonFiles::isLink(kind)
                                                     : true;
        if (looked && NonFiles::isWarned(kind)) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(htmlPath(
                                                        folder + QLatin1Char('/') + name))
                                                    + QStringLiteral("</b> is not a file")));
        }
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Cannot Create History File - ")));
    ScriptedQuestions answerer;
    ModalDriver driver;
    std::unique_ptr<StoredFolderRead> started = StoredFolderRead::start();
    QVERIFY(started);
    findDataFolder(answerer, std::move(started));

    QCOMPARE(driver.titles, QStringList{"Cannot Create History File"});
    QVERIFY2(driver.texts.constFirst().contains(QLatin1String("history.log")),
             qPrintable(driver.texts.constFirst()));
    QCOMPARE(dataPath(), folder);
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Loaded ")));
    QCOMPARE(Globals::monsters->count(), 5);
    QVERIFY(Globals::monsters->findByName(QStringLiteral("Importer")));
    QCOMPARE(Globals::characters->count(), 5);
    QVERIFY(Globals::characters->findByName(QStringLiteral("Pictured"))->portrait().isNull());
    QCOMPARE(Globals::encounters->count(), 2);
    for (const QString &name : listed + named)
        QVERIFY2(NonFiles::standsAt(kind, folder + QLatin1Char('/') + name), qPrintable(name));
}

int main(int argc, char **argv)
{
    // The documents folder and the settings follow HOME; the test keeps them in a folder of its
    // own. The demonstration data lies where start-up looks for it, beside the program.
    QTemporaryDir top;
    const QString home = useTemporaryHome(top);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvenhall"));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch"));
    const QString demo = installFolder() + QStringLiteral("/demo-data");
    QDir(demo).removeRecursively();
    if (!copyFolder(QStringLiteral(SKM_DEMO_DATA_DIR), installFolder(), QStringLiteral("demo-data"))
        || !checkFilesAsOrdinaryUser(top.path()) || !QDir().mkpath(home)) {
        qCritical("Cannot prepare the test's folders.");
        return 1;
    }
    TestStartup test;
    const int result = QTest::qExec(&test, argc, argv);
    setfsuid(0);
    setfsgid(0);
    QDir(demo).removeRecursively();
    return result;
}

#include "tst_startup.moc"
