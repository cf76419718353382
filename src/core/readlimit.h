#pragma once

#include <QString>
#include <QtGlobal>

class QFileInfo;

// Outside files (a creature, encounter or language file chosen for import or found in a library
// folder) are read whole, at once, while the windows wait. None larger than this is read or
// copied: no such file comes near it, and reading one that large would hold the program up for
// seconds.
inline constexpr qint64 MaxReadFileSize = 8 * 1024 * 1024;

bool exceedsReadLimit(const QFileInfo &file);
// Why such a file is refused, as rich text naming the file and the limit.
QString tooLargeFileText(const QString &path);
// Whether the file at the path, of that size, may be read whole; one larger is refused with a
// warning that says why.
bool isWithinReadLimit(const QString &path, qint64 size);
