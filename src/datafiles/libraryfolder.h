#pragma once

#include "datafiles/loadprogress.h"

#include <QString>
#include <QStringList>

#include <functional>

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

private:
    bool exists() const;

    QString m_dataFolder;
    QString m_name;
};
