/*
 * Drives turn events (start, next turn, delay, ready, jump in, death, stop) through a small staged
 * encounter and checks what they do to the order, the current turn, the round and the creatures. A
 * Fight sets up the encounter and the global window, and its text snapshots are compared before an
 * event, after it and after undo. Events are built on the log, handed to the history, stepped back
 * and forward, and in several tests read back from the position where their record began. The last
 * tests cover damaged records, a log that refuses writes, and the search for dead creatures that
 * records deaths by itself.
 */
#include "historytestsupport.h"

#include "history/event.h"
#include "history/turnevents.h"
#include "model/creatureinit.h"

#include "core/switchboard.h"

#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Counts the turn hooks of the main window on top of what the history asks of it.
class TurnWindow : public RecordingMainWindow
{
public:
    void updateEncounterActions() override { ++encounterActionUpdates; }
    // Counts the request and passes no turn, so the current index seen after a death is the one
    // the death itself left.
    void advanceTurn() override { ++advances; }

    int encounterActionUpdates = 0;
    int advances = 0;
};

// An encounter in the order Brannoc, goblin 1, Ysolde, goblin 2 (initiative 20, 17, 12, 9), in
// round 2 (or not yet started when current is -1). Ysolde has readied an action; goblin 2 is
// hidden and delaying; goblin 1 fights under an alias.
class Fight
{
public:
    explicit Fight(int current, int round = 2)
    {
        Globals::mainWindow = &window;
        CreatureList order;
        const QList<Creature *> creatures = combat.creatures();
        // These follow the order of creatures(), with both characters before the goblins, and not
        // the turn order: 20 for Brannoc, 12 for Ysolde, 17 for goblin 1, 9 for goblin 2. The
        // third value given to setInitiative differs per creature, so the snapshots can tell them
        // apart by it too.
        const int rolls[] = {20, 12, 17, 9};
        for (int i = 0; i < creatures.size(); ++i)
            creatures.at(i)->setInitiative({creatures.at(i), rolls[i], i});
        for (Creature *creature : {combat.fighter, combat.goblin1, combat.cleric, combat.goblin2})
            order.insert(order.count(), creature);
        Globals::encounter->setCreatureList(order);
        if (current >= 0) {
            Globals::encounter->setTurnState({round, current, {}});
            // Creatures ahead of the current one have already ended their turn this round. With
            // round 2 and current 1, Brannoc has a turn count of 2 and the other three have 1.
            for (int i = 0; i < order.count(); ++i)
                order.at(i)->setTurnCount(i < current ? round : round - 1);
        }
        combat.cleric->setReadied(true);
        combat.goblin2->setDelayed(true);
        combat.goblin2->setHidden(true);
        combat.goblin1->setAlias(QStringLiteral("the Brute"));
        combat.goblin1->setUseAlias(true);
    }

    // As damage recorded in the log would leave it.
    static void kill(Creature *creature)
    {
        CreatureState state = creature->state();
        // A monster is dead at 0, while a character has to fall to minus half its maximum: 40
        // gives -20. The division truncates towards zero, so 41 gives -20 as well.
        state.hitPoints = creature->data().isMonster ? 0 : -creature->data().maxHitPoints / 2;
        state.loggedHitPoints = state.hitPoints;
        state.stable = false;
        creature->setState(state);
    }

    // The order as one letter per creature: the characters' initials, the goblins' numbers.
    static QString orderCode()
    {
        QString code;
        for (int i = 0; i < Globals::encounter->count(); ++i)
            code += letterOf(Globals::encounter->creatureAt(i));
        return code;
    }

    static QString letterOf(const Creature *creature)
    {
        const QString name = creature->displayName();
        // A numbered name ends in a digit and a bracket, so the last character but one is taken:
        // "Goblin Cutter (2)" gives 2 and "Brannoc" gives B. This holds for single digits, and it
        // needs displayName() to go on giving the numbered name while an alias is in use.
        return name.endsWith(QLatin1Char(')')) ? name.mid(name.size() - 2, 1) : name.left(1);
    }

    // Everything a turn event may change: the turn, the order, the creatures removed while dead,
    // every creature's changing values and its initiative.
    QStringList snapshot() const
    {
        const Encounter *encounter = Globals::encounter;
        QStringList removed;
        for (const Creature *creature : encounter->removedDead())
            removed << letterOf(creature);
        // Sorted so that two snapshots do not differ merely because the removed creatures are
        // listed in another order.
        removed.sort();
        QStringList lines{QStringLiteral("round %1 current %2 order %3 removed %4")
                              .arg(encounter->round())
                              .arg(encounter->currentIndex())
                              .arg(orderCode(), removed.join(QString()))};
        // Goes through the creatures of the combat and not those of the order, so that a creature
        // which died and left the order is still compared.
        for (const Creature *creature : combat.creatures()) {
            lines << letterOf(creature) + QStringLiteral(": ") + stateText(creature)
                         + QStringLiteral(" initiative %1/%2")
                               .arg(creature->initiativeRoll())
                               .arg(creature->initiativeRandom());
        }
        return lines;
    }

    History *history() const { return combat.history(); }
    ObjectStream *log() const { return combat.log(); }

    // Declared before combat and so destroyed after it; the global window pointer stays valid
    // while the combat is torn down.
    TurnWindow window;
    Combat combat;
};

// Together with the monsters' rolls this sorts to Ysolde 20, goblin 2 18, Brannoc 12, goblin 1 3,
// that is Y2B1. The Fight begins as B1Y2, so a start that failed to reorder would show.
const QList<CreatureInit> CharacterRolls{{QStringLiteral("Ysolde"), 20, 0},
                                         {QStringLiteral("Brannoc"), 12, 0}};
const QList<CreatureInit> MonsterRolls{{QStringLiteral("Goblin Cutter (2)"), 18, 0},
                                       {QStringLiteral("Goblin Cutter (1)"), 3, 0}};

QString turnText()
{
    return QStringLiteral("%1/%2").arg(Globals::encounter->round()).arg(Globals::encounter->currentIndex());
}

// Whether each creature a step changed was announced to the windows once only.
bool announcedOnceEach(const QList<Creature *> &announced)
{
    // A set drops duplicates, so the sizes differ as soon as one creature was announced twice. An
    // empty list passes.
    return QSet<Creature *>(announced.cbegin(), announced.cend()).size() == announced.size();
}

} // namespace

using EventBuilder = std::function<std::unique_ptr<Event>(Fight &, ObjectStream *)>;
// The rows are made before any Fight exists, so a row carries a function that builds its event
// later from the Fight and the log. The declaration lets that function type be stored in a test
// data column.
Q_DECLARE_METATYPE(EventBuilder)

class TestTurnEvents : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void turnsAcrossRounds();
    void movesIntoTheTurn_data();
    void movesIntoTheTurn();
    void deathAdjustsTheTurn_data();
    void deathAdjustsTheTurn();
    void jumpInWithoutCurrentCreatureChangesNothing();
    void damagedReferencesChangeNothing_data();
    void damagedReferencesChangeNothing();
    void startSetsLoggedVitalities_data();
    void startSetsLoggedVitalities();
    void refusedStartKeepsRolls();

    void checkDeaths_data();
    void checkDeaths();
    void checkDeathWithoutLogDoesNothing();
};

void TestTurnEvents::roundTrip_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("playersText");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("updatesEncounterActions");

    QTest::newRow("start")
        << -1 << EventBuilder([](Fight &, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<StartEncounterEvent>(CharacterRolls, MonsterRolls, log);
           })
        << "* Start Encounter: Ysolde *"
        << "* Start Encounter: Ysolde *" << false << true;

    auto nextTurn = [](Fight &, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<NextTurnEvent>(log, false);
    };
    QTest::newRow("next turn to a readied character") << 1 << EventBuilder(nextTurn)
        << "* Next Turn: Ysolde *" << "* Next Turn: Ysolde *" << true << false;
    // Index 3 is the last of four, so the turn wraps to Brannoc at index 0 and the round goes from
    // 2 to 3.
    QTest::newRow("next turn into a new round") << 3 << EventBuilder(nextTurn)
        << "* Next Turn: Brannoc *" << "* Next Turn: Brannoc *" << true << false;
    // Goblin 2 is hidden: the players' text leaves the name out, which gives the two spaces, and
    // the event is not shown to them at all.
    QTest::newRow("next turn to a hidden monster") << 2 << EventBuilder(nextTurn)
        << "* Next Turn: Goblin Cutter (2) *" << "* Next Turn:  *" << false << false;
    QTest::newRow("next turn to a monster with an alias") << 0 << EventBuilder(nextTurn)
        << "* Next Turn: Goblin Cutter (1) *" << "* Next Turn: \"the Brute\" *" << true << false;

    QTest::newRow("stop") << 2
                          << EventBuilder([](Fight &, ObjectStream *log) -> std::unique_ptr<Event> {
                                 return std::make_unique<StopEncounterEvent>(log, false);
                             })
                          << "* Stop Encounter *"
                          << "* Stop Encounter *" << true << true;

    QTest::newRow("character delays")
        << 0 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DelayEvent>(f.combat.fighter, log);
           })
        << "* Delayed: Brannoc *"
        << "* Delayed: Brannoc *" << true << false;
    // Not being hidden is not enough here: a monster's delay is kept from the players, though a
    // text with the alias exists for it.
    QTest::newRow("monster delays")
        << 1 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DelayEvent>(f.combat.goblin1, log);
           })
        << "* Delayed: Goblin Cutter (1) *"
        << "* Delayed: \"the Brute\" *" << false << false;
    QTest::newRow("character readies")
        << 0 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ReadyEvent>(f.combat.fighter, log);
           })
        << "* Ready: Brannoc *"
        << "* Ready: Brannoc *" << true << false;
    QTest::newRow("readied action")
        << 1 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<EndReadyEvent>(f.combat.cleric, log);
           })
        << "* Ready action: Ysolde *"
        << "* Ready action: Ysolde *" << true << false;
    QTest::newRow("monster jumps in")
        << 1 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<JumpInEvent>(f.combat.goblin2, log);
           })
        << "* Jump in: Goblin Cutter (2) *"
        << "* Jump in:  *" << false << false;

    QTest::newRow("current monster dies")
        << 1 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DiedEvent>(f.combat.goblin1, log);
           })
        << "Died: Goblin Cutter (1)"
        << "Died: \"the Brute\"" << true << true;
    QTest::newRow("hidden monster dies")
        << 1 << EventBuilder([](Fight &f, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DiedEvent>(f.combat.goblin2, log);
           })
        << "Died: Goblin Cutter (2)"
        << "Died: " << false << true;
}

// Live and read back from the log, every turn event changes the encounter and its creatures the
// same way, and undo leaves them exactly as they were.
void TestTurnEvents::roundTrip()
{
    QFETCH(int, current);
    QFETCH(EventBuilder, build);
    QFETCH(QString, text);
    QFETCH(QString, playersText);
    QFETCH(bool, shown);
    QFETCH(bool, updatesEncounterActions);

    Fight fight(current);
    // Done for every row and before the first snapshot, so the death rows find a creature that is
    // already dead and the damage does not count as a change made by the event.
    Fight::kill(fight.combat.goblin1);
    Fight::kill(fight.combat.goblin2);
    History *history = fight.history();
    ObjectStream *log = fight.log();
    QVERIFY(log);
    // Building an event writes its record to the log, so the position has to be taken before
    // build() runs; the record is read back from here further down.
    const qint64 start = log->position();
    const QStringList before = fight.snapshot();

    std::unique_ptr<Event> built = build(fight, log);
    // The history takes ownership below. This pointer stays usable because a stepped back event is
    // kept for stepping forward again.
    Event *live = built.get();
    QCOMPARE(live->text(false), text);
    QCOMPARE(live->text(true), playersText);
    QCOMPARE(live->isShownToPlayers(), shown);
    QVERIFY(history->add(std::move(built), true));
    QCOMPARE(fight.window.encounterActionUpdates > 0, updatesEncounterActions);
    const QStringList applied = fight.snapshot();
    // An event that did nothing would pass every undo comparison that follows, so a visible change
    // is required first.
    QVERIFY(applied != before);

    // Cleared so that the next check counts what undo asks for and not what was left over from
    // applying the event.
    fight.window.encounterActionUpdates = 0;
    QList<Creature *> announced;
    // The context object of the connection. It is destroyed before the list the lambda refers to,
    // and the connection ends with it, so later tests do not write into a dead list.
    QObject listener;
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, &listener,
            [&announced](Creature *creature) { announced.append(creature); });
    history->stepBack();
    QCOMPARE(fight.window.encounterActionUpdates > 0, updatesEncounterActions);
    QCOMPARE(fight.snapshot(), before);
    QVERIFY(announcedOnceEach(announced));
    announced.clear();
    history->stepForward(true);
    QCOMPARE(fight.snapshot(), applied);
    QVERIFY(announcedOnceEach(announced));
    // Returns to the state before the event, which the event read from the log needs as its
    // starting point: its redo and undo are called directly, without the history.
    history->stepBack();

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    QCOMPARE(eventClassName(*read), eventClassName(*live));
    QCOMPARE(read->recordLength(), live->recordLength());
    QCOMPARE(read->text(false), text);
    QCOMPARE(read->text(true), playersText);
    QCOMPARE(read->isShownToPlayers(), shown);
    QCOMPARE(read->isEncounterStart(), live->isEncounterStart());
    read->redo();
    QCOMPARE(fight.snapshot(), applied);
    read->undo();
    QCOMPARE(fight.snapshot(), before);
}

// Start, then two rounds and more of next turns: each turn ends with the creature's turn count
// one higher and clears the readied flag of the creature whose turn comes; stepping back through
// all of it, past the start, gives every earlier state back.
void TestTurnEvents::turnsAcrossRounds()
{
    Fight fight(-1);
    History *history = fight.history();
    ObjectStream *log = fight.log();
    QVERIFY(log);
    QList<QStringList> states{fight.snapshot()};

    QVERIFY(history->add(std::make_unique<StartEncounterEvent>(CharacterRolls, MonsterRolls, log),
                         true));
    QCOMPARE(Fight::orderCode(), QStringLiteral("Y2B1"));
    // Ysolde comes first after the start and still keeps the readied flag: the start does not
    // clear it, whereas a next turn that reaches the creature does.
    QCOMPARE(fight.combat.cleric->state().readied, true);
    states << fight.snapshot();
    QStringList turns{turnText()};
    // Nine turns with four creatures go from 1/0 through two full rounds to 3/1, which with the
    // start makes ten entries.
    for (int i = 0; i < 9; ++i) {
        QVERIFY(history->add(std::make_unique<NextTurnEvent>(log, false), true));
        turns << turnText();
        states << fight.snapshot();
    }
    QCOMPARE(turns, QStringList({"1/0", "1/1", "1/2", "1/3", "2/0", "2/1", "2/2", "2/3", "3/0",
                                 "3/1"}));
    // Ysolde, at index 0, has ended a turn in rounds 1, 2 and 3. Goblin 2, at index 1, is on its
    // third turn, which does not count until it ends.
    QCOMPARE(fight.combat.cleric->state().turnCount, 3);
    QCOMPARE(fight.combat.goblin2->state().turnCount, 2);
    QCOMPARE(fight.combat.cleric->state().readied, false);

    while (history->canStepBack()) {
        history->stepBack();
        // Drops the state just left, so the last entry is the one expected after this step. Eleven
        // states were stored for ten events, which leaves the state before the start for the final
        // comparison.
        states.removeLast();
        QCOMPARE(fight.snapshot(), states.last());
    }
    QCOMPARE(fight.combat.cleric->state().readied, true);
    QCOMPARE(Globals::encounter->isRunning(), false);
    // Goes forward over all the events in one call, from the state before the start to the last
    // event, and must land on the same turn as playing them one by one.
    history->goTo(history->count() - 1);
    QCOMPARE(turnText(), turns.last());
}

void TestTurnEvents::movesIntoTheTurn_data()
{
    QTest::addColumn<bool>("jumpIn");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("orderAfter");
    QTest::addColumn<int>("currentAfter");

    // From B1Y2 with Ysolde current at 2, taking Brannoc out moves her to 1 and he goes in behind
    // her at 2. From behind the current creature nothing shifts: goblin 2 goes in after goblin 1,
    // at 2.
    QTest::newRow("jump in from before the current creature") << true << 0 << 2 << "1YB2" << 2;
    QTest::newRow("jump in from after the current creature") << true << 3 << 1 << "B12Y" << 2;
    // The mover goes in front of the current creature, so goblin 1 is pushed from 1 to 2. In the
    // next row Brannoc's leaving moves Ysolde from 2 to 1 and his return puts her back at 2, so
    // the index is unchanged although the order is not.
    QTest::newRow("readied action from after the current creature") << false << 3 << 1 << "B21Y" << 2;
    QTest::newRow("readied action from before the current creature") << false << 0 << 2 << "1BY2" << 2;
}

// A jumping creature takes the turn from the current creature, whose turn ends; a readied one
// acts just before the current creature, which keeps the turn.
void TestTurnEvents::movesIntoTheTurn()
{
    QFETCH(bool, jumpIn);
    QFETCH(int, position);
    QFETCH(int, current);
    QFETCH(QString, orderAfter);
    QFETCH(int, currentAfter);

    Fight fight(current);
    ObjectStream *log = fight.log();
    QVERIFY(log);
    // Both creatures are looked up before the event, since their positions change with the order
    // and the checks afterwards need the same creatures.
    Creature *mover = Globals::encounter->creatureAt(position);
    Creature *ending = Globals::encounter->currentCreature();
    // Replaces the flags the Fight gave the mover, so that it has exactly the one its event ends.
    // Goblin 2, for instance, begins as delaying but is readied in the third row.
    mover->setDelayed(jumpIn);
    mover->setReadied(!jumpIn);
    const int endingTurns = ending->state().turnCount;
    const QStringList before = fight.snapshot();

    std::unique_ptr<Event> event;
    if (jumpIn)
        event = std::make_unique<JumpInEvent>(mover, log);
    else
        event = std::make_unique<EndReadyEvent>(mover, log);
    QVERIFY(fight.history()->add(std::move(event), true));
    QCOMPARE(Fight::orderCode(), orderAfter);
    QCOMPARE(Globals::encounter->currentIndex(), currentAfter);
    QCOMPARE(Globals::encounter->currentCreature(), jumpIn ? mover : ending);
    QCOMPARE(Globals::encounter->round(), 2);
    // Jumping in ends the current creature's turn and raises its count by one; a readied action
    // leaves that turn running and the count as it was.
    QCOMPARE(ending->state().turnCount, endingTurns + (jumpIn ? 1 : 0));
    QCOMPARE(mover->state().delayed, false);
    QCOMPARE(mover->state().readied, false);

    fight.history()->stepBack();
    QCOMPARE(fight.snapshot(), before);
}

void TestTurnEvents::deathAdjustsTheTurn_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("orderAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("roundAfter");

    // Goblin 1 leaves from ahead of Ysolde, so the index drops from 2 to 1 to stay with her. A
    // death behind the current creature, as in the next row, leaves the index alone.
    QTest::newRow("before the current creature") << 2 << 2 << 1 << "BY2" << 1 << 2;
    QTest::newRow("after the current creature") << 1 << 2 << 3 << "B1Y" << 1 << 2;
    // Ysolde dies on her turn and the index goes back to goblin 1, so that the next turn reaches
    // goblin 2 and skips nobody.
    QTest::newRow("the current creature") << 2 << 2 << 2 << "B12" << 1 << 2;
    // There is no creature before the first, so the turn goes back to the last one of the previous
    // round: index 2 in round 2. The next turn then opens round 3 with goblin 1.
    QTest::newRow("the first creature on its turn") << 0 << 3 << 0 << "1Y2" << 2 << 2;
}

// The dead creature leaves the order; the turn stays with the creature that had it, or goes
// back to the one before when the dead one had it. Undo puts the creature back in its place.
void TestTurnEvents::deathAdjustsTheTurn()
{
    QFETCH(int, current);
    QFETCH(int, round);
    QFETCH(int, position);
    QFETCH(QString, orderAfter);
    QFETCH(int, currentAfter);
    QFETCH(int, roundAfter);

    Fight fight(current, round);
    ObjectStream *log = fight.log();
    QVERIFY(log);
    Creature *dead = Globals::encounter->creatureAt(position);
    Fight::kill(dead);
    const QStringList before = fight.snapshot();

    QVERIFY(fight.history()->add(std::make_unique<DiedEvent>(dead, log), true));
    QCOMPARE(Fight::orderCode(), orderAfter);
    QCOMPARE(Globals::encounter->currentIndex(), currentAfter);
    QCOMPARE(Globals::encounter->round(), roundAfter);
    QVERIFY(Globals::encounter->removedDead().contains(dead));

    // A turn passed and taken back leaves the dead creature among those removed.
    const QStringList afterDeath = fight.snapshot();
    // This next turn is made from an encounter that already has a removed creature, so its undo
    // has to restore that list along with the turn.
    QVERIFY(fight.history()->add(std::make_unique<NextTurnEvent>(log, false), true));
    fight.history()->stepBack();
    QCOMPARE(fight.snapshot(), afterDeath);

    fight.history()->stepBack();
    QCOMPARE(fight.snapshot(), before);
}

// Without a current creature a jump in has no turn to take, and its undo must not move the
// creature either.
void TestTurnEvents::jumpInWithoutCurrentCreatureChangesNothing()
{
    Fight fight(-1);
    ObjectStream *log = fight.log();
    QVERIFY(log);
    const QStringList before = fight.snapshot();

    QVERIFY(fight.history()->add(std::make_unique<JumpInEvent>(fight.combat.goblin2, log), true));
    QCOMPARE(fight.snapshot(), before);
    fight.history()->stepBack();
    QCOMPARE(fight.snapshot(), before);
}

void TestTurnEvents::damagedReferencesChangeNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("endTag");

    // The rows pair an event code with the end tag that closes its record; the test writes the
    // same faulty creature reference between the two.
    QTest::newRow("delay") << int(EventCode::Delay) << int(ID_DELAY_EVENT_END);
    QTest::newRow("jump in") << int(EventCode::JumpIn) << int(ID_JUMPIN_EVENT_END);
    QTest::newRow("ready") << int(EventCode::Ready) << int(ID_READY_EVENT_END);
    QTest::newRow("readied action") << int(EventCode::EndReady) << int(ID_END_READY_EVENT_END);
    QTest::newRow("died") << int(EventCode::Died) << int(ID_DIED_EVENT_END);
}

// A damaged log may hold a reference that names no creature; the event is read but acts on
// nothing.
void TestTurnEvents::damagedReferencesChangeNothing()
{
    QFETCH(int, code);
    QFETCH(int, endTag);

    Fight fight(1);
    ObjectStream *log = fight.log();
    QVERIFY(log);
    const qint64 start = log->position();
    // The record is written by hand, field by field in the order the reader expects, because an
    // event built from a real creature would not contain such a reference.
    log->mark();
    log->writeInt(ID_EVENT_TYPE, code);
    log->writeString(ID_CREATURE_NAME, QString());
    log->writeEmpty(ID_CREATURE_END);
    log->writeEmpty(endTag);
    log->finishGroup();
    const QStringList before = fight.snapshot();

    std::unique_ptr<Event> event = readEventAt(log, start);
    QVERIFY(event);
    QVERIFY(event->isRecorded());
    QVERIFY(!event->isShownToPlayers());
    event->redo();
    QCOMPARE(fight.snapshot(), before);
    event->undo();
    QCOMPARE(fight.snapshot(), before);
}

void TestTurnEvents::startSetsLoggedVitalities_data()
{
    QTest::addColumn<bool>("withVitalities");

    QTest::newRow("logged vitalities") << true;
    QTest::newRow("log without vitalities") << false;
}

// A replayed start gives the creatures the values the log recorded, even when they were edited
// since; a log written without them leaves the values alone, and still orders and starts.
void TestTurnEvents::startSetsLoggedVitalities()
{
    QFETCH(bool, withVitalities);

    Fight fight(-1);
    History *history = fight.history();
    ObjectStream *log = fight.log();
    QVERIFY(log);
    const qint64 start = log->position();
    // Building the event is what records the creatures' values. Stepping back then leaves the
    // encounter not started, as it is in the other branch, while the record stays in the log.
    if (withVitalities) {
        QVERIFY(history->add(
            std::make_unique<StartEncounterEvent>(CharacterRolls, MonsterRolls, log), true));
        history->stepBack();
    } else {
        log->mark();
        log->writeInt(ID_EVENT_TYPE, EventCode::StartEncounter);
        // The handwritten record goes from the two lists of rolls straight to the end tag, with no
        // creature values in between.
        writeCreatureInitList(CharacterRolls, *log);
        writeCreatureInitList(MonsterRolls, *log);
        log->writeEmpty(ID_START_ENCOUNTER_EVENT_END);
        log->finishGroup();
    }
    // Edited after the record was written: a replay that sets the logged values brings back 40,
    // and one without them keeps 5.
    fight.combat.fighter->setHP(5);

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    read->redo();
    QCOMPARE(fight.combat.fighter->state().hitPoints, withVitalities ? 40 : 5);
    QCOMPARE(Fight::orderCode(), QStringLiteral("Y2B1"));
    QCOMPARE(Globals::encounter->round(), 1);
    QCOMPARE(Globals::encounter->currentIndex(), 0);
    QCOMPARE(fight.combat.goblin2->initiativeRoll(), 18);
}

// Rolling initiative is part of building the start; when the log refuses the event, the rolls
// the creatures had stay.
void TestTurnEvents::refusedStartKeepsRolls()
{
    Fight fight(-1);
    fight.log();
    // On Linux this device opens normally but fails writes as if the disk were full, so the stream
    // is usable until the event tries to record itself.
    auto *file = new QFile(QStringLiteral("/dev/full"));
    QVERIFY(file->open(QIODevice::ReadWrite));
    ObjectStream failing(file);
    // Taken before the event is constructed, because construction already applies the new rolls
    // and has to take them back when recording fails.
    const QStringList before = fight.snapshot();

    WarningCatcher catcher;
    auto event = std::make_unique<StartEncounterEvent>(CharacterRolls, MonsterRolls, &failing);
    QVERIFY(!event->isRecorded());
    QVERIFY(!fight.history()->add(std::move(event), false));
    QCOMPARE(fight.snapshot(), before);
}

void TestTurnEvents::checkDeaths_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("dead");
    QTest::addColumn<bool>("noAdvance");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("orderAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("advances");

    QTest::newRow("nobody dead") << 1 << "" << false << QStringList() << "B1Y2" << 1 << 0;
    // Goblin 2 is recorded before goblin 1. Only the second death lies ahead of Ysolde, so it
    // alone moves the index, from 2 to 1, and she keeps her turn.
    QTest::newRow("around the current creature") << 2 << "12" << false
        << QStringList{"Died: Goblin Cutter (2)", "Died: Goblin Cutter (1)"} << "BY" << 1 << 0;
    // The death moves the index from 1 back to 0 and one advance is asked for. The window merely
    // counts it, so the index stays at 0; the next row shows the same death with the advance held
    // back.
    QTest::newRow("the current creature") << 1 << "1" << false
        << QStringList{"Died: Goblin Cutter (1)"} << "BY2" << 0 << 1;
    QTest::newRow("the current creature, turn kept") << 1 << "1" << true
        << QStringList{"Died: Goblin Cutter (1)"} << "BY2" << 0 << 0;
    // The order empties from goblin 2 down to Brannoc. No advance is asked for although the
    // current creature died, since nobody is left to take a turn; the encounter stops and the
    // index becomes -1.
    QTest::newRow("everyone") << 0 << "B1Y2" << false
        << QStringList{"Died: Goblin Cutter (2)", "Died: Ysolde", "Died: Goblin Cutter (1)",
                       "Died: Brannoc", "* Stop Encounter *"}
        << "" << -1 << 0;
}

// Every dead creature of the order is recorded as dead, from the last to the first; the turn
// passes on when the current creature died, and an empty order stops the encounter.
void TestTurnEvents::checkDeaths()
{
    QFETCH(int, current);
    QFETCH(QString, dead);
    QFETCH(bool, noAdvance);
    QFETCH(QStringList, events);
    QFETCH(QString, orderAfter);
    QFETCH(int, currentAfter);
    QFETCH(int, advances);

    Fight fight(current);
    for (Creature *creature : fight.combat.creatures()) {
        // The row names its dead by their letters in the order code, so "12" kills both goblins
        // and an empty string kills nobody.
        if (dead.contains(Fight::letterOf(creature)))
            Fight::kill(creature);
    }

    Globals::encounter->checkDeaths(noAdvance);
    QCOMPARE(eventTexts(Globals::history), events);
    QCOMPARE(Fight::orderCode(), orderAfter);
    QCOMPARE(Globals::encounter->currentIndex(), currentAfter);
    QCOMPARE(fight.window.advances, advances);
}

void TestTurnEvents::checkDeathWithoutLogDoesNothing()
{
    Fight fight(1);
    Fight::kill(fight.combat.goblin1);
    // Takes the log away once the Fight is set up. Goblin 1 is dead and current, which with a log
    // would give a recorded death and one advance, as in the rows above; here neither may happen.
    setDataPath(QString());
    const QStringList before = fight.snapshot();

    WarningCatcher catcher;
    fight.combat.goblin1->checkDeath(false);
    QCOMPARE(fight.history()->count(), 0);
    QCOMPARE(fight.snapshot(), before);
    QCOMPARE(fight.window.advances, 0);
}

QTEST_GUILESS_MAIN(TestTurnEvents)
#include "tst_turnevents.moc"
