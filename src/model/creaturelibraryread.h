#pragma once

#include "datafiles/readahead.h"
#include "librarycache/librarycache.h"

#include <QString>

#include <memory>

class QThreadPool;

// What a monster or character load reads its folder with: the data folder's library cache, and
// the read of the folder's files begun ahead of the load, looking in that cache.
struct CreatureLibraryRead
{
    CreatureLibraryRead(const QString &dataFolder, LibraryCache::Library library);

    // Begins reading the library's folder on the pool's threads (see LibraryFolder::startRead).
    static std::unique_ptr<CreatureLibraryRead> start(const QString &dataFolder,
                                                      LibraryCache::Library library,
                                                      const QString &folderName,
                                                      QThreadPool &pool);

    // Reads a file of the folder, on any thread, looking in the cache.
    ReadEntry reader() const;

    const QString dataFolder;
    const bool isMonster;
    LibraryCache cache;
    // Null when nothing was begun. It ends before the cache its readers look in.
    std::unique_ptr<EntryReadAhead> started;
};
