#pragma once

#include <QString>
#include <QStringList>

// The program's own folder, with native separators.
QString applicationFolder();

// The installation folder: the given program folder, or its parent when that is named "bin";
// empty when going up fails.
QString installFolderOf(const QString &programFolder);
QString installFolder();

// The library search paths to use instead of Qt's defaults: the installation folder, its "lib"
// and "plugins" folders when it has a "plugins" folder; empty (keep the defaults) otherwise.
QStringList libraryPathsFor(const QString &installFolder);
