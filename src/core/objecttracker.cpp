#include "core/objecttracker.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

// Libraries and effects of a long campaign hold thousands of entries: they are kept by address in
// a hash, and put in address order only for the report.
struct TrackerTable
{
    std::unordered_multimap<const void *, TrackerEntry> entries;
    qint32 nextSerial = 0;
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
    tracked.entries.emplace(slot, TrackerEntry{slot, tracked.nextSerial++, line, header ? header : "?"});
}

TrackerEntry ObjectTracker::untrack(const void *address)
{
    {
        QMutexLocker locker(&trackerMutex);
        auto &entries = table().entries;
        const auto found = entries.find(address);
        if (found != entries.end()) {
            const TrackerEntry entry = found->second;
            entries.erase(found);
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
        leaks.reserve(int(tracked.entries.size()));
        for (const auto &item : tracked.entries)
            leaks.append(item.second);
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
    return int(table().entries.size());
}
