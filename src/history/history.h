#pragma once

#include "core/objecttracker.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Event;
class ObjectStream;

// The undo/redo journal of the running encounter, bound to the history log file in the data
// folder. Events 0 .. currentIndex() are in force, the ones after it were undone; the log
// position stands behind the record group of the current event, so that undone groups follow
// it and a new event overwrites them.
class History : public QObject
{
    Q_OBJECT

public:
    explicit History(QObject *parent = nullptr);
    ~History() override;

    int count() const { return int(m_events.size()); }
    int currentIndex() const { return m_current; }
    // Null when out of range.
    Event *eventAt(int index) const;
    Event *currentEvent() const { return eventAt(m_current); }
    // The history list's line of the event; empty when out of range.
    QString eventText(int index) const;
    bool canStepBack() const { return m_current >= 0; }
    bool canStepForward() const { return m_current + 1 < count(); }
    bool canTruncate() const { return canStepForward(); }

    // The open log, opened on first use; null when there is no data folder, the log cannot be
    // opened or used, or must not be written (see load()) or cannot be (a read-only file, which is
    // still replayed). Unless quiet, a failure is shown.
    ObjectStream *logStream(bool quiet);
    // Takes the event, drops the undone events and applies it. An event whose record group did
    // not reach the log is refused, reported and dropped, and false returned.
    bool add(std::unique_ptr<Event> event, bool quiet);
    void stepBack();
    void stepForward(bool quiet);
    // Undoes or redoes events until the row's event is the current one.
    void goTo(int row);
    // Drops the undone events from the history and from the log.
    void truncate();
    void clear();
    // Moves the log into the data folder's "History" folder; false, with a message, when the
    // log stays where it is.
    bool archive();
    // Replays the log. False when it holds an event type this program does not know: the
    // events before it stay applied. Whatever could not be read is kept in a copy of the log
    // before anything overwrites it; a last event cut short is dropped.
    bool load();
    // The latest events shown to the players, newest first, not reaching back past the latest
    // encounter start.
    QList<Event *> recentPlayerEvents(int n) const;
    // Drops the last event without undoing it.
    void removeLastEvent(Event *event);
    void notifyChanged();

    static QString logPath();

signals:
    void doHistoryChanged();

private:
    ObjectStream *openLog(bool quiet);
    void deleteEvents();
    void dropUndoneEvents();
    bool stepForwardOnce();
    bool stepBackOnce();
    bool replay(ObjectStream *log);
    // Reads the next event and applies it; false at the end of what can be replayed.
    bool replayNext(ObjectStream *log, bool *ok);
    // Before anything overwrites what the replay stopped at; known is false when it stopped at
    // an event type this program does not know.
    void settleUnreadTail(ObjectStream *log, bool known, int replayed);
    void warnReadOnly();
    void reopenAfterArchiveFailure(const QString &title, const QString &text);

    std::vector<std::unique_ptr<Event>> m_events;
    int m_current = -1;
    std::unique_ptr<ObjectStream> m_log;
    // Set when a log that could not be read to its end could not be copied aside: it is read,
    // never written.
    bool m_writeProtected = false;
    // Set when the log could be opened for reading only: it is replayed, never written.
    bool m_readOnly = false;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
