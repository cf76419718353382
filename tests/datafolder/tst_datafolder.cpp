/*
 * Tests how the program finds, loads, switches and leaves a data folder, using a real main window
 * and the process-wide Globals. Data path, settings, libraries and history are shared by the whole
 * process, so init() resets the stored paths and builds a new window, and cleanup() takes it down.
 * Calls that open a modal dialog block until it is answered, so a ModalDriver is set up before
 * them; scripted questions and a fake load display answer the rest. main() moves HOME to a
 * temporary folder before the application starts, because init() deletes the home folder.
 */
#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "core/paths.h"
#include "datafiles/datapaths.h"
#include "datafiles/loadprogress.h"
#include "datafolder/datafolder.h"
#include "datafolder/datafolderquestions.h"
#include "datafolder/loadprogressdialog.h"
#include "players/playerswindow.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/history.h"
#include "librarycache/librarycache.h"
#include "logstream/objectstream.h"
#include "mainwindow/mainwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/effect.h"
#include "model/encounter.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "widgets/messagedialog.h"

#include "../datafiles/filetree.h"
#include "../support/modaldriver.h"
#include "../support/pngbytes.h"
#include "../support/scriptedquestions.h"
#include "../support/windowbuttons.h"
#include "../widgets/fakefilechooser.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The folder name looked for under the standard places. It is also the one name in these tests for
// which the window title does not show the folder.
const QString DataFolderName = QStringLiteral("Skelmarch Data");

// A load display that answers the libraries' folder questions itself.
class FakeProgress : public LoadProgress
{
public:
    void setLabelText(const QString &) override {}
    void advance() override {}
    // The flag is fixed before the load starts, so a cancelled load sees it from the first time it
    // asks.
    bool wasCanceled() const override { return canceled; }
    // The title is noted before the answer is looked up, so questions that fall back to "go on"
    // are recorded too. The other two texts play no part in the answer.
    FolderAnswer askFolderChoice(const QString &title, const QString &, const QString &) override
    {
        questions << title;
        return answers.value(title, FolderAnswer::GoOn);
    }

    bool canceled = false;
    // The answer to each question by its title; "go on" to the others.
    QHash<QString, FolderAnswer> answers;
    // Titles in the order asked, which lets a test check what came first.
    QStringList questions;
};

// The default list makes a complete folder, a shorter one an incomplete folder, and an empty list
// just the folder itself. A failed QVERIFY returns from this helper alone: the test is marked as
// failed, but its next statement still runs.
void makeDataFolder(const QString &path, const QStringList &subfolders = {"Characters", "Monsters",
                                                                          "Portraits", "Encounters"})
{
    QDir folder;
    QVERIFY(folder.mkpath(path));
    for (const QString &name : subfolders)
        QVERIFY(QDir(path).mkpath(name));
}

// The parent folder must exist already, and an existing file is overwritten. The file closes when
// the function returns, so the bytes are on disk before the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The library takes ownership; the returned pointer is borrowed and must not be used once a folder
// switch has freed the library's creatures.
Creature *addCharacter(const QString &name)
{
    auto creature = std::make_unique<Creature>();
    creature->initNewCharacter(name);
    return Globals::characters->add(std::move(creature));
}

// A template gets no name here, just a group, and the group is what the unsaved work text shows
// for it. Ownership is as for addCharacter().
Creature *addTemplate(const QString &group)
{
    auto creature = std::make_unique<Creature>();
    CreatureData data;
    data.group = group;
    creature->setData(data);
    return Globals::monsters->add(std::move(creature));
}

// Records an event in the history log of the folder and closes it again.
void recordEvent(const QString &folder,
                 const std::function<std::unique_ptr<Event>(ObjectStream *log)> &make)
{
    // The path has to be set first, because it decides in which folder the log is opened. It stays
    // set afterwards, so the folder of the last recorded event is the current one.
    setDataPath(folder);
    ObjectStream *log = Globals::history->logStream(true);
    QVERIFY(log);
    // The event is built only now because its constructor needs the open log.
    QVERIFY(Globals::history->add(make(log), true));
}

} // namespace

// Qt Test finds the private slots by name: init() and cleanup() run around each data row, not just
// around each function, and a slot ending in _data fills the table for the slot it is named after.
class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findDataFolder_data();
    void findDataFolder();
    void firstRunCopiesDemoData();
    void firstRunWithoutDemoDataSetsNoFolder();
    void windowTitleFollowsFolderName_data();
    void windowTitleFollowsFolderName();
    void unsavedWorkText_data();
    void unsavedWorkText();
    void closingAsksAboutUnsavedWork_data();
    void closingAsksAboutUnsavedWork();
    void switchLoadsIntoGlobalsAndReplaysHistory();
    void unknownEventIsReportedAndSwitchGoesOn();
    void abandonedLoadKeepsPreviousState_data();
    void abandonedLoadKeepsPreviousState();
    void emptyFolderBecomesADataFolder();
    void loaderCanAskForAnotherFolder_data();
    void loaderCanAskForAnotherFolder();
    void selectDataLocationCancelled();
    void missingFolderQuestion_data();
    void missingFolderQuestion();
    void progressBarKeepsUp();
    void readsBegunForTheStoredFolderEndUntaken();

private:
    QString home() const { return QDir::homePath(); }
    QString place(const QString &name) const;
    QString placeDisplayText(const QString &name) const;
    // The source of the first run's demo data. It is placed by the install folder and not by HOME,
    // so init() and cleanup() remove it separately.
    static QString installDemoData() { return installFolder() + QStringLiteral("/demo-data"); }

    // Owned by the test: made in init(), deleted in cleanup().
    MainWindow *m_window = nullptr;
};

void TestDataFolder::init()
{
    // Leftovers of a test that failed half-way would be found by the next one.
    QVERIFY(QDir(home()).removeRecursively());
    // The removal above took the home folder itself as well, and the tests create their folders
    // inside it.
    QVERIFY(QDir().mkpath(home()));
    // Normally there is nothing to remove here, so the result is not checked.
    QDir(dataFolderBase() + QLatin1Char('/') + DataFolderName).removeRecursively();
    QDir(installDemoData()).removeRecursively();
    QSettings().clear();
    // Both values are process-wide; without the reset the new window would be built with the
    // previous test's folder still set.
    setDataPath(QString());
    setDataFolderDisplayName(QString());
    m_window = new MainWindow;
    // Made at once, so that every folder switch must leave it tracking the encounter again.
    PlayersWindow::instance();
}

// Qt Test calls this after a failed test too, so the window and the folders outside home do not
// survive into the next one.
void TestDataFolder::cleanup()
{
    m_window->shutdown();
    delete m_window;
    m_window = nullptr;
    QDir(dataFolderBase() + QLatin1Char('/') + DataFolderName).removeRecursively();
    QDir(installDemoData()).removeRecursively();
    setDataPath(QString());
}

// The folder findDataFolder takes from each place.
QString TestDataFolder::place(const QString &name) const
{
    if (name == u"stored")
        return home() + QStringLiteral("/Campaign");
    // The last branch serves "home" and would also take an unknown name. For example, "documents"
    // gives the documents location followed by "/Skelmarch Data".
    const QString parent = name == u"base" ? dataFolderBase()
        : name == u"documents" ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : name == u"data" ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return parent + QLatin1Char('/') + DataFolderName;
}

// The text expected for the folder from place(). The stored folder's text is the one
// findDataFolder() writes to the settings; the others are built from their location.
QString TestDataFolder::placeDisplayText(const QString &name) const
{
    QString text;
    if (name == u"stored")
        text = QStringLiteral("Campaign shelf");
    else if (name == u"base")
        text = baseDisplayText(DataFolderName);
    else if (name == u"documents")
        text = locationDisplayText(QStandardPaths::DocumentsLocation, DataFolderName);
    else if (name == u"data")
        text = locationDisplayText(QStandardPaths::AppDataLocation, DataFolderName);
    else
        text = locationDisplayText(QStandardPaths::HomeLocation, DataFolderName);
    // Where a location has no display text of its own, the full path is expected instead.
    return text.isEmpty() ? place(name) : text;
}

// The stored folder exists in each row, with the sub-folders of the first column. "complete"
// places get all four sub-folders, "incomplete" ones lack "Encounters", and "expected" is a key
// for place().
void TestDataFolder::findDataFolder_data()
{
    QTest::addColumn<QStringList>("storedSubfolders");
    QTest::addColumn<QStringList>("complete");
    QTest::addColumn<QStringList>("incomplete");
    QTest::addColumn<QString>("expected");

    const QStringList none;
    // One sub-folder is enough for a stored folder, so the two complete folders elsewhere are not
    // used.
    QTest::newRow("stored folder with one sub-folder")
        << QStringList{"Monsters"} << QStringList{"base", "documents"} << none << "stored";
    QTest::newRow("stored folder without sub-folders")
        << QStringList{} << QStringList{"home"} << none << "home";
    // This row and the next two fix the search order: each drops the previous winner from the
    // list, so the next place in line must win.
    QTest::newRow("beside the program first")
        << none << QStringList{"base", "documents", "data", "home"} << none << "base";
    QTest::newRow("documents before application data")
        << none << QStringList{"documents", "data", "home"} << none << "documents";
    QTest::newRow("application data before home") << none << QStringList{"data", "home"} << none
                                                  << "data";
    // Three of the four sub-folders are not enough for a folder found by searching, although one
    // is enough for the stored folder. The search must pass three places and end at home.
    QTest::newRow("a found folder needs all four")
        << none << QStringList{"home"} << QStringList{"base", "documents", "data"} << "home";
}

// Inside the class the bare name means this slot, so the call to the function under test needs the
// leading "::".
void TestDataFolder::findDataFolder()
{
    QFETCH(QStringList, storedSubfolders);
    QFETCH(QStringList, complete);
    QFETCH(QStringList, incomplete);
    QFETCH(QString, expected);

    QSettings settings;
    settings.setValue(QStringLiteral("dataDir/path"), place(QStringLiteral("stored")));
    settings.setValue(QStringLiteral("dataDir/display"), QStringLiteral("Campaign shelf"));
    makeDataFolder(place(QStringLiteral("stored")), storedSubfolders);
    for (const QString &name : complete)
        makeDataFolder(place(name));
    for (const QString &name : incomplete)
        makeDataFolder(place(name), {"Characters", "Monsters", "Portraits"});

    // A stored folder without sub-folders is missing: the user asks for the default one.
    ScriptedQuestions questions({MissingFolderAnswer::UseDefault});
    ModalDriver driver;
    ::findDataFolder(questions);
    // The question comes up only for a stored folder without sub-folders: no question in the first
    // row, one in each of the others.
    QCOMPARE(questions.asked.size(), storedSubfolders.isEmpty() ? 1 : 0);
    QCOMPARE(dataPath(), place(expected));
    QCOMPARE(dataFolderDisplayName(), placeDisplayText(expected));
    // The folder found is also stored for the next start. In the "home" row, for instance, the
    // path of the stored "Campaign" folder is replaced by the one in home.
    QCOMPARE(settings.value(QStringLiteral("dataDir/path")).toString(), place(expected));
    QCOMPARE(settings.value(QStringLiteral("dataDir/display")).toString(), placeDisplayText(expected));
}

void TestDataFolder::firstRunCopiesDemoData()
{
    const QString demo = installDemoData();
    makeDataFolder(demo);
    // Demo data with things that must not be copied: a hidden folder, a hidden file and, further
    // down, a link that leads out of the demo folder.
    QVERIFY(QDir(demo).mkpath(QStringLiteral("Portraits/.cache")));
    writeFile(demo + QStringLiteral("/Characters/kara.skmh"), "name=Kara\n");
    writeFile(demo + QStringLiteral("/Characters/.kara.skmh.swp"), "editor scratch");
    writeFile(demo + QStringLiteral("/Portraits/.cache/kara.png"), "thumb");
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("private.txt")), "not demo data");
    // If the copy followed this link, private.txt would turn up in the list of copied files at the
    // end.
    QVERIFY(QFile::link(outside.path(), demo + QStringLiteral("/Portraits/outside")));

    ScriptedQuestions questions;
    ModalDriver driver;
    ::findDataFolder(questions);
    QVERIFY(questions.asked.isEmpty());
    // The copy is expected in the documents folder, although the search for an existing folder
    // looks beside the program first.
    const QString copy = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QLatin1Char('/') + DataFolderName;
    QCOMPARE(dataPath(), copy);
    // Checked apart from the files, because "Monsters" and "Encounters" hold none and would not
    // show in the list below.
    QVERIFY(hasAllDataSubfolders(QDir(copy)));
    QCOMPARE(filesBelow(copy), QStringList{"Characters/kara.skmh"});
}

void TestDataFolder::firstRunWithoutDemoDataSetsNoFolder()
{
    ScriptedQuestions questions;
    ModalDriver driver;
    ::findDataFolder(questions);
    // Runs the event loop for a moment, so that a dialog opened with a delay would still be caught
    // by the driver before its titles are checked.
    QTest::qWait(50);
    QVERIFY(dataPath().isEmpty());
    QVERIFY(driver.titles.isEmpty());
    // An absent value and an empty one both read as an empty string, so either passes.
    QVERIFY(QSettings().value(QStringLiteral("dataDir/path")).toString().isEmpty());
}

void TestDataFolder::windowTitleFollowsFolderName_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("title");
    QTest::newRow("default name") << DataFolderName << "Skelmarch DM's Display";
    QTest::newRow("other name") << "Campaign" << "Skelmarch - Campaign";
}

void TestDataFolder::windowTitleFollowsFolderName()
{
    QFETCH(QString, folderName);
    QFETCH(QString, title);
    const QString folder = home() + QLatin1Char('/') + folderName;
    makeDataFolder(folder);
    ModalDriver driver;
    // The path is given as display name too. The title follows the last part of the path, not the
    // display name, as switchLoadsIntoGlobalsAndReplaysHistory() shows by using different ones.
    QVERIFY(changeDataFolder(folder, folder));
    QCOMPARE(m_window->windowTitle(), title);
}

// Within a kind, a single item is named in bold and several are counted. Kinds are joined by
// commas with "and" before the last, and the verb is "was" only for one item in total: two
// monsters and one encounter give "2 Monsters and <b>Ambush</b> were".
void TestDataFolder::unsavedWorkText_data()
{
    QTest::addColumn<QStringList>("characters");
    QTest::addColumn<QStringList>("monsters");
    QTest::addColumn<QStringList>("encounters");
    QTest::addColumn<QString>("description");

    QTest::newRow("three characters") << QStringList{"Mira", "Kara", "Toll"} << QStringList()
                                      << QStringList() << "3 Characters were";
    QTest::newRow("one character") << QStringList{"Mira"} << QStringList() << QStringList()
                                   << "<b>Mira</b> was";
    QTest::newRow("monsters and an encounter")
        << QStringList() << QStringList{"Bog Wight", "Cinder Hound"} << QStringList{"Ambush"}
        << "2 Monsters and <b>Ambush</b> were";
    QTest::newRow("all three kinds")
        << QStringList{"Mira"} << QStringList{"Bog Wight"} << QStringList{"Ambush", "Ford"}
        << "<b>Mira</b>, <b>Bog Wight</b> and 2 Encounters were";
    // The message is rich text, so markup characters in a name must be escaped or they would
    // change how it is shown.
    QTest::newRow("names are text") << QStringList{"<i>Mira</i> & co"} << QStringList()
                                    << QStringList() << "<b>&lt;i&gt;Mira&lt;/i&gt; &amp; co</b> was";
}

void TestDataFolder::unsavedWorkText()
{
    QFETCH(QStringList, characters);
    QFETCH(QStringList, monsters);
    QFETCH(QStringList, encounters);
    QFETCH(QString, description);

    QList<Creature *> unsaved;
    for (const QString &name : characters)
        unsaved << addCharacter(name);
    for (const QString &name : monsters)
        unsaved << addTemplate(name);
    for (Creature *creature : std::as_const(unsaved))
        creature->setModified(true);
    // Not marked as modified, so it must not be counted: with three modified characters the text
    // still says 3, not 4.
    addCharacter(QStringLiteral("Saved Sam"));
    for (const QString &name : encounters) {
        auto made = std::make_unique<EncounterEntry>();
        made->name = name;
        EncounterEntry *entry = Globals::encounters->add(std::move(made));
        entry->setModified(true);
    }

    QString okText;
    // The button text has to be read while the dialog is open, hence before the click that closes
    // it.
    ModalDriver driver([&okText](QWidget *dialog) {
        okText = ModalDriver::buttonText(dialog, QDialogButtonBox::Ok);
        ModalDriver::clickCancel(dialog);
    });
    QVERIFY(!checkUnsavedWork(QStringLiteral("Go on?"), QStringLiteral("Save and Go On")));
    QCOMPARE(driver.titles, QStringList{"Not All Work Saved"});
    // The caller's question must follow the description directly, as a new paragraph.
    QVERIFY2(driver.texts.constFirst().contains(description + " not saved.<p>Go on?"),
             qPrintable(driver.texts.constFirst()));
    QCOMPARE(okText, QStringLiteral("Save and Go On"));
    // Cancelling must neither save anything nor clear the modified marks.
    for (const Creature *creature : std::as_const(unsaved))
        QVERIFY(creature->isModified());
}

void TestDataFolder::closingAsksAboutUnsavedWork_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("closed");

    QTest::newRow("nothing unsaved") << false << true << true << QStringList() << true;
    QTest::newRow("refused") << true << false << true << QStringList{"Not All Work Saved"} << false;
    QTest::newRow("saved") << true << true << true << QStringList{"Not All Work Saved"} << true;
    // The missing folder makes the save fail after the user agreed to it. A second dialog reports
    // that, and the window stays open so that the work is not lost.
    QTest::newRow("save fails") << true << true << false
                                << QStringList{"Not All Work Saved", "Changes Not Saved"} << false;
}

void TestDataFolder::closingAsksAboutUnsavedWork()
{
    QFETCH(bool, unsaved);
    QFETCH(bool, accept);
    QFETCH(bool, folderExists);
    QFETCH(QStringList, titles);
    QFETCH(bool, closed);

    const QString folder = home() + QStringLiteral("/Campaign");
    if (folderExists)
        makeDataFolder(folder);
    setDataPath(folder);
    Creature *mira = addCharacter(QStringLiteral("Mira"));
    mira->setModified(unsaved);
    QString okText;
    // A failed save brings up a second dialog, so the button text is kept from the first one only.
    ModalDriver driver([accept, &okText](QWidget *dialog) {
        if (okText.isEmpty())
            okText = ModalDriver::buttonText(dialog, QDialogButtonBox::Ok);
        ModalDriver::click(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    m_window->show();
    // close() returns whether the window accepted the close event, so a refused or failed save
    // shows here as false.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(driver.titles, titles);
    QCOMPARE(m_window->isVisible(), !closed);
    // Only a successful save clears the mark. In "save fails" this is true && !false, so the
    // character stays modified.
    QCOMPARE(mira->isModified(), unsaved && !closed);
    const bool written = unsaved && closed;
    // One file is expected in the "saved" row and none elsewhere. Listing a folder that does not
    // exist gives an empty list, so the check also holds for "save fails".
    QCOMPARE(QDir(folder + QStringLiteral("/Characters")).entryList(QDir::Files).size(), written ? 1 : 0);
    if (unsaved)
        QCOMPARE(okText, QStringLiteral("Save Changes and Quit"));
}

// When the libraries free the previous folder's creatures, neither the encounter nor the
// history may still point at them.
void TestDataFolder::switchLoadsIntoGlobalsAndReplaysHistory()
{
    const QString previous = home() + QStringLiteral("/Previous");
    const QString next = home() + QStringLiteral("/Next");
    makeDataFolder(previous);
    makeDataFolder(next);
    // Gives the switch a monster to load, and with it a library cache to write.
    writeFile(next + QStringLiteral("/Monsters/bog-wight.skmh"),
              "Bog Wight Level 2 Brute\nHP 30; Bloodied 15\n"
              "AC 16; Fortitude 14, Reflex 13, Will 12\nSpeed 6\n");

    Creature *kara = addCharacter(QStringLiteral("Kara"));
    // Puts one damage event into the next folder's log, to be replayed by the switch. The test
    // writes no character file there, so finding Kara afterwards depends on that replay.
    recordEvent(next, [kara](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QString(), nullptr, kara, 5, QString(), log);
    });
    // Empties the history in memory while the log on disk stays, so that just the effect event
    // recorded next is held when the switch begins.
    Globals::history->clear();
    recordEvent(previous, [kara](ObjectStream *log) {
        EffectData data;
        data.text = QStringLiteral("Marked");
        return std::make_unique<EffectEvent>(data, QList<Creature *>{kara}, log);
    });
    // Gives the encounter's order and its selection a pointer to a creature that the switch will
    // free.
    Globals::encounter->addCreatureSorted(kara);
    Globals::encounter->setSelection({kara});

    QStringList stillPointing;
    // Takes the counts at the moment a library announces its change; after the switch it would be
    // too late to see a pointer that was dropped late.
    const auto notePointers = [&stillPointing] {
        stillPointing << QStringLiteral("order %1, selection %2, history %3")
                             .arg(Globals::encounter->count())
                             .arg(Globals::encounter->selection().size())
                             .arg(Globals::history->count());
    };
    connect(Globals::characters, &Characters::doCharactersUpdated, this, notePointers);
    connect(Globals::monsters, &Monsters::doTemplatesUpdated, this, notePointers);

    ModalDriver driver;
    QVERIFY(changeDataFolder(next, QStringLiteral("The next campaign")));
    // One entry from each of the two libraries, both with all counts at zero: the encounter and
    // the history were emptied before either library announced its change.
    QCOMPARE(stillPointing, QStringList(2, QStringLiteral("order 0, selection 0, history 0")));
    QCOMPARE(dataPath(), next);
    QCOMPARE(dataFolderDisplayName(), QStringLiteral("The next campaign"));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("dataDir/path")).toString(), next);
    QCOMPARE(settings.value(QStringLiteral("dataDir/display")).toString(), QStringLiteral("The next campaign"));
    // Just the next folder's damage event; the effect recorded for the previous folder must not be
    // carried over.
    QCOMPARE(Globals::history->count(), 1);
    QVERIFY2(Globals::history->eventText(0).contains(QStringLiteral("Kara")),
             qPrintable(Globals::history->eventText(0)));
    QVERIFY(Globals::characters->findByName(QStringLiteral("Kara")));
    QVERIFY(Globals::playersWindow->isTracking());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Skelmarch - Next"));

    // The library cache the load filled is written from the event loop, after the switch.
    const QString cache = LibraryCache::filePath(next, LibraryCache::Library::Monsters);
    QVERIFY(!QFileInfo::exists(cache));
    QTRY_VERIFY(QFileInfo::exists(cache));
}

void TestDataFolder::unknownEventIsReportedAndSwitchGoesOn()
{
    const QString next = home() + QStringLiteral("/Next");
    makeDataFolder(next);
    setDataPath(next);
    ObjectStream *log = Globals::history->logStream(true);
    QVERIFY(log);
    // Writes a whole event group by hand, with a type and an end mark, so that the type number is
    // the one thing the replay does not know.
    log->mark();
    log->writeInt(ID_EVENT_TYPE, 9999);
    log->writeEmpty(ID_EVENT_END);
    log->skipForward(log->finishGroup());
    // Forgets the event in memory and the current folder, so that what follows comes from reading
    // the log back.
    Globals::history->clear();
    setDataPath(QString());

    ModalDriver driver;
    QVERIFY(changeDataFolder(next, next));
    QVERIFY(driver.titles.contains(QStringLiteral("Unknown Event")));
    QCOMPARE(dataPath(), next);
    QCOMPARE(Globals::history->count(), 0);
}

// Each row leaves a single reason to stop. In the first, missing sub-folders are answered with "go
// on", so only the cancel can end the load; in the second nothing is cancelled and the refusal
// does it.
void TestDataFolder::abandonedLoadKeepsPreviousState_data()
{
    QTest::addColumn<bool>("canceled");
    QTest::addColumn<FolderAnswer>("missingFolderAnswer");
    QTest::addColumn<QStringList>("subfolders");
    QTest::newRow("progress cancelled")
        << true << FolderAnswer::GoOn << QStringList{"Characters", "Monsters"};
    QTest::newRow("missing folder refused")
        << false << FolderAnswer::GiveUp << QStringList{"Characters"};
}

void TestDataFolder::abandonedLoadKeepsPreviousState()
{
    QFETCH(bool, canceled);
    QFETCH(FolderAnswer, missingFolderAnswer);
    QFETCH(QStringList, subfolders);

    const QString previous = home() + QStringLiteral("/Previous");
    const QString next = home() + QStringLiteral("/Next");
    makeDataFolder(previous);
    makeDataFolder(next, subfolders);
    writeFile(next + QStringLiteral("/Characters/kara.skmh"), "name=Kara\n");
    ModalDriver driver;
    // Loads the previous folder properly first, so that there is a complete state to return to.
    QVERIFY(changeDataFolder(previous, previous));
    Creature *mira = addCharacter(QStringLiteral("Mira"));
    recordEvent(previous, [mira](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QString(), nullptr, mira, 3, QString(), log);
    });

    FakeProgress progress;
    progress.canceled = canceled;
    // The key must match the question's title exactly, or FakeProgress would answer "go on".
    progress.answers.insert(QStringLiteral("Directory not Found"), missingFolderAnswer);
    QVERIFY(!changeDataFolder(next, next, &progress));
    QCOMPARE(dataPath(), previous);
    QCOMPARE(QSettings().value(QStringLiteral("dataDir/path")).toString(), previous);
    QCOMPARE(Globals::characters->count(), 1);
    // Compares the pointer, not the name: the library must still hold the same creature, not one
    // loaded again. Mira has no file in either folder, and Kara from the next folder must not
    // appear.
    QCOMPARE(Globals::characters->at(0), mira);
    QCOMPARE(Globals::history->count(), 1);
    QVERIFY(Globals::playersWindow->isTracking());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Skelmarch - Previous"));
}

// An empty folder is asked about once for all a data folder needs, and made one: a portrait
// chosen in the character editor then lands in its "Portraits".
void TestDataFolder::emptyFolderBecomesADataFolder()
{
    const QString folder = home() + QStringLiteral("/Campaign");
    QVERIFY(QDir().mkpath(folder));
    ModalDriver driver;
    QVERIFY(changeDataFolder(folder, folder));
    // One question for four missing sub-folders, which is why its text has to name each of them.
    QCOMPARE(driver.titles, QStringList{"Directory not Found"});
    for (const char *name : {"Characters", "Monsters", "Portraits", "Encounters"})
        QVERIFY2(driver.texts.constFirst().contains(QStringLiteral("<b>%1</b>").arg(name)), name);
    QVERIFY(hasAllDataSubfolders(QDir(folder)));
    QCOMPARE(dataPath(), folder);

    QTemporaryDir outside;
    const QString picture = outside.filePath(QStringLiteral("mira.png"));
    writeFile(picture, pngBytes());
    // Hands the prepared path to the editor in place of a real file dialog.
    FakeFileChooser chooser;
    chooser.answers << picture;
    CharacterWindow *editor = CharacterWindow::instance();
    editor->setFileChooser(&chooser);
    editor->show();
    clickButton(editor, QStringLiteral("New"));
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("portraitSelectButton")),
                      Qt::LeftButton);
    // Still just the question from the folder change: neither the new character nor the portrait
    // opened another dialog.
    QCOMPARE(driver.titles.size(), 1);
    QVERIFY(QFile::exists(folder + QStringLiteral("/Portraits/mira.png")));
    // The character keeps the bare file name, not the path of the picture outside or of its copy.
    QCOMPARE(Globals::characters->findByName(QStringLiteral("New Character"))->data().portraitFile,
             QStringLiteral("mira.png"));
    // The editor is a shared instance that outlives this test, while the chooser is a local, so
    // the pointer must be taken back.
    editor->setFileChooser(nullptr);
}

void TestDataFolder::loaderCanAskForAnotherFolder_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("another folder chosen") << true;
    QTest::newRow("folder choice cancelled") << false;
}

void TestDataFolder::loaderCanAskForAnotherFolder()
{
    QFETCH(bool, choose);
    const QString missing = home() + QStringLiteral("/Missing");
    const QString other = home() + QStringLiteral("/Other");
    QVERIFY(QDir().mkpath(missing));
    makeDataFolder(other);

    FakeProgress progress;
    progress.answers.insert(QStringLiteral("Directory not Found"), FolderAnswer::SelectFolder);
    ModalDriver driver([choose, &other](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        // Inside the lambda a failed check returns from the lambda only, not from the test.
        QVERIFY(fileDialog);
        if (!choose) {
            fileDialog->reject();
            return;
        }
        // With nothing typed, a folder dialog answers the folder it shows. Typing through
        // selectFile() would race the dialog's focus: a focused name box keeps its text.
        fileDialog->setDirectory(other);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(fileDialog, "accept");
    });
    QCOMPARE(changeDataFolder(missing, missing, &progress), choose);
    QCOMPARE(driver.titles, QStringList{"Select Skelmarch Data Folder"});
    QCOMPARE(progress.questions.constFirst(), QStringLiteral("Directory not Found"));
    // With a choice, the chosen path serves as display name as well. Without one, both stay empty
    // as init() left them.
    QCOMPARE(dataPath(), choose ? other : QString());
    QCOMPARE(dataFolderDisplayName(), choose ? other : QString());
    QVERIFY(Globals::playersWindow->isTracking());
}

void TestDataFolder::selectDataLocationCancelled()
{
    ModalDriver driver(ModalDriver::clickCancel);
    m_window->onSetRoot();
    QCOMPARE(driver.titles, QStringList{"Select Skelmarch Data Folder"});
    QVERIFY(dataPath().isEmpty());
    // init() opened the players window, so an abandoned choice must leave it following the
    // encounter.
    QVERIFY(Globals::playersWindow->isTracking());
}

void TestDataFolder::missingFolderQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<MissingFolderAnswer>("answer");
    QTest::newRow("look again") << "Look Again" << MissingFolderAnswer::LookAgain;
    QTest::newRow("choose another") << "Choose Another..." << MissingFolderAnswer::ChooseAnother;
    QTest::newRow("use default") << "Use Default" << MissingFolderAnswer::UseDefault;
    QTest::newRow("cancel") << "Cancel" << MissingFolderAnswer::GoOnWithout;
    // An empty label stands for the Escape key. Closing the dialog must count the same as
    // "Cancel".
    QTest::newRow("closed") << "" << MissingFolderAnswer::GoOnWithout;
}

void TestDataFolder::missingFolderQuestion()
{
    QFETCH(QString, button);
    QFETCH(MissingFolderAnswer, answer);

    ModalDriver driver([&button](QWidget *dialog) {
        if (button.isEmpty())
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            ModalDriver::clickText(dialog, button);
    });
    DataFolderDialogs dialogs;
    // The folder need not exist, since the path is only shown. Its angle brackets check that it is
    // escaped in the rich text.
    QCOMPARE(dialogs.askMissingFolder(QStringLiteral("/media/usb/<Campaign>")), answer);
    QCOMPARE(driver.titles, QStringList{"Data Folder Not Found"});
    QVERIFY2(driver.texts.constFirst().contains(QStringLiteral("/media/usb/&lt;Campaign&gt;")),
             qPrintable(driver.texts.constFirst()));
}

// The bar skips the steps that would not move it, never one that would, and ends full.
void TestDataFolder::progressBarKeepsUp()
{
    // With 7 steps each one moves the percentage (14, 28, 42 and so on). With 250 many do not:
    // steps 1 and 2 both give 0 percent and step 3 gives 1.
    for (const int maximum : {7, 250}) {
        LoadProgressDialog progress(maximum);
        QProgressDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *found = qobject_cast<QProgressDialog *>(widget);
            // The dialog is found among the top-level windows by its maximum, which tells it from
            // other progress dialogs.
            if (found && found->maximum() == maximum)
                dialog = found;
        }
        QVERIFY(dialog);
        for (int count = 1; count <= maximum; ++count) {
            progress.advance();
            // Compares whole percentages, so the value may lag by steps that change nothing: at
            // step 2 of 250 the dialog may still stand at 0.
            QCOMPARE(dialog->value() * 100 / maximum, count * 100 / maximum);
        }
        QCOMPARE(dialog->value(), maximum);
    }
}

// A start whose load never takes the reads begun for the stored folder (it stopped at an earlier
// library's question) ends them all the same, though the monsters' reader went as far as it may
// and the encounters' waits behind it for the one thread.
void TestDataFolder::readsBegunForTheStoredFolderEndUntaken()
{
    const QString stored = place(QStringLiteral("stored"));
    makeDataFolder(stored);
    for (int i = 0; i < 1100; ++i)
        writeFile(stored + QStringLiteral("/Monsters/m%1.skmh").arg(i), "group=Imp\n");
    writeFile(stored + QStringLiteral("/Encounters/fight.skme"), "name=Fight\n");
    // start() takes no folder and goes by this setting, so it has to be written first.
    QSettings().setValue(QStringLiteral("dataDir/path"), stored);
    // The pool is shared by the whole process, so the limit is put back at the end.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    std::unique_ptr<StoredFolderRead> read = StoredFolderRead::start();
    QVERIFY(read);
    // Lets the readers get under way and come to a stop before they are ended.
    QTest::qWait(100);
    // No comparison follows; the point is that ending the untaken reads returns instead of waiting
    // for ever.
    read.reset();
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

int main(int argc, char **argv)
{
    // The documents and home folders follow HOME; the test keeps them all in a folder of its own.
    QTemporaryDir home;
    // Set before the application exists and before a path is asked for. The temporary folder is
    // declared first, so it is removed last, after the test and the application are gone.
    qputenv("HOME", home.path().toUtf8());
    // If set, these variables would take precedence over HOME and lead the tests to the user's
    // real folders.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    // The two names are part of the settings' and the application data folder's location, so they
    // must be set before the first test uses either.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvenhall"));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch"));
    TestDataFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datafolder.moc"
