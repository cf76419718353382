/*
 * Checks how a damage step of a power is read and written, rolled, halved for a miss and applied
 * to creatures. Steps come from power text through readPower(), from a PowerProgram whose hit and
 * miss lists link the steps that share damage, or stand alone. Applied damage is judged by the
 * event history: damageEvents() turns it into plain strings, and stepping back must restore the
 * creatures. The roll tests reseed the random generator before the step's roll and again before
 * their own, so that both draw the same dice.
 */
#include "../history/historytestsupport.h"

#include "core/dice.h"
#include "history/damageevent.h"
#include "powers/creaturepower.h"
#include "powers/damagestep.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// The position is the number a data row gives as its list. It picks the word for the power text
// here and, through PowerProgram::listAt(), the list to look in afterwards, so both orders have to
// agree.
const char *const ListWords[] = {"hit", "miss", "effect"};

// The first next() moves to the power line, whose value becomes the name, so read() is handed a
// reader that already stands on that line and goes on with the result line and the steps.
CreaturePower readPower(int list, const QByteArray &steps)
{
    KeyValueReader reader("\npower=Blast\nresult=" + QByteArray(ListWords[list]) + "\n" + steps);
    CreaturePower power;
    reader.next();
    power.name = reader.value();
    power.read(reader);
    return power;
}

// Holds the lines of one step alone, without the power and result lines around it.
QByteArray stepText(const PowerStep *step)
{
    KeyValueWriter writer("\n");
    step->write(writer);
    return writer.text();
}

// The damage events from the first one on: amount, damage type and the targets by name, in the
// order of the history.
QStringList damageEvents(const History *history, int first = 0)
{
    QStringList events;
    for (int i = first; i <= history->currentIndex(); ++i) {
        // Other kinds of event are passed over here, so a test that must rule them out also has to
        // compare the history's count.
        const auto *event = dynamic_cast<const DamageEvent *>(history->eventAt(i));
        if (!event)
            continue;
        QStringList names;
        for (const Creature *target : event->targets())
            names << target->displayName();
        // Sorting makes the text independent of the order in which an event holds its targets.
        names.sort();
        events << QStringLiteral("%1 %2 '%3' -> %4")
                      .arg(event->source())
                      .arg(event->amount())
                      .arg(event->damageType(), names.join(QStringLiteral(", ")));
    }
    return events;
}

} // namespace

class TestDamageStep : public QObject
{
    Q_OBJECT

private slots:
    void powerText_data();
    void powerText();
    void halfOfTheHitDamage();
    void firstDamageStepsArePaired();
    void cloneStartsAtFullDamage();
    void roll();
    void apply_data();
    void apply();
    void applyingMidRollDealsTheRoll();
};

void TestDamageStep::powerText_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    const QByteArray dice = "effect=damage\ndice-type=8\ndice-number=2\ndice-adjustment=-1\nhp=11\n";
    QTest::newRow("hit, picked types, per target")
        << 0 << dice + "damage-types=fire, cold\nmulti-damage=yes\n"
        << dice + "damage-types=fire, cold\nmulti-damage=yes\n";
    QTest::newRow("miss, half damage")
        << 1 << dice + "damage-types=\nhalf-damage=yes\nmulti-damage=no\n"
        << dice + "damage-types=\nhalf-damage=yes\nmulti-damage=no\n";
    QTest::newRow("effect, typed types")
        << 2 << dice + "custom-text=holy\\nfire\nmulti-damage=no\n"
        << dice + "custom-text=holy\\nfire\nmulti-damage=no\n";
    // The last hp line wins, so 6 replaces 4. "Yes" with a capital is not taken as yes, "x"
    // becomes 0 and the absent dice number becomes 1. The half-damage line is dropped because this
    // step is in the hit list.
    QTest::newRow("any order, repeats, odd values")
        << 0
        << QByteArray("effect=damage\nhp=4\nmulti-damage=Yes\ndice-type=x\nhp=6\nhalf-damage=yes\n")
        << QByteArray("effect=damage\ndice-type=0\ndice-number=1\ndice-adjustment=0\nhp=6\n"
                      "damage-types=\nmulti-damage=no\n");
    // Two billion dice would keep a roll going for minutes and overflow its total.
    QTest::newRow("numbers beyond the game's")
        << 0
        << QByteArray("effect=damage\ndice-type=2147483647\ndice-number=2000000000\n"
                      "dice-adjustment=-2147483648\nhp=2147483647\n")
        << QByteArray("effect=damage\ndice-type=999\ndice-number=999\ndice-adjustment=-99999\n"
                      "hp=99999\ndamage-types=\nmulti-damage=no\n");
}

void TestDamageStep::powerText()
{
    QFETCH(int, list);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    // A second step follows so that the damage step has to stop at the next effect line and leave
    // the end-condition keys alone.
    const CreaturePower power = readPower(list, input + "effect=end-condition\nend-condition=save-end\n");
    const PowerProgram::List read = *PowerProgram::listAt(list);
    QCOMPARE(power.program.stepCount(read), 2);
    QCOMPARE(stepText(power.program.step(0, read)), output);
    QVERIFY(power.program.step(1, read)->kind() == PowerStep::Kind::EndCondition);
}

// Half damage can travel both ways: the hit step pushes it, or the miss step pulls it. Either way
// it is rounded down, so 15 gives 7.
void TestDamageStep::halfOfTheHitDamage()
{
    PowerProgram program;
    auto *hit = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit));
    auto *miss = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss));
    miss->setHalfDamage(true);
    // A step that takes half of another's damage has no roll of its own.
    QVERIFY(!miss->canRoll());

    hit->setAmount(15);
    hit->pushHalfDamage();
    QCOMPARE(miss->amount(), 7);

    // The hit step's divisor counts before the halving: 15 / 2 is 7, and half of that is 3.
    hit->setDivide(2);
    miss->pullHalfDamage();
    QCOMPARE(miss->amount(), 3);

    // With the divisor back at 1 a transfer would bring 7 again. Staying at 3 shows that neither
    // push nor pull works once half damage is off.
    miss->setHalfDamage(false);
    hit->setDivide(1);
    hit->pushHalfDamage();
    miss->pullHalfDamage();
    QCOMPARE(miss->amount(), 3);
}

// A counterpart is the first damage step of the opposite list, whatever the position of the asking
// step. The condition step at the front of the hit list must be skipped in that search, and an
// effect step has no counterpart.
void TestDamageStep::firstDamageStepsArePaired()
{
    PowerProgram program;
    program.addStep(PowerStep::Kind::Condition, PowerProgram::List::Hit);
    auto *hit1 = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit));
    auto *hit2 = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit));
    auto *miss1 = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss));
    auto *miss2 = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss));
    auto *effect = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Effect));
    miss1->setHalfDamage(true);
    miss2->setHalfDamage(true);

    QCOMPARE(hit1->counterpart(), miss1);
    QCOMPARE(hit2->counterpart(), miss1);
    QCOMPARE(miss2->counterpart(), hit1);
    QCOMPARE(effect->counterpart(), nullptr);

    hit1->setAmount(10);
    hit2->setAmount(20);
    // The pull takes half of hit1's 10. The push from hit2 then overwrites it with half of 20,
    // while miss2 stays at 0 although it wants half damage too, because a push reaches only the
    // first miss step.
    miss1->pullHalfDamage();
    QCOMPARE(miss1->amount(), 5);
    hit2->pushHalfDamage();
    QCOMPARE(miss1->amount(), 10);
    QCOMPARE(miss2->amount(), 0);
}

// A copied program keeps the dice, amount, flags, damage type and per-target amounts, but not the
// divisor: the clone deals 12 where the original, divided by 2, deals 6.
void TestDamageStep::cloneStartsAtFullDamage()
{
    PowerProgram program;
    auto *step = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss));
    step->setDice(6, 3, 2);
    step->setAmount(12);
    step->setDivide(2);
    step->setHalfDamage(true);
    step->setMultiDamage(true);
    step->damageType().setTypes({7});
    Creature creature;
    step->perTarget().setValue(&creature, 9);

    const PowerProgram copy(program);
    const auto *clone = static_cast<const DamageStep *>(copy.step(0, PowerProgram::List::Miss));
    QCOMPARE(stepText(clone), stepText(step));
    QCOMPARE(clone->divide(), 1);
    QCOMPARE(clone->damage(), 12);
    QVERIFY(clone->resultList() == PowerProgram::List::Miss);
    // Per-target amounts are keyed by the creature's pointer, so the same creature finds its 9 in
    // the copy.
    QCOMPARE(clone->perTarget().values().value(&creature), 9);
    QCOMPARE(clone->counterpart(), nullptr);
}

void TestDamageStep::roll()
{
    PowerProgram program;
    auto *hit = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit));
    auto *miss = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss));
    miss->setHalfDamage(true);

    // Without dice there is nothing to roll: a new step and one with 0 dice both refuse to start,
    // even with an adjustment of 3.
    QVERIFY(!hit->startRoll());
    hit->setDice(6, 0, 3);
    QVERIFY(!hit->startRoll());
    QVERIFY(!hit->isRolling());

    hit->setDice(6, 3, 2);
    QSignalSpy finished(hit, &DamageStep::doRollFinished);
    QVERIFY(hit->startRoll());
    QCOMPARE(hit->amount(), 0);
    // Seeding after startRoll() leaves only the draws of finishRoll() to count. It has to draw
    // exactly three six-sided dice for the repeated sum to match.
    seedRandom(11);
    hit->finishRoll();
    seedRandom(11);
    const int expected = rollDie(6) + rollDie(6) + rollDie(6) + 2;
    QCOMPARE(hit->amount(), expected);
    // Finishing the roll also passes half of it on, with no push from the test.
    QCOMPARE(miss->amount(), expected / 2);
    QCOMPARE(finished.count(), 1);

    // Finishing again when no roll is running must not emit the signal a second time.
    hit->finishRoll();
    QCOMPARE(finished.count(), 1);
}

void TestDamageStep::apply_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("divide");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QList<int>>("perTarget");
    QTest::addColumn<QStringList>("events");

    const QString all = QStringLiteral("Brannoc, Goblin Cutter (1), Goblin Cutter (2), Ysolde");
    QTest::newRow("one amount for all") << 9 << 1 << false << QList<int>{}
                                        << QStringList{"Blast 9 'fire' -> " + all};
    QTest::newRow("halved") << 9 << 2 << false << QList<int>{}
                            << QStringList{"Blast 4 'fire' -> " + all};
    // 3 / 4 is 0 in whole numbers, and an amount of 0 records no event at all.
    QTest::newRow("quartered to nothing") << 3 << 4 << false << QList<int>{} << QStringList{};
    QTest::newRow("no damage") << 0 << 1 << false << QList<int>{} << QStringList{};
    // The amounts go to Brannoc 5, Ysolde 0, the goblins 5 and 8. Equal amounts share one event, 0
    // leaves Ysolde out, and the divisor of 2 does not touch amounts set per target.
    QTest::newRow("per target, grouped by amount")
        << 9 << 2 << true << QList<int>{5, 0, 5, 8}
        << QStringList{"Blast 5 'fire' -> Brannoc, Goblin Cutter (1)",
                       "Blast 8 'fire' -> Goblin Cutter (2)"};
    QTest::newRow("per target, never shown") << 9 << 1 << true << QList<int>{}
                                             << QStringList{"Blast 9 'fire' -> " + all};
    // The goblins have no amount of their own and fall back to the step's 6, so they join Brannoc.
    // Groups are recorded from the lowest amount up.
    QTest::newRow("per target, some not shown")
        << 6 << 1 << true << QList<int>{6, 2}
        << QStringList{"Blast 2 'fire' -> Ysolde",
                       "Blast 6 'fire' -> Brannoc, Goblin Cutter (1), Goblin Cutter (2)"};
}

// The targets in the order fighter, cleric, goblin 1, goblin 2; per-target amounts go to them in
// that order.
void TestDamageStep::apply()
{
    QFETCH(int, amount);
    QFETCH(int, divide);
    QFETCH(bool, multi);
    QFETCH(QList<int>, perTarget);
    QFETCH(QStringList, events);

    Combat combat;
    const QList<Creature *> targets = combat.creatures();
    const QStringList before = statesText(combat.creatures());

    DamageStep step(nullptr, PowerProgram::List::Hit);
    step.setAmount(amount);
    step.setDivide(divide);
    step.setMultiDamage(multi);
    step.damageType().setTypes({3});
    for (int i = 0; i < perTarget.size(); ++i)
        step.perTarget().setValue(targets.at(i), perTarget.at(i));

    step.apply(QStringLiteral("Blast"), combat.cleric, targets, nullptr, 0, combat.log());
    QCOMPARE(damageEvents(combat.history()), events);
    // Comparing the count as well shows that nothing but the damage events was recorded.
    QCOMPARE(combat.history()->count(), events.size());
    if (!events.isEmpty())
        QVERIFY(statesText(combat.creatures()) != before);

    while (combat.history()->canStepBack())
        combat.history()->stepBack();
    QCOMPARE(statesText(combat.creatures()), before);
}

// Applying a step whose roll is still running finishes the roll first and deals its result. Four
// ten-sided dice plus 20 give at least 24, so the earlier amount of 1 cannot be mistaken for it.
void TestDamageStep::applyingMidRollDealsTheRoll()
{
    Combat combat;
    DamageStep step(nullptr, PowerProgram::List::Hit);
    step.setAmount(1);
    step.setDice(10, 4, 20);
    QVERIFY(step.startRoll());

    seedRandom(5);
    step.apply(QStringLiteral("Blast"), nullptr, {combat.fighter}, nullptr, 0, combat.log());
    seedRandom(5);
    const int rolled = rollDie(10) + rollDie(10) + rollDie(10) + rollDie(10) + 20;
    QVERIFY(!step.isRolling());
    QCOMPARE(step.amount(), rolled);
    QCOMPARE(damageEvents(combat.history()),
             QStringList{QStringLiteral("Blast %1 '' -> Brannoc").arg(rolled)});
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc file has to be included after it.
QTEST_MAIN(TestDamageStep)
#include "tst_damagestep.moc"
