/*
 * Checks the events that record action points, second winds, death saves and rests: their wording,
 * who gets to see them, the tags they write to the log and what they do to a fight. The tables
 * carry builder functions instead of finished events, because an event needs the creatures and the
 * log of a Skirmish, and texts() makes a fresh one for each row. The other tests apply events,
 * either added to the history or read from a log record, and compare the creatures' values, often
 * again after an undo. Where a record is read back, the replay is held to the same result as the
 * live event.
 */
#include "skirmish.h"

#include "creaturefiles/creatureloader.h"
#include "history/healevent.h"
#include "history/restevents.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Brings a creature to a known split of action points, such as 3 per encounter with 2 left and 1
// spent. The state is fetched, edited and set back as a whole, so its other fields keep their
// values. The live and the logged figure start out equal because actionPoints() expects them to be
// equal after the event too.
void setActionPoints(Creature *creature, int perEncounter, int left, int spent)
{
    // Comes before state() is read, so that whatever this call does to the state is already in the
    // copy and the figures below have the last word.
    creature->setActionPoints(perEncounter);
    CreatureState state = creature->state();
    state.actionPointsLeft = left;
    state.loggedActionPointsLeft = left;
    state.actionPointsSpent = spent;
    creature->setState(state);
}

// Counts what the extended rest asks of the character editor.
class EditorWindow : public RecordingMainWindow
{
public:
    // Does no refreshing, it only counts. The linked file test expects 1 after the rest is taken
    // and 2 once it has been undone and redone.
    void refreshCharacterEditor() override { ++editorRefreshes; }

    int editorRefreshes = 0;
};

} // namespace

class TestRestEvents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test. Test mode moves the writable standard
    // locations to separate folders, so the tests stay away from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test takes a slot ending in _data as the table for the slot of the same name without the
    // ending, and runs that slot once per row. Renaming one of a pair means renaming the other.
    void texts_data();
    void texts();
    void shownToPlayers_data();
    void shownToPlayers();
    void recordLayout_data();
    void recordLayout();

    void actionPoints_data();
    void actionPoints();
    void failedDeathSavesCountFromBefore();
    void shortRestHealsFromZero();
    void shortRestWithACutRecord_data();
    void shortRestWithACutRecord();
    void extendedRestLeavesTheDead();
    void extendedRestReadsLinkedFilesOnlyWhenTaken();
    void secondWindEffect();
};

// Each row holds a builder, the wording of text(false) and the wording of text(true). texts()
// gives only the cleric an alias, so the two wordings differ just where she is named, with the
// alias in quotes, and Brannoc reads the same in both.
void TestRestEvents::texts_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("playersText");

    // The change is captured by value because the builder runs after texts_data() has returned,
    // when a reference would dangle. SkirmishEvent is spelled out because a table row stores the
    // type it is handed, and a bare lambda would not match the column.
    auto actionPoints = [](int change) {
        return SkirmishEvent([=](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<UseActionPointEvent>(s.combat.cleric, change, log);
        });
    };
    auto secondWind = [](int change) {
        return SkirmishEvent([=](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<UseSecondWindEvent>(s.combat.cleric, change, log);
        });
    };
    // 10000 and -10000 are not counts, and the wording drops them. actionPoints() shows their
    // effect: -10000 takes away what is left, and 10000 goes back to the creature's number per
    // encounter, which is the 1 in the next text.
    QTest::newRow("lose all") << actionPoints(-10000) << "Lose all Action Points: Ysolde"
                              << "Lose all Action Points: \"Healer\"";
    QTest::newRow("reset") << actionPoints(10000) << "Reset Action Points to 1: Ysolde"
                           << "Reset Action Points to 1: \"Healer\"";
    QTest::newRow("use three") << actionPoints(-3) << "Use 3 Action Points: Ysolde"
                               << "Use 3 Action Points: \"Healer\"";
    // A single point is worded without a number and in the singular, for a use as for a gain.
    QTest::newRow("use one") << actionPoints(-1) << "Use Action Point: Ysolde"
                             << "Use Action Point: \"Healer\"";
    // A change of 0 gives an empty text in both columns, not a line about 0 points.
    QTest::newRow("no change") << actionPoints(0) << "" << "";
    QTest::newRow("add one") << actionPoints(1) << "Add Action Point: Ysolde"
                             << "Add Action Point: \"Healer\"";
    QTest::newRow("add two") << actionPoints(2) << "Add 2 Action Points: Ysolde"
                             << "Add 2 Action Points: \"Healer\"";
    QTest::newRow("use second wind") << secondWind(-1) << "Use Second Wind: Ysolde"
                                     << "Use Second Wind: \"Healer\"";
    QTest::newRow("regain second wind") << secondWind(1) << "Gain Second Wind: Ysolde"
                                        << "Gain Second Wind: \"Healer\"";
    // The second wind has wordings for -1 and 1. Another number, such as this 5, gives an empty
    // text.
    QTest::newRow("other second wind change") << secondWind(5) << "" << "";
    QTest::newRow("stabilized by another")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<StabilizeEvent>(s.combat.fighter, s.combat.cleric, log);
           })
        << "Brannoc -> Stabilized: Ysolde"
        << "Brannoc -> Stabilized: \"Healer\"";
    // With a null first creature, the name and the arrow before "Stabilized" fall away.
    QTest::newRow("stabilized") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<StabilizeEvent>(nullptr, s.combat.cleric, log);
        }) << "Stabilized: Ysolde"
                                << "Stabilized: \"Healer\"";
    QTest::newRow("failed death saving throw")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<FailedDeathSavingThrowEvent>(s.combat.cleric, log);
           })
        << "Failed Death Saving Throw: Ysolde"
        << "Failed Death Saving Throw: \"Healer\"";
    // The figures of the rest do not reach the text, and a creature that gained nothing, like the
    // cleric with her three zeros, is still listed.
    QTest::newRow("short rest") << SkirmishEvent([](Skirmish &s,
                                                    ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<ShortRestEvent>(
            QList<RestedCreature>{{s.combat.fighter, 1, 10, 0}, {s.combat.cleric, 0, 0, 0}}, log);
    }) << "Short Rest: Brannoc, Ysolde"
                                << "Short Rest: Brannoc, \"Healer\"";
    // An empty list does not mean that nobody rests: the event finds the living characters itself
    // and leaves the goblins out. The cleric has negative hit points in this skirmish and is named
    // all the same, so dying does not count as dead.
    QTest::newRow("extended rest")
        << SkirmishEvent([](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log);
           })
        << "Extended Rest: Brannoc, Ysolde"
        << "Extended Rest: Brannoc, \"Healer\"";
}

void TestRestEvents::texts()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(QString, text);
    QFETCH(QString, playersText);
    Skirmish skirmish;
    // Set before the event is built, so the row holds whether the event takes the name on
    // construction or when text() is called. The event is never added to the history, so text()
    // has to work on an event that was not applied.
    skirmish.combat.cleric->setAlias(QStringLiteral("Healer"));
    skirmish.combat.cleric->setUseAlias(true);
    std::unique_ptr<Event> event(build(skirmish, skirmish.log()));
    QCOMPARE(event->text(false), text);
    QCOMPARE(event->text(true), playersText);
}

// A character's action point or second wind is shown and a monster's is not. Stabilizing, a failed
// death save and both rests are shown even when only monsters are involved.
void TestRestEvents::shownToPlayers_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<bool>("shown");

    QTest::newRow("character's action point")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<UseActionPointEvent>(s.combat.fighter, -1, log);
           })
        << true;
    QTest::newRow("monster's action point")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<UseActionPointEvent>(s.combat.goblin1, -1, log);
           })
        << false;
    QTest::newRow("character's second wind")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<UseSecondWindEvent>(s.combat.fighter, 1, log);
           })
        << true;
    QTest::newRow("monster's second wind")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<UseSecondWindEvent>(s.combat.goblin1, 1, log);
           })
        << false;
    QTest::newRow("monster stabilized")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<StabilizeEvent>(s.combat.goblin2, s.combat.goblin1, log);
           })
        << true;
    QTest::newRow("monster's death save")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<FailedDeathSavingThrowEvent>(s.combat.goblin1, log);
           })
        << true;
    QTest::newRow("monsters' short rest")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ShortRestEvent>(
                   QList<RestedCreature>{{s.combat.goblin1, 0, 0, 0}}, log);
           })
        << true;
    QTest::newRow("monsters' extended rest")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ExtendedRestEvent>(QList<Creature *>{s.combat.goblin1}, log);
           })
        << true;
}

void TestRestEvents::shownToPlayers()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(bool, shown);
    QCOMPARE(isShownToPlayers(build), shown);
}

// Pins the exact sequence of tags in each record. If writer and reader were changed together, a
// record could still be read back without trouble, yet logs saved before the change would no
// longer fit; a tag added, dropped or moved fails here.
void TestRestEvents::recordLayout_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<QList<int>>("tags");

    QTest::newRow("one action point")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<UseActionPointEvent>(s.combat.fighter, -1, log);
           })
        << QList<int>{300, 103, 104, 450};
    // A change of -3 adds tag 451, which the record of a single point does without, so reading
    // code cannot count on finding it.
    QTest::newRow("three action points")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<UseActionPointEvent>(s.combat.fighter, -3, log);
           })
        << QList<int>{300, 103, 104, 451, 450};
    QTest::newRow("second wind") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<UseSecondWindEvent>(s.combat.fighter, -1, log);
        }) << QList<int>{300, 103, 104, 730, 800};
    // There are two pairs of 103 and 104, one for each creature argument. The null first creature
    // still takes up its pair.
    QTest::newRow("stabilize") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<StabilizeEvent>(nullptr, s.combat.cleric, log);
        }) << QList<int>{300, 103, 104, 103, 104, 460};
    QTest::newRow("failed death save")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<FailedDeathSavingThrowEvent>(s.combat.cleric, log);
           })
        << QList<int>{300, 103, 104, 430};
    // This is the order in which shortRestWithACutRecord() writes a record by hand: the count of
    // creatures first, then a block for each creature with an end tag of its own, then the end of
    // the rest.
    QTest::newRow("short rest") << SkirmishEvent([](Skirmish &s,
                                                    ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<ShortRestEvent>(QList<RestedCreature>{{s.combat.fighter, 1, 10, 1}},
                                                log);
    }) << QList<int>{300, 471, 103, 104, 121, 122, 123, 120, 470};
    QTest::newRow("empty short rest")
        << SkirmishEvent([](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ShortRestEvent>(QList<RestedCreature>(), log);
           })
        << QList<int>{300, 471, 470};
    // An empty list leaves no trace in the record, unlike the empty short rest above, which keeps
    // both of its tags. The tags from 102 to 101 appear only in the next row, where a creature is
    // named, so their absence is what stands for the living characters.
    QTest::newRow("extended rest of the living")
        << SkirmishEvent([](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log);
           })
        << QList<int>{300, 480};
    QTest::newRow("extended rest of some")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ExtendedRestEvent>(QList<Creature *>{s.combat.fighter}, log);
           })
        << QList<int>{300, 102, 103, 104, 101, 480};
}

void TestRestEvents::recordLayout()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(QList<int>, tags);
    QCOMPARE(recordedTags(build), tags);
}

void TestRestEvents::actionPoints_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("spent");

    // Two of three left, one spent, in a running encounter.
    QTest::newRow("use one") << -1 << 1 << 2;
    // Only points that are there can be spent. Of the 3 asked for, 2 move: left goes from 2 to 0,
    // and spent from 1 to 3, not to 4.
    QTest::newRow("use more than are left") << -3 << 0 << 3;
    QTest::newRow("lose all") << -10000 << 0 << 3;
    // A gain may go past the 3 per encounter, 2 + 2 = 4, and it does not lower the number spent.
    QTest::newRow("add two") << 2 << 4 << 1;
    // The one row in which spent goes down: left becomes 3 and spent becomes 0.
    QTest::newRow("reset to the number per encounter") << 10000 << 3 << 0;
}

void TestRestEvents::actionPoints()
{
    QFETCH(int, change);
    QFETCH(int, left);
    QFETCH(int, spent);
    Skirmish skirmish;
    Creature *fighter = skirmish.combat.fighter;
    setActionPoints(fighter, 3, 2, 1);
    // Taken after the points are set, so the undo is measured against 3, 2 and 1 and not against
    // what the skirmish started with.
    const QStringList before = skirmish.state();

    QVERIFY(skirmish.history()->add(
        std::make_unique<UseActionPointEvent>(fighter, change, skirmish.log()), false));
    QCOMPARE(fighter->state().actionPointsLeft, left);
    QCOMPARE(fighter->state().actionPointsSpent, spent);
    QCOMPARE(fighter->loggedVitality().actionPointsLeft, left);
    skirmish.history()->stepBack();
    QCOMPARE(skirmish.state(), before);
}

// Redone after an undo, the second failure counts two again, not three.
void TestRestEvents::failedDeathSavesCountFromBefore()
{
    Skirmish skirmish;
    Creature *cleric = skirmish.combat.cleric;
    History *history = skirmish.history();
    QVERIFY(
        history->add(std::make_unique<FailedDeathSavingThrowEvent>(cleric, skirmish.log()), false));
    QVERIFY(
        history->add(std::make_unique<FailedDeathSavingThrowEvent>(cleric, skirmish.log()), false));
    QCOMPARE(cleric->state().failedDeathSaves, 2);
    history->stepBack();
    // The step back undoes the newer event alone, so the redo starts from the same count of 1 that
    // the second event met when it was first added.
    QCOMPARE(cleric->state().failedDeathSaves, 1);
    history->stepForward(false);
    QCOMPARE(cleric->state().failedDeathSaves, 2);
}

// The dying cleric's negative hit points count as 0 before the rest heals her.
void TestRestEvents::shortRestHealsFromZero()
{
    Skirmish skirmish;
    Creature *cleric = skirmish.combat.cleric;
    // The values are the creature, the surges used, the hit points gained and the action points
    // gained.
    QVERIFY(skirmish.history()->add(
        std::make_unique<ShortRestEvent>(QList<RestedCreature>{{cleric, 2, 16, 1}}, skirmish.log()),
        false));
    // Exactly the 16 gained. Added to her negative hit points, the result would be lower.
    QCOMPARE(cleric->state().hitPoints, 16);
    QCOMPARE(cleric->state().surgesLeft, 0);
    QCOMPARE(cleric->state().actionPointsLeft, 2);
}

void TestRestEvents::shortRestWithACutRecord_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("name cut off") << QString();
    // QStringLiteral takes its length from the literal, so this is a name of four characters that
    // starts with a null character, not an empty string.
    QTest::newRow("name zeroed") << QStringLiteral("\0ira");
}

// A damaged log may cut the name in the second of two rested creatures' records, so that it
// names no creature: the first rests all the same, and the cut one is left out.
void TestRestEvents::shortRestWithACutRecord()
{
    QFETCH(QString, name);
    Skirmish skirmish;
    ObjectStream *log = skirmish.log();
    // The record begins where the log stands now, and readEventAt() needs that position later.
    const qint64 start = log->position();
    writeGroup(log, [&name](ObjectStream *s) {
        s->writeInt(ID_EVENT_TYPE, EventCode::ShortRest);
        // The count stays at 2 although only one creature will be kept, so the reader has to get
        // through the second block to reach the end of the record.
        s->writeInt(ID_SR_ACTION_EVENT_COUNT, 2);
        writeRef(s, QStringLiteral("Brannoc"));
        s->writeInt(ID_RESTED_CREATURE_USED_HS, 1);
        s->writeInt(ID_RESTED_CREATURE_ADDED_HP, 10);
        s->writeInt(ID_RESTED_CREATURE_ADDED_AP, 0);
        s->writeEmpty(ID_RESTED_CREATURE_END);
        // Only the name is damaged. The figures and the end tag of this block are whole, and they
        // must not end up with the first creature.
        writeRef(s, name);
        s->writeInt(ID_RESTED_CREATURE_USED_HS, 2);
        s->writeInt(ID_RESTED_CREATURE_ADDED_HP, 16);
        s->writeInt(ID_RESTED_CREATURE_ADDED_AP, 1);
        s->writeEmpty(ID_RESTED_CREATURE_END);
        s->writeEmpty(ID_SR_ACTION_EVENT_END);
    });
    // Taken before the record is read, so the last comparison covers the reading as well as the
    // redo and the undo.
    const QStringList before = skirmish.state();

    std::unique_ptr<Event> event = readEventAt(log, start);
    QVERIFY(event);
    // A static_cast checks nothing at run time. It relies on the type code EventCode::ShortRest
    // written above.
    const auto *rest = static_cast<const ShortRestEvent *>(event.get());
    QCOMPARE(rest->rests().size(), 1);
    QCOMPARE(rest->text(false), QStringLiteral("Short Rest: Brannoc"));
    event->redo();
    // Brannoc's block is applied in full: 12 + 10 = 22 hit points, and one surge fewer. The 2
    // surges and 16 points of the cut block leave no mark on him.
    QCOMPARE(skirmish.combat.fighter->state().hitPoints, 22);
    QCOMPARE(skirmish.combat.fighter->state().surgesLeft, 4);
    event->undo();
    QCOMPARE(skirmish.state(), before);
}

// Without named creatures, only the characters alive in the order rest, at the time of the
// rest as at the time of the replay.
void TestRestEvents::extendedRestLeavesTheDead()
{
    Skirmish skirmish;
    // At -15 the cleric counts as dead, while the negative hit points she has by default still let
    // her rest, as the texts show. It is set before the snapshot so that the undo has to keep it.
    Skirmish::setValues(skirmish.combat.cleric, -15, 0, 0);
    ObjectStream *log = skirmish.log();
    const qint64 start = log->position();
    const QStringList before = skirmish.state();

    QVERIFY(skirmish.history()->add(std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log),
                                    false));
    QCOMPARE(skirmish.combat.fighter->state().hitPoints, 40);
    QCOMPARE(skirmish.combat.cleric->state().hitPoints, -15);
    QCOMPARE(skirmish.combat.goblin1->state().hitPoints, 7);
    const QStringList rested = skirmish.state();

    skirmish.history()->stepBack();
    QCOMPARE(skirmish.state(), before);
    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    // The record names no creature, so the replay has to work out who is alive from the fight as
    // it stands. The step back above put that fight back to what the live rest met.
    read->redo();
    QCOMPARE(skirmish.state(), rested);
}

// Re-reading a linked character's outside file cannot be undone: only the rest the user takes
// does it, never a step forward or a replay.
void TestRestEvents::extendedRestReadsLinkedFilesOnlyWhenTaken()
{
    // Declared before the skirmish and therefore destroyed after it, so Globals::mainWindow still
    // points to a live window while the skirmish is torn down.
    EditorWindow window;
    Skirmish skirmish;
    Globals::mainWindow = &window;
    // The linked file says Brannoc now has 44 hit points; the reset starts the day from them.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile linked(folder.filePath(QStringLiteral("brannoc.dnd4e")));
    QVERIFY(linked.open(QIODevice::WriteOnly));
    linked.write("name=Brannoc\nlevel=3\nhit-points=44\n");
    // Closing writes the buffered text to disk. That has to happen before the character is linked
    // to the file.
    linked.close();
    confirmLinkedFile(linked.fileName());
    Creature *fighter = skirmish.combat.fighter;
    fighter->setImportPath(linked.fileName());
    fighter->setLinked(true, true);
    History *history = skirmish.history();

    QVERIFY(history->add(std::make_unique<ExtendedRestEvent>(QList<Creature *>(), skirmish.log()),
                         false));
    QCOMPARE(fighter->state().hitPoints, 44);
    QCOMPARE(window.editorRefreshes, 1);

    history->stepBack();
    QCOMPARE(fighter->state().hitPoints, 12);
    // A step forward or a replay must not read the file again.
    linked.open(QIODevice::WriteOnly);
    // Opening with WriteOnly empties the file, so 50 replaces 44. From here on, a value of 50
    // would show that the file had been read again.
    linked.write("name=Brannoc\nlevel=3\nhit-points=50\n");
    linked.close();
    history->stepForward(false);
    // The undo and the redo together ask for one more refresh. Refreshing the editor may be
    // repeated; reading the file may not, which is what the 44 below shows.
    QCOMPARE(window.editorRefreshes, 2);
    QCOMPARE(fighter->state().hitPoints, 44);

    // The history is emptied and rebuilt from the log, which holds the one rest. The maximum is
    // still 44 afterwards, where another look at the file would have made it 50.
    history->clear();
    QVERIFY(history->load());
    QCOMPARE(history->count(), 1);
    QCOMPARE(fighter->data().maxHitPoints, 44);
}

// The second wind's +2 to all defences lasts until the start of the creature's next turn. The
// event makes the effect once and puts the same one back when it is redone.
void TestRestEvents::secondWindEffect()
{
    Skirmish skirmish;
    Creature *fighter = skirmish.combat.fighter;
    ObjectStream *log = skirmish.log();
    const qint64 start = log->position();
    auto event = std::make_unique<SecondWindEvent>(fighter, log);
    // A borrowed pointer, taken before the event is moved into the history. The effect has to
    // outlive a step back, because the step forward puts this same object back and its data is
    // still compared further down.
    Effect *effect = event->effect();
    QVERIFY(effect);
    QCOMPARE(effect->kind(), int(EffectKind::SecondWind));
    QCOMPARE(effect->duration(), int(EffectDuration::StartOfTargetsNextTurn));
    QCOMPARE(effect->origin(), fighter);
    QCOMPARE(effect->target(), fighter);

    QVERIFY(skirmish.history()->add(std::move(event), false));
    QCOMPARE(fighter->effects(), QList<Effect *>{effect});
    // The second wind is the fighter's only effect here, so the 2 in each of these defences comes
    // from it alone.
    StatModifiers modifiers;
    fighter->addDefenseModifiers(modifiers);
    QCOMPARE(modifiers.armourClass, 2);
    QCOMPARE(modifiers.will, 2);
    QVERIFY(effect->endsAtStartOfTurn(fighter));
    skirmish.history()->stepBack();
    QVERIFY(fighter->effects().isEmpty());
    skirmish.history()->stepForward(false);
    QCOMPARE(fighter->effects(), QList<Effect *>{effect});
    // The live effect has to be gone before the replay, or the fighter would carry two second
    // winds when the read event is redone.
    skirmish.history()->stepBack();

    std::unique_ptr<Event> read = readEventAt(log, start);
    auto *readWind = dynamic_cast<SecondWindEvent *>(read.get());
    QVERIFY(readWind);
    QVERIFY(readWind->effect());
    // The event read from the log makes an effect of its own, a different object with equal data,
    // and its redo and undo work with that one.
    QVERIFY(readWind->effect() != effect);
    QCOMPARE(readWind->effect()->data(), effect->data());
    readWind->redo();
    QCOMPARE(fighter->effects(), QList<Effect *>{readWind->effect()});
    readWind->undo();
    QVERIFY(fighter->effects().isEmpty());
}

// These tests need no windows, so the program runs with a QCoreApplication. The include below it
// is needed because the Q_OBJECT class is declared in a source file, and its generated code has to
// be compiled along with it.
QTEST_GUILESS_MAIN(TestRestEvents)
#include "tst_restevents.moc"
