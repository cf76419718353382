#pragma once

#include "datafiles/readahead.h"

#include <QString>
#include <QThreadPool>

#include <memory>

class DataFolderQuestions;
class LoadProgress;
struct CreatureLibraryRead;

// The libraries of the stored data folder, read on threads from before the main window is made,
// so that reading them overlaps its making; the start's load takes what was read. While it lives,
// the readers' messages are held, and each comes out as the load takes its entry.
class StoredFolderRead
{
public:
    // Null when there is no stored folder, or when the start would ask about it before loading
    // it (a sub-folder is missing): nothing is read from a folder the start may refuse.
    static std::unique_ptr<StoredFolderRead> start();
    ~StoredFolderRead();
    StoredFolderRead(const StoredFolderRead &) = delete;
    StoredFolderRead &operator=(const StoredFolderRead &) = delete;

    const QString &folder() const { return m_folder; }
    std::unique_ptr<CreatureLibraryRead> takeCharacters();
    std::unique_ptr<CreatureLibraryRead> takeMonsters();
    std::unique_ptr<EntryReadAhead> takeEncounters();

private:
    explicit StoredFolderRead(const QString &folder);

    // Before the library caches, which count the loading thread's messages above it, and until
    // every read has ended, whichever library's ends last.
    ReadMessagesHeld m_held;
    // The readers of all three libraries share its threads, one fewer than the cores, so that
    // they leave the making of the window a core of its own; it outlives the reads.
    QThreadPool m_pool;
    QString m_folder;
    std::unique_ptr<CreatureLibraryRead> m_characters;
    std::unique_ptr<CreatureLibraryRead> m_monsters;
    std::unique_ptr<EntryReadAhead> m_encounters;
};

// Finds the data folder at start-up and loads it: the stored folder, else a "Skelmarch Data"
// folder in one of the standard places, else a first-run copy of the demonstration data. When
// the stored folder is missing, the user says whether to look again, choose another folder or
// use the default one; the stored setting changes only when another folder is loaded. When no
// folder works, the program goes on without one and says so.
// The load of a stored folder takes what the read begun for it gave.
void findDataFolder(DataFolderQuestions &questions,
                    std::unique_ptr<StoredFolderRead> started = nullptr);

// Switches to the data folder and loads the libraries, the saved actions and the history from
// it; with an empty folder the user chooses one. Until the loads are through nothing of the
// running program changes, so a refused or cancelled switch leaves everything as it was. The
// load shows on the given progress, or on a progress dialog of its own. True when the switch
// happened.
bool changeDataFolder(const QString &folder, const QString &displayText,
                      LoadProgress *progress = nullptr);

// The folder dialog that asks for a data folder; empty when cancelled.
QString askDataFolder();

// True when no library work is left unsaved: there was none, or the user agreed to save it and
// every save worked. A refusal or a failed save gives false.
bool checkUnsavedWork(const QString &question, const QString &okText);
