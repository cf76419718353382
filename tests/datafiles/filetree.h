#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Every file and link below the folder, hidden ones included, as sorted relative paths: what a
// copy must have made and nothing else.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            files << QDir(folder).relativeFilePath(path);
    }
    files.sort();
    return files;
}
