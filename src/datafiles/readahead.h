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
    friend class EntryReadAhead;
    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &text);

    QList<Message> m_messages;
    bool m_deferred = false;
};

// Reads a folder's entries on threads of its own, ahead of the loading thread, which takes
// what each gave in entry order; the readers keep within a bounded distance of it, so that what
// waits to be taken stays small. The loading thread reads an entry itself rather than wait idle.
// The readers stop, and are waited for, when the read-ahead ends. While it lasts, a message
// handler of its own is installed; read-aheads are made on the GUI thread only.
class EntryReadAhead
{
public:
    EntryReadAhead(const QStringList &names, ReadEntry read, int readers);
    ~EntryReadAhead();
    EntryReadAhead(const EntryReadAhead &) = delete;
    EntryReadAhead &operator=(const EntryReadAhead &) = delete;

    // What the entry at the index gave, once it has been read, with its held messages emitted
    // now; a deferred entry is read again here.
    std::unique_ptr<LibraryEntryRead> take(int index);

    struct State;

private:
    std::shared_ptr<State> m_state;
    // Not the global pool: a load nested in another (from the events its progress dialog lets
    // through) would find the outer load's readers holding the pool's threads while they wait
    // for room, and its own readers would never start.
    QThreadPool m_pool;
};
