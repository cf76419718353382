#include "datafiles/readahead.h"

#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

thread_local ReadAheadScope *currentScope = nullptr;

// The handler that was in place before the read-ahead began; messages not held go on to it.
// A load started from the events that a load's progress dialog processes nests its read-ahead
// in another: the handler is installed once, by the outermost, and taken out by it.
QtMessageHandler previousHandler = nullptr;
int readAheadDepth = 0;

} // namespace

// Qt calls a message handler on the thread that emits the message: installed while readers
// run, it holds the messages of a thread inside a scope. A fatal message ends the program when
// the handler returns, so it is never held.
void ReadAheadScope::handleMessage(QtMsgType type, const QMessageLogContext &context,
                                   const QString &text)
{
    if (!currentScope || type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    currentScope->m_messages.append(
        {type, text, context.file, context.line, context.function, context.category});
}

ReadAheadScope::ReadAheadScope()
{
    Q_ASSERT(!currentScope);
    currentScope = this;
}

ReadAheadScope::~ReadAheadScope()
{
    currentScope = nullptr;
}

bool ReadAheadScope::mustDefer()
{
    if (!currentScope)
        return false;
    currentScope->m_deferred = true;
    return true;
}

// The context's texts are the literals the message's origin was compiled with, alive for the
// whole run.
void ReadAheadScope::emitMessages(const QList<Message> &messages)
{
    for (const Message &message : messages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
}

// Readers stay within so many entries per reader of the one the loading thread takes: enough to
// keep them busy, while what waits to be taken stays a small share of the library.
constexpr int EntriesAheadPerReader = 16;

struct EntryReadAhead::State
{
    struct Entry
    {
        std::unique_ptr<LibraryEntryRead> read;
        QList<ReadAheadScope::Message> messages;
        bool deferred = false;
        bool done = false;
    };

    State(const QStringList &names, ReadEntry read, int readers)
        : names(names), read(std::move(read)), entries(size_t(names.size())), readers(readers),
          limit(readers * EntriesAheadPerReader)
    {
    }

    int count() const { return int(names.size()); }
    bool mayClaim() const { return !stopping && next < count() && next < taking + limit; }

    void readAt(int index)
    {
        Entry done;
        {
            ReadAheadScope scope;
            done.read = read(names.at(index));
            done.deferred = scope.deferred();
            done.messages = scope.takeMessages();
        }
        done.done = true;
        const std::lock_guard<std::mutex> locker(mutex);
        entries[size_t(index)] = std::move(done);
        changed.notify_all();
    }

    void runReader()
    {
        std::unique_lock<std::mutex> locker(mutex);
        for (;;) {
            while (!stopping && next < count() && !mayClaim())
                room.wait(locker);
            if (!mayClaim())
                break;
            const int index = next++;
            locker.unlock();
            readAt(index);
            locker.lock();
        }
        --readers;
        changed.notify_all();
    }

    const QStringList names;
    const ReadEntry read;
    // The standard library's, whose waits thread checkers follow.
    std::mutex mutex;
    // Signals an entry read or a reader gone, to the loading thread.
    std::condition_variable changed;
    // Signals room to read further, or the end, to the readers.
    std::condition_variable room;
    // Guarded by the mutex.
    std::vector<Entry> entries;
    int readers;
    const int limit;
    int next = 0;
    int taking = 0;
    bool stopping = false;
};

EntryReadAhead::EntryReadAhead(const QStringList &names, ReadEntry read, int readers)
    : m_state(std::make_shared<State>(names, std::move(read), readers))
{
    if (readAheadDepth++ == 0)
        previousHandler = qInstallMessageHandler(ReadAheadScope::handleMessage);
    m_pool.setMaxThreadCount(readers);
    for (int i = 0; i < readers; ++i)
        m_pool.start([state = m_state] { state->runReader(); });
}

// The readers hold the state, but what they read with (the library, the folder) is the
// caller's: no reader may still run when the read-ahead ends. What was read and not taken goes
// here, on the loading thread, and not with the last reader to let go of the state.
EntryReadAhead::~EntryReadAhead()
{
    std::unique_lock<std::mutex> locker(m_state->mutex);
    m_state->stopping = true;
    m_state->room.notify_all();
    while (m_state->readers > 0)
        m_state->changed.wait(locker);
    m_state->entries.clear();
    locker.unlock();
    if (--readAheadDepth == 0)
        qInstallMessageHandler(previousHandler);
}

// Entries are taken in order. Rather than wait idle, this thread reads the next unclaimed entry.
std::unique_ptr<LibraryEntryRead> EntryReadAhead::take(int index)
{
    State &state = *m_state;
    std::unique_lock<std::mutex> locker(state.mutex);
    // Each entry taken makes room for one more read.
    state.taking = index;
    state.room.notify_one();
    while (!state.entries[size_t(index)].done) {
        if (!state.mayClaim()) {
            state.changed.wait(locker);
            continue;
        }
        const int unread = state.next++;
        locker.unlock();
        state.readAt(unread);
        locker.lock();
    }
    State::Entry entry = std::move(state.entries[size_t(index)]);
    locker.unlock();
    if (entry.deferred)
        return state.read(state.names.at(index));
    ReadAheadScope::emitMessages(entry.messages);
    return std::move(entry.read);
}
