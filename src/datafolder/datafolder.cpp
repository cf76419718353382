/*
 * Decides which folder holds the program's data and replaces the loaded characters, monsters,
 * encounters, actions and history with that folder's. At the start, findDataFolder() takes the
 * folder stored in the settings, or else one from the standard places or a fresh copy of the
 * demonstration data, and hands it to switchDataFolder(), which changeDataFolder() also calls. The
 * switch loads into a LoadedFolder of its own, so that cancelling leaves the running libraries as
 * they were, and moves the result into the Globals objects once loading can no longer be
 * cancelled. StoredFolderRead may have begun reading the stored folder before that; its results
 * count just for that folder. The settings are written after the new libraries are in place.
 */
#include "datafolder/datafolder.h"

#include "charactereditor/characterwindow.h"
#include "core/diagnostics.h"
#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "core/paths.h"
#include "core/switchboard.h"
#include "core/textutil.h"
#include "datafiles/datapaths.h"
#include "datafiles/portraits.h"
#include "datafolder/datafolderquestions.h"
#include "datafolder/loadprogressdialog.h"
#include "players/playerswindow.h"
#include "history/history.h"
#include "librarycache/librarycache.h"
#include "manager/managerwindow.h"
#include "model/characters.h"
#include "model/encounter.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "powers/actions.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

// The folder name looked for in the standard places, given to the copy of the demonstration data,
// and recognised by setMainWindowTitle() as the one that needs no name in the title.
const QString DataFolderName = QStringLiteral("Skelmarch Data");
const QString PathKey = QStringLiteral("dataDir/path");
const QString DisplayKey = QStringLiteral("dataDir/display");
const char DownloadPage[] = "https://orvenhall.example.org/skelmarch/download";

// Room on the progress for what follows the libraries: the history, the settings, the new root.
constexpr int ProgressSteps = 4;

// A folder and the text that names it to the user. The text may be empty when it comes from the
// settings; findDataFolder() then shows the path instead.
struct FolderChoice
{
    QString folder;
    QString displayText;
};

// The first standard place holding a complete data folder.
bool searchDataFolder(FolderChoice &found)
{
    const auto place = [](QStandardPaths::StandardLocation location) {
        return FolderChoice{QStandardPaths::writableLocation(location),
                            locationDisplayText(location, DataFolderName)};
    };
    // The order is the precedence: a complete folder beside dataFolderBase() wins over one in the
    // documents folder, and that one over the two after it.
    const FolderChoice places[] = {
        {dataFolderBase(), baseDisplayText(DataFolderName)},
        place(QStandardPaths::DocumentsLocation),
        place(QStandardPaths::AppDataLocation),
        place(QStandardPaths::HomeLocation),
    };
    for (const FolderChoice &candidate : places) {
        QDir folder(candidate.folder);
        // cd() fails when there is no such folder. One that lacks a subfolder is passed over too,
        // so a half-made folder in an earlier place does not hide a complete one in a later place.
        if (folder.cd(DataFolderName) && hasAllDataSubfolders(folder)) {
            // Kept in the settings, so never relative to the folder the program started in.
            found = {folder.absolutePath(), candidate.displayText};
            return true;
        }
    }
    return false;
}

// Tells a failed copy, which the user is warned about, from having no demonstration data to copy,
// which findDefaultFolder() passes over without a warning.
enum class DemoCopy { Made, NoDemoData, NotWritable };

DemoCopy copyDemoData(FolderChoice &made)
{
    const QString shipped = shippedFilesFolder();
    // Left empty when there is no shipped folder: joining the parts anyway would give
    // "/demo-data", a path at the root of the disk.
    const QString demo = shipped.isEmpty() ? QString()
                                           : shipped + QDir::separator() + QStringLiteral("demo-data");
    if (demo.isEmpty() || !QFileInfo(demo).isDir())
        return DemoCopy::NoDemoData;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Any failure of the copy counts as not writable. The caller's choice is filled in after this,
    // so it stays untouched when the copy fails.
    if (documents.isEmpty() || !copyFolder(demo, documents, DataFolderName))
        return DemoCopy::NotWritable;
    made = {documents + QDir::separator() + DataFolderName,
            locationDisplayText(QStandardPaths::DocumentsLocation, DataFolderName)};
    return DemoCopy::Made;
}

void warnNotWritable()
{
    // The home folder merely stands in for the message when the system names no documents folder;
    // nothing is tried there.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    warnUser(Global::tr("Cannot Make Data Folder"),
             Global::tr("The data folder could not be made in <b>%1</b>: that folder cannot be "
                        "written.<p>Skelmarch goes on without a data folder, so nothing is loaded "
                        "and nothing can be recorded. Make the folder writable and start "
                        "Skelmarch again, or choose a data folder with <b>Select Data "
                        "Location...</b>.")
                 .arg(htmlPath(documents)));
}

// The default data folder: one found in the standard places, else a copy of the demonstration
// data made in the documents folder.
bool findDefaultFolder(FolderChoice &choice)
{
    // The search comes first, so existing data is used and a demonstration copy is made just when
    // no standard place has a complete folder.
    if (searchDataFolder(choice))
        return true;
    switch (copyDemoData(choice)) {
    case DemoCopy::Made:
        return true;
    case DemoCopy::NotWritable:
        warnNotWritable();
        return false;
    case DemoCopy::NoDemoData:
        break;
    }
    return false;
}

// With Use the choice has been filled in; with UseDefault the caller still has to find a folder;
// with GoOnWithout the program runs with nothing loaded.
enum class StoredFolder { Use, UseDefault, GoOnWithout };

// The stored folder, looked for again for as long as the user asks; or the folder the user
// chooses instead.
StoredFolder findStoredFolder(const QString &stored, DataFolderQuestions &questions,
                              FolderChoice &choice)
{
    for (;;) {
        // A folder counts as missing when it has none of the data subfolders, as when its drive is
        // not connected. One that has Monsters but lacks Encounters passes here, and
        // makeMissingSubfolders() later offers to make the rest.
        if (!hasNoDataSubfolders(QDir(stored))) {
            choice = {stored, QSettings().value(DisplayKey).toString()};
            return StoredFolder::Use;
        }
        switch (questions.askMissingFolder(stored)) {
        case MissingFolderAnswer::LookAgain:
            break;
        case MissingFolderAnswer::ChooseAnother:
            // The chosen folder is not checked here, since the switch asks about whatever it
            // lacks. A cancelled choice goes round the loop: the stored folder is tested again
            // before the question returns.
            choice.folder = questions.chooseFolder();
            if (!choice.folder.isEmpty()) {
                choice.displayText = choice.folder;
                return StoredFolder::Use;
            }
            break;
        case MissingFolderAnswer::UseDefault:
            return StoredFolder::UseDefault;
        case MissingFolderAnswer::GoOnWithout:
            return StoredFolder::GoOnWithout;
        }
    }
}

// The log gets the line even while there is no main window to show it.
void showStatus(const QString &text)
{
    writeLogLine(text);
    if (Globals::mainWindow)
        Globals::mainWindow->showStatus(text);
}

// The text for many must contain %1. Zero takes it too: 0 gives "0 monsters", 1 gives "1 monster".
QString countText(int count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

void reportLoadedFolder()
{
    // Counts and path come from the global objects, so this has to follow the takeover and
    // setDataPath(). The five texts go into one arg() call, which replaces in a single pass: a
    // folder name that contains "%2" is shown as it is.
    showStatus(Global::tr("Loaded %1, %2, %3 and %4 from %5.")
                   .arg(countText(Globals::monsters->count(), Global::tr("1 monster"),
                                  Global::tr("%1 monsters")),
                        countText(Globals::characters->count(), Global::tr("1 character"),
                                  Global::tr("%1 characters")),
                        countText(Globals::encounters->count(), Global::tr("1 encounter"),
                                  Global::tr("%1 encounters")),
                        countText(Globals::history->count(), Global::tr("1 history event"),
                                  Global::tr("%1 history events")),
                        QDir::toNativeSeparators(dataPath())));
}

void reportNoDataFolder()
{
    showStatus(Global::tr("No data folder is in use: nothing was loaded, and nothing can be "
                          "recorded. Choose one with Select Data Location..."));
}

void setPlayersTracking(bool on)
{
    if (Globals::playersWindow)
        Globals::playersWindow->setTracking(on);
}

// The libraries that a switch loads before anything of the running program changes.
struct LoadedFolder
{
    Characters characters;
    Monsters monsters;
    Encounters encounters;
    // Not part of loadLibraries(): the switch loads the actions once the libraries are through,
    // and copies them into the global object.
    Actions actions;

    // Going on means all three loaded. A library whose folder was only just made has nothing to
    // load, nor to ask about.
    // What was read of the folder beforehand is taken as each library's load begins.
    // The creatures these loads make belong to no display until the switch takes them over, so
    // the changes of each creature as it is filed are announced to none: delivered to every
    // display, they cost about a tenth of filing a large library.
    FolderAnswer loadLibraries(const QString &folder, const QString &displayText,
                               LoadProgress *progress, const QStringList &made,
                               StoredFolderRead *started)
    {
        // The block lasts until this function returns, on whichever path, and then restores the
        // previous state.
        const QSignalBlocker unannounced(SwitchBoard::instance());
        FolderAnswer result = FolderAnswer::GoOn;
        // The names in made are those missingDataSubfolders() gave, so these literals must match
        // them. A read begun for a skipped library stays with started and ends with it.
        if (!made.contains(QLatin1String("Characters")))
            result = characters.load(folder, displayText, progress,
                                     started ? started->takeCharacters() : nullptr);
        // An answer other than GoOn skips the libraries that follow and is returned unchanged, for
        // the switch to act on.
        if (result == FolderAnswer::GoOn && !made.contains(QLatin1String("Monsters")))
            result = monsters.load(folder, displayText, progress,
                                   started ? started->takeMonsters() : nullptr);
        if (result == FolderAnswer::GoOn && !made.contains(QLatin1String("Encounters")))
            result = encounters.load(folder, displayText, progress,
                                     started ? started->takeEncounters() : nullptr);
        return result;
    }
};

// One question for everything a folder lacks to be a data folder, rather than one per library:
// going on makes all of it. Empty when nothing needed making; "go on" then too.
FolderAnswer makeMissingSubfolders(const QString &folder, const QString &displayText,
                                   LoadProgress &progress, QStringList &made)
{
    const QStringList missing = missingDataSubfolders(QDir(folder));
    if (missing.isEmpty())
        return FolderAnswer::GoOn;
    // The marked-up names are for the messages; made receives the plain ones, which
    // loadLibraries() compares with its own.
    QStringList names;
    for (const QString &name : missing)
        names << QStringLiteral("<b>%1</b>").arg(name);
    // Escaped because the messages are rich text: a "<" or "&" in a folder name would otherwise be
    // read as markup.
    const QString where = displayText.toHtmlEscaped();
    const QString text = missing.size() == 1
        ? Global::tr("Directory %1 not found in %2.").arg(names.constFirst(), where)
        : Global::tr("Directories %1 not found in %2.").arg(names.join(QLatin1String(", ")), where);
    const FolderAnswer answer =
        progress.askFolderChoice(Global::tr("Directory not Found"), text, Global::tr("Create"));
    if (answer != FolderAnswer::GoOn)
        return answer;
    // A folder that cannot be completed is answered with SelectFolder, which sends the switch
    // round its loop to ask for another.
    if (!makeDataSubfolders(QDir(folder))) {
        showMessage(Global::tr("Cannot Make Data Folder"),
                    Global::tr("%1 could not be made in %2, so it cannot be the data folder. "
                               "Choose another folder.")
                        .arg(names.join(QLatin1String(", ")), where));
        return FolderAnswer::SelectFolder;
    }
    // Set after the subfolders exist, since loadLibraries() skips the libraries named here.
    made = missing;
    return FolderAnswer::GoOn;
}

void showUnknownEventAlert()
{
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QLatin1String(DownloadPage), Global::tr("Skelmarch Web-site"));
    MessageDialog dialog;
    dialog.showAlert(Global::tr("Unknown Event"),
                     Global::tr("Your history log contains an unknown event. It is possible the "
                                "event was created by a later version of Skelmarch, or the history "
                                "log may be corrupted.<p>Before you continue, please check the %1 "
                                "for the latest version, and upgrade if possible.")
                         .arg(link));
}

void setMainWindowTitle(const QString &folder)
{
    MainWindowInterface *window = Globals::mainWindow;
    if (!window)
        return;
    // Just the last part of the path is shown: "/home/me/North" gives "Skelmarch - North", while a
    // folder with the default name gets the plain title. Converting the separators first lets a
    // Windows path be split at "/" as well.
    const QString name = textAfterLast(QDir::fromNativeSeparators(folder), QStringLiteral("/"));
    window->setTitle(name == DataFolderName ? Global::tr("Skelmarch DM's Display")
                                                  : Global::tr("Skelmarch - %1").arg(name));
}

// "<b>Mira</b>" for one, "3 Characters" for more.
QString describeUnsaved(int count, const QString &names, const QString &manyText)
{
    return count == 1 ? QStringLiteral("<b>%1</b>").arg(names.toHtmlEscaped()) : manyText.arg(count);
}

// At least one count must be above zero, or parts is empty and constFirst() has nothing to return;
// checkUnsavedWork() returns before calling this when the sum is zero. One character Mira and
// three monsters give "Mira and 3 Monsters were", with Mira in bold.
QString unsavedWorkText(int characters, const QString &characterNames, int monsters,
                        const QString &monsterNames, int encounters,
                        const QString &encounterNames)
{
    QStringList parts;
    if (characters > 0)
        parts << describeUnsaved(characters, characterNames, Global::tr("%1 Characters"));
    if (monsters > 0)
        parts << describeUnsaved(monsters, monsterNames, Global::tr("%1 Monsters"));
    if (encounters > 0)
        parts << describeUnsaved(encounters, encounterNames, Global::tr("%1 Encounters"));

    QString joined = parts.constFirst();
    if (parts.size() == 2)
        joined = Global::tr("%1 and %2").arg(parts.at(0), parts.at(1));
    else if (parts.size() == 3)
        joined = Global::tr("%1, %2 and %3").arg(parts.at(0), parts.at(1), parts.at(2));
    // The verb follows the number of things, not of parts: two characters make one part, "2
    // Characters", but take "were".
    return characters + monsters + encounters == 1 ? Global::tr("%1 was").arg(joined)
                                                   : Global::tr("%1 were").arg(joined);
}

// A change of data folder whose load takes what the read begun for the folder gave.
bool switchDataFolder(const QString &folder, const QString &displayText, LoadProgress *progress,
                      std::unique_ptr<StoredFolderRead> started);

} // namespace

// Runs the search, then the switch, and reports when either ends without a folder. It owns the
// read begun beforehand: on an early return that read is ended here, and otherwise the switch
// takes it.
void findDataFolder(DataFolderQuestions &questions, std::unique_ptr<StoredFolderRead> started)
{
    const QString stored = QSettings().value(PathKey).toString();
    FolderChoice choice;
    const StoredFolder found = stored.isEmpty() ? StoredFolder::UseDefault
                                                : findStoredFolder(stored, questions, choice);
    // findDefaultFolder() runs just for UseDefault, and fills in the choice as it succeeds. A
    // folder from findStoredFolder() skips it.
    if (found == StoredFolder::GoOnWithout
        || (found == StoredFolder::UseDefault && !findDefaultFolder(choice))) {
        reportNoDataFolder();
        return;
    }
    if (choice.displayText.isEmpty())
        choice.displayText = choice.folder;
    // Without a progress of the caller's, the switch makes its own dialog.
    if (!switchDataFolder(choice.folder, choice.displayText, nullptr, std::move(started)))
        reportNoDataFolder();
}

StoredFolderRead::StoredFolderRead(const QString &folder)
    : m_folder(folder)
{
    // One thread fewer than the global pool allows, as the loading thread reads entries itself
    // instead of waiting idle: 8 gives 7. The lower bound keeps one reader where the global pool
    // has a single thread.
    m_pool.setMaxThreadCount(std::max(1, QThreadPool::globalInstance()->maxThreadCount() - 1));
}

// In the order the load takes them: a library read as far as it may go before its load holds
// the pool's threads, and the readers of the libraries after it wait for them in the queue.
StoredFolderRead::~StoredFolderRead()
{
    // Ending an EntryReadAhead waits until its readers have run and left, even those still queued.
    // Ending the last library first could therefore wait forever for threads held by readers that
    // sleep until an earlier library is taken or ended.
    m_characters.reset();
    m_monsters.reset();
    m_encounters.reset();
}

// The libraries begin in the order the load takes them.
std::unique_ptr<StoredFolderRead> StoredFolderRead::start()
{
    const QString stored = QSettings().value(PathKey).toString();
    // Nothing is read ahead from an incomplete folder, as the user is asked about it first and may
    // choose another. Null means that the loads do their reading without a head start.
    if (stored.isEmpty() || !hasAllDataSubfolders(QDir(stored)))
        return nullptr;
    std::unique_ptr<StoredFolderRead> read(new StoredFolderRead(stored));
    read->m_characters = Characters::startLoad(stored, read->m_pool);
    read->m_monsters = Monsters::startLoad(stored, read->m_pool);
    read->m_encounters = Encounters::startLoad(stored, read->m_pool);
    return read;
}

// Hands over ownership: the member is null afterwards, so a second call gives null and the
// destructor has nothing left to end for this library. The other two work alike.
std::unique_ptr<CreatureLibraryRead> StoredFolderRead::takeCharacters()
{
    return std::move(m_characters);
}

std::unique_ptr<CreatureLibraryRead> StoredFolderRead::takeMonsters()
{
    return std::move(m_monsters);
}

std::unique_ptr<EntryReadAhead> StoredFolderRead::takeEncounters()
{
    return std::move(m_encounters);
}

// Empty when the user cancels, which the switch treats as giving up the change.
QString askDataFolder()
{
    QFileDialog dialog;
    dialog.setWindowTitle(Global::tr("Select Skelmarch Data Folder"));
    dialog.setNameFilter(DataFolderName);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

namespace {

// True once the new folder is in use. On false the global libraries, the data path and the stored
// settings are as before, though work the user agreed to save stays saved. An empty folder makes
// it ask for one.
bool switchDataFolder(const QString &folder, const QString &displayText, LoadProgress *progress,
                      std::unique_ptr<StoredFolderRead> started)
{
    // The caches the loads fill are written once the switch is through, from the event loop.
    LibraryCache::holdWrites();
    // Runs on whichever return is taken. Being declared before loaded, it releases the writes
    // after loaded has been destroyed.
    const auto releaseWrites = qScopeGuard(&LibraryCache::releaseWrites);
    LoadedFolder loaded;
    // Asked before anything is loaded, because the takeover replaces the creatures that the
    // unsaved changes belong to.
    if (!checkUnsavedWork(Global::tr("You need to save all changes before setting the "
                                     "'Skelmarch Data' folder."),
                          Global::tr("Save Changes and Continue")))
        return false;
    // Off while the libraries change; the returns below turn it on again, and a new one would have
    // to do the same.
    setPlayersTracking(false);

    QString chosen = folder;
    QString shown = displayText;
    std::unique_ptr<LoadProgressDialog> dialog;
    LoadProgress *shownProgress = progress;
    // One pass for each folder tried. It is left by break with the libraries loaded, or by
    // returning false when the user gives up.
    for (;;) {
        // Empty on the first pass when the caller named no folder, and on a later one after the
        // user asked to select another.
        if (chosen.isEmpty()) {
            chosen = askDataFolder();
            if (chosen.isEmpty()) {
                setPlayersTracking(true);
                return false;
            }
            shown = chosen;
        }
        // A progress passed in serves each pass. Otherwise a new dialog is made per folder, as its
        // length depends on the files there: 12 characters, 300 monsters and 8 encounters make 12
        // + 300 + 8 + 4 = 324 steps.
        if (!progress) {
            dialog = std::make_unique<LoadProgressDialog>(
                Characters::fileCount(chosen) + Monsters::fileCount(chosen)
                + Encounters::fileCount(chosen) + ProgressSteps);
            shownProgress = dialog.get();
        }
        QStringList made;
        FolderAnswer result = makeMissingSubfolders(chosen, shown, *shownProgress, made);
        // Must come before the load, which would otherwise take entries read from another folder.
        // Ending the read waits for its readers.
        if (started && started->folder() != chosen)
            started.reset();
        if (result == FolderAnswer::GoOn)
            result = loaded.loadLibraries(chosen, shown, shownProgress, made, started.get());
        // What was read beforehand is of no use to another folder.
        started.reset();
        if (result == FolderAnswer::GoOn)
            break;
        // Closed before another folder is asked for, since its length was counted for this one.
        // shownProgress must not be used again until the next pass has made a new dialog.
        dialog.reset();
        if (result == FolderAnswer::GiveUp) {
            setPlayersTracking(true);
            return false;
        }
        // What remains is the wish to select another folder; the empty name makes the next pass
        // ask.
        chosen.clear();
    }
    // From here on the switch is carried through: nothing below returns false, so the dialog may
    // no longer offer to cancel.
    loaded.actions.load(chosen);
    if (dialog)
        dialog->disableCancel();

    // Everything that points at the old creatures goes before the libraries free them.
    Globals::encounter->clear();
    // Filled again by load() further down, after the new creatures and the data path are in place.
    Globals::history->clear();
    // The global library objects stay and take over the contents, so pointers to the libraries
    // themselves remain valid; pointers to the old creatures do not.
    Globals::characters->takeOver(&loaded.characters);
    Globals::monsters->takeOver(&loaded.monsters);
    Globals::encounters->takeOver(&loaded.encounters);
    Globals::actions->copyFrom(loaded.actions);
    setDataPath(chosen);
    setDataFolderDisplayName(shown);

    shownProgress->setLabelText(Global::tr("Loading history..."));
    // A failed load brings up the alert but does not undo the switch, as the libraries have
    // already been replaced.
    if (!Globals::history->load()) {
        if (dialog)
            dialog->show();
        showUnknownEventAlert();
    }
    shownProgress->advance();
    // Written this late so that a switch given up earlier leaves the previous folder stored for
    // the next start.
    QSettings settings;
    settings.setValue(PathKey, dataPath());
    settings.setValue(DisplayKey, dataFolderDisplayName());
    shownProgress->advance();
    shownProgress->setLabelText(Global::tr("Setting new root..."));
    // Otherwise the next portrait choice would open in a folder remembered from the old data.
    clearLastPortraitFolder();
    shownProgress->advance();
    dialog.reset();

    setPlayersTracking(true);
    if (Globals::managerWindow)
        Globals::managerWindow->refreshImportList();
    setMainWindowTitle(dataPath());
    reportLoadedFolder();
    return true;
}

} // namespace

// Takes the same way as the start does, but with nothing read beforehand.
bool changeDataFolder(const QString &folder, const QString &displayText, LoadProgress *progress)
{
    return switchDataFolder(folder, displayText, progress, nullptr);
}

// True when the caller may go on: nothing was unsaved, or the user agreed to save and it all
// worked. Declining saves nothing and returns false.
bool checkUnsavedWork(const QString &question, const QString &okText)
{
    QString characterNames;
    const int characters = CharacterWindow::unsavedNames(characterNames);
    int monsters = 0;
    int encounters = 0;
    QString monsterNames;
    QString encounterNames;
    ManagerWindow::unsavedNames(monsters, monsterNames, encounters, encounterNames);
    if (characters + monsters + encounters == 0)
        return true;

    const QString description = unsavedWorkText(characters, characterNames, monsters,
                                                monsterNames, encounters, encounterNames);
    MessageDialog dialog;
    if (!dialog.confirmAlert(Global::tr("Not All Work Saved"),
                             Global::tr("%1 not saved.<p>%2").arg(description, question),
                             okText))
        return false;

    bool saved = true;
    if (characters > 0)
        saved = CharacterWindow::instance()->onSaveAll();
    // onSaveAll() stands before saved so that it is called even when saving the characters failed;
    // the other way round, && would skip it and leave the monsters and encounters unsaved.
    if (monsters + encounters > 0)
        saved = ManagerWindow::instance()->onSaveAll() && saved;
    // A partial failure also stops the caller, while whatever could be saved stays saved.
    if (!saved) {
        showMessage(Global::tr("Changes Not Saved"),
                    Global::tr("Some of the changes could not be saved, so nothing else is done "
                               "for now.<p>Save them again, or revert them, in the character "
                               "editor or the monster manager."));
    }
    return saved;
}
