/*
 * Bundles a library cache with a read of the library's folder begun on a thread pool, whose file
 * reader looks in that cache.
 */
#include "model/creaturelibraryread.h"

#include "datafiles/libraryfolder.h"
#include "model/creature.h"

CreatureLibraryRead::CreatureLibraryRead(const QString &dataFolder, LibraryCache::Library library)
    : dataFolder(dataFolder), isMonster(library == LibraryCache::Library::Monsters),
      cache(dataFolder, library)
{
}

std::unique_ptr<CreatureLibraryRead> CreatureLibraryRead::start(const QString &dataFolder,
                                                                LibraryCache::Library library,
                                                                const QString &folderName,
                                                                QThreadPool &pool)
{
    auto read = std::make_unique<CreatureLibraryRead>(dataFolder, library);
    // The reader holds a pointer to this object, so the object is made on the heap first:
    // returning the unique_ptr leaves its address unchanged while pool threads use it.
    read->started = LibraryFolder(dataFolder, folderName).startRead(read->reader(), pool);
    return read;
}

ReadEntry CreatureLibraryRead::reader() const
{
    return [this](const QString &fileName) {
        return Creature::readLibraryFile(fileName, isMonster, dataFolder, &cache);
    };
}
