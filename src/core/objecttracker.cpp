#include "core/objecttracker.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Libraries and effects of a long campaign hold tens of thousands of live objects: each is linked
// into a ring behind the head through its own slot, so that tracking and releasing one costs no
// allocation and no look-up, and they are put in address order only for the report. An address
// tracked again before its release, which only a fault can bring about, is kept beside them.
// A slot the report dropped from the ring links to itself: its release is then reported.
struct TrackerTable
{
    struct Place
    {
        const char *header;
        qint32 line;
    };

    TrackerLinks head;
    std::vector<TrackerEntry> again;
    qint32 nextSerial = 0;
    int linked = 0;
    // The headers and lines that slots are declared at, a few dozen: kept for good.
    std::vector<Place> places;
    qint32 lastPlace = 0;

    qint32 placeOf(const char *header, int line)
    {
        const auto isAt = [header, line](const Place &place) {
            return place.header == header && place.line == line;
        };
        if (size_t(lastPlace) < places.size() && isAt(places[size_t(lastPlace)]))
            return lastPlace;
        lastPlace = qint32(std::find_if(places.cbegin(), places.cend(), isAt) - places.cbegin());
        if (size_t(lastPlace) == places.size())
            places.push_back({header, line});
        return lastPlace;
    }

    int count() const { return linked + int(again.size()); }
    void clear()
    {
        head.previous = head.next = &head;
        again = {};
        nextSerial = 0;
        linked = 0;
    }
};

QMutex trackerMutex;

TrackerTable &table()
{
    static TrackerTable trackerTable;
    if (!trackerTable.head.next)
        trackerTable.clear();
    return trackerTable;
}

bool isLinked(const TrackerLinks *links)
{
    return links->previous && links->previous != links;
}

// Takes out the entry of an address tracked twice; false when there is none.
bool takeAgain(TrackerTable &tracked, const void *address, TrackerEntry *entry)
{
    const auto again = std::find_if(tracked.again.cbegin(), tracked.again.cend(),
                                    [address](const TrackerEntry &entry) {
                                        return entry.address == address;
                                    });
    if (again == tracked.again.cend())
        return false;
    *entry = *again;
    tracked.again.erase(again);
    return true;
}

} // namespace

TrackerSlot::TrackerSlot(const char *header, int line)
{
    ObjectTracker::track(this, line, header);
}

TrackerSlot::TrackerSlot(const TrackerSlot &other)
{
    ObjectTracker::trackAt(this, other.m_place);
}

TrackerSlot::~TrackerSlot()
{
    release();
}

void TrackerSlot::release()
{
    ObjectTracker::release(this);
}

// The links change under the lock when a neighbour comes or goes, on any thread.
const void *TrackerSlot::address() const
{
    QMutexLocker locker(&trackerMutex);
    return previous ? static_cast<const void *>(this) : nullptr;
}

void ObjectTracker::track(TrackerSlot *slot, int line, const char *header)
{
    QMutexLocker locker(&trackerMutex);
    link(slot, table().placeOf(header ? header : "?", line));
}

void ObjectTracker::trackAt(TrackerSlot *slot, qint32 place)
{
    QMutexLocker locker(&trackerMutex);
    link(slot, place);
}

void ObjectTracker::link(TrackerSlot *slot, qint32 place)
{
    TrackerTable &tracked = table();
    const qint32 serial = tracked.nextSerial++;
    if (isLinked(slot)) {
        const TrackerTable::Place &at = tracked.places[size_t(place)];
        tracked.again.push_back({slot, serial, at.line, at.header});
        return;
    }
    slot->m_place = place;
    slot->m_serial = serial;
    slot->previous = tracked.head.previous;
    slot->next = &tracked.head;
    tracked.head.previous->next = slot;
    tracked.head.previous = slot;
    ++tracked.linked;
}

TrackerEntry ObjectTracker::entryOf(const TrackerLinks *links)
{
    const auto *slot = static_cast<const TrackerSlot *>(links);
    const TrackerTable::Place &place = table().places[size_t(slot->m_place)];
    return {slot, slot->m_serial, place.line, place.header};
}

void ObjectTracker::unlink(TrackerLinks *links)
{
    links->previous->next = links->next;
    links->next->previous = links->previous;
    links->previous = links->next = nullptr;
    --table().linked;
}

// A slot knows whether it is linked; only an address given from outside is searched for.
void ObjectTracker::release(TrackerSlot *slot)
{
    {
        QMutexLocker locker(&trackerMutex);
        if (!slot->previous)
            return;
        TrackerEntry entry;
        if (takeAgain(table(), slot, &entry))
            return;
        if (isLinked(slot)) {
            unlink(slot);
            return;
        }
        slot->previous = slot->next = nullptr;
    }
    print(nullptr, slot, "Pointer not allocated");
}

TrackerEntry ObjectTracker::untrack(const void *address)
{
    {
        QMutexLocker locker(&trackerMutex);
        TrackerTable &tracked = table();
        TrackerEntry entry;
        if (takeAgain(tracked, address, &entry))
            return entry;
        for (TrackerLinks *links = tracked.head.next; links != &tracked.head; links = links->next) {
            if (static_cast<const TrackerSlot *>(links) != address)
                continue;
            entry = entryOf(links);
            unlink(links);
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
        for (TrackerLinks *links = tracked.head.next; links != &tracked.head;) {
            TrackerLinks *next = links->next;
            leaks.append(entryOf(links));
            links->previous = links->next = links;
            links = next;
        }
        leaks.append(QVector<TrackerEntry>(tracked.again.cbegin(), tracked.again.cend()));
        tracked.clear();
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
