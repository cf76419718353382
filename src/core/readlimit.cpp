#include "core/readlimit.h"

#include "core/globals.h"
#include "core/textutil.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void warnNotPlainFile(const QString &path)
{
    qWarning().noquote() << notPlainFileText(path);
}

#ifdef Q_OS_UNIX
// Without waiting: a pipe opens at once, with or without a writer, and a terminal does not
// become the program's own. On a plain file the flags change nothing.
int openWithoutWaiting(const QString &path, int access, qint64 &size)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // A socket cannot be opened at all, nor a device whose driver is missing.
        if (errno == ENXIO || errno == ENODEV)
            warnNotPlainFile(path);
        return -1;
    }
    struct stat status;
    const bool known = ::fstat(descriptor, &status) == 0;
    if (known && S_ISREG(status.st_mode)) {
        size = qint64(status.st_size);
        return descriptor;
    }
    if (known && !S_ISDIR(status.st_mode))
        warnNotPlainFile(path);
    ::close(descriptor);
    return -1;
}
#endif

} // namespace

bool exceedsReadLimit(const QFileInfo &file)
{
    return file.size() > MaxReadFileSize;
}

QString tooLargeFileText(const QString &path)
{
    // The number stays with its unit where the message is wrapped.
    const QString limit =
        QLocale()
            .formattedDataSize(MaxReadFileSize, 0, QLocale::DataSizeTraditionalFormat)
            .replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    return Global::tr("The file <b>%1</b> is larger than %2, the largest file that Skelmarch "
                      "reads, so it was not read.")
        .arg(htmlPath(path), limit);
}

bool isWithinReadLimit(const QString &path, qint64 size)
{
    if (size <= MaxReadFileSize)
        return true;
    qWarning().noquote() << tooLargeFileText(path);
    return false;
}

QString notPlainFileText(const QString &path)
{
    return Global::tr("<b>%1</b> is not a file but a named pipe, a device or a socket, so it "
                      "was not read.")
        .arg(htmlPath(path));
}

#ifdef Q_OS_UNIX
int openPlainFileDescriptor(const QString &path, qint64 &size)
{
    return openWithoutWaiting(path, O_RDONLY, size);
}
#endif

bool readPlainFile(const QString &path, QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    qint64 size = 0;
    const int descriptor = openPlainFileDescriptor(path, size);
    if (descriptor < 0)
        return false;
    if (!isWithinReadLimit(path, size)) {
        ::close(descriptor);
        return false;
    }
    QByteArray read(qsizetype(size), Qt::Uninitialized);
    qsizetype filled = 0;
    // The size the check of its type gave is read, no more: no read is spent on finding the end.
    while (filled < read.size()) {
        const ssize_t count =
            ::read(descriptor, read.data() + filled, size_t(read.size() - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        filled += count;
    }
    ::close(descriptor);
    // A file cut short while it was read is refused as unreadable.
    if (filled < read.size())
        return false;
    bytes = read;
    return true;
#else
    PlainFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !isWithinReadLimit(path, file.size()))
        return false;
    bytes = file.readAll();
    return true;
#endif
}

PlainFile::PlainFile(const QString &name)
    : QFile(name)
    , m_name(name)
{
}

bool PlainFile::open(OpenMode mode)
{
#ifdef Q_OS_UNIX
    qint64 size = 0;
    const int descriptor =
        openWithoutWaiting(m_name, (mode & WriteOnly) ? O_RDWR | O_CREAT : O_RDONLY, size);
    if (descriptor < 0)
        return false;
    if (QFile::open(descriptor, mode, AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
#else
    const QFileInfo info(m_name);
    if (info.exists() && !info.isFile()) {
        if (!info.isDir())
            warnNotPlainFile(m_name);
        return false;
    }
    return QFile::open(mode);
#endif
}

QString PlainFile::fileName() const
{
    return m_name;
}
