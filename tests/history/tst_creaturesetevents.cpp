/*
 * Checks the events that bring creatures into the encounter or replace those already there: their
 * texts, whether players see them, the tags of their records, and the creatures' order after
 * playing, undoing and reading back. A table row carries a builder, which is called with a
 * Skirmish and its log, so the event can point at creatures that exist by then. Constructing an
 * event writes its record, so the replay tests note the log position before they build. The
 * outcome is mostly read from Globals::encounter, which the fixtures and events share.
 */
#include "skirmish.h"

#include "history/creaturesetevents.h"

#include <QTest>

namespace {

// The texts "Set Encounter: Ambush" and the checks of name, description, level 3 and 750 XP after
// a stored encounter is set repeat these values, so a change here must be made there too.
EncounterEntry ambush()
{
    EncounterEntry entry;
    entry.fileName = QStringLiteral("ambush.txt");
    entry.name = QStringLiteral("Ambush");
    entry.adventure = QStringLiteral("The Ford");
    entry.description = QStringLiteral("Goblins wait at the ford");
    entry.level = 3;
    entry.xp = 750;
    return entry;
}

// Reads the global encounter, so it needs no fixture argument and shows whichever fight is set up
// at the moment. The names come in encounter order, joined by commas; an encounter without
// creatures gives an empty string.
QString orderText()
{
    return Globals::encounter->creatures().namesText();
}

// The tags a single creature adds to a record, in the order they are written. They are plain
// numbers rather than the program's constants, so renumbering a constant makes recordLayout fail
// instead of passing unnoticed.
const QList<int> ItemTags{201, 103, 104, 161, 162, 160, 200};
// Follows ItemTags directly in the rows of recordLayout_data; both runs belong to the one goblin
// those rows use.
const QList<int> VitalityTags{601, 103, 104, 611, 612, 613, 614, 615, 616, 617, 618, 610, 600};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name without the suffix, which then runs once per row with a
// fixture of its own.
class TestCreatureSetEvents : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void shownToPlayers_data();
    void shownToPlayers();
    void recordLayout_data();
    void recordLayout();

    void insertionPlace_data();
    void insertionPlace();
    void partyReplacesTheCharacters();
    void encounterReplacesTheMonsters();
    void hiddenAndTakenPartStayAfterUndo();
    void replayKeepsTheOrderPlayed_data();
    void replayKeepsTheOrderPlayed();
    void replayMakesMissingInstances();
    void rolledEncounterJoinsAfterTheCurrentCreature_data();
    void rolledEncounterJoinsAfterTheCurrentCreature();
    void unrolledRecordReadsAsBefore();
};

void TestCreatureSetEvents::texts_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<QString>("text");

    QTest::newRow("monster, hidden")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               // The hidden flag is what appends "(Hidden)"; the "(3)" before it is part of the
               // goblin's own name.
               return std::make_unique<AddMonsterEvent>(listOf({s.goblin3}), true,
                                                        CreatureItemList(), log);
           })
        << "Add Monster: Goblin Cutter (3) (Hidden)";
    // Two goblins are passed, yet the text shows just the encounter's name given as the first
    // argument.
    QTest::newRow("encounter") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AddMonstersEvent>(QStringLiteral("Ambush"),
                                                      listOf({s.goblin3, s.goblin4}), false,
                                                      CreatureItemList(), log);
        }) << "Add Encounter: Ambush";
    // The names stand in the order of the list given, Mira before Brannoc, not in the order of the
    // fight.
    QTest::newRow("party") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetPartyEvent>(listOf({s.mira, s.combat.fighter}), false,
                                                   CreatureItemList(), log);
        }) << "Set Party: Mira, Brannoc";
    QTest::newRow("characters") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AddCharactersEvent>(listOf({s.mira}), false, CreatureItemList(),
                                                        log);
        }) << "Add Characters: Mira";
    // Here the name comes out of the stored entry, and the hidden flag adds the same ending as for
    // added monsters.
    QTest::newRow("stored encounter, hidden")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SetEncounterEvent>(ambush(), listOf({s.goblin3}), true, log);
           })
        << "Set Encounter: Ambush (Hidden)";
}

void TestCreatureSetEvents::texts()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(QString, text);
    Skirmish skirmish;
    // The skirmish is declared first and so destroyed last: the event points at its creatures and
    // its log. The event is neither added nor played, so the text must be ready from construction
    // alone.
    std::unique_ptr<Event> event(build(skirmish, skirmish.log()));
    QCOMPARE(event->text(false), text);
    // The argument asks for the players' version. No creature in these rows has an alias set, so
    // both versions must read the same.
    QCOMPARE(event->text(true), text);
}

void TestCreatureSetEvents::shownToPlayers_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<bool>("shown");

    QTest::newRow("monster") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AddMonsterEvent>(listOf({s.goblin3}), false, CreatureItemList(),
                                                     log);
        }) << false;
    // One character among the monsters is enough to show the event; the row before has the same
    // goblin alone and expects false.
    QTest::newRow("monster with a character")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<AddMonsterEvent>(listOf({s.goblin3, s.mira}), false,
                                                        CreatureItemList(), log);
           })
        << true;
    QTest::newRow("monsters of an encounter") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AddMonstersEvent>(QStringLiteral("Ambush"), listOf({s.goblin3}),
                                                      false, CreatureItemList(), log);
        }) << false;
    // No character is in the list, but a party event is shown all the same, so the answer cannot
    // be taken from the creatures alone.
    QTest::newRow("empty party") << SkirmishEvent(
        [](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetPartyEvent>(CreatureList(), false, CreatureItemList(), log);
        }) << true;
    QTest::newRow("characters") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AddCharactersEvent>(listOf({s.mira}), false, CreatureItemList(),
                                                        log);
        }) << true;
    QTest::newRow("stored encounter") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetEncounterEvent>(ambush(), listOf({s.goblin3}), false, log);
        }) << false;
}

void TestCreatureSetEvents::shownToPlayers()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(bool, shown);
    // The helper gets the builder and not an event, since no fight is set up here for the event to
    // be built in.
    QCOMPARE(isShownToPlayers(build), shown);
}

void TestCreatureSetEvents::recordLayout_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<QList<int>>("tags");

    // The event's own tags 511 and 512 come before the creature's run and 510 after it; 300 starts
    // the record as in the other rows.
    QTest::newRow("added creatures")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<AddMonsterEvent>(listOf({s.goblin3}), false,
                                                        CreatureItemList(), log);
           })
        << QList<int>{300, 511, 512} + ItemTags + VitalityTags + QList<int>{510};
    QTest::newRow("stored encounter") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetEncounterEvent>(ambush(), listOf({s.goblin3}), false, log);
        })
                                      << QList<int>{300, 141, 142, 143, 144, 145, 146, 140}
            + ItemTags + VitalityTags + QList<int>{501, 500};
    // The constructor that also takes creature items adds one tag to the record: the end runs 501,
    // 502, 500 instead of 501, 500. Replay tells the two kinds of record apart, as
    // rolledEncounterJoinsAfterTheCurrentCreature and unrolledRecordReadsAsBefore show.
    QTest::newRow("stored encounter with rolls") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetEncounterEvent>(ambush(), listOf({s.goblin3}), false,
                                                       listOf({s.goblin3}).creatureItems(), log);
        })
                                      << QList<int>{300, 141, 142, 143, 144, 145, 146, 140}
            + ItemTags + VitalityTags + QList<int>{501, 502, 500};
}

void TestCreatureSetEvents::recordLayout()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(QList<int>, tags);
    QCOMPARE(recordedTags(build), tags);
}

// The skirmish starts as Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (2) in round 2, with
// index 1 as the current creature. Before the start, monsters go to the end and characters to the
// front. In a running fight both go right after the current creature, so the newcomers begin at
// index 2. Goblins (4) and (3) keep the order of the list passed.
void TestCreatureSetEvents::insertionPlace_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("characters");
    QTest::addColumn<QString>("order");

    QTest::newRow("monsters before the start") << false << false
        << "Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (2), Goblin Cutter (4), Goblin Cutter (3)";
    QTest::newRow("characters before the start") << false << true
        << "Mira, Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (2)";
    QTest::newRow("monsters while running") << true << false
        << "Brannoc, Goblin Cutter (1), Goblin Cutter (4), Goblin Cutter (3), Ysolde, Goblin Cutter (2)";
    QTest::newRow("characters while running") << true << true
        << "Brannoc, Goblin Cutter (1), Mira, Ysolde, Goblin Cutter (2)";
}

void TestCreatureSetEvents::insertionPlace()
{
    QFETCH(bool, running);
    QFETCH(bool, characters);
    QFETCH(QString, order);
    Skirmish skirmish;
    // Round 0 with index -1 is a fight that has not begun. Without this the skirmish is already
    // running, which is what the other two rows need.
    if (!running)
        Globals::encounter->setTurnState({0, -1, {}});
    const QString before = orderText();
    ObjectStream *log = skirmish.log();
    std::unique_ptr<Event> event;
    if (characters)
        event = std::make_unique<AddCharactersEvent>(listOf({skirmish.mira}), false,
                                                     CreatureItemList(), log);
    else
        event = std::make_unique<AddMonsterEvent>(listOf({skirmish.goblin4, skirmish.goblin3}),
                                                  false, CreatureItemList(), log);
    QVERIFY(skirmish.history()->add(std::move(event), false));
    QCOMPARE(orderText(), order);
    // Undo has to take out just the newcomers, wherever they were inserted, and leave the four
    // others in their old places.
    skirmish.history()->stepBack();
    QCOMPARE(orderText(), before);
}

void TestCreatureSetEvents::partyReplacesTheCharacters()
{
    Skirmish skirmish;
    // The second goblin is left out, so the fight holds three creatures. Ysolde is in both the old
    // and the new party, which tests that a character who stays is neither doubled nor lost.
    Skirmish::order({skirmish.combat.fighter, skirmish.combat.cleric, skirmish.combat.goblin1});
    Globals::encounter->setTurnState({0, -1, {}});
    const QStringList before = skirmish.state();

    QVERIFY(skirmish.history()->add(
        std::make_unique<SetPartyEvent>(listOf({skirmish.mira, skirmish.combat.cleric}), false,
                                        CreatureItemList(), skirmish.log()),
        false));
    // Brannoc leaves because the new party does not name him; the characters stand in the party's
    // order, and the goblin, being no character, stays behind them.
    QCOMPARE(orderText(), QStringLiteral("Mira, Ysolde, Goblin Cutter (1)"));
    skirmish.history()->stepBack();
    QCOMPARE(skirmish.state(), before);
}

// The characters keep their places, the stored encounter's creatures follow them, and the
// encounter takes the stored one's title data; undo brings back the old monsters and title.
void TestCreatureSetEvents::encounterReplacesTheMonsters()
{
    Skirmish skirmish;
    // The title differs from ambush() in each field compared below, for example level 1 against 3
    // and 100 XP against 750, so a field the event forgot to set would show.
    EncounterEntry road;
    road.name = QStringLiteral("Road");
    road.description = QStringLiteral("On the road");
    road.level = 1;
    road.xp = 100;
    Globals::encounter->setEntry(road);
    Globals::encounter->setTurnState({0, -1, {}});
    // Taken after the title and the turn state are set, so that it describes the fight exactly as
    // the event finds it.
    const QStringList before = skirmish.state();

    QVERIFY(skirmish.history()->add(
        std::make_unique<SetEncounterEvent>(ambush(), listOf({skirmish.goblin4, skirmish.goblin3}),
                                            false, skirmish.log()),
        false));
    // Goblins (1) and (2) are gone and the two characters close up; the newcomers keep the order
    // of the list, (4) before (3).
    QCOMPARE(orderText(), QStringLiteral("Brannoc, Ysolde, Goblin Cutter (4), Goblin Cutter (3)"));
    QCOMPARE(Globals::encounter->name(), QStringLiteral("Ambush"));
    QCOMPARE(Globals::encounter->description(), QStringLiteral("Goblins wait at the ford"));
    QCOMPARE(Globals::encounter->level(), 3);
    QCOMPARE(Globals::encounter->xp(), 750);
    skirmish.history()->stepBack();
    QCOMPARE(skirmish.state(), before);
}

// The players' display keeps monsters that came in hidden hidden, even when their coming is
// undone; and a creature that took part once stays one that took part.
void TestCreatureSetEvents::hiddenAndTakenPartStayAfterUndo()
{
    // A plain Combat leaves the encounter's order empty, so the goblin is alone in it after the
    // event and nobody is left after undo.
    Combat combat;
    Creature *goblin = Skirmish::addMonster(QStringLiteral("5"));
    QVERIFY(combat.history()->add(
        std::make_unique<AddMonsterEvent>(listOf({goblin}), true, CreatureItemList(), combat.log()),
        false));
    QVERIFY(goblin->hidden());
    QVERIFY(goblin->takenPart());
    QCOMPARE(orderText(), QStringLiteral("Goblin Cutter (5)"));
    combat.history()->stepBack();
    QCOMPARE(orderText(), QString());
    QVERIFY(goblin->hidden());
    QVERIFY(goblin->takenPart());
}

// Each list is deliberately out of name order: goblin (4) before (3), and Mira, Ysolde, Brannoc
// for the party. A reader that sorted the creatures by name would play a different order and fail.
void TestCreatureSetEvents::replayKeepsTheOrderPlayed_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::newRow("added monsters")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<AddMonstersEvent>(QStringLiteral("Ambush"),
                                                         listOf({s.goblin4, s.goblin3}), false,
                                                         CreatureItemList(), log);
           });
    QTest::newRow("party") << SkirmishEvent([](Skirmish &s,
                                               ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<SetPartyEvent>(listOf({s.mira, s.combat.cleric, s.combat.fighter}),
                                               false, CreatureItemList(), log);
    });
    QTest::newRow("stored encounter")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SetEncounterEvent>(ambush(), listOf({s.goblin4, s.goblin3}),
                                                          false, log);
           });
}

// The builder's order is not the creatures' name order; read back, the event inserts them as
// the live one did.
void TestCreatureSetEvents::replayKeepsTheOrderPlayed()
{
    QFETCH(SkirmishEvent, build);
    Skirmish skirmish;
    ObjectStream *log = skirmish.log();
    // Has to be taken before the builder runs, because the event's constructor moves on from here
    // by writing its record.
    const qint64 start = log->position();
    QVERIFY(skirmish.history()->add(build(skirmish, log), false));
    const QString played = orderText();
    // The event read back must meet the fight as the live one met it; otherwise its creatures
    // would already be in the order.
    skirmish.history()->stepBack();

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    // Played directly and not through the history, which still holds the live event as one that is
    // undone.
    read->redo();
    QCOMPARE(orderText(), played);
}

void TestCreatureSetEvents::replayMakesMissingInstances()
{
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 start = log->position();
    // The goblin is made outside the encounter and gets a roll of 14, which the replay has to
    // bring back for a creature made anew.
    Creature *goblin = Skirmish::addMonster(QStringLiteral("8"));
    goblin->setInitiative({goblin, 14, 2});
    // A temporary that is gone at the end of the statement: its constructor alone has put the
    // record into the log. It must come before removeInstance, while the goblin can still be
    // written.
    AddMonsterEvent(listOf({goblin}), false, CreatureItemList(), log);
    Globals::monsters->removeInstance(goblin);
    // Makes sure that the creature found after the replay is one the replay made, not the old
    // instance.
    QVERIFY(!findCreatureByName(QStringLiteral("Goblin Cutter (8)"), false));

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    read->redo();
    Creature *made = findCreatureByName(QStringLiteral("Goblin Cutter (8)"), false);
    QVERIFY(made);
    // The encounter was empty before, so the new creature stands at index 0. The roll below can
    // only come from the record, since it was given to the removed instance.
    QCOMPARE(Globals::encounter->creatureAt(0), made);
    QCOMPARE(made->data().maxHitPoints, 20);
    QCOMPARE(made->initiativeRoll(), 14);
}

// In the first row Ysolde at index 2 keeps the turn and the newcomers follow her. If the current
// monster leaves, the turn falls back to the nearest creature before it that stays: Goblin Cutter
// (1) at index 1 gives way to Brannoc.
void TestCreatureSetEvents::rolledEncounterJoinsAfterTheCurrentCreature_data()
{
    QTest::addColumn<bool>("goblinFirst");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("currentAfter");
    QTest::addColumn<int>("roundAfter");

    // The skirmish's order: Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (2), round 2.
    QTest::newRow("a character's turn")
        << false << 2 << "Brannoc, Ysolde, Goblin Cutter (4), Goblin Cutter (3)" << "Ysolde" << 2;
    QTest::newRow("the first creature's turn")
        << false << 0 << "Brannoc, Goblin Cutter (4), Goblin Cutter (3), Ysolde" << "Brannoc" << 2;
    QTest::newRow("a leaving monster's turn")
        << false << 1 << "Brannoc, Goblin Cutter (4), Goblin Cutter (3), Ysolde" << "Brannoc" << 2;
    // No one stands before the leaving goblin, so the turn falls back past the top of the order:
    // to Ysolde, the last who stays, with the round going from 2 to 1. The newcomers come first in
    // the order, so round 2 begins with them.
    QTest::newRow("the first monster's turn")
        << true << 0 << "Goblin Cutter (4), Goblin Cutter (3), Brannoc, Ysolde" << "Ysolde" << 1;
}

// In a running fight the stored encounter's creatures come with the rolls of the initiative
// dialog and stand after the current creature; undo gives back the rolls, the order and the
// turn, and the record read back makes the same fight.
void TestCreatureSetEvents::rolledEncounterJoinsAfterTheCurrentCreature()
{
    QFETCH(bool, goblinFirst);
    QFETCH(int, current);
    QFETCH(QString, order);
    QFETCH(QString, currentAfter);
    QFETCH(int, roundAfter);
    Skirmish skirmish;
    Combat &combat = skirmish.combat;
    if (goblinFirst)
        Skirmish::order({combat.goblin1, combat.fighter, combat.cleric, combat.goblin2});
    Globals::encounter->setTurnState({2, current, {}});
    const QStringList before = skirmish.state();
    const TurnState turnBefore = Globals::encounter->turnState();

    CreatureList joining = listOf({skirmish.goblin4, skirmish.goblin3});
    // Taken before the new rolls are set: these are the items undo goes back to. Taken two lines
    // later they would already hold 17 and 9.
    const CreatureItemList oldItems = joining.creatureItems();
    skirmish.goblin4->setInitiative({skirmish.goblin4, 17, 1});
    skirmish.goblin3->setInitiative({skirmish.goblin3, 9, 2});
    ObjectStream *log = skirmish.log();
    const qint64 start = log->position();
    QVERIFY(skirmish.history()->add(
        std::make_unique<SetEncounterEvent>(ambush(), joining, false, oldItems, log), false));
    // Used for the live event and again for the one read back. A failed comparison returns from
    // the lambda only, so the test goes on after it.
    const auto checkPlayed = [&] {
        QCOMPARE(orderText(), order);
        QCOMPARE(Globals::encounter->currentCreature()->displayName(), currentAfter);
        QCOMPARE(Globals::encounter->round(), roundAfter);
        QCOMPARE(skirmish.goblin4->initiativeRoll(), 17);
        QCOMPARE(skirmish.goblin3->initiativeRoll(), 9);
        QCOMPARE(Globals::encounter->name(), QStringLiteral("Ambush"));
    };
    checkPlayed();
    const QStringList played = skirmish.state();

    skirmish.history()->stepBack();
    // The goblins have their old rolls again from here on, so the 17 and 9 checked after the
    // replay have to come out of the record.
    QCOMPARE(skirmish.state(), before);
    QCOMPARE(Globals::encounter->currentIndex(), turnBefore.currentIndex);
    QCOMPARE(Globals::encounter->round(), turnBefore.round);

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    read->redo();
    checkPlayed();
    QCOMPARE(skirmish.state(), played);
}

// A record of a stored encounter set in a running fight, as the program wrote it before the
// initiative rolls were marked in it, replays as it did: the creatures go to the end of the
// order with the rolls they have, and the turn stays at its index.
void TestCreatureSetEvents::unrolledRecordReadsAsBefore()
{
    Skirmish skirmish;
    skirmish.goblin4->setInitiative({skirmish.goblin4, 17, 1});
    ObjectStream *log = skirmish.log();
    const qint64 start = log->position();
    // Without the old items the record is written without the mark for rolls. The temporary serves
    // for its record alone and is not played.
    SetEncounterEvent(ambush(), listOf({skirmish.goblin4, skirmish.goblin3}), false, log);
    // Changed after the record was written: the replay must leave this 3 and not bring back the
    // 17.
    skirmish.goblin4->setInitiative({skirmish.goblin4, 3, 0});

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    read->redo();
    QCOMPARE(orderText(), QStringLiteral("Brannoc, Ysolde, Goblin Cutter (4), Goblin Cutter (3)"));
    QCOMPARE(skirmish.goblin4->initiativeRoll(), 3);
    // The index stays 1 though the creature there changes: Goblin Cutter (1) held it before, and
    // with the goblins gone it is Ysolde's.
    QCOMPARE(Globals::encounter->currentIndex(), 1);
    QCOMPARE(Globals::encounter->round(), 2);
}

// Makes a main() with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCreatureSetEvents)
#include "tst_creaturesetevents.moc"
