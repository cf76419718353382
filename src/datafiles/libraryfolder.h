#pragma once

#include "datafiles/loadprogress.h"
#include "datafiles/readahead.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// One library's sub-folder of a data folder ("Monsters", "Characters" or "Encounters"). Counting
// and loading list it the same way, so that the progress maximum that the count gives covers
// exactly the entries that loading walks.
class LibraryFolder
{
public:
    LibraryFolder(const QString &dataFolder, const QString &name);

    // Every entry, "." and ".." included, sorted by name ignoring case; 0 when the folder is
    // missing.
    int count() const;
    QStringList entries() const;

    // What a library shows and asks while it loads, translated in its own context.
    struct Texts
    {
        QString label;
        QString missingTitle;
        QString missingText; // %1: the data folder's display name
        QString createText;
        QString noneTitle;
        QString noneText;    // %1: the data folder's display name
        QString continueText;
    };

    // Loads each entry with loadEntry, which tells whether it gave something: a missing folder
    // is asked about (and created when the answer is to go on), a cancelled progress gives up,
    // and a folder that gave nothing is asked about.
    FolderAnswer load(const Texts &texts, const QString &displayFolder, LoadProgress *progress,
             const std::function<bool(const QString &fileName)> &loadEntry) const;

    // Adds what reading an entry gave to the library, and tells whether it gave something.
    using FileEntry =
        std::function<bool(const QString &fileName, std::unique_ptr<LibraryEntryRead> read)>;
    // The same load with each entry's load in two steps, so that the entries are read on as
    // many threads as Qt's global pool allows: readEntry reads one on any thread and must share
    // no mutable state with the read of another; fileEntry files it, on this thread and in entry
    // order. What the user sees is the same as with one step: the progress, the questions, the
    // messages the reads emit and their order. With a pool of one thread every entry is read and
    // filed here, one after the other.
    // A read begun by startRead() with the same readEntry is taken over, with the listing it
    // made of the folder.
    FolderAnswer load(const Texts &texts, const QString &displayFolder, LoadProgress *progress,
                      const ReadEntry &readEntry, const FileEntry &fileEntry,
                      std::unique_ptr<EntryReadAhead> started = nullptr) const;

    // Begins reading the folder's entries on the pool's threads for a load that follows, some way
    // into the folder before anything is taken. Null when the folder is missing or Qt's global
    // pool gives the load no reader of its own.
    std::unique_ptr<EntryReadAhead> startRead(const ReadEntry &readEntry, QThreadPool &pool) const;

private:
    static int readerCount();
    bool exists() const;
    // The answer to a missing folder, or nothing when it is there.
    std::optional<FolderAnswer> askIfMissing(const Texts &texts, const QString &where,
                                             LoadProgress *progress) const;
    // Loads the entries with loadAt, which takes an index in the listing.
    FolderAnswer loadEntries(const Texts &texts, const QString &where, LoadProgress *progress,
                             int count, const std::function<bool(int index)> &loadAt) const;

    QString m_dataFolder;
    QString m_name;
};
