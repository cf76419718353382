#pragma once

#include <QPixmap>
#include <QString>

// The portrait image of that name in the data folder's "Portraits" folder (the current data
// folder when dataFolder is empty), or of a file of that name anywhere below it; null when none.
QPixmap loadPortrait(const QString &portraitFile, const QString &dataFolder);
// The path, relative to "Portraits" with "/" separators, of the first file of that name at or
// below the folder; empty when none.
QString findPortraitFile(const QString &folder, const QString &fileName, const QString &dataFolder);
// The portrait name to store for an image file anywhere on disk.
QString importPortraitFile(const QString &path, const QString &dataFolder);
// The next portrait choice starts in the data folder's "Portraits" again.
void clearLastPortraitFolder();
