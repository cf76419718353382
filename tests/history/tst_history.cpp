#include "historytestsupport.h"

#include "core/gamelimits.h"
#include "core/switchboard.h"
#include "history/damageevent.h"
#include "history/event.h"
#include "history/healevent.h"
#include "history/restevents.h"
#include "history/settemphpevent.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace {

void addEvents(Combat &c, int from, int count)
{
    for (int i = from; i < from + count; ++i)
        QVERIFY(c.history()->add(makeEvent(c, i, c.history()->logStream(false)), false));
}

// The fight as the log replays it, from a fresh start of the day.
bool reload(Combat &c)
{
    c.history()->clear();
    c.resetCreatures();
    return c.history()->load();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copies of damaged logs kept beside the log.
QStringList keptCopies(const Combat &c)
{
    return QDir(c.folder.path()).entryList({QStringLiteral("history.corrupt-*.log")}, QDir::Files);
}

// The next start with the damaged bytes as its log.
void loadDamaged(Combat &c, const QByteArray &damaged)
{
    c.history()->clear();
    writeFile(c.logPath(), damaged);
    c.resetCreatures();
    c.window.messages.clear();
    QVERIFY(c.history()->load());
}

// The damage was told of, and the log was kept as it was in one copy.
void verifyKeptAside(const Combat &c, const QByteArray &damaged)
{
    QCOMPARE(c.window.messages, QStringList{QStringLiteral("Damaged History File")});
    QCOMPARE(keptCopies(c).size(), 1);
    QCOMPARE(fileBytes(c.folder.filePath(keptCopies(c).constFirst())), damaged);
}

// An event whose visibility the test chooses.
class TestEvent : public Event
{
public:
    TestEvent(const QString &name, bool shown, bool start, ObjectStream *log)
        : m_name(name)
        , m_start(start)
    {
        startRecord(log, 999);
        finishRecord(log, ID_EVENT_END);
        setShownToPlayers(shown);
    }

    QString text(bool) const override { return m_name; }
    void redo() override {}
    void undo() override {}
    bool isEncounterStart() const override { return m_start; }

private:
    QString m_name;
    bool m_start;
};

// Files may grow no larger than the limit while it is set, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void newEventReplacesUndoneEvents();
    void steppingMovesTheLogPosition();
    void goTo();
    void truncate();
    void recentPlayerEvents_data();
    void recentPlayerEvents();
    void removeLastEvent();

    void replayRebuildsTheFight();
    void replayOfHeaderOnlyLog();
    void noDataFolderWritesNothing();
    void cutLogRecoversCompleteEvents();
    void damagedLogIsKeptBeforeItIsOverwritten_data();
    void damagedLogIsKeptBeforeItIsOverwritten();
    void zerosWhereAnEventStartsAreKeptAside();
    void zerosToTheEndAreKeptAside_data();
    void zerosToTheEndAreKeptAside();
    void extremeValuesReplayWithinTheirRanges_data();
    void extremeValuesReplayWithinTheirRanges();
    void unknownEventKeepsTheLog();
    void unknownEventLogThatCannotBeCopiedIsNotWritten();
    void fullDiskRefusesEvent();

    void archive_data();
    void archive();
    void archiveWithoutLog();
    void failedArchiveKeepsRecording();
    void nothingIsWrittenThroughLinks();
};

void TestHistory::newEventReplacesUndoneEvents()
{
    Combat combat;
    History *history = combat.history();
    addEvents(combat, 0, 5);
    const QStringList texts = eventTexts(history);
    for (int i = 0; i < 3; ++i)
        history->stepBack();
    const qint64 position = combat.log()->position();

    auto added = std::make_unique<DamageEvent>(QString(), nullptr, combat.goblin2, 11, QString(),
                                               combat.log());
    const Event *fresh = added.get();
    QVERIFY(history->add(std::move(added), false));
    QCOMPARE(history->count(), 3);
    QCOMPARE(history->currentIndex(), 2);
    QCOMPARE(history->currentEvent(), fresh);
    QCOMPARE(combat.log()->position(), position + fresh->recordLength());

    const QStringList expected = texts.mid(0, 2) << fresh->text(false);
    const qint64 logEnd = position + fresh->recordLength();
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), expected);
    // Nothing of the undone events is left behind the log's end for the next start to take
    // for damage.
    QCOMPARE(combat.logBytes().size(), logEnd + 2);
    QVERIFY(combat.window.messages.isEmpty());
    QVERIFY(keptCopies(combat).isEmpty());
}

void TestHistory::steppingMovesTheLogPosition()
{
    Combat combat;
    History *history = combat.history();
    QVERIFY(!history->canStepBack());
    addEvents(combat, 0, 3);
    const qint64 end = combat.log()->position();
    QVERIFY(!history->canStepForward());
    QVERIFY(!history->canTruncate());

    history->stepBack();
    QCOMPARE(combat.log()->position(), end - history->eventAt(2)->recordLength());
    QVERIFY(history->canStepForward());
    QVERIFY(history->canTruncate());
    history->stepForward(false);
    QCOMPARE(combat.log()->position(), end);
    QVERIFY(!history->canStepForward());

    for (int i = 0; i < 5; ++i)
        history->stepBack();
    QCOMPARE(history->currentIndex(), -1);
    QVERIFY(!history->canStepBack());
    QVERIFY(!history->currentEvent());
}

void TestHistory::goTo()
{
    Combat combat;
    History *history = combat.history();
    QList<QStringList> states{statesText(combat.creatures(), false)};
    for (int i = 0; i < 5; ++i) {
        addEvents(combat, i, 1);
        states << statesText(combat.creatures(), false);
    }
    QSignalSpy changed(history, &History::doHistoryChanged);
    combat.window.calls.clear();

    history->goTo(4);
    QCOMPARE(changed.count(), 0);
    QVERIFY(combat.window.calls.isEmpty());

    history->goTo(1);
    QCOMPARE(history->currentIndex(), 1);
    QCOMPARE(statesText(combat.creatures(), false), states.at(2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(combat.window.calls, (QStringList{"freeze", "unfreeze"}));

    history->goTo(3);
    QCOMPARE(history->currentIndex(), 3);
    QCOMPARE(statesText(combat.creatures(), false), states.at(4));
    QCOMPARE(changed.count(), 2);
}

void TestHistory::truncate()
{
    Combat combat;
    History *history = combat.history();
    addEvents(combat, 0, 4);
    QSignalSpy changed(history, &History::doHistoryChanged);
    const QByteArray full = combat.logBytes();

    history->truncate();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(history->count(), 4);
    QCOMPARE(combat.logBytes(), full);

    history->stepBack();
    history->stepBack();
    const QStringList kept = eventTexts(history).mid(0, 2);
    history->truncate();
    QCOMPARE(history->count(), 2);
    QVERIFY(!history->canTruncate());
    QCOMPARE(combat.logBytes().size(), combat.log()->position() + 2);
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), kept);
}

void TestHistory::recentPlayerEvents_data()
{
    // The events in order: a capital letter is shown to the players, a small one is not, and
    // "*" starts an encounter.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("latest three") << "*AbCDE" << 5 << 3 << "EDC";
    QTest::newRow("from an earlier current") << "*AbCDE" << 3 << 3 << "CA";
    QTest::newRow("fewer than asked") << "AbC" << 2 << 5 << "CA";
    QTest::newRow("stops at the latest start") << "AB*Cd*E" << 6 << 5 << "E";
    QTest::newRow("current start looks behind it") << "AB*" << 2 << 5 << "BA";
    QTest::newRow("none asked") << "ABC" << 2 << 0 << "";
    QTest::newRow("nothing current") << "ABC" << -1 << 2 << "";
}

void TestHistory::recentPlayerEvents()
{
    QFETCH(QString, events);
    QFETCH(int, current);
    QFETCH(int, n);
    QFETCH(QString, expected);
    Combat combat;
    History *history = combat.history();
    for (const QChar c : events) {
        const bool start = c == QLatin1Char('*');
        history->add(std::make_unique<TestEvent>(c, c.isUpper(), start, combat.log()), true);
    }
    while (history->currentIndex() > current)
        history->stepBack();

    QString names;
    for (const Event *event : history->recentPlayerEvents(n))
        names += event->text(true);
    QCOMPARE(names, expected);
}

void TestHistory::removeLastEvent()
{
    Combat combat;
    History *history = combat.history();
    addEvents(combat, 0, 3);
    QSignalSpy changed(history, &History::doHistoryChanged);
    const int updates = combat.window.historyActionUpdates;

    history->removeLastEvent(history->eventAt(1));
    QCOMPARE(history->count(), 3);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(combat.window.historyActionUpdates, updates + 1);

    const QStringList states = statesText(combat.creatures());
    history->removeLastEvent(history->eventAt(2));
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->currentIndex(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(statesText(combat.creatures()), states);
}

void TestHistory::replayRebuildsTheFight()
{
    Combat combat;
    History *history = combat.history();
    addEvents(combat, 0, 12);
    const QStringList texts = eventTexts(history);
    const QStringList states = statesText(combat.creatures(), false);
    const qint64 end = combat.log()->position();

    history->clear();
    combat.resetCreatures();
    combat.window.calls.clear();
    QSignalSpy changed(history, &History::doHistoryChanged);
    // The displays hear of each creature the replay changed once, with the fight replayed.
    QList<QPair<Creature *, int>> announced;
    QObject listener;
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, &listener,
            [&announced](Creature *creature) {
                announced.append({creature, creature->state().hitPoints});
            });
    QVERIFY(history->load());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(combat.window.calls, (QStringList{"suspend", "resume"}));
    QCOMPARE(eventTexts(history), texts);
    QCOMPARE(history->currentIndex(), 11);
    QCOMPARE(statesText(combat.creatures(), false), states);
    QVERIFY(!announced.isEmpty());
    QSet<Creature *> heard;
    for (const auto &[creature, hitPoints] : std::as_const(announced)) {
        QVERIFY(!heard.contains(creature));
        heard.insert(creature);
        QCOMPARE(hitPoints, creature->state().hitPoints);
    }
    QCOMPARE(combat.log()->position(), end);

    addEvents(combat, 12, 1);
    const QStringList withNew = eventTexts(history);
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), withNew);
}

void TestHistory::replayOfHeaderOnlyLog()
{
    Combat combat;
    QVERIFY(combat.log());
    combat.history()->clear();
    QSignalSpy changed(combat.history(), &History::doHistoryChanged);
    QVERIFY(combat.history()->load());
    QCOMPARE(combat.history()->count(), 0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(combat.window.messages.isEmpty());
}

// Without a data folder the log's path would lie in the file system's root.
void TestHistory::noDataFolderWritesNothing()
{
    Combat combat;
    addEvents(combat, 0, 2);
    setDataPath(QString());
    QSignalSpy changed(combat.history(), &History::doHistoryChanged);

    QVERIFY(combat.history()->load());
    QCOMPARE(combat.history()->count(), 0);
    QCOMPARE(changed.count(), 1);
    QTest::ignoreMessage(QtWarningMsg, "No data folder is chosen, so the history cannot be recorded.");
    QVERIFY(!combat.history()->logStream(false));
    QVERIFY(!combat.history()->logStream(true));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/history.log")));
}

// A log cut anywhere, as when the program is killed while it writes, gives back every event
// that was written whole; the next event goes right behind them. The unfinished event is cut off
// once, with one warning; only a cut into the header, which holds bytes but cannot be read, makes
// a copy before a new log starts.
void TestHistory::cutLogRecoversCompleteEvents()
{
    Combat combat;
    History *history = combat.history();
    const qint64 headerEnd = combat.log()->position();
    QList<qint64> groupEnds;
    QList<QStringList> states{statesText(combat.creatures(), false)};
    for (int i = 0; i < 20; ++i) {
        addEvents(combat, i, 1);
        groupEnds << combat.log()->position();
        states << statesText(combat.creatures(), false);
    }
    const QStringList texts = eventTexts(history);
    const QByteArray full = combat.logBytes();
    WarningCatcher catcher;

    int copies = 0;
    for (qint64 offset = 0; offset <= full.size(); ++offset) {
        history->clear();
        writeFile(combat.logPath(), full.left(offset));
        combat.resetCreatures();
        combat.window.messages.clear();
        QVERIFY(history->load());

        const int complete = int(std::count_if(groupEnds.cbegin(), groupEnds.cend(),
                                               [offset](qint64 end) { return end <= offset; }));
        QCOMPARE(history->count(), complete);
        QCOMPARE(statesText(combat.creatures(), false), states.at(complete));
        // One right behind an event loses nothing.
        const qint64 lastEnd = complete > 0 ? groupEnds.at(complete - 1) : headerEnd;
        const bool inHeader = offset > 0 && offset < headerEnd;
        const bool damaged = inHeader || (offset > lastEnd && offset < full.size());
        QCOMPARE(combat.window.messages.contains(QStringLiteral("Damaged History File")), damaged);
        copies += inHeader ? 1 : 0;
        QCOMPARE(keptCopies(combat).size(), copies);
        if (damaged && !inHeader)
            QCOMPARE(combat.logBytes(), full.left(lastEnd) + QByteArray(2, '\0'));

        addEvents(combat, 7, 1);
        QVERIFY(reload(combat));
        QCOMPARE(eventTexts(history), texts.mid(0, complete) << texts.at(7));
    }
}

void TestHistory::damagedLogIsKeptBeforeItIsOverwritten_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // Offsets into the third event's group: its type record takes 7 bytes, a record's tag 2 and
    // its length 1; a negative offset counts back from the group's end, whose end tag record
    // takes the last 3 bytes.
    QTest::newRow("reserved length byte") << 9 << QByteArray::fromHex("fd");
    QTest::newRow("end marker inside the group") << 7 << QByteArray::fromHex("0000");
    QTest::newRow("end tag changed") << -3 << QByteArray::fromHex("ff");
}

// Damage after some good events: those are replayed, and before the next event overwrites the
// damaged place, the whole file is kept aside, so the events behind the damage are not lost.
void TestHistory::damagedLogIsKeptBeforeItIsOverwritten()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    Combat combat;
    History *history = combat.history();
    QList<qint64> groupEnds;
    QStringList twoEventStates;
    for (int i = 0; i < 12; ++i) {
        addEvents(combat, i, 1);
        groupEnds << combat.log()->position();
        if (i == 1)
            twoEventStates = statesText(combat.creatures(), false);
    }
    const QStringList texts = eventTexts(history);
    QByteArray damaged = combat.logBytes();
    damaged.replace(offset >= 0 ? groupEnds.at(1) + offset : groupEnds.at(2) + offset,
                    bytes.size(), bytes);
    WarningCatcher catcher;

    loadDamaged(combat, damaged);
    QCOMPARE(eventTexts(history), texts.mid(0, 2));
    QCOMPARE(statesText(combat.creatures(), false), twoEventStates);
    verifyKeptAside(combat, damaged);
    const QString kept = combat.folder.filePath(keptCopies(combat).first());

    addEvents(combat, 12, 1);
    combat.window.messages.clear();
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), texts.mid(0, 2) << eventTexts(history).last());
    QCOMPARE(history->count(), 3);
    QVERIFY(combat.window.messages.isEmpty());
    QCOMPARE(keptCopies(combat).size(), 1);
    QCOMPARE(fileBytes(kept), damaged);
}

// Two zero bytes where an event starts read as the end of the log's data: the events behind
// them are in the file still, and are kept in a copy before the next event is written there.
void TestHistory::zerosWhereAnEventStartsAreKeptAside()
{
    Combat combat;
    History *history = combat.history();
    QList<qint64> groupStarts{combat.log()->position()};
    for (int i = 0; i < 10; ++i) {
        addEvents(combat, i, 1);
        groupStarts << combat.log()->position();
    }
    groupStarts.removeLast();
    const QStringList texts = eventTexts(history);
    const QByteArray full = combat.logBytes();
    WarningCatcher catcher;

    for (int k = 0; k < groupStarts.size(); ++k) {
        for (const QString &copy : keptCopies(combat))
            QVERIFY(QFile::remove(combat.folder.filePath(copy)));
        const QByteArray damaged = QByteArray(full).replace(groupStarts.at(k), 2, QByteArray(2, '\0'));
        loadDamaged(combat, damaged);
        QCOMPARE(eventTexts(history), texts.mid(0, k));
        verifyKeptAside(combat, damaged);

        addEvents(combat, 10, 1);
        combat.window.messages.clear();
        QVERIFY(reload(combat));
        QCOMPARE(history->count(), k + 1);
        QVERIFY(combat.window.messages.isEmpty());
    }
}

void TestHistory::zerosToTheEndAreKeptAside_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("zeros");

    // From the start of an event (counted from 0, 4 standing for the end of the data) on, the
    // given number of zero bytes; -1 for as many as the rest of the file holds.
    QTest::newRow("the last events zeroed") << 2 << -1;
    QTest::newRow("every event zeroed") << 0 << -1;
    QTest::newRow("zeros behind the end marker") << 4 << 4096;
    QTest::newRow("one zero more") << 4 << 3;
}

// A file system that lost the last writes may leave the log's end as zeros: whatever the
// events behind them were, the file is kept as it was before the next event goes there.
void TestHistory::zerosToTheEndAreKeptAside()
{
    QFETCH(int, from);
    QFETCH(int, zeros);
    Combat combat;
    History *history = combat.history();
    QList<qint64> groupStarts{combat.log()->position()};
    for (int i = 0; i < 4; ++i) {
        addEvents(combat, i, 1);
        groupStarts << combat.log()->position();
    }
    const QStringList texts = eventTexts(history);
    const QByteArray full = combat.logBytes();
    const qint64 start = groupStarts.at(from);
    const QByteArray damaged
        = full.left(start) + QByteArray(zeros < 0 ? full.size() - start : zeros, '\0');
    WarningCatcher catcher;

    loadDamaged(combat, damaged);
    QCOMPARE(eventTexts(history), texts.mid(0, from));
    verifyKeptAside(combat, damaged);
    QCOMPARE(combat.logBytes(), full.left(start) + QByteArray(2, '\0'));
}

void TestHistory::extremeValuesReplayWithinTheirRanges_data()
{
    QTest::addColumn<int>("event");

    QTest::newRow("short rest") << 0;
    QTest::newRow("healing") << 1;
    QTest::newRow("damage") << 2;
}

// Numbers no game produces, as a damaged or forged log holds them, replay without overflowing
// (the sanitizer build stops at any signed overflow) and leave every value in its range.
void TestHistory::extremeValuesReplayWithinTheirRanges()
{
    QFETCH(int, event);
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Lowest = std::numeric_limits<int>::min();
    Combat combat;
    Creature *fighter = combat.fighter;
    ObjectStream *log = combat.log();
    // Only written, never applied: the values reach the creatures through the replay alone.
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<Event> written;
        if (event == 0)
            written = std::make_unique<ShortRestEvent>(
                QList<RestedCreature>{{fighter, Lowest, Huge, 1}}, log);
        else if (event == 1)
            written = std::make_unique<HealEvent>(QString(), nullptr, fighter, Lowest, Huge, log);
        else
            written
                = std::make_unique<DamageEvent>(QString(), nullptr, fighter, Huge, QString(), log);
        log->skipForward(written->recordLength());
    }

    QVERIFY(reload(combat));
    QCOMPARE(combat.history()->count(), 3);
    const CreatureState &state = fighter->state();
    QVERIFY(state.hitPoints >= -GameLimit::Points);
    QVERIFY(state.hitPoints <= fighter->data().maxHitPoints);
    QVERIFY(state.surgesLeft >= 0 && state.surgesLeft <= fighter->data().healingSurges);
    QVERIFY(state.actionPointsLeft >= 0 && state.actionPointsLeft <= GameLimit::Count);
    QVERIFY(state.damageTally >= 0);
}

// Writes three events, then the group of an event type this program does not know, then a
// copy of the first event's group; gives the log's bytes.
QByteArray writeLogWithUnknownEvent(Combat &combat)
{
    History *history = combat.history();
    const qint64 headerEnd = combat.log()->position();
    addEvents(combat, 0, 3);
    const QByteArray firstGroup = combat.logBytes().mid(int(headerEnd),
                                                         int(history->eventAt(0)->recordLength()));
    ObjectStream *log = combat.log();
    log->mark();
    log->writeInt(ID_EVENT_TYPE, 77);
    log->writeString(ID_CREATURE_NAME, QStringLiteral("Brannoc"));
    log->writeEmpty(ID_EVENT_END);
    log->finishGroup();
    history->clear();
    const QByteArray bytes = combat.logBytes().chopped(2) + firstGroup + QByteArray(2, '\0');
    writeFile(combat.logPath(), bytes);
    combat.resetCreatures();
    return bytes;
}

// The records of an event this program does not know, and all behind them, are copied aside
// before new events take their place.
void TestHistory::unknownEventKeepsTheLog()
{
    Combat combat;
    History *history = combat.history();
    const QByteArray original = writeLogWithUnknownEvent(combat);
    combat.window.messages.clear();
    WarningCatcher catcher;

    QVERIFY(!history->load());
    QCOMPARE(history->count(), 3);
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("History File Kept")});
    const QStringList kept = QDir(combat.folder.path())
                                 .entryList({QStringLiteral("history.unknown-*.log")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = combat.folder.filePath(kept.first());
    QCOMPARE(fileBytes(keptPath), original);

    addEvents(combat, 3, 1);
    const QStringList texts = eventTexts(history);
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), texts);
    QCOMPARE(fileBytes(keptPath), original);
}

// Without room for a copy, such a log is only read; clearing the history archives all of it.
void TestHistory::unknownEventLogThatCannotBeCopiedIsNotWritten()
{
    Combat combat;
    History *history = combat.history();
    const QByteArray original = writeLogWithUnknownEvent(combat);
    combat.window.messages.clear();
    WarningCatcher catcher;
    {
        FileSizeLimit noRoom(16);
        QVERIFY(!history->load());
    }
    QCOMPARE(history->count(), 3);
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("History File Kept")});
    QVERIFY(!history->logStream(true));
    history->stepBack();
    history->truncate();
    QCOMPARE(fileBytes(combat.logPath()), original);

    QVERIFY(history->archive());
    const QDir archive(combat.folder.filePath(QStringLiteral("History")));
    const QStringList files = archive.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(fileBytes(archive.filePath(files.first())), original);
}

// A disk that is full when an event is written: the event is refused and the fight stays as it
// was; once there is room again, recording goes on behind the current event.
void TestHistory::fullDiskRefusesEvent()
{
    Combat combat;
    History *history = combat.history();
    addEvents(combat, 0, 4);
    history->stepBack();
    history->stepBack();
    const QStringList states = statesText(combat.creatures());
    combat.window.messages.clear();
    {
        FileSizeLimit full(rlim_t(combat.logBytes().size()));
        WarningCatcher catcher;
        auto event = std::make_unique<DamageEvent>(QString(2000, QLatin1Char('x')), combat.goblin1,
                                                   combat.fighter, 9, QString(), combat.log());
        QVERIFY(!history->add(std::move(event), false));
    }
    QCOMPARE(history->count(), 2);
    QCOMPARE(statesText(combat.creatures()), states);
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("Cannot Write History File")});

    addEvents(combat, 4, 1);
    const QStringList texts = eventTexts(history);
    QCOMPARE(texts.size(), 3);
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), texts);
}

void TestHistory::archive_data()
{
    QTest::addColumn<QString>("created");
    QTest::addColumn<bool>("named");

    QTest::newRow("time stamp") << "2021-03-04-05-06-07" << true;
    QTest::newRow("leaving the folder") << "../../../escaped" << false;
    QTest::newRow("stamp with more") << "2021-03-04-05-06-07/../../x" << false;
}

// The created text comes from the log's header: only a time stamp may name the archived log.
void TestHistory::archive()
{
    QFETCH(QString, created);
    QFETCH(bool, named);
    Combat combat;
    {
        auto *file = new QFile(combat.logPath());
        QVERIFY(file->open(QIODevice::ReadWrite));
        ObjectStream header(file);
        header.mark();
        header.writeInt(ID_HEADER_MAJOR_VERSION, 1);
        header.writeInt(ID_HEADER_MINOR_VERSION, 0);
        header.writeString(ID_HEADER_SKMH_VERSION, QStringLiteral("2.0.12"));
        header.writeString(ID_HEADER_CREATED, created);
        header.writeEmpty(ID_HEADER_END);
        QVERIFY(header.finishGroup() > 0);
    }
    addEvents(combat, 0, 2);
    const QByteArray bytes = combat.logBytes();

    QVERIFY(combat.history()->archive());
    QVERIFY(!QFileInfo::exists(combat.logPath()));
    const QDir archive(combat.folder.filePath(QStringLiteral("History")));
    const QStringList files = archive.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    if (named)
        QCOMPARE(files.first(), QStringLiteral("history_%1.log").arg(created));
    else
        QVERIFY(QRegularExpression("^history_[0-9]{4}(-[0-9]{2}){5}\\.log$").match(files.first()).hasMatch());
    QCOMPARE(fileBytes(archive.filePath(files.first())), bytes);
    QCOMPARE(QDir(combat.folder.path()).entryList(QDir::Files), QStringList());
}

void TestHistory::archiveWithoutLog()
{
    Combat combat;
    writeFile(combat.logPath(), "not opened");
    QVERIFY(combat.history()->archive());
    QVERIFY(QFileInfo::exists(combat.logPath()));
    QVERIFY(!QFileInfo::exists(combat.folder.filePath(QStringLiteral("History"))));
}

// When the log cannot be archived, the fight goes on in it from where it stood.
void TestHistory::failedArchiveKeepsRecording()
{
    Combat combat;
    History *history = combat.history();
    addEvents(combat, 0, 3);
    writeFile(combat.folder.filePath(QStringLiteral("History")), "a file, not a folder");
    WarningCatcher catcher;

    QVERIFY(!history->archive());
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("Cannot Create History Backup")});
    addEvents(combat, 3, 1);
    const QStringList texts = eventTexts(history);
    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), texts);
}

// A link planted in the data folder in place of the log or of the archive folder: the history
// writes nothing through it, neither a new log at a dangling link's target nor a copy into the
// folder a link leads to.
void TestHistory::nothingIsWrittenThroughLinks()
{
    Combat combat;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target.log"));
    QVERIFY(QFile::link(target, combat.logPath()));
    WarningCatcher catcher;

    QVERIFY(combat.history()->load());
    QVERIFY(!combat.history()->logStream(false));
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("Cannot Create History File")});
    QVERIFY(!QFileInfo::exists(target));

    QVERIFY(QFile::remove(combat.logPath()));
    addEvents(combat, 0, 1);
    QVERIFY(QFile::link(elsewhere.path(), combat.folder.filePath(QStringLiteral("History"))));
    combat.window.messages.clear();
    QVERIFY(!combat.history()->archive());
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("Cannot Create History Backup")});
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());
    QVERIFY(QFileInfo::exists(combat.logPath()));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
