#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// What a hostile data folder or an outside choice may hold under a file's name without it being
// a file. Opened and read as a file is, a pipe waits for a writer and then for its bytes, a
// terminal waits for typing and /dev/zero never ends; a socket or a folder cannot be read.
enum class NonFile {
    Pipe,
    FedPipe,
    LinkToPipe,
    LinkToFedPipe,
    LinkToZero,
    LinkToRandom,
    LinkToTerminal,
    Socket,
    LinkToSocket,
    Folder,
    LinkToFolder,
};
Q_DECLARE_METATYPE(NonFile)

// Makes them; the links point into a folder of its own, and the writers of the fed pipes keep
// them open, with a creature's text waiting in them, for as long as this lives.
class NonFiles
{
public:
    NonFiles() = default;
    NonFiles(const NonFiles &) = delete;
    NonFiles &operator=(const NonFiles &) = delete;

    ~NonFiles()
    {
        for (const int writer : std::as_const(m_writers))
            ::close(writer);
    }

    static QList<NonFile> kinds()
    {
        return {NonFile::Pipe,         NonFile::FedPipe,      NonFile::LinkToPipe,
                NonFile::LinkToFedPipe, NonFile::LinkToZero,   NonFile::LinkToRandom,
                NonFile::LinkToTerminal, NonFile::Socket,      NonFile::LinkToSocket,
                NonFile::Folder,       NonFile::LinkToFolder};
    }

    static const char *name(NonFile kind)
    {
        switch (kind) {
        case NonFile::Pipe:
            return "named pipe";
        case NonFile::FedPipe:
            return "named pipe with a writer";
        case NonFile::LinkToPipe:
            return "link to a named pipe";
        case NonFile::LinkToFedPipe:
            return "link to a named pipe with a writer";
        case NonFile::LinkToZero:
            return "link to /dev/zero";
        case NonFile::LinkToRandom:
            return "link to /dev/urandom";
        case NonFile::LinkToTerminal:
            return "link to /dev/tty";
        case NonFile::Socket:
            return "socket";
        case NonFile::LinkToSocket:
            return "link to a socket";
        case NonFile::Folder:
            return "folder";
        case NonFile::LinkToFolder:
            return "link to a folder";
        }
        return "";
    }

    // The column "kind" with a row of each.
    static void addRows()
    {
        QTest::addColumn<NonFile>("kind");
        for (const NonFile kind : kinds())
            QTest::newRow(name(kind)) << kind;
    }

    // Everything but a folder is refused with a word; a folder may stand beside the files.
    static bool isWarned(NonFile kind)
    {
        return kind != NonFile::Folder && kind != NonFile::LinkToFolder;
    }

    // A folder's listing shows links and folders; a pipe or a socket standing there it leaves out.
    static bool isListed(NonFile kind)
    {
        return kind != NonFile::Pipe && kind != NonFile::FedPipe && kind != NonFile::Socket;
    }

    static bool isLink(NonFile kind)
    {
        return kind != NonFile::Pipe && kind != NonFile::FedPipe && kind != NonFile::Socket
            && kind != NonFile::Folder;
    }

    // Makes one of the kind at the path, whose folder exists; false when that failed.
    bool make(NonFile kind, const QString &path)
    {
        switch (kind) {
        case NonFile::Pipe:
            return makePipe(path, false);
        case NonFile::FedPipe:
            return makePipe(path, true);
        case NonFile::LinkToPipe:
            return makePipe(elsewhere(), false) && link(path);
        case NonFile::LinkToFedPipe:
            return makePipe(elsewhere(), true) && link(path);
        case NonFile::LinkToZero:
            return QFile::link(QStringLiteral("/dev/zero"), path);
        case NonFile::LinkToRandom:
            return QFile::link(QStringLiteral("/dev/urandom"), path);
        case NonFile::LinkToTerminal:
            return QFile::link(QStringLiteral("/dev/tty"), path);
        case NonFile::Socket:
            return makeSocket(elsewhere())
                && ::rename(QFile::encodeName(m_last).constData(),
                            QFile::encodeName(path).constData())
                       == 0;
        case NonFile::LinkToSocket:
            return makeSocket(elsewhere()) && link(path);
        case NonFile::Folder:
            return QDir().mkdir(path);
        case NonFile::LinkToFolder:
            return QDir().mkdir(elsewhere()) && link(path);
        }
        return false;
    }

    // Whether the kind still stands at the path as it was made, nothing written into its place.
    static bool standsAt(NonFile kind, const QString &path)
    {
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        if (isLink(kind))
            return S_ISLNK(status.st_mode);
        if (kind == NonFile::Folder)
            return S_ISDIR(status.st_mode);
        return kind == NonFile::Socket ? S_ISSOCK(status.st_mode) : S_ISFIFO(status.st_mode);
    }

    // What a fed pipe holds: a text that every library would load.
    static QByteArray fedText() { return "name=Piped\ngroup=Piped\nlevel=1\nhit-points=10\n"; }

    // What waits in the pipe at the path, read without waiting for more.
    static QByteArray waitingIn(const QString &path)
    {
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QByteArray bytes(4096, '\0');
        const ssize_t count = reader < 0 ? -1 : ::read(reader, bytes.data(), size_t(bytes.size()));
        if (reader >= 0)
            ::close(reader);
        return count < 0 ? QByteArray() : bytes.left(qsizetype(count));
    }

private:
    // Short, so that a socket's path fits the address.
    QString elsewhere()
    {
        m_last = m_folder.filePath(QString::number(++m_made));
        return m_last;
    }

    bool link(const QString &path) { return QFile::link(m_last, path); }

    bool makePipe(const QString &path, bool fed)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return false;
        if (!fed)
            return true;
        const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
        if (writer < 0)
            return false;
        m_writers << writer;
        const QByteArray text = fedText();
        return ::write(writer, text.constData(), size_t(text.size())) == ssize_t(text.size());
    }

    bool makeSocket(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (socket < 0)
            return false;
        const bool bound =
            ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        ::close(socket);
        return bound;
    }

    QTemporaryDir m_folder;
    QString m_last;
    int m_made = 0;
    QList<int> m_writers;
};
