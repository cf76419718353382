#pragma once

#include "datafiles/readahead.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class PlainFile;
class RecordPowers;
class TextPool;
struct CreatureData;

// Names what a library file's bytes gave: a hash of the bytes, the library and the file's name
// (the first 128 bits of a BLAKE2b hash).
using LibraryCacheKey = std::array<char, 16>;

// What reading a library file hands to the library cache besides the creature: the key of the
// file's bytes, whether the creature came from the cache, and for one that was parsed its record,
// empty when it is not to be kept, with the check of the record's bytes (made on the thread that
// read the file).
class CacheableEntryRead : public LibraryEntryRead
{
public:
    void setRecord(QByteArray record);
    const QByteArray &record() const { return m_record; }
    quint64 check() const { return m_check; }
    static quint64 checkOf(QByteArrayView record);

    bool keyed = false;
    LibraryCacheKey cacheKey{};
    bool fromCache = false;

private:
    QByteArray m_record;
    quint64 m_check = 0;
};

// What reading a library folder's files gave at the last start, so that a start parses only the
// files whose bytes changed since. A file is still read each time; the hash of its bytes finds
// its creature. The cache lies in the user's cache folder, one file per data folder and library,
// named from a hash of the folder's canonical path; it holds the build of the program that wrote
// it, and any other build reads the files as without it. The file is the program's own but lies
// outside it: one that is damaged, cut, made for another folder or is no plain file is passed
// over with a line in the log file, and nothing it says is used unchecked.
//
// Only a read that depends on the file's bytes alone is kept: one that emitted a message (so
// that its messages come at every start), that was put off to the loading thread or follows
// another file (portraits, "import" lines) is read as without a cache every time. A library
// read by a creature's own translation is the same in every language: no text of a kept record
// is translated.
class LibraryCache
{
public:
    enum class Library { Monsters = 1, Characters = 2 };

    // Reads the library's cache of the data folder, on the loading thread before the readers
    // start. From then until it is gone, it counts the messages of the loading thread.
    LibraryCache(const QString &dataFolder, Library library);
    ~LibraryCache();
    LibraryCache(const LibraryCache &) = delete;
    LibraryCache &operator=(const LibraryCache &) = delete;

    // Where the cache of the data folder's library lies; empty when the folder does not exist.
    static QString filePath(const QString &dataFolder, Library library);

    // False for a folder that has no cache file place: reading goes on as without one.
    bool isEnabled() const { return !m_path.isEmpty(); }
    int entryCount() const { return int(m_entries.size()); }

    // Safe on any thread while the cache is not changed: the key of a file's bytes, and the
    // creature the cache holds under it (false when there is none, or its record is damaged),
    // its text left empty when it is the file's own (textIsSource). The creatures it restores
    // share the powers their records hold alike; the powers' hashes (PowerPool::hashOf) are
    // appended to powerHashes.
    LibraryCacheKey keyOf(const QString &fileName, const QByteArray &bytes) const;
    bool restore(const LibraryCacheKey &key, CreatureData &data, bool &textIsSource,
                 std::vector<size_t> &powerHashes) const;

    // A pool of the texts the calling thread reads, its own for as long as the cache lives: the
    // records each thread reads share their texts without a lock, and the load's pool then
    // finds those of one thread alike.
    TextPool &textsOfThisThread() const;

    // For a cache made ahead of its load, as the load begins: what the loading thread emitted
    // until then came from no entry's read.
    void countFromHere();
    // On the loading thread, once for every entry in entry order, with what reading it gave
    // (null for nothing): its creature is kept for the next start when it came without a message.
    void keep(const LibraryEntryRead *read);
    // After a whole load: writes the cache when what it keeps changed, or hands the write to
    // the held writes while writes are held.
    void save();

    // A start shows the main window before it writes the caches its loads filled, and a data
    // folder switch writes them once its load is through: between holdWrites() and
    // releaseWrites() (they nest) a cache's write waits. The outermost release hands the writes
    // to the event loop, or writes them at once when there is none; writeHeld() writes what
    // still waits, as the program quits.
    static void holdWrites();
    static void releaseWrites();
    static void writeHeld();

private:
    struct Entry
    {
        LibraryCacheKey key;
        QByteArrayView record;
        quint64 check;
    };
    struct Kept
    {
        LibraryCacheKey key;
        // A parsed file's record; empty for one the cache read, whose record lies in m_bytes.
        QByteArray parsed;
        QByteArrayView record;
        quint64 check;
    };
    // What a save writes; it holds the old cache file's mapping, where the records that came
    // from the cache lie, until it is written.
    struct Write
    {
        QString path;
        QByteArray header;
        std::unique_ptr<PlainFile> file;
        std::vector<Kept> kept;

        void run();
    };
    // The writes that wait for the release, at most one for each cache file.
    static std::vector<std::unique_ptr<Write>> &heldWrites();

    void read();
    bool readEntries(QByteArrayView bytes);
    const Entry *find(const LibraryCacheKey &key) const;
    QByteArray header() const;

    QString m_path;
    QString m_folder;
    Library m_library;
    // The cache file, mapped while the cache lives.
    std::unique_ptr<PlainFile> m_file;
    QByteArrayView m_bytes;
    // Sorted by key; the records lie in m_bytes.
    std::vector<Entry> m_entries;
    std::vector<Kept> m_kept;
    // The powers restored so far, for all the threads that restore.
    std::unique_ptr<RecordPowers> m_powers;
    mutable std::mutex m_textsMutex;
    mutable std::vector<std::pair<std::thread::id, std::unique_ptr<TextPool>>> m_texts;
    bool m_keptNew = false;
    quint64 m_messagesSeen = 0;
};
