#pragma once

#include <QFile>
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

// A path from the data folder, the settings or the user's choice may name anything under a
// file's name: a named pipe (whose opening waits for a writer, and whose reading waits for it to
// write), a device (a terminal waits for typing, /dev/zero never ends), a socket, a folder, or a
// link to any of them. Every file that the program reads by such a path is opened here: it is
// opened without waiting, and then refused unless it is a plain file, before anything is read.
// A pipe, a device or a socket is refused with a warning that names it; a folder, which a
// library folder may hold beside its files, and a missing or unreadable file without one.

// Why such a path was not read, as rich text naming it.
QString notPlainFileText(const QString &path);

#ifdef Q_OS_UNIX
// The plain file at the path opened for reading, or -1; size receives its size.
int openPlainFileDescriptor(const QString &path, qint64 &size);
#endif

// The whole plain file at the path, opened as above; false when it is none, cannot be read or
// is larger than the limit (with the warning of isWithinReadLimit()). A library file costs an
// open, a check of its type, one read and a close.
bool readPlainFile(const QString &path, QByteArray &bytes);

// A QFile that opens only a plain file, for reading, or for reading and writing (which makes the
// file when there is none).
class PlainFile : public QFile
{
public:
    explicit PlainFile(const QString &name);

    bool open(OpenMode mode) override;
    // The name given: a file opened through its descriptor would otherwise have none.
    QString fileName() const override;

private:
    QString m_name;
};
