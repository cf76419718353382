/*
 * Tests the turn flow by running it on a small fight and checking which questions it asks, which
 * events it adds to the history and what state the creatures end up in. Each test builds its own
 * Fight, puts on effects or powers, usually passes the turn to Brannoc without the flow, fills in
 * the script of answers and then calls the flow. Setup through addEffect and passTurn records
 * events too, so tests that look at new events take the history count first and compare only from
 * there. Creatures, encounter and history are shared through Globals, which the flow and the
 * helpers both act on.
 */
#include "turnflowsupport.h"

#include "core/dice.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "powers/creaturepower.h"
#include "turnflow/turnflow.h"

#include <QTest>

namespace {

// Round 1 of a fight in the order Brannoc, goblin 1, Ysolde, goblin 2, with the turn flow
// answered from a script. Everyone has an initiative bonus; the turn is goblin 2's, so that the
// effects put on now count as made before Brannoc's coming turn.
class Fight
{
public:
    Fight()
        : flow(questions)
    {
        // Creatures without an initiative bonus are skipped when the turn passes, so the four get
        // one here; a test that wants a skipped creature unsets it again.
        for (Creature *creature : combat.creatures())
            setInitiativeBonus(creature, 2);
        Globals::encounter->setCreatureList(
            listOf({combat.fighter, combat.goblin1, combat.cleric, combat.goblin2}));
        // Round 1, index 3 in the list above, which is goblin 2. The next pass wraps to index 0,
        // Brannoc, and begins round 2.
        Globals::encounter->setTurnState({1, 3, {}});
    }

    // Passes the turn without the turn flow: no end or start of a turn.
    static void passTurn()
    {
        recordEvent([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });
    }

    static void setInitiativeBonus(Creature *creature, int bonus)
    {
        // The whole data is copied, changed and written back, so the creature's other values stay
        // as they were.
        CreatureData data = creature->dataCopy();
        data.initiativeBonus = bonus;
        creature->setData(data);
        creature->vitality().applyLogged();
    }

    // Values as the log would have recorded them.
    static void setHitPoints(Creature *creature, int hitPoints, bool stable)
    {
        CreatureState state = creature->state();
        // Both hit point values are set together, so that the current and the logged one do not
        // differ.
        state.hitPoints = hitPoints;
        state.loggedHitPoints = hitPoints;
        state.stable = stable;
        creature->setState(state);
    }

    // Adds a power named after its position, counting from 1, and returns the pointer to the
    // element held in the creature's own list, not to the local one. Tests keep this pointer and
    // read the power's state through it after the flow has run.
    static CreaturePower *addPower(Creature *creature, int usage, int usageState)
    {
        CreaturePower power;
        power.name = QStringLiteral("Power %1").arg(creature->powers().count() + 1);
        power.current.usage = usage;
        power.setBaseline();
        power.usageState = usageState;
        creature->powers().append(power);
        return creature->powers().at(creature->powers().count() - 1);
    }

    History *history() const { return combat.history(); }
    Creature *current() const { return Globals::encounter->currentCreature(); }

    Combat combat;
    ScriptedQuestions questions;
    // Constructed with a reference to questions, so it must stay declared after it: members are
    // built in order of declaration and destroyed in reverse.
    TurnFlow flow;
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the test of
// the same name, which then runs once per row and reads its cells with QFETCH.
class TestTurnFlow : public QObject
{
    Q_OBJECT

private slots:
    // One full step from Brannoc's turn to goblin 1's, with something for the flow to do at each
    // stage: two effects that can end with Brannoc's turn, then damage, regeneration, an effect
    // ending at the start of the goblin's turn, and powers.
    void nextTurnRecordsTheTurnsInOrder()
    {
        Fight fight;
        Creature *brannoc = fight.combat.fighter;
        Creature *goblin = fight.combat.goblin1;
        Creature *goblin2 = fight.combat.goblin2;
        addEffect(goblin2, {brannoc}, EffectKind::Dazed, EffectDuration::SaveEnds);
        addEffect(brannoc, {goblin}, EffectKind::Marked, EffectDuration::EndOfOriginsNextTurn);
        addEffect(brannoc, {goblin}, EffectKind::OngoingDamage, EffectDuration::SaveEnds, 5);
        addEffect(goblin, {goblin}, EffectKind::Regeneration, EffectDuration::Special, 3);
        addEffect(goblin, {fight.combat.cleric}, EffectKind::Slowed,
                  EffectDuration::StartOfOriginsNextTurn);
        Fight::addPower(goblin, CreaturePower::TwoPerEncounter, 1);
        Fight::addPower(goblin, 9, 1);
        Fight::addPower(goblin, CreaturePower::OncePerEncounter, 1);
        Fight::passTurn();
        QCOMPARE(fight.current(), brannoc);
        fight.questions.saved = QStringList{QStringLiteral("Brannoc: Dazed")};
        // The five effects and the passed turn are already in the history, so the events of the
        // flow start at this index.
        const int before = fight.history()->count();

        fight.flow.nextTurn();

        // Both questions come before anything is recorded. The order differs from that of the
        // events below, where the removal by saving throw precedes the removal at the end of the
        // turn.
        QCOMPARE(fight.questions.asked,
                 (QStringList{"sustain Goblin Cutter (1): Marked by Brannoc",
                              "saves Brannoc: Dazed"}));
        QCOMPARE(eventKinds(fight.history(), before),
                 (QStringList{"RemoveOnSaveEvent", "RemoveAtEndOfTurnEvent", "NextTurnEvent",
                              "OnGoingDamageEvent", "RegenerationEvent",
                              "RemoveAtStartOfTurnEvent", "PowerUsageChangedEvent",
                              "PowerUsageChangedEvent"}));
        QCOMPARE(fight.current(), goblin);
        // The pass from goblin 2 to Brannoc began round 2, and the step to goblin 1 stays within
        // it.
        QCOMPARE(Globals::encounter->round(), 2);
        QCOMPARE(brannoc->effectsText(), QString());
        QCOMPARE(fight.combat.cleric->effectsText(), QString());
        // 20 hit points less 5 ongoing damage is 15, and regeneration of 3 then gives 18.
        QCOMPARE(goblin->state().hitPoints, 20 - 5 + 3);
        // The first power comes back while the encounter power at index 2 stays used. The power
        // between them gets an event as well, but its outcome is not checked here.
        QVERIFY(!goblin->powers().at(0)->isExpended());
        QVERIFY(goblin->powers().at(2)->isExpended());
    }

    // One row for each question that can be cancelled. In the second row the sustain question has
    // already been answered, with the mark given up, when the saving throws are cancelled, so the
    // flow may not record that first answer before it has the second.
    void cancellingLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<bool>("cancelSustain");
        QTest::addColumn<bool>("cancelSaves");
        QTest::newRow("sustain") << true << false;
        QTest::newRow("saving throws") << false << true;
    }

    void cancellingLeavesEverythingAsItWas()
    {
        QFETCH(bool, cancelSustain);
        QFETCH(bool, cancelSaves);
        Fight fight;
        Creature *brannoc = fight.combat.fighter;
        addEffect(brannoc, {fight.combat.goblin1}, EffectKind::Marked,
                  EffectDuration::EndOfOriginsNextTurn, 0, true);
        addEffect(fight.combat.goblin2, {brannoc}, EffectKind::Dazed, EffectDuration::SaveEnds);
        Fight::passTurn();
        fight.questions.cancelSustain = cancelSustain;
        fight.questions.cancelSaves = cancelSaves;
        // Taken after the setup, as the state to compare with. The history count and the state are
        // both checked, since either could change without the other.
        const QStringList state = fightState(fight.combat.creatures());
        const int before = fight.history()->count();

        fight.flow.nextTurn();

        QCOMPARE(fight.history()->count(), before);
        QCOMPARE(fightState(fight.combat.creatures()), state);
    }

    // A kept effect stays, and its end comes up again at the end of the origin's next turn.
    void sustainedEffectIsOfferedAgain()
    {
        Fight fight;
        Creature *brannoc = fight.combat.fighter;
        addEffect(brannoc, {fight.combat.goblin1}, EffectKind::Marked,
                  EffectDuration::EndOfOriginsNextTurn, 0, true);
        addEffect(brannoc, {fight.combat.goblin2}, EffectKind::Slowed,
                  EffectDuration::EndOfOriginsNextTurn, 0, true);
        Fight::passTurn();
        // Only the mark is kept. The slowing effect is offered in the same question but not named
        // here, so it ends.
        fight.questions.sustained = QStringList{QStringLiteral("Goblin Cutter (1): Marked by Brannoc")};

        fight.flow.nextTurn();
        QCOMPARE(fight.combat.goblin1->effectsText(), QStringLiteral("Marked by Brannoc"));
        QCOMPARE(fight.combat.goblin2->effectsText(), QString());

        fight.questions.sustained.clear();
        fight.questions.asked.clear();
        // Four steps from goblin 1 end the turns of goblin 1, Ysolde, goblin 2 and Brannoc. The
        // mark is offered at the last of them, so a single question is expected, and with nothing
        // left in sustained it ends there.
        for (int turn = 0; turn < 4; ++turn)
            fight.flow.nextTurn();
        QCOMPARE(fight.questions.asked,
                 QStringList{QStringLiteral("sustain Goblin Cutter (1): Marked by Brannoc")});
        QCOMPARE(fight.combat.goblin1->effectsText(), QString());
    }

    // Brannoc has a bonus and a daze that both last to the end of his next turn. Delaying offers
    // and ends the bonus but leaves the daze on him without asking.
    void delayingEndsOnlyWhatIsGoodForTheCreature()
    {
        Fight fight;
        Creature *brannoc = fight.combat.fighter;
        Creature *ysolde = fight.combat.cleric;
        addEffect(ysolde, {brannoc}, EffectKind::Bonus, EffectDuration::EndOfTargetsNextTurn, 2);
        addEffect(fight.combat.goblin2, {brannoc}, EffectKind::Dazed,
                  EffectDuration::EndOfTargetsNextTurn);
        addEffect(fight.combat.goblin2, {brannoc}, EffectKind::Slowed, EffectDuration::SaveEnds);
        Fight::passTurn();

        QVERIFY(fight.flow.endTurn(true, false));

        // The missing "saves" entry shows that delaying gives no saving throw against the slowing
        // effect either.
        QCOMPARE(fight.questions.asked, QStringList{QStringLiteral("sustain Brannoc: +2 Bonus")});
        QCOMPARE(brannoc->effectsText(), QStringLiteral("Dazed; Slowed"));
    }

    // The expected count of failed saves doubles as the expected number of new events: a failure
    // records one, while a success or a stable creature records none. A stable creature is not
    // asked at all.
    void deathSavingThrow_data()
    {
        QTest::addColumn<bool>("stable");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("failedSaves");
        const QStringList deathSave{QStringLiteral("saves Ysolde: Death Saving Throw")};
        QTest::newRow("failed") << false << false << deathSave << 1;
        QTest::newRow("saved") << false << true << deathSave << 0;
        QTest::newRow("stable") << true << false << QStringList() << 0;
    }

    void deathSavingThrow()
    {
        QFETCH(bool, stable);
        QFETCH(bool, saved);
        QFETCH(QStringList, asked);
        QFETCH(int, failedSaves);
        Fight fight;
        Creature *ysolde = fight.combat.cleric;
        Fight::setHitPoints(ysolde, -3, stable);
        if (saved)
            fight.questions.saved = QStringList{QStringLiteral("Ysolde: Death Saving Throw")};
        const int before = fight.history()->count();

        // Called directly for Ysolde although the turn is goblin 2's, so no end of turn or other
        // question mixes into the result.
        QVERIFY(fight.flow.rollSavingThrows(ysolde, true));

        QCOMPARE(fight.questions.asked, asked);
        QCOMPARE(ysolde->state().failedDeathSaves, failedSaves);
        QCOMPARE(fight.history()->count(), before + failedSaves);
    }

    // When Brannoc is dead too, no creature can take the turn. Four passes lead once round the
    // list and back to him, where the search has to stop instead of going on forever.
    void deadAndUninitiatedCreaturesAreSkipped_data()
    {
        QTest::addColumn<bool>("brannocDies");
        QTest::addColumn<int>("turnsPassed");
        QTest::addColumn<int>("endsOfTurn");
        // The three after Brannoc are skipped, each with its own end of turn.
        QTest::newRow("up to the next living") << false << 4 << 3;
        QTest::newRow("everyone dead") << true << 4 << 4;
    }

    void deadAndUninitiatedCreaturesAreSkipped()
    {
        QFETCH(bool, brannocDies);
        QFETCH(int, turnsPassed);
        QFETCH(int, endsOfTurn);
        Fight fight;
        Creature *brannoc = fight.combat.fighter;
        Fight::setHitPoints(fight.combat.goblin1, 0, true);
        // Ysolde is alive but has no initiative, so she is passed over just as the dead are.
        Fight::setInitiativeBonus(fight.combat.cleric, Unset::Number);
        Fight::setHitPoints(fight.combat.goblin2, -4, true);
        if (brannocDies)
            Fight::setHitPoints(brannoc, -20, true);
        // Comes before the effects are added, so the turn is Brannoc's when they are put on and
        // the count is taken.
        Fight::passTurn();
        // Each end of turn shows up as a saving throw against the same effect of its creature.
        for (Creature *creature : fight.combat.creatures())
            addEffect(nullptr, {creature}, EffectKind::Dazed, EffectDuration::SaveEnds);
        const int before = fight.history()->count();

        fight.flow.nextTurn();

        QCOMPARE(eventKinds(fight.history(), before).count(QStringLiteral("NextTurnEvent")),
                 turnsPassed);
        QCOMPARE(fight.questions.asked.size(), endsOfTurn);
        QCOMPARE(fight.current(), brannoc);
    }

    // The delaying creature's jump-in passes the turn; its end of turn comes before its start.
    void delayingCreatureJumpsInWhenItsTurnComes()
    {
        Fight fight;
        Creature *goblin = fight.combat.goblin1;
        addEffect(fight.combat.fighter, {goblin}, EffectKind::OngoingDamage,
                  EffectDuration::SaveEnds, 4);
        Fight::passTurn();
        CreatureState state = goblin->state();
        // Set directly on the state rather than by an event, so the history holds no delay.
        state.delayed = true;
        goblin->setState(state);
        fight.questions.saved = QStringList{QStringLiteral("Goblin Cutter (1): Ongoing 4 Damage")};
        const int before = fight.history()->count();

        fight.flow.advanceTurn();

        // JumpInEvent stands in place of NextTurnEvent. The save belongs to the goblin's postponed
        // end of turn and removes the ongoing damage before its new turn starts, which is why no
        // damage event follows.
        QCOMPARE(eventKinds(fight.history(), before),
                 (QStringList{"JumpInEvent", "RemoveOnSaveEvent"}));
        QCOMPARE(fight.current(), goblin);
        QVERIFY(!goblin->state().delayed);
    }

    // The roll plus 1 goes to the event, which recharges the power at its recharge number.
    void rechargeRollDecides()
    {
        QSet<bool> outcomes;
        // Each seed gets a fresh fight, and the roll to come is read ahead by seeding, rolling,
        // and seeding again with the same value. This works only as long as the recharge roll is
        // the first random number that advanceTurn draws.
        for (quint32 seed = 1; seed <= 12; ++seed) {
            Fight fight;
            Fight::passTurn();
            CreaturePower *power = Fight::addPower(fight.combat.goblin1, 10, 1);
            seedRandom(seed);
            const int roll = rollDie(6);
            seedRandom(seed);

            fight.flow.advanceTurn();

            // With usage 10, a roll of 4 leaves the power expended and a roll of 5 makes it
            // usable.
            QCOMPARE(power->isExpended(), roll < 5);
            outcomes.insert(power->isExpended());
        }
        // Both results must turn up among the twelve seeds; otherwise the comparison above would
        // have tested only one side of the limit.
        QCOMPARE(outcomes.size(), 2);
    }

    // The casts to int are needed because Qt Test requires a cell to have exactly the type of its
    // column, and the usages are enum values. The encounter and daily rows check that a new turn
    // does not give those powers back.
    void powersRecoverAtTheStartOfTurn_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<int>("usageState");
        QTest::addColumn<bool>("expendedAfter");
        QTest::newRow("two per encounter, used once") << int(CreaturePower::TwoPerEncounter) << 1
                                                      << false;
        QTest::newRow("two per encounter, used twice")
            << int(CreaturePower::TwoPerEncounter) << 3 << true;
        QTest::newRow("four per encounter, used thrice")
            << int(CreaturePower::FourPerEncounter) << 5 << false;
        QTest::newRow("encounter") << int(CreaturePower::OncePerEncounter) << 1 << true;
        QTest::newRow("daily") << int(CreaturePower::Daily) << 1 << true;
    }

    void powersRecoverAtTheStartOfTurn()
    {
        QFETCH(int, usage);
        QFETCH(int, usageState);
        QFETCH(bool, expendedAfter);
        Fight fight;
        Fight::passTurn();
        CreaturePower *power = Fight::addPower(fight.combat.goblin1, usage, usageState);

        fight.flow.advanceTurn();

        QCOMPARE(power->isExpended(), expendedAfter);
    }

    // The answer replaces the effect's 5: 20 - 7 = 13. An answer of 0 means no damage, so the
    // goblin stays at 20.
    void ongoingDamageAmountIsAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("hitPoints");
        QTest::newRow("changed") << 7 << 13;
        QTest::newRow("refused") << 0 << 20;
    }

    void ongoingDamageAmountIsAsked()
    {
        QFETCH(int, answer);
        QFETCH(int, hitPoints);
        Fight fight;
        Creature *goblin = fight.combat.goblin1;
        addEffect(nullptr, {goblin}, EffectKind::OngoingDamage, EffectDuration::SaveEnds, 5, false,
                  0, EffectMode::AskAmount);
        // Regeneration asks only while the creature is hurt.
        addEffect(nullptr, {fight.combat.cleric}, EffectKind::Regeneration,
                  EffectDuration::Special, 5, false, 0, EffectMode::AskAmount);
        Fight::passTurn();
        fight.questions.amount = answer;

        // The first call starts goblin 1's turn and the second Ysolde's. Neither ends a turn, so
        // no saving throw is asked for. Ysolde is unhurt, so her regeneration must not add a
        // second amount question.
        fight.flow.advanceTurn();
        fight.flow.advanceTurn();

        QCOMPARE(fight.questions.asked,
                 QStringList{QStringLiteral("amount Goblin Cutter (1): Ongoing 5 Damage")});
        QCOMPARE(goblin->state().hitPoints, hitPoints);
    }

    // Without a data folder the step cannot be recorded, and then the turn must not move and no
    // question may be asked. Ysolde is dying and it is her turn, so a flow that went on would ask
    // for her death saving throw.
    void withoutHistoryLogNothingHappens()
    {
        Fight fight;
        Fight::setHitPoints(fight.combat.cleric, -3, false);
        delete Globals::history;
        // An empty history replaces the one used so far, and the count below is read through
        // Globals::history so that it refers to this object.
        Globals::history = new History;
        setDataPath(QString());
        Globals::encounter->setTurnState({1, 2, {}});
        // Must be announced before the call that causes it; the test also fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "No data folder is chosen, so the history cannot be recorded.");

        fight.flow.nextTurn();

        QCOMPARE(fight.current(), fight.combat.cleric);
        QCOMPARE(Globals::history->count(), 0);
        QVERIFY(fight.questions.asked.isEmpty());
    }

    // The encounter power comes back in both rows, the daily power only after the extended rest.
    void restsMakeUsedPowersUsable_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("dailyUsable");
        QTest::newRow("short rest") << false << false;
        QTest::newRow("extended rest") << true << true;
    }

    void restsMakeUsedPowersUsable()
    {
        QFETCH(bool, extended);
        QFETCH(bool, dailyUsable);
        Fight fight;
        Creature *brannoc = fight.combat.fighter;
        // Round 0 and index -1 leave no creature on turn, so the rest takes place outside a fight.
        Globals::encounter->setTurnState({0, -1, {}});
        CreaturePower *encounterPower = Fight::addPower(brannoc, CreaturePower::OncePerEncounter, 1);
        // The pointer to the encounter power is still used after this second power is appended, so
        // the list must keep its elements in place.
        CreaturePower *daily = Fight::addPower(brannoc, CreaturePower::Daily, 1);
        fight.questions.rests = QList<RestedCreature>{{brannoc, 1, 10, 1}};

        if (extended)
            fight.flow.extendedRest();
        else
            fight.flow.shortRest();

        QVERIFY(!encounterPower->isExpended());
        QCOMPARE(!daily->isExpended(), dailyUsable);
        // The setup recorded nothing, so index 0 is the first event of the rest itself, ahead of
        // whatever it records for the powers.
        QCOMPARE(eventKinds(fight.history(), 0).first(),
                 extended ? QStringLiteral("ExtendedRestEvent") : QStringLiteral("ShortRestEvent"));
    }

    // The script's rests is left without a value, which is how the question reports that it was
    // cancelled. The used power gives the rest something it could have restored.
    void cancelledShortRestRecordsNothing()
    {
        Fight fight;
        Globals::encounter->setTurnState({0, -1, {}});
        Fight::addPower(fight.combat.fighter, CreaturePower::OncePerEncounter, 1);

        fight.flow.shortRest();

        QCOMPARE(fight.questions.asked, QStringList{QStringLiteral("short rest")});
        QCOMPARE(fight.history()->count(), 0);
    }
};

// The class is declared in a source file, so the moc output has to be included after it for its
// Q_OBJECT code to be built.
QTEST_MAIN(TestTurnFlow)
#include "tst_turnflow.moc"
