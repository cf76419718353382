/*
 * Gives a test a temporary folder on disk and makes it the program's data path from construction
 * to destruction, with helpers that take paths relative to it. The destructor body runs before the
 * folder member is destroyed, so the data path is reset before the files go.
 */
#pragma once

#include "datafiles/datapaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A data folder of its own with the four library folders, the current one while it lives.
class TestDataFolder
{
public:
    TestDataFolder()
    {
        for (const char *name : {"Characters", "Monsters", "Portraits", "Encounters"})
            QDir(m_folder.path()).mkpath(QLatin1String(name));
        setDataPath(m_folder.path());
    }
    ~TestDataFolder() { setDataPath(QString()); }
    TestDataFolder(const TestDataFolder &) = delete;
    TestDataFolder &operator=(const TestDataFolder &) = delete;

    QString path() const { return m_folder.path(); }
    QString filePath(const QString &relative) const { return m_folder.filePath(relative); }

    bool write(const QString &relative, const QByteArray &bytes) const
    {
        // Opening a file for writing does not create its parent folders, so they are made first.
        QDir(m_folder.path()).mkpath(QFileInfo(filePath(relative)).path());
        QFile file(filePath(relative));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A file that cannot be opened reads as empty, just like an empty one; exists tells the two
    // apart.
    QByteArray read(const QString &relative) const
    {
        QFile file(filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString &relative) const { return QFile::exists(filePath(relative)); }

private:
    QTemporaryDir m_folder;
};
