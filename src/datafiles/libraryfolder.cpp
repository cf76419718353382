#include "datafiles/libraryfolder.h"

#include "core/textutil.h"
#include "datafiles/loadprogress.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

#ifdef Q_OS_UNIX
// As QDir's default filter: no hidden entries but "." and "..", and no system entries (devices,
// pipes, sockets, links that lead nowhere). The type the folder gives for each entry is enough,
// but for a link, whose target must exist, and a file system that gives none.
bool isListed(int folder, const dirent &entry)
{
    const char *name = entry.d_name;
    const bool dots = name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
    if (name[0] == '.' && !dots)
        return false;
    struct stat status;
    switch (entry.d_type) {
    case DT_REG:
    case DT_DIR:
        return true;
    case DT_LNK:
        return ::fstatat(folder, name, &status, 0) == 0;
    case DT_UNKNOWN:
        if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (S_ISLNK(status.st_mode))
            return ::fstatat(folder, name, &status, 0) == 0;
        return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
    default:
        return false;
    }
}

// Calls take with the name of each entry QDir lists with its default filter, in the order it
// reads them. QDirIterator asks for file information for each entry, which cost several
// thousand instructions an entry: more than the rest of listing a library folder.
template<typename Take>
void forEachName(const QString &path, Take take)
{
    DIR *folder = ::opendir(QFile::encodeName(path).constData());
    if (!folder)
        return;
    const int descriptor = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        if (isListed(descriptor, *entry))
            take(entry->d_name);
    }
    ::closedir(folder);
}

// The names QDir lists with its default filter, in the order it reads them.
QStringList unsortedNames(const QString &path)
{
    QStringList names;
    forEachName(path, [&names](const char *name) { names << QFile::decodeName(name); });
    return names;
}

int countNames(const QString &path)
{
    int count = 0;
    forEachName(path, [&count](const char *) { ++count; });
    return count;
}
#else
QStringList unsortedNames(const QString &path)
{
    QStringList names;
    QDirIterator it(path, QDir::AllEntries);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    return names;
}

int countNames(const QString &path)
{
    return int(unsortedNames(path).size());
}
#endif

} // namespace

LibraryFolder::LibraryFolder(const QString &dataFolder, const QString &name)
    : m_dataFolder(dataFolder),
      m_name(name)
{
}

bool LibraryFolder::exists() const
{
    return QDir(m_dataFolder).cd(m_name);
}

// Counting needs no order: sorting thousands of names for it cost as much as the listing.
int LibraryFolder::count() const
{
    if (!exists())
        return 0;
    return countNames(QDir(m_dataFolder).filePath(m_name));
}

// Sorted as QDir sorts by name ignoring case: the lower-case names compared, the same sort over
// the same order of reading, so that names equal but for case come in QDir's order too (it
// decides which of two equal monster names is numbered), without the file information QDir
// keeps for every name.
QStringList LibraryFolder::entries() const
{
    if (!exists())
        return QStringList();
    const QStringList names = unsortedNames(QDir(m_dataFolder).filePath(m_name));
    std::vector<QString> keys;
    keys.reserve(size_t(names.size()));
    for (const QString &name : names)
        keys.push_back(name.toLower());
    std::vector<int> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const int index : order)
        sorted << names.at(index);
    return sorted;
}

std::optional<FolderAnswer> LibraryFolder::askIfMissing(const Texts &texts, const QString &where,
                                                        LoadProgress *progress) const
{
    if (exists())
        return std::nullopt;
    const FolderAnswer answer = progress->askFolderChoice(texts.missingTitle,
                                                          texts.missingText.arg(where),
                                                          texts.createText);
    if (answer == FolderAnswer::GoOn)
        QDir(m_dataFolder).mkdir(m_name);
    return answer;
}

FolderAnswer LibraryFolder::loadEntries(const Texts &texts, const QString &where,
                                        LoadProgress *progress, int count,
                                        const std::function<bool(int index)> &loadAt) const
{
    bool anyLoaded = false;
    for (int index = 0; index < count; ++index) {
        if (loadAt(index))
            anyLoaded = true;
        progress->advance();
        if (progress->wasCanceled())
            return FolderAnswer::GiveUp;
    }
    if (!anyLoaded)
        return progress->askFolderChoice(texts.noneTitle, texts.noneText.arg(where),
                                         texts.continueText);
    return FolderAnswer::GoOn;
}

// The folder's display name comes from the file system and goes into rich text.
FolderAnswer LibraryFolder::load(const Texts &texts, const QString &displayFolder,
                                 LoadProgress *progress,
                                 const std::function<bool(const QString &fileName)> &loadEntry) const
{
    const QString where = htmlPath(displayFolder);
    progress->setLabelText(texts.label);
    if (const std::optional<FolderAnswer> answer = askIfMissing(texts, where, progress))
        return *answer;
    const QStringList names = entries();
    return loadEntries(texts, where, progress, int(names.size()),
                       [&](int index) { return loadEntry(names.at(index)); });
}

// What a read begun before its load reads of a library before the load takes over: every entry
// read and not taken holds its texts, about 3 KB more than the creature keeps, on the readers'
// heaps, so it stays well below the whole of a large library.
constexpr int EarlyReach = 1024;

// As many threads as Qt's global pool would use, this one among them: it reads too, when the
// entry it waits for is not read yet.
int LibraryFolder::readerCount()
{
    return QThreadPool::globalInstance()->maxThreadCount() - 1;
}

FolderAnswer LibraryFolder::load(const Texts &texts, const QString &displayFolder,
                                 LoadProgress *progress, const ReadEntry &readEntry,
                                 const FileEntry &fileEntry,
                                 std::unique_ptr<EntryReadAhead> started) const
{
    const int readers = readerCount();
    if (readers < 1) {
        return load(texts, displayFolder, progress, [&](const QString &fileName) {
            return fileEntry(fileName, readEntry(fileName));
        });
    }
    const QString where = htmlPath(displayFolder);
    progress->setLabelText(texts.label);
    if (const std::optional<FolderAnswer> answer = askIfMissing(texts, where, progress))
        return *answer;
    // A read begun before the load listed the folder already, moments ago.
    if (started)
        started->keepNear();
    const std::unique_ptr<EntryReadAhead> readAhead =
        started ? std::move(started) : std::make_unique<EntryReadAhead>(entries(), readEntry, readers);
    const QStringList &names = readAhead->names();
    return loadEntries(texts, where, progress, int(names.size()), [&](int index) {
        return fileEntry(names.at(index), readAhead->take(index));
    });
}

std::unique_ptr<EntryReadAhead> LibraryFolder::startRead(const ReadEntry &readEntry,
                                                         QThreadPool &pool) const
{
    const int readers = readerCount();
    if (readers < 1 || !exists())
        return nullptr;
    return std::make_unique<EntryReadAhead>(entries(), readEntry, readers, &pool, EarlyReach);
}
