#include "datafiles/readahead.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace {

thread_local ReadAheadScope *currentScope = nullptr;

// The handler that was in place before the first hold began; messages not held go on to it.
// A load started from the events that a load's progress dialog processes nests its read-ahead
// in another: the handler is installed once, by the outermost, and taken out by it. Readers may
// pass a message on while the GUI thread hands the handler over.
std::atomic<QtMessageHandler> previousHandler{nullptr};
int holdDepth = 0;

} // namespace

// Qt calls a message handler on the thread that emits the message: installed while readers
// run, it holds the messages of a thread inside a scope. A fatal message ends the program when
// the handler returns, so it is never held.
void ReadAheadScope::handleMessage(QtMsgType type, const QMessageLogContext &context,
                                   const QString &text)
{
    if (!currentScope || type == QtFatalMsg) {
        previousHandler.load()(type, context, text);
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

ReadMessagesHeld::ReadMessagesHeld()
{
    if (holdDepth++ == 0)
        previousHandler.store(qInstallMessageHandler(ReadAheadScope::handleMessage));
}

ReadMessagesHeld::~ReadMessagesHeld()
{
    if (--holdDepth == 0)
        qInstallMessageHandler(previousHandler.load());
}

bool ReadMessagesHeld::passOnTo(QtMessageHandler handler)
{
    if (holdDepth == 0)
        return false;
    previousHandler.store(handler);
    return true;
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

// The hand-off costs no lock while nobody waits: readers claim entries and mark them read with
// atomics, and the loading thread takes what is marked without locking. A thread is woken only
// when another waits for it: the loading thread for the entry it takes next, and a reader that
// ran out of room once there is room for a share of entries again, rather than for every entry
// taken.
struct EntryReadAhead::State
{
    struct Entry
    {
        std::unique_ptr<LibraryEntryRead> read;
        QList<ReadAheadScope::Message> messages;
        bool deferred = false;
        // Written by the thread that claimed the entry; the other fields are its until then.
        std::atomic<bool> done{false};
    };

    State(const QStringList &names, ReadEntry read, int readers, int reach)
        : names(names), read(std::move(read)), entries(size_t(names.size())), readers(readers),
          nearLimit(readers * EntriesAheadPerReader), limit(reach > 0 ? reach : nearLimit),
          wakeShare(std::min(EntriesAheadPerReader, nearLimit / 2))
    {
    }

    int count() const { return int(names.size()); }
    bool hasRoom() const
    {
        return next.load() < std::min(count(), taking.load() + limit.load());
    }

    // The index of an entry no thread has claimed yet, within the room; -1 when there is none.
    int claim()
    {
        int index = next.load();
        while (index < std::min(count(), taking.load() + limit.load())) {
            if (next.compare_exchange_weak(index, index + 1))
                return index;
        }
        return -1;
    }

    void readAt(int index)
    {
        Entry &entry = entries[size_t(index)];
        {
            ReadAheadScope scope;
            entry.read = read(names.at(index));
            entry.deferred = scope.deferred();
            entry.messages = scope.takeMessages();
        }
        entry.done.store(true);
        // The loading thread marks what it waits for before it looks at the entry once more
        // under the mutex: either it sees the entry done, or this sees it waiting.
        if (waitingFor.load() == index) {
            const std::lock_guard<std::mutex> locker(mutex);
            changed.notify_all();
        }
    }

    void waitForRoom()
    {
        std::unique_lock<std::mutex> locker(mutex);
        wakeAt.store(next.load() - limit.load() + wakeShare);
        ++sleepers;
        room.wait(locker, [this] { return stopping.load() || next.load() >= count() || hasRoom(); });
        --sleepers;
    }

    void runReader()
    {
        while (!stopping.load() && next.load() < count()) {
            const int index = claim();
            if (index >= 0)
                readAt(index);
            else
                waitForRoom();
        }
        const std::lock_guard<std::mutex> locker(mutex);
        --readers;
        changed.notify_all();
    }

    // Each entry taken makes room for one more read; a sleeping reader is woken for each share
    // of room. Readers count themselves in before they look at the room under the mutex: either
    // they see this entry taken, or this sees them sleeping.
    void makeRoom(int index)
    {
        taking.store(index);
        if (sleepers.load() > 0 && index >= wakeAt.load()) {
            wakeAt.store(index + wakeShare);
            const std::lock_guard<std::mutex> locker(mutex);
            room.notify_one();
        }
    }

    void waitFor(int index)
    {
        Entry &entry = entries[size_t(index)];
        while (!entry.done.load()) {
            // Rather than wait idle, this thread reads the next unclaimed entry.
            if (const int unread = claim(); unread >= 0) {
                readAt(unread);
                continue;
            }
            std::unique_lock<std::mutex> locker(mutex);
            waitingFor.store(index);
            changed.wait(locker, [&entry] { return entry.done.load(); });
            waitingFor.store(-1);
        }
    }

    const QStringList names;
    const ReadEntry read;
    std::vector<Entry> entries;
    std::atomic<int> next{0};
    std::atomic<int> taking{0};
    std::atomic<bool> stopping{false};
    // The entry the loading thread sleeps for, -1 while it does not.
    std::atomic<int> waitingFor{-1};
    // Readers asleep for room, and the entry whose taking wakes one of them.
    std::atomic<int> sleepers{0};
    std::atomic<int> wakeAt{0};
    // The standard library's, whose waits thread checkers follow; only sleeping and waking
    // take it.
    std::mutex mutex;
    // Signals an entry read or a reader gone, to the loading thread.
    std::condition_variable changed;
    // Signals room to read further, or the end, to the readers.
    std::condition_variable room;
    // Guarded by the mutex.
    int readers;
    const int nearLimit;
    // How far readers may get ahead; narrowed to the near limit once a load takes over a read
    // begun before it.
    std::atomic<int> limit;
    // The room a sleeping reader is woken for: a reader's share, or half the room where one
    // reader alone would otherwise wait until the loading thread has taken all it read.
    const int wakeShare;
};

EntryReadAhead::EntryReadAhead(const QStringList &names, ReadEntry read, int readers,
                               QThreadPool *pool, int reach)
    : m_state(std::make_shared<State>(names, std::move(read), readers, reach))
{
    if (!pool) {
        m_pool.setMaxThreadCount(readers);
        pool = &m_pool;
    }
    for (int i = 0; i < readers; ++i)
        pool->start([state = m_state] { state->runReader(); });
}

// The readers hold the state, but what they read with (the library, the folder) is the
// caller's: no reader may still run when the read-ahead ends. What was read and not taken goes
// here, on the loading thread, and not with the last reader to let go of the state.
EntryReadAhead::~EntryReadAhead()
{
    std::unique_lock<std::mutex> locker(m_state->mutex);
    m_state->stopping.store(true);
    m_state->room.notify_all();
    m_state->changed.wait(locker, [this] { return m_state->readers == 0; });
    m_state->entries.clear();
}

const QStringList &EntryReadAhead::names() const
{
    return m_state->names;
}

void EntryReadAhead::keepNear()
{
    m_state->limit.store(m_state->nearLimit);
}

// Entries are taken in order.
std::unique_ptr<LibraryEntryRead> EntryReadAhead::take(int index)
{
    State &state = *m_state;
    state.makeRoom(index);
    state.waitFor(index);
    State::Entry &entry = state.entries[size_t(index)];
    std::unique_ptr<LibraryEntryRead> read = std::move(entry.read);
    const QList<ReadAheadScope::Message> messages = std::exchange(entry.messages, {});
    if (entry.deferred)
        return state.read(state.names.at(index));
    ReadAheadScope::emitMessages(messages);
    return read;
}
