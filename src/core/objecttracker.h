#pragma once

#include <QtGlobal>

// A tracked class declares a member
//     TrackerSlot trackerSlot{__FILE__, __LINE__};
// in its header: every object registers with the tracker under that header and line while it
// lives, so that objects still alive at exit can be reported with the place of their class.
class TrackerSlot
{
public:
    TrackerSlot(const char *header, int line);
    TrackerSlot(const TrackerSlot &other);
    TrackerSlot &operator=(const TrackerSlot &) { return *this; }
    ~TrackerSlot();

    void release();
    const void *address() const { return m_address; }

private:
    const void *m_address = nullptr;
    const char *m_header;
    int m_line;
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
    static void track(TrackerSlot *slot, const void **slotValue, int line, const char *header);
    static TrackerEntry untrack(const void *address);
    static void print(const TrackerEntry *entry, const void *address, const char *text);
    static void reportLeaks();

    static int count();
};
