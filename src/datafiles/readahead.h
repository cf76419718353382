#pragma once

#include <QList>
#include <QThreadPool>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What reading one entry of a library folder gave, handed from the thread that read it to the
// thread that loads the library.
class LibraryEntryRead
{
public:
    virtual ~LibraryEntryRead() = default;
};

using ReadEntry = std::function<std::unique_ptr<LibraryEntryRead>(const QString &fileName)>;

// Set up on a thread while it reads an entry ahead of the loading thread. The messages the read
// emits are held, to be emitted on the loading thread when the entry's turn comes, so that they
// come in entry order. What only the loading thread may do (a portrait's pixmap belongs to the
// GUI thread; importing a portrait writes files that the next import looks for) is left undone:
// the code that would do it asks mustDefer(), and the entry is then read again on the loading
// thread, whose messages alone count.
class ReadAheadScope
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
        const char *file;
        int line;
        const char *function;
        const char *category;
    };

    ReadAheadScope();
    ~ReadAheadScope();
    ReadAheadScope(const ReadAheadScope &) = delete;
    ReadAheadScope &operator=(const ReadAheadScope &) = delete;

    // True, and the read marked as deferred, on a thread that reads ahead; false elsewhere.
    static bool mustDefer();

    bool deferred() const { return m_deferred; }
    QList<Message> takeMessages() { return std::move(m_messages); }
    static void emitMessages(const QList<Message> &messages);

private:
    friend class ReadMessagesHeld;
    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &text);

    QList<Message> m_messages;
    bool m_deferred = false;
};

// While one lives, the messages of threads inside a ReadAheadScope are held: the first installs
// the handler that holds them, and the last puts back the handler it found. Made and ended on the
// GUI thread only.
class ReadMessagesHeld
{
public:
    ReadMessagesHeld();
    ~ReadMessagesHeld();
    ReadMessagesHeld(const ReadMessagesHeld &) = delete;
    ReadMessagesHeld &operator=(const ReadMessagesHeld &) = delete;

    // For a handler that is to take over from the one in place while readers may be running:
    // the messages not held go on to it, and it is the handler put back when the last hold ends.
    // False when no hold lives: the caller installs the handler itself.
    static bool passOnTo(QtMessageHandler handler);
};

// Reads a folder's entries on threads, ahead of the loading thread, which takes what each gave
// in entry order; the readers keep within a bounded distance of it, so that what waits to be
// taken stays small. The loading thread reads an entry itself rather than wait idle. The readers
// stop, and are waited for, when the read-ahead ends. Read-aheads are made on the GUI thread only.
class EntryReadAhead
{
public:
    // The readers run on threads of the read-ahead's own, or of the given pool, which must outlive
    // it; they share that pool's threads with the other tasks queued there. They read up to reach
    // entries beyond the one the loading thread takes (0: a share for each reader that keeps
    // them busy while little waits to be taken).
    EntryReadAhead(const QStringList &names, ReadEntry read, int readers,
                   QThreadPool *pool = nullptr, int reach = 0);
    ~EntryReadAhead();
    EntryReadAhead(const EntryReadAhead &) = delete;
    EntryReadAhead &operator=(const EntryReadAhead &) = delete;

    // The entries read, in the order they are taken.
    const QStringList &names() const;
    // From now on the readers keep within the default reach of the loading thread: what a read
    // begun before its load got ahead waits for it, rather than more besides.
    void keepNear();

    // What the entry at the index gave, once it has been read, with its held messages emitted
    // now; a deferred entry is read again here.
    std::unique_ptr<LibraryEntryRead> take(int index);

    struct State;

private:
    ReadMessagesHeld m_held;
    std::shared_ptr<State> m_state;
    // Not the global pool: a load nested in another (from the events its progress dialog lets
    // through) would find the outer load's readers holding the pool's threads while they wait
    // for room, and its own readers would never start.
    QThreadPool m_pool;
};
