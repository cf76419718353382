/*
 * Exercises Creature through its public calls: stored data and combat state, damage, healing,
 * action points, health readings, previews and the signals sent on a change. A test makes its
 * creatures, changes them and reads the outcome from state(), data() or the signals counted; a
 * test with a _data function runs once per row of that table. Signals also pass through one
 * SwitchBoard instance shared by the whole run, so tests connect to it with a local QObject or spy
 * that ends the connection when the test returns. CreatureUpdateScope objects hold announcements
 * back until the outermost one is destroyed, which is why many checks stand just after a closing
 * brace. Tests of a running encounter build a ModelGlobals before they call startEncounterWith().
 */
#include "modeltestsupport.h"

#include "core/switchboard.h"
#include "model/creaturelibrary.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// Qt Test calls each private slot as a test of its own and pairs it with the slot of the same name
// plus _data, so renaming one of a pair without the other leaves the test without its rows.
// startEncounterWith() sits outside the slots section so that it isn't run as a test.
class TestCreature : public QObject
{
    Q_OBJECT

private slots:
    void newCreatureHasDefaultStats();
    void dataMovesStoredStatsOnly();
    void visionIsCapitalised_data();
    void visionIsCapitalised();
    void stateRestoresEverySnapshotField();
    void damagedByFollowsTheAttackersName();
    void resetStartsAFreshDay();
    void updatesReachTheSwitchBoard();
    void heldUpdatesComeOncePerCreature();
    void heldUpdatesSurviveTheirListeners();
    void heldEffectsChangeMayDeleteTheCreature();

    void damage_data();
    void damage();
    void damageByAttackersOrdersKills();
    void attackerNameAsThePlayersSawIt_data();
    void attackerNameAsThePlayersSawIt();
    void heal_data();
    void heal();
    void shortRestAddsActionPoint();
    void temporaryHitPointsDoNotAddUp();
    void actionPoints_data();
    void actionPoints();

    void healthTests_data();
    void healthTests();
    void healthPercent_data();
    void healthPercent();
    void resetAfterEncounterKeepsDeadCharactersDead();

    void hitPointPreviewFollowsStableRule();
    void actionPointPreviewWhileRunning();
    void hitPointsAfterMovesOnlyTheStableFlag();

    void vitalityRecords();
    void initiativeSignalsOnlyOnChange();
    void turnFlagsAskTheMainWindow();

private:
    // Puts the creature into the global encounter and starts it.
    void startEncounterWith(Creature *creature);
};

// Globals::encounter is used without a null check, so a ModelGlobals has to exist first; both
// callers build one before the creature. The encounter receives a plain pointer, and the creature
// stays owned by the test.
void TestCreature::startEncounterWith(Creature *creature)
{
    CreatureList order;
    order.insert(0, creature);
    Globals::encounter->setCreatureList(order);
    Globals::encounter->setTurnState({1, 0, {}});
}

// Pins the values a Creature has before any data is set. Other checks lean on them: the initiative
// test at the end expects the 1000 of initiativeBonus again.
void TestCreature::newCreatureHasDefaultStats()
{
    Creature creature;
    const CreatureStats &data = creature.data();
    QVERIFY(data.isMonster);
    QVERIFY(creature.state().stable);
    QCOMPARE(creature.state().hitPoints, 0);
    QCOMPARE(data.maxHitPoints, 0);
    // Nine fields share one check, so a failure prints the wrong value but not the field it came
    // from.
    for (int value : {data.initiativeBonus, data.perception, data.insight, data.armourClass,
                      data.fortitude, data.reflex, data.will, data.strength.score, data.charisma.score})
        QCOMPARE(value, 1000);
    QCOMPARE(data.wisdom.modifier, -1000000);
    QCOMPARE(creature.state().actionPointsSpent, 1);
}

// copyFrom() carries over the stored data and the powers, yet leaves the target's current hit
// points alone: the goblin takes 40 as its maximum but stays at 12 - 5 = 7.
void TestCreature::dataMovesStoredStatsOnly()
{
    auto source = makeCharacter(QStringLiteral("Mira"), 40, 8, 2);
    CreatureData data = source->dataCopy();
    data.armourClass = 17;
    data.languages = QStringLiteral("Common, Elven");
    CreaturePower power;
    power.name = QStringLiteral("Sure Strike");
    data.powers.append(power);
    source->setData(data);

    auto target = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"), 12);
    // The damage makes the current hit points differ from both maxima, 12 and 40. Without it the
    // last check on hit points could not tell a kept value from a recalculated one so clearly.
    target->takeDamage(5, nullptr);
    target->copyFrom(*source);

    QCOMPARE(target->name(), QStringLiteral("Mira"));
    QVERIFY(!target->data().isMonster);
    QCOMPARE(target->data().maxHitPoints, 40);
    QCOMPARE(target->data().armourClass, 17);
    QCOMPARE(target->data().languages, QStringLiteral("Common, Elven"));
    QCOMPARE(target->powers().count(), 1);
    QCOMPARE(target->state().hitPoints, 7);

    // The copy's powers are its own.
    target->powers().at(0)->markUsed(true);
    QCOMPARE(source->powers().at(0)->usageState, 0);
}

// The rule touches the first character and nothing further on: a leading blank is not skipped, so
// " darkvision" keeps its small d, and a digit stays as it is.
void TestCreature::visionIsCapitalised_data()
{
    QTest::addColumn<QString>("vision");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lower-case letter") << "darkvision" << "Darkvision";
    QTest::newRow("upper-case letter") << "Low-light" << "Low-light";
    QTest::newRow("digit") << "5 squares" << "5 squares";
    QTest::newRow("blank") << " darkvision" << " darkvision";
    QTest::newRow("empty") << "" << "";
}

// The capital is put in on the way through setData(), so the test reads the text back from data()
// and not from the CreatureData it filled in.
void TestCreature::visionIsCapitalised()
{
    QFETCH(QString, vision);
    QFETCH(QString, stored);
    Creature creature;
    CreatureData data;
    data.vision = vision;
    creature.setData(data);
    QCOMPARE(creature.data().vision, stored);
}

// Moves many fields of the state away from their start, puts the saved state back in one call and
// compares field by field. A field added to CreatureState needs a line here, as nothing compares
// the two states as a whole.
void TestCreature::stateRestoresEverySnapshotField()
{
    auto attacker = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    auto creature = makeCharacter(QStringLiteral("Mira"));
    // A copy by value, so the changes below don't reach it. A reference would follow the creature
    // and make the comparisons at the end meaningless.
    const CreatureState before = creature->state();

    creature->setTempHP(4);
    creature->takeDamage(40, attacker.get());
    creature->heal(3, 2);
    creature->spendActionPoints(1);
    creature->setFailedDeathSaves(2);
    creature->setSecondWindUsed(true);
    creature->setTurnCount(5);
    creature->setDelayed(true);
    // Shows that the blow really left a name, so that finding the old value of damagedBy after
    // setState() proves it was put back.
    QCOMPARE(creature->state().damagedBy, QStringLiteral("Orc (2)"));

    // The spy starts after the changes above, so it counts setState() alone: one update for the
    // whole state, not one per field.
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);
    creature->setState(before);
    QCOMPARE(updated.count(), 1);

    const CreatureState &after = creature->state();
    QCOMPARE(after.hitPoints, before.hitPoints);
    QCOMPARE(after.temporaryHitPoints, before.temporaryHitPoints);
    QCOMPARE(after.surgesLeft, before.surgesLeft);
    QCOMPARE(after.actionPointsLeft, before.actionPointsLeft);
    QCOMPARE(after.failedDeathSaves, before.failedDeathSaves);
    QCOMPARE(after.secondWindUsed, before.secondWindUsed);
    QCOMPARE(after.stable, before.stable);
    QCOMPARE(after.delayed, before.delayed);
    QCOMPARE(after.turnCount, before.turnCount);
    QCOMPARE(after.damagedBy, before.damagedBy);
    QCOMPARE(after.killOrder, before.killOrder);
    QCOMPARE(after.loggedHitPoints, before.loggedHitPoints);
    QCOMPARE(after.loggedSurgesLeft, before.loggedSurgesLeft);
    QCOMPARE(after.loggedActionPointsLeft, before.loggedActionPointsLeft);
    QCOMPARE(after.damageTally, before.damageTally);
    QCOMPARE(after.healTally, before.healTally);
}

// Attackers taking turns leave their names in every creature they hit: each name is one text,
// shared, and a renamed or new attacker is named as it is now.
void TestCreature::damagedByFollowsTheAttackersName()
{
    // The orc strikes, then Mira, then the orc again, so the name has to be found again after
    // another attacker came between.
    auto orc = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    auto mira = makeCharacter(QStringLiteral("Mira"));
    auto first = makeCharacter(QStringLiteral("Brannoc"));
    auto second = makeCharacter(QStringLiteral("Ysolda"));

    first->takeDamage(1, orc.get());
    first->takeDamage(1, mira.get());
    second->takeDamage(1, orc.get());
    first->takeDamage(1, orc.get());
    QCOMPARE(first->state().damagedBy, QStringLiteral("Orc (2)"));
    // isSharedWith() asks whether both strings use the same buffer, not whether they read alike;
    // two equal texts built separately would fail here.
    QVERIFY(first->state().damagedBy.isSharedWith(second->state().damagedBy));

    // Every form a display name takes, each after a hit under the name before.
    const struct
    {
        Creature *attacker;
        QString name;
        QString shown;
    } renames[] = {
        {orc.get(), QStringLiteral("3"), QStringLiteral("Orc (3)")},
        {orc.get(), QStringLiteral("32"), QStringLiteral("Orc (32)")},
        {orc.get(), QString(), QStringLiteral("Orc")},
        {mira.get(), QStringLiteral("Mirabel"), QStringLiteral("Mirabel")},
    };
    // For the monster setName() replaces the ID in brackets and keeps "Orc", so "3" gives "Orc
    // (3)" and a null name drops the brackets. For the character it replaces the whole name.
    for (const auto &rename : renames) {
        rename.attacker->setName(rename.name);
        first->takeDamage(1, rename.attacker);
        QCOMPARE(first->state().damagedBy, rename.shown);
    }
    // Nobody has hit the second character since the renames, so its text still carries the old ID:
    // a rename does not reach back into names already left behind.
    QCOMPARE(second->state().damagedBy, QStringLiteral("Orc (2)"));

    // The orc is destroyed before the goblin is made, so the goblin may be given the same address,
    // and it has the same ID "2". A name remembered by address or ID alone would come out as "Orc
    // (2)".
    orc.reset();
    auto goblin = makeMonster(QStringLiteral("Goblin"), QStringLiteral("2"));
    second->takeDamage(1, goblin.get());
    QCOMPARE(second->state().damagedBy, QStringLiteral("Goblin (2)"));
}

// reset() without arguments refills hit points, surges and action points and clears the tallies,
// but leaves the daily power used; its uses come back when PowerUses is named among the parts.
void TestCreature::resetStartsAFreshDay()
{
    auto creature = makeCharacter(QStringLiteral("Mira"), 30, 6, 1);
    CreaturePower daily;
    daily.name = QStringLiteral("Daily");
    daily.current.usage = CreaturePower::Daily;
    // Marked before the append, because the list stores a copy: marking the local object
    // afterwards would leave the creature's power unused.
    daily.markUsed(true);
    creature->powers().append(daily);

    creature->takeDamage(12, nullptr);
    creature->heal(2, 1);
    creature->spendActionPoints(1);
    creature->setDelayed(true);

    creature->reset();
    const CreatureState &state = creature->state();
    QCOMPARE(state.hitPoints, 30);
    QCOMPARE(state.surgesLeft, 6);
    QCOMPARE(state.actionPointsLeft, 1);
    QCOMPARE(state.actionPointsSpent, 0);
    QVERIFY(!state.delayed);
    QCOMPARE(state.damageTally, 0);
    QCOMPARE(state.healTally, 0);
    QCOMPARE(creature->powers().at(0)->usageState, 1);
    // Logged copies equal the new values, so the next direct edit finds no stale difference.
    QCOMPARE(creature->loggedVitality().hitPoints, 30);
    QCOMPARE(creature->loggedVitality().surgesLeft, 6);
    QCOMPARE(creature->loggedVitality().actionPointsLeft, 1);

    // Naming the parts replaces the default choice. The usageState still at 1 after the first
    // reset() drops to 0 here.
    creature->reset(Creature::ResetPart::Effects | Creature::ResetPart::PowerUses);
    QCOMPARE(creature->powers().at(0)->usageState, 0);
}

// Checks first that a change reaches the board, then the order in which board, library and the
// creature's own listeners hear of it, outside a scope and within one.
void TestCreature::updatesReachTheSwitchBoard()
{
    QSignalSpy updated(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated);
    auto creature = makeCharacter(QStringLiteral("Mira"));
    // The board reports on every creature, and building Mira may already have caused updates, so
    // the count starts again from 0 here.
    updated.clear();
    creature->takeDamage(3, nullptr);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().value<Creature *>(), creature.get());

    // The windows hear of a change first, then the library that files the creature, then those
    // connected to the creature itself; an effect change goes out before the update it makes.
    struct RecordingLibrary : CreatureLibrary
    {
        QStringList heard;
        void onCreatureUpdated(Creature *) override { heard << QStringLiteral("library"); }
    } library;
    // The context object for the connections below. It is declared after the library, so it is
    // destroyed first and no lambda can write to a list that is gone, though the board lives on.
    QObject listener;
    // Returns a slot that notes one label. The inner lambda holds a reference to library itself
    // and a copy of the pointer to a string literal, so it stays valid after hear() has returned.
    const auto hear = [&](const char *what) {
        return [&library, what] { library.heard << QString::fromLatin1(what); };
    };
    SwitchBoard *board = SwitchBoard::instance();
    connect(board, &SwitchBoard::doCreatureUpdated, &listener, hear("board"));
    connect(board, &SwitchBoard::doCreatureEffectsChanged, &listener, hear("board effects"));
    connect(creature.get(), &Creature::doCreatureUpdated, &listener, hear("creature"));
    connect(creature.get(), &Creature::doCreatureEffectsChanged, &listener,
            hear("creature effects"));
    creature->setLibrary(&library);
    creature->takeDamage(1, nullptr);
    QCOMPARE(library.heard, QStringList({"board", "library", "creature"}));
    library.heard.clear();
    // No effect was added in this test, yet the call still announces an effects change and then
    // the update that follows from it.
    creature->removeEffectsWithId(7);
    QCOMPARE(library.heard, QStringList({"board effects", "creature effects", "board", "library",
                                         "creature"}));
    // Within a scope the effect changes and the changes beside them go out once, at its end,
    // the effects first; the library hears of none of them.
    library.heard.clear();
    {
        const CreatureUpdateScope updates;
        creature->takeDamage(1, nullptr);
        creature->removeEffectsWithId(7);
        creature->removeEffectsWithId(8);
        // Checked inside the braces: once the scope is destroyed the held signals have gone out
        // and the list is no longer empty.
        QVERIFY(library.heard.isEmpty());
    }
    QCOMPARE(library.heard, QStringList({"board effects", "creature effects", "board", "creature"}));
    library.heard.clear();
    // With no library set, its entry drops out of the list and the order of the others stays the
    // same.
    creature->setLibrary(nullptr);
    creature->takeDamage(1, nullptr);
    QCOMPARE(library.heard, QStringList({"board", "creature"}));
}

// Within a scope the library hears at once of each change that may rename the creature, and of
// no other; the windows hear once per creature when the outermost scope ends, however it ends,
// and find the creature whole.
void TestCreature::heldUpdatesComeOncePerCreature()
{
    auto mira = makeCharacter(QStringLiteral("Mira"));
    auto olaf = makeCharacter(QStringLiteral("Olaf"));
    struct CountingLibrary : CreatureLibrary
    {
        int heard = 0;
        void onCreatureUpdated(Creature *) override { ++heard; }
    } library;
    mira->setLibrary(&library);
    // Stores the hit points as the listener finds them, so the later comparison shows that the
    // announcement came after the last change and not between two of them.
    QList<QPair<Creature *, int>> announced;
    QObject listener;
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, &listener,
            [&announced](Creature *creature) {
                announced.append({creature, creature->state().hitPoints});
            });
    const int miraHitPoints = mira->state().hitPoints;
    const int olafHitPoints = olaf->state().hitPoints;
    {
        const CreatureUpdateScope outer;
        mira->takeDamage(1, nullptr);
        {
            // The end of this inner scope announces nothing, which the empty list checked further
            // down confirms; delivery waits for the outer one.
            const CreatureUpdateScope inner;
            olaf->takeDamage(2, nullptr);
            mira->takeDamage(3, nullptr);
        }
        QCOMPARE(library.heard, 0);
        mira->setName(QStringLiteral("Mira Vell"));
        QCOMPARE(library.heard, 1);
        QVERIFY(announced.isEmpty());
    }
    // Mira's blows of 1 and 3 arrive as one update at 4 below the start. She comes first because
    // she was changed first, although her last blow came after Olaf's.
    QCOMPARE(announced, (QList<QPair<Creature *, int>>{{mira.get(), miraHitPoints - 4},
                                                       {olaf.get(), olafHitPoints - 2}}));

    // Left by an exception: announced all the same. Deleted within: nothing to announce.
    announced.clear();
    try {
        const CreatureUpdateScope updates;
        mira->takeDamage(1, nullptr);
        olaf->takeDamage(1, nullptr);
        // Olaf is destroyed while his change is waiting, so the end of the scope must drop him
        // from the queue rather than announce a dangling pointer.
        olaf.reset();
        throw std::runtime_error("stop");
    } catch (const std::runtime_error &) {
    }
    // Mira stands at 5 below the start: 4 from the first scope and 1 from this one. Unwinding
    // destroys the scope before the catch block is entered, so the update is already in the list.
    QCOMPARE(announced, (QList<QPair<Creature *, int>>{{mira.get(), miraHitPoints - 5}}));

    // Outside any scope each change goes out at once again.
    mira->takeDamage(1, nullptr);
    // The list still holds the update from the scope above, so one more makes 2.
    QCOMPARE(announced.size(), 2);
}

// A listener may, while the held changes go out, delete a creature that still waits, or make
// changes in a scope of its own: each creature left is announced once, none after its deletion.
void TestCreature::heldUpdatesSurviveTheirListeners()
{
    auto mira = makeCharacter(QStringLiteral("Mira"));
    auto olaf = makeCharacter(QStringLiteral("Olaf"));
    auto tarn = makeCharacter(QStringLiteral("Tarn"));
    QList<Creature *> announced;
    bool acted = false;
    QObject listener;
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, &listener,
            [&](Creature *creature) {
                announced.append(creature);
                // Acts on Mira's first announcement alone. The order of the two tests matters: for
                // another creature the exchange is skipped and acted stays as it is; for Mira it
                // returns the old value and sets the flag, which stops her second announcement
                // from starting the same again.
                if (creature != mira.get() || std::exchange(acted, true))
                    return;
                olaf.reset();
                // This scope opens while the earlier changes are still being delivered. Tarn is
                // still waiting, so his new change joins the one he has; Mira has just been
                // announced, so hers goes to the back.
                const CreatureUpdateScope own;
                tarn->takeDamage(1, nullptr);
                mira->takeDamage(1, nullptr);
            });
    // Plain addresses for the comparison at the end, where they are compared and not followed.
    Creature *miraSeen = mira.get();
    Creature *tarnSeen = tarn.get();
    {
        const CreatureUpdateScope updates;
        mira->takeDamage(1, nullptr);
        olaf->takeDamage(1, nullptr);
        tarn->takeDamage(1, nullptr);
    }
    // Mira's second change came from the listener: it goes out after those already waiting.
    QCOMPARE(announced, (QList<Creature *>{miraSeen, tarnSeen, miraSeen}));
}

// A listener to the effects change held back may delete the creature: nothing more is said of
// it.
void TestCreature::heldEffectsChangeMayDeleteTheCreature()
{
    auto mira = makeCharacter(QStringLiteral("Mira"));
    QList<Creature *> updated;
    QObject listener;
    SwitchBoard *board = SwitchBoard::instance();
    connect(board, &SwitchBoard::doCreatureEffectsChanged, &listener,
            [&mira](Creature *creature) {
                // The board carries signals for all creatures, so the listener picks out its own
                // before it deletes anything.
                if (creature == mira.get())
                    mira.reset();
            });
    connect(board, &SwitchBoard::doCreatureUpdated, &listener,
            [&updated](Creature *creature) { updated.append(creature); });
    {
        const CreatureUpdateScope updates;
        mira->removeEffectsWithId(7);
    }
    // Proves that the listener ran and deleted her, so the empty list below means the held update
    // was dropped after the deletion.
    QVERIFY(!mira);
    QVERIFY(updated.isEmpty());
}

// Temporary hit points take the blow first and the rest goes to hit points and tally: 12 against 5
// temporary leaves 0 of them, takes 20 down to 13 and adds 7. What they absorb is not tallied, and
// reaching exactly 0 already clears the stable flag.
void TestCreature::damage_data()
{
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("temporary");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("hitPointsAfter");
    QTest::addColumn<int>("temporaryAfter");
    QTest::addColumn<int>("tally");
    QTest::addColumn<bool>("stable");

    QTest::newRow("through temporary") << 20 << 5 << 12 << 13 << 0 << 7 << true;
    QTest::newRow("absorbed") << 20 << 5 << 3 << 20 << 2 << 0 << true;
    QTest::newRow("exactly temporary") << 20 << 5 << 5 << 20 << 0 << 0 << true;
    QTest::newRow("to exactly 0") << 10 << 0 << 10 << 0 << 0 << 10 << false;
    QTest::newRow("below 0") << 10 << 0 << 14 << -4 << 0 << 14 << false;
    // A negative amount runs the same sum backwards: 10 - (-3) = 13, with the tally going down to
    // -3.
    QTest::newRow("negative heals") << 10 << 0 << -3 << 13 << 0 << -3 << true;
}

// After a blow the logged hit points must equal the current ones in every row, the negative and
// the fully absorbed ones included.
void TestCreature::damage()
{
    QFETCH(int, hitPoints);
    QFETCH(int, temporary);
    QFETCH(int, amount);
    auto creature = makeCharacter(QStringLiteral("Mira"), 30);
    creature->setHP(hitPoints);
    creature->setTempHP(temporary);

    creature->takeDamage(amount, nullptr);

    QTEST(creature->state().hitPoints, "hitPointsAfter");
    QTEST(creature->state().temporaryHitPoints, "temporaryAfter");
    QTEST(creature->state().damageTally, "tally");
    QTEST(creature->state().stable, "stable");
    QCOMPARE(creature->state().loggedHitPoints, creature->state().hitPoints);
}

// A blow with an attacker gives the creature the next kill order and the attacker's name; a blow
// without one leaves both unset.
void TestCreature::damageByAttackersOrdersKills()
{
    auto attacker = makeCharacter(QStringLiteral("Mira"));
    auto first = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    auto second = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));

    first->takeDamage(5, attacker.get());
    const int firstOrder = first->state().killOrder;
    second->takeDamage(5, nullptr);
    QCOMPARE(second->state().damagedBy, QString());
    QCOMPARE(second->state().killOrder, 0);

    second->takeDamage(5, attacker.get());
    QCOMPARE(second->state().damagedBy, QStringLiteral("Mira"));
    // Compared with the first creature's number and not with a fixed one, as the numbering may
    // have moved on in tests that ran earlier.
    QCOMPARE(second->state().killOrder, firstOrder + 1);
}

// A character is known by the first word of the name in use: "Mira Vale" gives "Mira" and the
// alias "Grey Lady" gives "Grey". A hidden attacker gives no name.
void TestCreature::attackerNameAsThePlayersSawIt_data()
{
    QTest::addColumn<bool>("monster");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("named");
    QTest::newRow("character") << false << QString() << false << "Mira";
    QTest::newRow("character going by an alias") << false << "Grey Lady" << false << "Grey";
    // The players know a monster by its ID, under its alias as under its own name.
    QTest::newRow("monster going by an alias") << true << "Big One" << false << "2";
    QTest::newRow("hidden") << true << QString() << true << QString();
}

// The players' name for whoever struck the last blow is the one they saw at the blow: changes
// of the attacker and blows without one leave it; a state put back to an earlier blow does not
// name this one's attacker, and the blow's own state names it again.
void TestCreature::attackerNameAsThePlayersSawIt()
{
    QFETCH(bool, monster);
    QFETCH(QString, alias);
    QFETCH(bool, hidden);
    QFETCH(QString, named);
    auto attacker = monster ? makeMonster(QStringLiteral("Orc"), QStringLiteral("2"))
                            : makeCharacter(QStringLiteral("Mira Vale"));
    auto other = makeCharacter(QStringLiteral("Brannoc"));
    auto target = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    attacker->setAlias(alias);
    attacker->setUseAlias(!alias.isEmpty());
    attacker->setHidden(hidden);
    target->takeDamage(5, other.get());
    const CreatureState earlier = target->state();
    QCOMPARE(target->attackerNameForPlayers(), QStringLiteral("Brannoc"));

    target->takeDamage(5, attacker.get());
    QCOMPARE(target->attackerNameForPlayers(), named);
    const CreatureState blow = target->state();
    // Both flags are turned round after the blow, so a name worked out afresh from the attacker
    // would differ from the one kept at the blow.
    attacker->setUseAlias(alias.isEmpty());
    attacker->setHidden(!hidden);
    target->takeDamage(5, nullptr);
    QCOMPARE(target->attackerNameForPlayers(), named);

    target->setState(earlier);
    // The earlier state came from Brannoc's blow, yet the answer is empty rather than his name:
    // the creature knows the players' name for the latest blow and no older one.
    QCOMPARE(target->attackerNameForPlayers(), QString());
    target->setState(blow);
    QCOMPARE(target->attackerNameForPlayers(), named);
}

// A creature below 0 is lifted to 0 before healing is added, so -4 healed by 10 ends at 10 and not
// at 6. The columns ending in After hold what heal() must leave behind.
void TestCreature::heal_data()
{
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("surgesLeft");
    QTest::addColumn<int>("healing");
    QTest::addColumn<int>("surgesUsed");
    QTest::addColumn<int>("hitPointsAfter");
    QTest::addColumn<int>("surgesAfter");
    QTest::addColumn<bool>("stable");

    // The character has 30 hit points and 6 healing surges.
    QTest::newRow("dying raised to 0 first") << -4 << 6 << 10 << 1 << 10 << 5 << true;
    // 25 + 10 would be 35, but the maximum of 30 caps it.
    QTest::newRow("capped at maximum") << 25 << 6 << 10 << 1 << 30 << 5 << true;
    QTest::newRow("at full still spends") << 30 << 2 << 5 << 1 << 30 << 1 << true;
    // Using 3 surges with 1 left gives -2, which is held at 0; the healing of 5 still counts in
    // full.
    QTest::newRow("surges not below 0") << 10 << 1 << 5 << 3 << 15 << 0 << true;
    // A negative number hands surges back: 5 - (-3) = 8, held at the character's 6.
    QTest::newRow("surges not above maximum") << 10 << 5 << 0 << -3 << 10 << 6 << true;
    // With healing 0 the lift to 0 still happens, but the creature does not become stable.
    QTest::newRow("no healing at -4") << -4 << 6 << 0 << 0 << 0 << 6 << false;
}

// Runs each row on a fresh character and checks, besides the row's values, that hit points and
// surges are logged as they now stand.
void TestCreature::heal()
{
    QFETCH(int, hitPoints);
    QFETCH(int, surgesLeft);
    QFETCH(int, healing);
    QFETCH(int, surgesUsed);
    auto creature = makeCharacter(QStringLiteral("Mira"), 30, 6);
    // Reaches the row's start by damage from full health: 30 - (-4) = 34 for the dying rows and 0
    // for the row at full.
    creature->takeDamage(30 - hitPoints, nullptr);
    creature->setSurgesLeft(surgesLeft);

    creature->heal(healing, surgesUsed);

    QTEST(creature->state().hitPoints, "hitPointsAfter");
    QTEST(creature->state().surgesLeft, "surgesAfter");
    QTEST(creature->state().stable, "stable");
    // The tally counts calls and not points healed: it is 1 in the row that heals 10 as in the one
    // that heals 0.
    QCOMPARE(creature->state().healTally, 1);
    QCOMPARE(creature->state().loggedHitPoints, creature->state().hitPoints);
    QCOMPARE(creature->state().loggedSurgesLeft, creature->state().surgesLeft);
}

// 30 - 20 = 10 hit points, plus 7 makes 17; one of 6 surges is used, and the last argument adds an
// action point to the 1 there was. The rest sends two updates, so a listener is called twice for
// it.
void TestCreature::shortRestAddsActionPoint()
{
    auto creature = makeCharacter(QStringLiteral("Mira"), 30, 6, 1);
    creature->takeDamage(20, nullptr);
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);

    creature->shortRest(7, 1, true);

    QCOMPARE(creature->state().hitPoints, 17);
    QCOMPARE(creature->state().surgesLeft, 5);
    QCOMPARE(creature->state().actionPointsLeft, 2);
    QCOMPARE(creature->state().loggedActionPointsLeft, 2);
    QCOMPARE(updated.count(), 2);
}

// The higher value wins: 5 offered against 8 is ignored and sends no update, while 9 replaces 8
// and does not make 17.
void TestCreature::temporaryHitPointsDoNotAddUp()
{
    auto creature = makeCharacter(QStringLiteral("Mira"));
    creature->setTempHP(8);
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);
    creature->setTempHP(5);
    QCOMPARE(creature->state().temporaryHitPoints, 8);
    QCOMPARE(updated.count(), 0);
    creature->setTempHP(9);
    QCOMPARE(creature->state().temporaryHitPoints, 9);
    QCOMPARE(updated.count(), 1);
}

// The amount 10000 is not taken as a plain number: gaining it sets the points back to 1 with none
// spent, and spending it takes whatever is left. The spent count moves when points are spent in a
// running encounter and stays at 0 when it is stopped.
void TestCreature::actionPoints_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("gain");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("leftAfter");
    QTest::addColumn<int>("spentAfter");

    // The character has 1 action point per encounter; while running it has spent one already.
    QTest::newRow("reset") << true << 0 << true << 10000 << 1 << 0;
    QTest::newRow("gain") << false << 1 << true << 2 << 3 << 0;
    QTest::newRow("spend all running") << true << 2 << false << 10000 << 0 << 3;
    // The count of spent points grows by what was really there: 3 are asked for, 2 are taken, and
    // with the one spent before that makes 3 and not 4.
    QTest::newRow("spend more than left") << true << 2 << false << 3 << 0 << 3;
    QTest::newRow("spend one running") << true << 2 << false << 1 << 1 << 2;
    QTest::newRow("spend one stopped") << false << 2 << false << 1 << 1 << 0;
}

void TestCreature::actionPoints()
{
    QFETCH(bool, running);
    QFETCH(int, left);
    QFETCH(bool, gain);
    QFETCH(int, n);
    ModelGlobals globals;
    // Made after globals and so destroyed before it; the encounter that holds its pointer belongs
    // to the setup above.
    auto creature = makeCharacter(QStringLiteral("Mira"), 30, 6, 1);
    if (running) {
        startEncounterWith(creature.get());
        // Spending one point raises the spent count to 1. setActionPointsLeft() below then sets
        // the row's points without touching that count.
        creature->spendActionPoints(1);
    }
    creature->setActionPointsLeft(left);

    if (gain)
        creature->gainActionPoints(n);
    else
        creature->spendActionPoints(n);

    QTEST(creature->state().actionPointsLeft, "leftAfter");
    QTEST(creature->state().actionPointsSpent, "spentAfter");
    QCOMPARE(creature->state().loggedActionPointsLeft, creature->state().actionPointsLeft);
}

// A character dies at minus half the maximum or at three failed saves, and a dead one no longer
// counts as dying; between 0 and that limit it is dying. A monster is dead at 0. Half the maximum
// or less is bloodied, so 15 of 30 is and 16 is not.
void TestCreature::healthTests_data()
{
    QTest::addColumn<bool>("isMonster");
    QTest::addColumn<int>("maxHitPoints");
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("failedSaves");
    QTest::addColumn<bool>("dead");
    QTest::addColumn<bool>("dying");
    QTest::addColumn<bool>("bloodied");

    QTest::newRow("character unhurt") << false << 30 << 30 << 0 << false << false << false;
    QTest::newRow("character bloodied") << false << 30 << 15 << 0 << false << false << true;
    QTest::newRow("character above bloodied") << false << 30 << 16 << 0 << false << false << false;
    QTest::newRow("character at 0") << false << 30 << 0 << 0 << false << true << true;
    QTest::newRow("character at -14") << false << 30 << -14 << 0 << false << true << true;
    QTest::newRow("character at -15") << false << 30 << -15 << 0 << true << false << true;
    QTest::newRow("three failed saves") << false << 30 << -3 << 3 << true << false << true;
    // Half of 31 is rounded down to 15, so -15 is already dead.
    QTest::newRow("odd maximum") << false << 31 << -15 << 0 << true << false << true;
    QTest::newRow("monster at 1") << true << 30 << 1 << 0 << false << false << true;
    QTest::newRow("monster at 0") << true << 30 << 0 << 0 << true << false << true;
    // With a maximum of 0, standing at 0 is not death, so a monster whose hit points were never
    // filled in stays alive; the first point of damage, to -1, kills it. Neither row counts as
    // bloodied.
    QTest::newRow("monster without hit points") << true << 0 << 0 << 0 << false << false << false;
    QTest::newRow("monster without hit points hit") << true << 0 << -1 << 0 << true << false << false;
}

void TestCreature::healthTests()
{
    QFETCH(bool, isMonster);
    QFETCH(int, maxHitPoints);
    QFETCH(int, hitPoints);
    QFETCH(int, failedSaves);
    auto creature = isMonster ? makeMonster(QStringLiteral("Orc"), QStringLiteral("1"), maxHitPoints)
                              : makeCharacter(QStringLiteral("Mira"), maxHitPoints);
    creature->setHP(hitPoints);
    creature->setFailedDeathSaves(failedSaves);

    QTEST(creature->isDead(false), "dead");
    QTEST(creature->isDying(), "dying");
    QTEST(creature->isBloodied(), "bloodied");
}

// Percentages round away from zero: 7 of 30 is 23.3 and gives 24, and -7 gives -24. A monster's
// value stays within 0 to 100. The shown value is the same for a character but coarser for a
// monster.
void TestCreature::healthPercent_data()
{
    QTest::addColumn<bool>("isMonster");
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("shown");

    // Maximum 30 hit points.
    QTest::newRow("character 7") << false << 7 << 24 << 24;
    QTest::newRow("character -7") << false << -7 << -24 << -24;
    QTest::newRow("monster -7") << true << -7 << 0 << 0;
    QTest::newRow("monster full") << true << 30 << 100 << 100;
    // 29 of 30 is 96.7, rounded up to 97, but shown as 90, so a hurt monster does not look unhurt
    // and its exact state stays hidden.
    QTest::newRow("monster hurt") << true << 29 << 97 << 90;
    QTest::newRow("monster bloodied") << true << 15 << 50 << 50;
    // Shown as 50 although 1 of 30 is 4 percent: from bloodied down to its last point a monster
    // shows the same value.
    QTest::newRow("monster at 1") << true << 1 << 4 << 50;
    QTest::newRow("monster down") << true << 0 << 0 << 0;
    QTest::newRow("above maximum") << true << 40 << 100 << 100;
}

void TestCreature::healthPercent()
{
    QFETCH(bool, isMonster);
    QFETCH(int, hitPoints);
    auto creature = isMonster ? makeMonster(QStringLiteral("Orc"), QStringLiteral("1"), 30)
                              : makeCharacter(QStringLiteral("Mira"), 30);
    creature->setHP(hitPoints);
    QTEST(creature->healthPercent(), "percent");
    QTEST(creature->shownHealthPercent(), "shown");
}

// The reset sets failed saves to 0, which would bring a character killed by them at -3 back to
// merely dying. Its hit points are therefore lowered to -15, minus half of 30, where it is dead
// without the saves.
void TestCreature::resetAfterEncounterKeepsDeadCharactersDead()
{
    auto creature = makeCharacter(QStringLiteral("Mira"), 30);
    creature->setHP(-3);
    creature->setFailedDeathSaves(3);
    creature->setTempHP(4);
    creature->setReadied(true);
    QVERIFY(creature->isDead(false));

    creature->resetAfterEncounter();

    QCOMPARE(creature->state().hitPoints, -15);
    QVERIFY(creature->isDead(false));
    QCOMPARE(creature->state().failedDeathSaves, 0);
    QCOMPARE(creature->state().temporaryHitPoints, 0);
    QVERIFY(!creature->state().readied);
    QVERIFY(creature->state().stable);

    // The counterpart: dying at -3 but not dead, so the reset leaves the hit points where they
    // are.
    auto dying = makeCharacter(QStringLiteral("Ash"), 30);
    dying->setHP(-3);
    dying->resetAfterEncounter();
    QCOMPARE(dying->state().hitPoints, -3);
}

// A preview shows in state() as if it had happened and is taken back by clearPreview(). From 8 hit
// points and 6 surges, a change of -10, 3 and -1 shows -2 hit points, 3 temporary ones and 5
// surges.
void TestCreature::hitPointPreviewFollowsStableRule()
{
    auto creature = makeCharacter(QStringLiteral("Mira"), 30);
    creature->setHP(8);
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);

    creature->setPreview(-10, 3, -1);
    QCOMPARE(creature->state().hitPoints, -2);
    QVERIFY(!creature->state().stable);
    QCOMPARE(creature->state().temporaryHitPoints, 3);
    QCOMPARE(creature->state().surgesLeft, 5);
    QVERIFY(!creature->isDead(true));

    // The same preview once more changes nothing, so the count of updates stays at 1.
    creature->setPreview(-10, 3, -1);
    QCOMPARE(updated.count(), 1);

    creature->clearPreview();
    QCOMPARE(creature->state().hitPoints, 8);
    QVERIFY(creature->state().stable);
    QCOMPARE(creature->state().temporaryHitPoints, 0);
    QCOMPARE(creature->state().surgesLeft, 6);
    QCOMPARE(updated.count(), 2);

    // With no preview left to clear, no update goes out.
    creature->clearPreview();
    QCOMPARE(updated.count(), 2);

    // A stabilised dying character shown healed and back stays stable.
    creature->setHP(-3);
    creature->setStable(true);
    // Each preview replaces the one before instead of adding to it: -3 + 13 shows 10, and the zero
    // preview goes back to -3. The stable flag set by hand has to survive that trip below 0.
    creature->setPreview(13, 0, 0);
    creature->setPreview(0, 0, 0);
    QVERIFY(creature->state().stable);
    creature->setPreview(13, 0, 0);
    creature->clearPreview();
    QCOMPARE(creature->state().hitPoints, -3);
    QVERIFY(creature->state().stable);

    // A monster's shown health ignores the preview.
    auto monster = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"), 30);
    // Takes the monster to 0 in the preview. isDead(false) counts the preview and says dead;
    // isDead(true) leaves it out and says alive.
    monster->setPreview(-30, 0, 0);
    QCOMPARE(monster->shownHealthPercent(), 100);
    QVERIFY(monster->isDead(false));
    QVERIFY(!monster->isDead(true));
}

// While the encounter runs, a previewed point also moves the spent count: 1 left and 0 spent show
// as 0 and 1. Clearing must turn back both, or the creature would seem to have spent a point it
// still has.
void TestCreature::actionPointPreviewWhileRunning()
{
    ModelGlobals globals;
    auto creature = makeCharacter(QStringLiteral("Mira"), 30, 6, 1);
    startEncounterWith(creature.get());

    creature->setActionPointPreview(-1);
    QCOMPARE(creature->state().actionPointsLeft, 0);
    QCOMPARE(creature->state().actionPointsSpent, 1);

    creature->clearPreview();
    QCOMPARE(creature->state().actionPointsLeft, 1);
    QCOMPARE(creature->state().actionPointsSpent, 0);
    QCOMPARE(creature->actionPointPreview(), 0);
}

// Works out 4 - 6 = -2 and returns it without storing it, but does clear the stable flag, and
// sends no update. A caller that wants just the number still changes the creature.
void TestCreature::hitPointsAfterMovesOnlyTheStableFlag()
{
    auto creature = makeCharacter(QStringLiteral("Mira"), 30);
    creature->setHP(4);
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);
    QCOMPARE(creature->hitPointsAfter(-6), -2);
    QCOMPARE(creature->state().hitPoints, 4);
    QVERIFY(!creature->state().stable);
    QCOMPARE(updated.count(), 0);
}

// A record taken by vitality() remembers its creature, and apply() writes the values back to that
// creature without being told which one.
void TestCreature::vitalityRecords()
{
    auto mira = makeCharacter(QStringLiteral("Mira"), 30, 6, 1);
    auto ash = makeCharacter(QStringLiteral("Ash"), 30, 6, 1);
    // Two different creatures compare equal, so the comparison leaves the creature out; that is
    // why the last check looks at the creature field by itself.
    QCOMPARE(mira->vitality(), ash->vitality());

    CreatureVitality record = mira->vitality();
    record.hitPoints = 12;
    record.maxHitPoints = 32;
    record.surgesLeft = 2;
    record.apply();
    QVERIFY(mira->takenPart());
    QCOMPARE(mira->vitality(), record);
    // apply() changes the current values and leaves the logged ones behind, until applyLogged()
    // brings them level.
    QVERIFY(mira->loggedVitality() != record);

    record.applyLogged();
    QCOMPARE(mira->loggedVitality(), record);
    QCOMPARE(mira->loggedVitality().creature, mira.get());
}

// The first call changes the initiative and sends one update. Setting the same roll and random
// number again, together or one by one, sends none, so the count stays at 1.
void TestCreature::initiativeSignalsOnlyOnChange()
{
    Creature creature;
    QSignalSpy updated(&creature, &Creature::doCreatureUpdated);
    creature.setInitiative({&creature, 15, 300});
    QCOMPARE(updated.count(), 1);
    creature.setInitiative({&creature, 15, 300});
    creature.setInitiativeRoll(15);
    creature.setInitiativeRandom(300);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(creature.creatureItem().roll, 15);
    QCOMPARE(creature.creatureItem().random, 300);

    // The untouched default of 1000 comes back as it is with false and as 0 with true.
    QCOMPARE(creature.initiativeBonus(false), 1000);
    QCOMPARE(creature.initiativeBonus(true), 0);
}

// setDelayed() and setReadied() each ask the window for jumpIn; setHidden(), setAlias() and
// setUseAlias() each ask for selectionActions. The list pins the order as well as the number of
// calls.
void TestCreature::turnFlagsAskTheMainWindow()
{
    FakeMainWindow window;
    Globals::mainWindow = &window;
    Creature creature;
    creature.setDelayed(true);
    creature.setReadied(true);
    creature.setHidden(true);
    creature.setAlias(QStringLiteral("Big Guy"));
    creature.setUseAlias(true);
    // Cleared before the checks, since a failing QCOMPARE returns at once and would leave the
    // global pointing at a window that is gone for the tests that follow.
    Globals::mainWindow = nullptr;

    QCOMPARE(window.calls, QStringList({"jumpIn", "jumpIn", "selectionActions", "selectionActions",
                                        "selectionActions"}));
    QVERIFY(creature.state().delayed && creature.state().readied && creature.hidden());
}

// The class is declared in a source file, so the code moc generates for it is included right
// below; without that include the program would not link.
QTEST_MAIN(TestCreature)
#include "tst_creature.moc"
