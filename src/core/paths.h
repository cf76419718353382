#pragma once

#include <QString>
#include <QStringList>

// The program's own folder, with native separators.
QString applicationFolder();

// The installation folder: the given program folder, or its parent when that is named "bin";
// empty when going up fails.
QString installFolderOf(const QString &programFolder);
QString installFolder();

// Whether the program was installed into the installation folder by `cmake --install`, which
// puts the files that come with it into "share/skelmarch" there, as Linux packages lay them out.
bool hasInstalledLayout(const QString &installFolder);
// The folder of the files that come with the program, the demonstration data and the
// translations: "share/skelmarch" in an installed layout, else the installation folder itself (a
// build tree, a portable folder). Empty without an installation folder.
QString shippedFilesFolderOf(const QString &installFolder);
QString shippedFilesFolder();

// The library search paths to use instead of Qt's defaults: the installation folder, its "lib"
// and "plugins" folders when it has a "plugins" folder; empty (keep the defaults) otherwise.
QStringList libraryPathsFor(const QString &installFolder);
