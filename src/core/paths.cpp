/*
 * Derives the installation folder, the shipped files and Qt's library paths from the program's own
 * folder. The "Of" forms take the folder as a parameter; the short forms feed them the running
 * program's.
 */
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString applicationFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString installFolderOf(const QString &programFolder)
{
    QDir folder(programFolder);
    // cdUp() moves the folder itself, so "/opt/x/bin" gives "/opt/x", while any other name skips
    // it and stays as given.
    if (folder.dirName() == QLatin1String("bin") && !folder.cdUp())
        return QString();
    return QDir::toNativeSeparators(folder.path());
}

QString installFolder()
{
    return installFolderOf(applicationFolder());
}

bool hasInstalledLayout(const QString &installFolder)
{
    return !installFolder.isEmpty()
        && QFileInfo(installFolder + QLatin1String("/share/skelmarch")).isDir();
}

QString shippedFilesFolderOf(const QString &installFolder)
{
    if (!hasInstalledLayout(installFolder))
        return installFolder;
    return installFolder + QDir::separator() + QLatin1String("share") + QDir::separator()
        + QLatin1String("skelmarch");
}

QString shippedFilesFolder()
{
    return shippedFilesFolderOf(installFolder());
}

QStringList libraryPathsFor(const QString &installFolder)
{
    if (installFolder.isEmpty() || !QDir(installFolder).exists(QStringLiteral("plugins")))
        return {};
    return {installFolder, installFolder + QLatin1String("/lib"), installFolder + QLatin1String("/plugins")};
}
