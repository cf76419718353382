#include "history/history.h"

#include "core/diagnostics.h"
#include "core/globals.h"
#include "core/linksafety.h"
#include "core/mainwindowinterface.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "core/version.h"
#include "datafiles/datapaths.h"
#include "history/event.h"
#include "history/stepevents.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char ArchiveFolder[] = "History";
// Pending window events are handled this often during a replay, not after every event.
constexpr qint64 ReplayPauseInterval = 50;
// Events replayed between two looks at the clock: far fewer than a pause's worth.
constexpr int ClockReadInterval = 64;
// Log bytes an event is reckoned to take when the replay makes room for the events of a log;
// fewer than a fight's events take (about 90), so that a log of such events fits the room.
constexpr qint64 ReservedBytesPerEvent = 64;

void warn(const QString &title, const QString &text)
{
    warnUser(title, text);
}

// The created text comes from the log's header, so only a time stamp may become part of the
// archived file's name.
QString archivePath(const QString &created)
{
    static const QRegularExpression stamp(QStringLiteral("^[0-9]{4}(-[0-9]{2}){5}$"));
    const QString name = stamp.match(created).hasMatch() ? created : timestampText();
    return dataPath(true) + QLatin1String(ArchiveFolder) + QDir::separator()
           + QStringLiteral("history_%1.log").arg(name);
}

// What stands in the log behind the last event the replay could read.
enum class LogTail {
    // The end marker and nothing behind it, or nothing at all: the data ends where it should.
    // The stream cuts off whatever a write leaves behind its marker, so anything more, zeros
    // included, is damage: two zero bytes where an event starts look like the marker.
    Clean,
    // The start of an event that was being written when the program stopped, running to the end
    // of the file: it holds no complete event.
    Unfinished,
    // Anything else: bytes that may hold further events.
    Unread,
};

LogTail tailOf(const ObjectStream &log, const QString &path, qint64 offset)
{
    PlainFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return LogTail::Unread;
    const QByteArray tail = file.readAll();
    if (tail.isEmpty() || tail == QByteArray(2, '\0'))
        return LogTail::Clean;
    // Every event's group opens with its type record, a 4-byte int: tag 300 and length 4.
    static const QByteArray eventStart = QByteArray::fromHex("2c0104");
    const bool oneEventAtMost = tail.indexOf(eventStart, 1) < 0;
    return oneEventAtMost && log.readEnd() == file.size() ? LogTail::Unfinished : LogTail::Unread;
}

} // namespace

// The power steps record their events through the history's step events.
History::History(QObject *parent)
    : QObject(parent)
{
    PowerStep::setApplier(StepEvents::instance());
}

History::~History()
{
    clear();
}

Event *History::eventAt(int index) const
{
    return index >= 0 && index < count() ? m_events[size_t(index)].get() : nullptr;
}

QString History::eventText(int index) const
{
    const Event *event = eventAt(index);
    return event ? event->text(false) : QString();
}

ObjectStream *History::logStream(bool quiet)
{
    ObjectStream *log = openLog(quiet);
    if (!log || (!m_writeProtected && !m_readOnly))
        return log;
    if (quiet)
        return nullptr;
    if (m_readOnly) {
        warnReadOnly();
    } else {
        warn(tr("History File Kept"),
             tr("The history file, <b>%1</b>, could not be read to its end and could not be "
                "copied aside, so nothing more is recorded in it. Clear the history to start a "
                "new one.")
                 .arg(htmlPath(logPath())));
    }
    return nullptr;
}

bool History::add(std::unique_ptr<Event> event, bool quiet)
{
    // The new group went where the undone events' groups were, or ended the log's data there
    // when it could not be written: either way they are gone.
    dropUndoneEvents();
    if (!event->isRecorded()) {
        event.reset();
        // Part of the refused group may still wait in the file's buffers, to be written later
        // in the wrong place: the log is closed, opened again and cut behind the current event.
        m_log.reset();
        if (ObjectStream *log = openLog(true))
            log->truncate();
        warn(tr("Cannot Write History File"),
             tr("Unable to write to the History file: %1<p>The change has not been made.")
                 .arg(htmlPath(logPath())));
        if (!quiet)
            notifyChanged();
        return false;
    }
    m_events.push_back(std::move(event));
    stepForward(quiet);
    return true;
}

void History::stepBack()
{
    stepBackOnce();
    notifyChanged();
}

void History::stepForward(bool quiet)
{
    stepForwardOnce();
    if (!quiet)
        notifyChanged();
}

void History::goTo(int row)
{
    if (row < 0 || row >= count() || row == m_current)
        return;
    MainWindowInterface *window = Globals::mainWindow;
    if (window)
        window->setInitiativeListFrozen(true);
    while (m_current < row)
        stepForwardOnce();
    while (m_current > row)
        stepBackOnce();
    if (window)
        window->setInitiativeListFrozen(false);
    notifyChanged();
}

void History::truncate()
{
    if (canTruncate()) {
        ObjectStream *log = logStream(false);
        dropUndoneEvents();
        if (log)
            log->truncate();
    }
    notifyChanged();
}

void History::clear()
{
    deleteEvents();
    m_log.reset();
    m_writeProtected = false;
    notifyChanged();
}

bool History::archive()
{
    if (!m_log)
        return true;
    const QString created = m_log->created();
    m_log.reset();
    const QString path = logPath();
    if (!QFileInfo::exists(path))
        return true;

    QDir folder(dataPath());
    if (!folder.exists(QLatin1String(ArchiveFolder))
        && !folder.mkdir(QLatin1String(ArchiveFolder))) {
        reopenAfterArchiveFailure(tr("Cannot Create History Directory"),
                                  tr("Unable to create <b>History</b> directory: %1%2History")
                                      .arg(htmlPath(dataPath()), QDir::separator()));
        return false;
    }
    const QString archived = archivePath(created);
    const QString link = linkOnPath(archived, dataPath());
    if (!link.isEmpty() || !QFile::copy(path, archived)) {
        QString text = tr("Unable to create History backup file: %1").arg(htmlPath(archived));
        if (!link.isEmpty())
            text += QStringLiteral("<p>") + linkRefusalText(archived, link).toHtmlEscaped();
        reopenAfterArchiveFailure(tr("Cannot Create History Backup"), text);
        return false;
    }
    // A log left in place would be reused, and overwritten event by event.
    if (!QFile::remove(path)) {
        QFile::remove(archived);
        reopenAfterArchiveFailure(tr("Cannot Remove History File"),
                                  tr("Unable to remove the History file: %1<p>The history is left "
                                     "as it is.")
                                      .arg(htmlPath(path)));
        return false;
    }
    return true;
}

bool History::load()
{
    deleteEvents();
    m_log.reset();
    m_writeProtected = false;

    ObjectStream *log = nullptr;
    if (!dataPath().isEmpty() && QFileInfo::exists(logPath()))
        log = openLog(false);
    if (!log) {
        notifyChanged();
        return true;
    }

    MainWindowInterface *window = Globals::mainWindow;
    if (window)
        window->suspendDisplays();
    const bool ok = replay(log);
    notifyChanged();
    if (window)
        window->resumeDisplays();
    return ok;
}

QList<Event *> History::recentPlayerEvents(int n) const
{
    QList<Event *> events;
    if (n <= 0)
        return events;
    for (int i = qMin(m_current, count() - 1); i >= 0; --i) {
        Event *event = eventAt(i);
        if (event->isForPlayers()) {
            events.append(event);
            if (events.size() == n)
                break;
        }
        if (i > 0 && eventAt(i - 1)->isEncounterStart())
            break;
    }
    return events;
}

void History::removeLastEvent(Event *event)
{
    if (!m_events.empty() && m_events.back().get() == event) {
        if (m_current == count() - 1)
            --m_current;
        m_events.pop_back();
        if (Globals::encounter)
            Globals::encounter->pruneSelection();
        emit doHistoryChanged();
    }
    if (Globals::mainWindow)
        Globals::mainWindow->updateHistoryActions();
}

void History::notifyChanged()
{
    if (Globals::encounter)
        Globals::encounter->pruneSelection();
    emit doHistoryChanged();
    if (Globals::mainWindow)
        Globals::mainWindow->updateHistoryActions();
}

QString History::logPath()
{
    return dataPath(true) + QStringLiteral("history.log");
}

ObjectStream *History::openLog(bool quiet)
{
    if (m_log)
        return m_log.get();
    // Without a data folder the log's path would lie in the file system's root.
    if (dataPath().isEmpty()) {
        if (!quiet)
            qWarning("No data folder is chosen, so the history cannot be recorded.");
        return nullptr;
    }
    const QString path = logPath();
    const QString link = linkOnPath(path, dataPath());
    if (!link.isEmpty()) {
        if (!quiet)
            warn(tr("Cannot Create History File"), linkRefusalText(path, link).toHtmlEscaped());
        return nullptr;
    }
    auto *file = new PlainFile(path);
    bool readOnly = false;
    if (!file->open(QIODevice::ReadWrite)) {
        // A log that can only be read (a read-only data folder) still shows the fight it holds.
        readOnly = QFileInfo(path).size() > 0 && file->open(QIODevice::ReadOnly);
    }
    if (!file->isOpen()) {
        delete file;
        if (!quiet) {
            warn(tr("Cannot Create History File"),
                 tr("Unable to create History file: %1").arg(htmlPath(path)));
        }
        return nullptr;
    }
    auto log = std::make_unique<ObjectStream>(file);
    if (!log->openHeader(quiet))
        return nullptr;
    m_readOnly = readOnly;
    if (readOnly && !quiet)
        warnReadOnly();
    // Opened again while events are in force, the position must follow the current event.
    for (int i = 0; i <= m_current; ++i)
        log->skipForward(eventAt(i)->recordLength());
    m_log = std::move(log);
    return m_log.get();
}

void History::deleteEvents()
{
    m_current = -1;
    dropUndoneEvents();
    Event::releaseSharedTexts();
}

// Newest first: the object tracker then mostly drops the effects' entries at the end of its
// table.
void History::dropUndoneEvents()
{
    while (count() > m_current + 1)
        m_events.pop_back();
}

bool History::stepForwardOnce()
{
    if (m_current + 1 >= count())
        return false;
    Event *event = eventAt(++m_current);
    {
        // Each creature the event changes is announced once, with all of the change made.
        const CreatureUpdateScope updates;
        event->redo();
    }
    event->logForward(m_log.get());
    return true;
}

bool History::stepBackOnce()
{
    if (m_current < 0)
        return false;
    Event *event = eventAt(m_current);
    {
        const CreatureUpdateScope updates;
        event->undo();
    }
    --m_current;
    event->logBack(m_log.get());
    return true;
}

bool History::replay(ObjectStream *log)
{
    bool ok = true;
    int replayed = 0;
    // With room for the events the log likely holds, the list is not moved to ever larger
    // blocks, each touched afresh.
    m_events.reserve(m_events.size()
                     + size_t(qMax<qint64>(0, log->size() - log->position()) / ReservedBytesPerEvent));
    QElapsedTimer sincePause;
    sincePause.start();
    {
        // The displays wait for the end of the replay: each creature it changed is announced
        // once then, not after every event.
        const CreatureUpdateScope updates;
        while (replayNext(log, &ok)) {
            // Reading the clock after every event was a visible share of the replay.
            if (++replayed % ClockReadInterval == 0
                && sincePause.elapsed() >= ReplayPauseInterval) {
                QCoreApplication::processEvents();
                sincePause.restart();
            }
        }
    }
    settleUnreadTail(log, ok, replayed);
    return ok;
}

// As add() would, without what a replay never needs: no undone events follow the current one,
// every event read is recorded, and the creatures it changes are announced at the end of the
// replay, whose update scope holds their announcements back as it does those of the reading.
bool History::replayNext(ObjectStream *log, bool *ok)
{
    const qint64 start = log->position();
    std::unique_ptr<Event> event = createEventFromStream(log, ok);
    if (!event) {
        // New events belong right behind the last event replayed.
        log->seek(start);
        return false;
    }
    Event *applied = event.get();
    m_events.push_back(std::move(event));
    ++m_current;
    applied->redo();
    applied->logForward(log);
    return true;
}

// New events would overwrite whatever the replay could not read, so those bytes are kept in a
// copy of the whole log first; the log is then cut behind the replayed events, and the next start
// reads it cleanly. Only an unfinished last event, which holds nothing complete, is cut off
// without a copy. Without a copy, the log is only read.
void History::settleUnreadTail(ObjectStream *log, bool known, int replayed)
{
    const QString path = logPath();
    const qint64 stop = log->position();
    const LogTail tail = known ? tailOf(*log, path, stop) : LogTail::Unread;
    if (tail == LogTail::Clean)
        return;
    // A log that can only be read is neither cut nor copied: it stays as it is.
    if (m_readOnly) {
        warn(tr("Damaged History File"),
             tr("The history file, <b>%1</b>, could not be read beyond byte %2. %n event(s) "
                "before that point were recovered; the file is left as it is.",
                nullptr, replayed)
                 .arg(htmlPath(path))
                 .arg(stop));
        return;
    }
    if (tail == LogTail::Unfinished) {
        log->truncate();
        warn(tr("Damaged History File"),
             tr("The history file, <b>%1</b>, was cut short: its last event was not written "
                "completely and has been dropped. %n event(s) were recovered.",
                nullptr, replayed)
                 .arg(htmlPath(path)));
        return;
    }

    const QString copy =
        log->keepCopy(known ? QStringLiteral("corrupt") : QStringLiteral("unknown"));
    if (copy.isEmpty()) {
        m_writeProtected = true;
        warn(known ? tr("Damaged History File") : tr("History File Kept"),
             known ? tr("The history file, <b>%1</b>, could not be read beyond byte %2, and it "
                        "could not be copied aside. %n event(s) before that point were "
                        "recovered. The file is left as it is, and nothing more is recorded in "
                        "it until the history is cleared.",
                        nullptr, replayed)
                         .arg(htmlPath(path))
                         .arg(stop)
                   : tr("The history file, <b>%1</b>, holds events that this version does not "
                        "know and could not be copied aside. It is left as it is, and nothing "
                        "more is recorded in it until the history is cleared.")
                         .arg(htmlPath(path)));
        return;
    }
    log->truncate();
    warn(known ? tr("Damaged History File") : tr("History File Kept"),
         known ? tr("The history file, <b>%1</b>, is damaged: it could not be read beyond byte "
                    "%2. %n event(s) before that point were recovered. The whole file has been "
                    "kept as <b>%3</b>, where the rest can still be found; new events are "
                    "recorded behind the recovered ones.",
                    nullptr, replayed)
                     .arg(htmlPath(path))
                     .arg(stop)
                     .arg(htmlPath(copy))
               : tr("The history file, <b>%1</b>, holds events that this version does not know. "
                    "It has been kept as <b>%2</b>; new events are recorded in place of the "
                    "unknown ones.")
                     .arg(htmlPath(path), htmlPath(copy)));
}

void History::warnReadOnly()
{
    warn(tr("History Cannot Be Recorded"),
         tr("The history file, <b>%1</b>, can be read but not written. The fight it holds is "
            "shown, but nothing more can be recorded until the data folder can be written.")
             .arg(htmlPath(logPath())));
}

void History::reopenAfterArchiveFailure(const QString &title, const QString &text)
{
    warn(title, text);
    openLog(true);
}
