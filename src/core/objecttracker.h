#pragma once

#include <QtGlobal>

// The links of the tracker's list of live objects; the list's head is one as well.
struct TrackerLinks
{
    TrackerLinks *previous = nullptr;
    TrackerLinks *next = nullptr;
};

// A tracked class declares a member
//     TrackerSlot trackerSlot{__FILE__, __LINE__};
// in its header: every object registers with the tracker under that header and line while it
// lives, so that objects still alive at exit can be reported with the place of their class.
// The slot is the object's own entry in the tracker's list: tracking takes no allocation.
// Where its class is declared is kept by the tracker once for every object declared there.
class TrackerSlot : private TrackerLinks
{
public:
    TrackerSlot(const char *header, int line);
    TrackerSlot(const TrackerSlot &other);
    TrackerSlot &operator=(const TrackerSlot &) { return *this; }
    ~TrackerSlot();

    void release();
    // The slot's own address until it is released.
    const void *address() const;

private:
    friend class ObjectTracker;

    qint32 m_place = 0;
    qint32 m_serial = 0;
};

struct TrackerEntry
{
    const void *address = nullptr;
    qint32 serial = 0;
    qint32 line = 0;
    const char *header = nullptr;
};

// The table of live tracked objects; the report at exit lists them in address order.
class ObjectTracker
{
public:
    static void track(TrackerSlot *slot, int line, const char *header);
    static TrackerEntry untrack(const void *address);
    static void print(const TrackerEntry *entry, const void *address, const char *text);
    static void reportLeaks();

    static int count();

private:
    friend class TrackerSlot;
    static void trackAt(TrackerSlot *slot, qint32 place);
    static void link(TrackerSlot *slot, qint32 place);
    static void release(TrackerSlot *slot);
    static TrackerEntry entryOf(const TrackerLinks *links);
    static void unlink(TrackerLinks *links);
};
