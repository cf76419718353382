#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>

class QDir;

// The data folder, empty while none is chosen; with withSeparator it ends with the native
// separator, so that a file name can follow.
QString dataPath(bool withSeparator = false);
void setDataPath(const QString &folder);

// The data folder as messages name it: its path, unless a friendlier text was found.
QString dataFolderDisplayName();
void setDataFolderDisplayName(const QString &text);

// A path inside the base folder (the data folder when empty); an absolute path stays as it is.
// Each of these is empty when it would have to build on a data folder and none is chosen.
QString resolveDataPath(const QString &path, const QString &baseFolder = QString());
// Files of the data folder's sub-folders; an empty folder stands for the data folder.
QString encounterFilePath(const QString &fileName, const QString &folder = QString());
QString creatureFilePath(const QString &fileName, bool monster, const QString &folder = QString());
QString portraitFilePath(const QString &fileName, const QString &folder = QString());

// A library file named after a name the user typed: letters and digits stay (lower case), blanks
// and control characters become "-", everything else goes, so the name never leaves its folder;
// at most 64 characters. Empty when nothing is left.
QString fileStemOf(const QString &name);
// "stem.extension", or "stem_1.extension" and so on while a file or link of that name is in the
// folder (given by the path of a file name in it).
QString freeFileName(const QString &stem, const QString &extension,
                     QString (*pathOf)(const QString &fileName));

// Whether the monster and character libraries load a file of that name: they pass over hidden
// files (names that begin with ".") and templates (names that begin with "template", ignoring
// case).
bool isCreatureLibraryFileName(const QString &fileName);
// The name under which a copy of an outside creature file goes into its library folder, so that
// the library loads it again: the file's own name, with "monster-" or "character-" in front
// where the library would pass it over, numbered ("orc_1.monster", "orc_2.monster", ...) while
// taken says the name is taken.
QString creatureCopyFileName(const QString &fileName, bool isMonster,
                             const std::function<bool(const QString &fileName)> &taken);

// A data folder holds "Characters", "Monsters", "Portraits" and "Encounters".
bool hasNoDataSubfolders(const QDir &folder);
bool hasAllDataSubfolders(const QDir &folder);
// The names of those the folder lacks, in that order.
QStringList missingDataSubfolders(const QDir &folder);
// Makes the ones the folder lacks; false when one of them cannot be made.
bool makeDataSubfolders(const QDir &folder);

// The first place searched for a data folder: the installation folder of the program folder, or
// its parent when its name contains "Skelmarch", so that a data folder may lie beside the
// program's own folder; empty when a step up fails.
QString dataFolderBaseOf(const QString &programFolder);
QString dataFolderBase();

// How messages name a data folder of that name in a standard place: the place's display name
// and the folder name; empty when the platform names no such place.
QString locationDisplayText(QStandardPaths::StandardLocation location, const QString &folderName);
QString baseDisplayText(const QString &folderName);

// Copies the source folder as the folder "name" inside the destination parent, leaving out
// entries whose names begin with "." and symbolic links. Files already there are kept as they
// are, so a second copy only adds what is missing.
bool copyFolder(const QString &source, const QString &destinationParent, const QString &name);
