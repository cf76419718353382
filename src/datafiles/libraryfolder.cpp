#include "datafiles/libraryfolder.h"

#include "datafiles/loadprogress.h"

#include <QDir>

namespace {

QDir listing(const QString &path)
{
    QDir folder(path);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    return folder;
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
    QDir folder(QDir(m_dataFolder).filePath(m_name));
    folder.setSorting(QDir::NoSort);
    return int(folder.count());
}

QStringList LibraryFolder::entries() const
{
    return exists() ? listing(QDir(m_dataFolder).filePath(m_name)).entryList() : QStringList();
}

// The folder's display name comes from the file system and goes into rich text.
FolderAnswer LibraryFolder::load(const Texts &texts, const QString &displayFolder,
                                 LoadProgress *progress,
                                 const std::function<bool(const QString &fileName)> &loadEntry) const
{
    const QString where = displayFolder.toHtmlEscaped();
    progress->setLabelText(texts.label);
    if (!exists()) {
        const FolderAnswer answer = progress->askFolderChoice(texts.missingTitle,
                                                     texts.missingText.arg(where),
                                                     texts.createText);
        if (answer == FolderAnswer::GoOn)
            QDir(m_dataFolder).mkdir(m_name);
        return answer;
    }
    bool anyLoaded = false;
    const QStringList names = entries();
    for (const QString &name : names) {
        if (loadEntry(name))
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
