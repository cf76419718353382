#include "core/objecttracker.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// What an entry holds besides its address, which is its key.
struct TrackedObject
{
    qint32 serial = 0;
    qint32 line = 0;
    const char *header = nullptr;

    TrackerEntry entry(const void *address) const { return {address, serial, line, header}; }
};

// Libraries and effects of a long campaign hold tens of thousands of entries: they are kept by
// address in a hash of small entries, and put in address order only for the report. An address
// tracked again before its release, which only a fault can bring about, is kept beside them.
struct TrackerTable
{
    QHash<const void *, TrackedObject> entries;
    std::vector<TrackerEntry> again;
    qint32 nextSerial = 0;

    int count() const { return int(entries.size() + qsizetype(again.size())); }
};

QMutex trackerMutex;

TrackerTable &table()
{
    static TrackerTable trackerTable;
    return trackerTable;
}

} // namespace

TrackerSlot::TrackerSlot(const char *header, int line)
    : m_header(header), m_line(line)
{
    ObjectTracker::track(this, &m_address, line, header);
}

TrackerSlot::TrackerSlot(const TrackerSlot &other)
    : TrackerSlot(other.m_header, other.m_line)
{
}

TrackerSlot::~TrackerSlot()
{
    release();
}

void TrackerSlot::release()
{
    if (!m_address)
        return;
    ObjectTracker::untrack(m_address);
    m_address = nullptr;
}

void ObjectTracker::track(TrackerSlot *slot, const void **slotValue, int line, const char *header)
{
    *slotValue = slot;
    QMutexLocker locker(&trackerMutex);
    TrackerTable &tracked = table();
    const TrackedObject object{tracked.nextSerial++, line, header ? header : "?"};
    if (tracked.entries.contains(slot))
        tracked.again.push_back(object.entry(slot));
    else
        tracked.entries.insert(slot, object);
}

TrackerEntry ObjectTracker::untrack(const void *address)
{
    {
        QMutexLocker locker(&trackerMutex);
        TrackerTable &tracked = table();
        const auto again = std::find_if(tracked.again.cbegin(), tracked.again.cend(),
                                        [address](const TrackerEntry &entry) {
                                            return entry.address == address;
                                        });
        if (again != tracked.again.cend()) {
            const TrackerEntry entry = *again;
            tracked.again.erase(again);
            return entry;
        }
        const auto found = tracked.entries.constFind(address);
        if (found != tracked.entries.cend()) {
            const TrackerEntry entry = found->entry(address);
            tracked.entries.erase(found);
            return entry;
        }
    }
    print(nullptr, address, "Pointer not allocated");
    return {};
}

void ObjectTracker::print(const TrackerEntry *entry, const void *address, const char *text)
{
    if (entry)
        qDebug("MM: %p (#%d) %s:%d %s", address, entry->serial, entry->header, entry->line, text);
    else
        qDebug("MM: %p %s", address, text);
}

// The entries are copied out before printing, so that a message handler that makes or frees a
// tracked object cannot deadlock on the table's lock.
void ObjectTracker::reportLeaks()
{
    QVector<TrackerEntry> leaks;
    {
        QMutexLocker locker(&trackerMutex);
        TrackerTable &tracked = table();
        leaks.reserve(tracked.count());
        for (auto item = tracked.entries.cbegin(); item != tracked.entries.cend(); ++item)
            leaks.append(item->entry(item.key()));
        leaks.append(QVector<TrackerEntry>(tracked.again.cbegin(), tracked.again.cend()));
        tracked = TrackerTable();
    }
    std::sort(leaks.begin(), leaks.end(), [](const TrackerEntry &a, const TrackerEntry &b) {
        if (a.address != b.address)
            return std::less<const void *>()(a.address, b.address);
        return a.serial < b.serial;
    });
    for (const TrackerEntry &entry : leaks)
        print(&entry, entry.address, "Not free");
}

int ObjectTracker::count()
{
    QMutexLocker locker(&trackerMutex);
    return table().count();
}
