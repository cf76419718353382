#include "core/objecttracker.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <cstdlib>
#include <functional>
#include <cstring>

namespace {

constexpr int GrowthStep = 4000;

struct TrackerTable
{
    TrackerEntry *entries = nullptr;
    int used = 0;
    int capacity = 0;
    qint32 nextSerial = 0;
};

QMutex trackerMutex;
TrackerTable table;

// First index whose address is greater than the given one.
int upperBound(const void *address)
{
    int low = 0;
    int high = table.used;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (std::less<const void *>()(address, table.entries[mid].address))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

bool grow()
{
    const int capacity = table.used + GrowthStep;
    auto *block = static_cast<TrackerEntry *>(std::malloc(sizeof(TrackerEntry) * size_t(capacity)));
    if (!block)
        return false;
    if (table.used > 0)
        std::memcpy(block, table.entries, sizeof(TrackerEntry) * size_t(table.used));
    std::free(table.entries);
    table.entries = block;
    table.capacity += GrowthStep;
    return true;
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
    {
        QMutexLocker locker(&trackerMutex);
        if (table.used == table.capacity && !grow()) {
            locker.unlock();
            qDebug("MM ERROR: Cannot allocate table big enough!");
            return;
        }
        const int index = upperBound(slot);
        std::memmove(table.entries + index + 1, table.entries + index,
                     sizeof(TrackerEntry) * size_t(table.used - index));
        table.entries[index] = {slot, table.nextSerial++, line, header ? header : "?"};
        ++table.used;
    }
}

TrackerEntry ObjectTracker::untrack(const void *address)
{
    {
        QMutexLocker locker(&trackerMutex);
        const int index = upperBound(address) - 1;
        if (index >= 0 && table.entries[index].address == address) {
            const TrackerEntry entry = table.entries[index];
            std::memmove(table.entries + index, table.entries + index + 1,
                         sizeof(TrackerEntry) * size_t(table.used - index - 1));
            --table.used;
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
        leaks.reserve(table.used);
        for (int i = 0; i < table.used; ++i)
            leaks.append(table.entries[i]);
        std::free(table.entries);
        table = TrackerTable();
    }
    for (const TrackerEntry &entry : leaks)
        print(&entry, entry.address, "Not free");
}

int ObjectTracker::count()
{
    QMutexLocker locker(&trackerMutex);
    return table.used;
}
