#include "datafiles/libraryfolder.h"

#include "core/textutil.h"
#include "datafiles/loadprogress.h"

#include <QDir>
#include <QDirIterator>
#include <QThreadPool>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The names QDir lists with its default filter, in the order it reads them.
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
    int count = 0;
    QDirIterator it(QDir(m_dataFolder).filePath(m_name), QDir::AllEntries);
    for (; it.hasNext(); it.next())
        ++count;
    return count;
}

// Sorted as QDir sorts by name ignoring case: the lower-case names compared, the same sort over
// the same order of reading, without the file information QDir keeps for every name.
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
    std::sort(order.begin(), order.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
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

// As many threads as Qt's global pool would use, this one among them: it reads too, when the
// entry it waits for is not read yet.
FolderAnswer LibraryFolder::load(const Texts &texts, const QString &displayFolder,
                                 LoadProgress *progress, const ReadEntry &readEntry,
                                 const FileEntry &fileEntry) const
{
    const int readers = QThreadPool::globalInstance()->maxThreadCount() - 1;
    if (readers < 1) {
        return load(texts, displayFolder, progress, [&](const QString &fileName) {
            return fileEntry(fileName, readEntry(fileName));
        });
    }
    const QString where = htmlPath(displayFolder);
    progress->setLabelText(texts.label);
    if (const std::optional<FolderAnswer> answer = askIfMissing(texts, where, progress))
        return *answer;
    const QStringList names = entries();
    EntryReadAhead readAhead(names, readEntry, readers);
    return loadEntries(texts, where, progress, int(names.size()), [&](int index) {
        return fileEntry(names.at(index), readAhead.take(index));
    });
}
