#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>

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
