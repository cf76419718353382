#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString &dataFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString dataPath(bool withSeparator)
{
    const QString &folder = dataFolder();
    if (!withSeparator || folder.isEmpty() || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QDir::separator();
}

void setDataPath(const QString &folder)
{
    dataFolder() = folder;
}

QString applicationFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString installFolderOf(const QString &programFolder)
{
    QDir folder(programFolder);
    if (folder.dirName() == QLatin1String("bin") && !folder.cdUp())
        return QString();
    return QDir::toNativeSeparators(folder.path());
}

QString installFolder()
{
    return installFolderOf(applicationFolder());
}

QStringList libraryPathsFor(const QString &installFolder)
{
    if (installFolder.isEmpty() || !QDir(installFolder).exists(QStringLiteral("plugins")))
        return {};
    return {installFolder, installFolder + QLatin1String("/lib"), installFolder + QLatin1String("/plugins")};
}
