#pragma once

#include <QPixmap>
#include <QString>

// The portrait image of that name in the data folder's "Portraits" folder (the current data
// folder when dataFolder is empty), or of a file of that name anywhere below it; null when none.
// A name that would lead out of "Portraits" is only looked for by its own file name. Neither
// this nor importPortraitFile() does anything on a thread that reads a library ahead
// (datafiles/readahead.h).
QPixmap loadPortrait(const QString &portraitFile, const QString &dataFolder);
// The path, relative to "Portraits" with "/" separators, of the first file of that name at or
// below the folder; empty when none. Linked folders are not searched, nor folders deeper than
// any portrait collection goes.
QString findPortraitFile(const QString &folder, const QString &fileName, const QString &dataFolder);
// A plain file, not hidden, of one of the picture kinds a portrait may be, that can be read.
bool isPortraitImage(const QString &path);
// The portrait name to store for an image file anywhere on disk. An image outside "Portraits"
// is copied into it unless the same picture is there under its name already; beside a different
// picture of that name it is copied under a numbered name ("elf_1.png"). Empty when the file is
// not an image or cannot be copied.
QString importPortraitFile(const QString &path, const QString &dataFolder);

// The folders in which the portrait and the import file choices open: null until first used.
QString lastPortraitFolder();
void setLastPortraitFolder(const QString &folder);
QString lastImportFolder();
void setLastImportFolder(const QString &folder);
// The next portrait choice starts in the data folder's "Portraits" again.
void clearLastPortraitFolder();
