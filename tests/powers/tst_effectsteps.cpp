/*
 * Checks the steps of a power that hand out conditions, bonuses, resistances, resources and end
 * conditions. One half reads power text into a CreaturePower and writes it back, comparing the
 * whole text or single values. The other builds a step in a PowerProgram, applies it to creatures
 * in a combat and compares the recorded events as strings, then steps the history back and expects
 * the starting state. An end-condition step records nothing itself: it is passed to the step
 * before it and sets the duration of that step's effect.
 */
#include "../history/historytestsupport.h"

#include "history/changestateevent.h"
#include "history/effectevents.h"
#include "history/event.h"
#include "model/effect.h"
#include "powers/bonusstep.h"
#include "powers/conditionstep.h"
#include "powers/creaturepower.h"
#include "powers/endconditionstep.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"
#include "powers/resistancestep.h"
#include "powers/resourcestep.h"

#include <QTest>

#include <functional>

// Builds the step under test and, when the row wants one, the end-condition step after it.
using StepBuilder = std::function<PowerStep *(PowerProgram &program)>;
// QTest keeps column values in a QVariant, which needs the function type declared as a meta-type
// before a data function can use it.
Q_DECLARE_METATYPE(StepBuilder)

namespace {

// The effect list of a power holding the steps, as the power text has it.
QByteArray powerRecord(const QByteArray &steps)
{
    // A power that is read and written again has exactly these lines around its steps, so the
    // tests can compare the complete text.
    return "\npower=Storm\nresult=effect\n" + steps;
}

PowerStep *stepOf(CreaturePower &power, int index)
{
    return power.program.step(index, PowerProgram::List::Effect);
}

// The name is taken from the first line by hand, since read() expects a reader already standing on
// the power line.
CreaturePower readPower(const QByteArray &steps)
{
    KeyValueReader reader(powerRecord(steps));
    CreaturePower power;
    reader.next();
    power.name = reader.value();
    power.read(reader);
    return power;
}

// Every event as its class, what an effect is made of, and its creatures.
QString eventSummary(const Event *event)
{
    // An event that is neither an effect nor a state change still gives its class name, with no
    // creatures after the arrow.
    QString text = eventClassName(*event);
    QList<Creature *> targets;
    if (const auto *effect = dynamic_cast<const EffectEvent *>(event)) {
        const EffectData &d = effect->data();
        text += QStringLiteral(" kind %1 amount %2 mode %3 text '%4' stats '%5' duration %6 "
                               "sustainable %7 group %8 from %9 '%10'")
                    .arg(d.kind)
                    .arg(d.amount)
                    .arg(d.mode)
                    .arg(d.text, statFlagsKeys(d.stats))
                    .arg(d.duration)
                    .arg(d.sustainable ? QStringLiteral("yes") : QStringLiteral("no"))
                    .arg(d.groupId)
                    .arg(d.origin ? d.origin->displayName() : QStringLiteral("none"), d.source);
        targets = effect->targets();
    } else if (const auto *change = dynamic_cast<const ChangeStateEvent *>(event)) {
        targets = change->targets();
    }
    // The names stay in the order the event holds them, so an expected string depends on the order
    // of the targets too.
    QStringList names;
    for (const Creature *target : targets)
        names << target->displayName();
    return text + QStringLiteral(" -> ") + names.join(QStringLiteral(", "));
}

// The summary of the effect event a step posts for the two targets of the test.
QString effectEvent(const QString &details, bool ended)
{
    // The details must cover kind, amount, mode, text and stats in the order of eventSummary().
    // The rest is fixed by what applyRecordsEventsAndUndoes() passes in: group 77, the cleric
    // Ysolde as origin, the name "Storm" and two targets. Duration 1 is the end of the origin's
    // next turn, and 0 is what an effect gets without an end-condition step.
    return QStringLiteral("EffectEvent ") + details
         + (ended ? QStringLiteral(" duration 1 sustainable yes")
                  : QStringLiteral(" duration 0 sustainable no"))
         + QStringLiteral(" group 77 from Ysolde 'Storm' -> Brannoc, Goblin Cutter (1)");
}

// Gives one line per effect, so a creature without effects adds none, and an effect left over
// after undo shows up as an extra line.
QStringList effectTexts(const QList<Creature *> &creatures)
{
    QStringList texts;
    for (const Creature *creature : creatures) {
        for (int i = 0; i < creature->effectCount(); ++i)
            texts << creature->displayName() + QStringLiteral(": ") + creature->effectText(i);
    }
    return texts;
}

} // namespace

class TestEffectSteps : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readWritesCanonicalForm_data();
    void readWritesCanonicalForm();
    void readValues();
    void cloneKeepsValues();
    void endConditionRules();
    void applyRecordsEventsAndUndoes_data();
    void applyRecordsEventsAndUndoes();
};

// These rows are already in the form the steps write: keys in a fixed order, unused keys included.
// A row with another order or a missing key belongs in readWritesCanonicalForm_data().
void TestEffectSteps::roundTrip_data()
{
    QTest::addColumn<QByteArray>("steps");
    // The spelling "surprized" is the key of the record format. Correcting it here would break the
    // comparison, since the step writes it this way.
    QTest::newRow("standard condition")
        << QByteArray("effect=condition\ncondition=surprized\ncustom-text=\npositive-effect=no\n");
    QTest::newRow("condition with comment")
        << QByteArray("effect=condition\ncondition=total-concealment\ncustom-text=smoke\\nand "
                      "ash\npositive-effect=yes\n");
    QTest::newRow("custom condition")
        << QByteArray("effect=condition\ncondition=\ncustom-text=Glowing\npositive-effect=yes\n");
    // A penalty is a bonus with a negative amount, and a vulnerability below is a negative
    // resistance. The damage type takes one line, damage-types when picked or custom-text when
    // typed.
    QTest::newRow("penalty")
        << QByteArray("effect=bonus\namount=-2\nattributes=reflex,will\ndamage-types=fire\n");
    QTest::newRow("bonus to all")
        << QByteArray("effect=bonus\namount=5\nattributes=armor-class,fortitude,reflex,will,"
                      "to-hit,damage,saving-throw\ncustom-text=against Fire, mostly\n");
    QTest::newRow("vulnerability")
        << QByteArray("effect=resistance\namount=-5\ndamage-types=radiant\n");
    QTest::newRow("resistance typed")
        << QByteArray("effect=resistance\namount=10\ncustom-text=all\n");
    QTest::newRow("reset and regain")
        << QByteArray("effect=use-resource\naction-points=reset\nsecond-wind=regain\n");
    // In the text, "-all" and "lose" stand for the whole loss, while -3 in the next row is a plain
    // count and stays a number.
    QTest::newRow("lose all")
        << QByteArray("effect=use-resource\naction-points=-all\nsecond-wind=lose\n");
    QTest::newRow("use three")
        << QByteArray("effect=use-resource\naction-points=-3\nsecond-wind=use\n");
    QTest::newRow("add one") << QByteArray("effect=use-resource\naction-points=1\nsecond-wind=0\n");
    // The sustainable flag is written as it was read, even for ends such as save-end where
    // isSustainable() answers no. The text therefore keeps the stored flag and not the effective
    // one.
    for (const char *key : {"end-special", "end-origins-next-turn", "end-targets-next-turn",
                            "save-end", "end-of-encounter", "start-origins-next-turn",
                            "start-targets-next-turn"}) {
        QTest::addRow("end %s", key)
            << "effect=end-condition\nend-condition=" + QByteArray(key) + "\nsustainable=yes\n";
    }
    // Each effect line starts a new step, so an end condition in the middle must not swallow the
    // keys of the bonus after it.
    QTest::newRow("every kind in a row")
        << QByteArray("effect=condition\ncondition=prone\ncustom-text=\npositive-effect=no\n"
                      "effect=end-condition\nend-condition=save-end\nsustainable=no\n"
                      "effect=bonus\namount=1\nattributes=\ndamage-types=\n"
                      "effect=resistance\namount=2\ndamage-types=cold\n"
                      "effect=use-resource\naction-points=2\nsecond-wind=use\n");
}

void TestEffectSteps::roundTrip()
{
    QFETCH(QByteArray, steps);
    CreaturePower power = readPower(steps);
    QCOMPARE(power.toText("\n", false), powerRecord(steps));
    for (int i = 0; i < power.program.stepCount(PowerProgram::List::Effect); ++i) {
        PowerStep *step = stepOf(power, i);
        // Equal text does not tell which class was built for a step. Checking the class as well
        // catches a kind that comes back as something else, and the message names it.
        const bool builtClass = qobject_cast<ConditionStep *>(step)
                                || qobject_cast<BonusStep *>(step)
                                || qobject_cast<ResistanceStep *>(step)
                                || qobject_cast<ResourceStep *>(step)
                                || qobject_cast<EndConditionStep *>(step);
        QVERIFY2(builtClass, step->metaObject()->className());
    }
}

// Values the editor never offers, and words in other spellings, are written in the one form the
// step knows.
void TestEffectSteps::readWritesCanonicalForm_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("written");
    // A second wind of 2 is no value the step knows, so it falls back to 0. The action points,
    // absent from the input, are written as 0.
    QTest::newRow("second wind 2")
        << QByteArray("effect=use-resource\nsecond-wind=2\n")
        << QByteArray("effect=use-resource\naction-points=0\nsecond-wind=0\n");
    // Reset is held as the number 10000, as readValues() shows. The larger 12345 is taken as the
    // same thing and written as the word.
    QTest::newRow("large reset")
        << QByteArray("effect=use-resource\naction-points=12345\n")
        << QByteArray("effect=use-resource\naction-points=reset\nsecond-wind=0\n");
    QTest::newRow("large loss")
        << QByteArray("effect=use-resource\naction-points=-20000\n")
        << QByteArray("effect=use-resource\naction-points=-all\nsecond-wind=0\n");
    // The condition is also found by its displayed name, with capital and usual spelling, but it
    // is written as its key. The two keys missing from the input are added with their defaults.
    QTest::newRow("condition by name")
        << QByteArray("effect=condition\ncondition=Surprised\n")
        << QByteArray("effect=condition\ncondition=surprized\ncustom-text=\npositive-effect=no\n");
    // Both orders are put right: the keys of the step, and the attributes inside their list, where
    // to-hit comes before damage.
    QTest::newRow("keys in any order")
        << QByteArray("effect=bonus\ndamage-types=acid\nattributes=damage,to-hit\namount=3\n")
        << QByteArray("effect=bonus\namount=3\nattributes=to-hit,damage\ndamage-types=acid\n");
    // Without a code the step falls back to end-special, while the sustainable flag it did read is
    // kept.
    QTest::newRow("no end condition")
        << QByteArray("effect=end-condition\nsustainable=yes\n")
        << QByteArray("effect=end-condition\nend-condition=end-special\nsustainable=yes\n");
    QTest::newRow("amount not a number")
        << QByteArray("effect=resistance\namount=lots\n")
        << QByteArray("effect=resistance\namount=0\ndamage-types=\n");
}

void TestEffectSteps::readWritesCanonicalForm()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, written);
    QCOMPARE(readPower(read).toText("\n", false), powerRecord(written));
}

// Looks at the values inside the steps, which the text comparisons cannot do: a mistake made the
// same way in reading and writing would cancel out there.
void TestEffectSteps::readValues()
{
    CreaturePower power = readPower(
        "effect=condition\ncondition=dazed\ncustom-text=line one\\nline two\n"
        "effect=bonus\namount=-2\nattributes=to-hit,damage\n"
        "effect=resistance\namount=-5\ndamage-types=radiant\n"
        "effect=use-resource\naction-points=reset\nsecond-wind=lose\n"
        "effect=end-condition\nend-condition=start-origins-next-turn\nsustainable=yes\n");
    QCOMPARE(power.program.stepCount(PowerProgram::List::Effect), 5);

    auto *condition = qobject_cast<ConditionStep *>(stepOf(power, 0));
    QVERIFY(condition);
    QCOMPARE(condition->condition(), int(EffectKind::Dazed));
    // The backslash and n of the record become a real line break in the step.
    QCOMPARE(condition->customText(), QStringLiteral("line one\nline two"));

    auto *bonus = qobject_cast<BonusStep *>(stepOf(power, 1));
    QVERIFY(bonus);
    QCOMPARE(bonus->amount(), -2);
    StatFlags hitAndDamage;
    hitAndDamage.toHit = true;
    hitAndDamage.damage = true;
    // Comparing the complete flags also shows that no attribute beyond the two in the text was
    // switched on.
    QCOMPARE(bonus->stats(), hitAndDamage);

    auto *resistance = qobject_cast<ResistanceStep *>(stepOf(power, 2));
    QVERIFY(resistance);
    QCOMPARE(resistance->amount(), -5);
    QCOMPARE(resistance->damageType().text(), QStringLiteral("radiant"));
    QVERIFY(!resistance->damageType().isCustom());

    auto *resource = qobject_cast<ResourceStep *>(stepOf(power, 3));
    QVERIFY(resource);
    // Words become large numbers: reset is 10000 action points and losing the second wind is
    // -10000, far away from plain counts such as -2.
    QCOMPARE(resource->actionPoints(), 10000);
    QCOMPARE(resource->secondWind(), -10000);

    PowerStep *end = stepOf(power, 4);
    QVERIFY(end->isEndCondition());
    QCOMPARE(end->endCondition(), int(EffectDuration::StartOfOriginsNextTurn));
    QVERIFY(end->isSustainable());
}

// Copying a power must copy its steps and not share them. The text shows that the values came
// along, the pointers that each step is a new object, and the change to the bonus at the end that
// the original is out of reach of the copy.
void TestEffectSteps::cloneKeepsValues()
{
    CreaturePower power = readPower(
        "effect=condition\ncondition=marked\ncustom-text=by the paladin\npositive-effect=yes\n"
        "effect=bonus\namount=2\nattributes=will\ncustom-text=vs. charm\n"
        "effect=resistance\namount=5\ndamage-types=fire, cold\n"
        "effect=use-resource\naction-points=-2\nsecond-wind=regain\n"
        "effect=end-condition\nend-condition=end-of-encounter\nsustainable=yes\n");
    const QByteArray text = power.toText("\n", false);
    CreaturePower copy = power;
    QCOMPARE(copy.toText("\n", false), text);
    for (int i = 0; i < 5; ++i)
        QVERIFY(stepOf(copy, i) != stepOf(power, i));

    qobject_cast<BonusStep *>(stepOf(copy, 1))->setAmount(-1);
    QCOMPARE(power.toText("\n", false), text);
}

void TestEffectSteps::endConditionRules()
{
    EndConditionStep step;
    QVERIFY(step.isEndCondition());
    // The flag is set once, before the loop, and must survive every change of code. It takes
    // effect at 1, 2, 5 and 6, which are bound to a turn, and is hidden at 0, 3 and 4. At 5 it has
    // to show again although 3 and 4 came in between.
    step.setSustainable(true);
    for (int code = -1; code <= 6; ++code) {
        step.setCode(code);
        const bool turnBound = code == 1 || code == 2 || code == 5 || code == 6;
        QCOMPARE(step.isSustainable(), turnBound);
        // A negative code counts as 0, so -1 gives end condition 0 and is not sustainable.
        QCOMPARE(step.endCondition(), code < 0 ? 0 : code);
    }
    // Switched off, the flag stays off even with a code that is bound to a turn.
    step.setSustainable(false);
    step.setCode(EffectDuration::EndOfOriginsNextTurn);
    QVERIFY(!step.isSustainable());
}

// Each row holds a function that builds the step, because the step must belong to the program that
// the test function creates later. The expected events are complete: an empty list means that
// applying the step records nothing.
void TestEffectSteps::applyRecordsEventsAndUndoes_data()
{
    QTest::addColumn<StepBuilder>("build");
    QTest::addColumn<bool>("withEndCondition");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("condition until end of next turn, sustained")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<ConditionStep *>(program.addStep(PowerStep::Kind::Condition, PowerProgram::List::Effect));
               step->setCondition(EffectKind::Prone);
               return step;
           })
        << true
        << QStringList{effectEvent("kind 11 amount 0 mode 0 text '' stats ''", true)};
    // A custom condition has kind 0 and carries its name as text. Mode 1 comes from marking it
    // positive; the standard condition above has mode 0.
    QTest::newRow("good custom condition, no end condition")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<ConditionStep *>(program.addStep(PowerStep::Kind::Condition, PowerProgram::List::Effect));
               step->setCustomText(QStringLiteral("Glowing"));
               step->setPositive(true);
               return step;
           })
        << false
        << QStringList{effectEvent("kind 0 amount 0 mode 1 text 'Glowing' stats ''", false)};
    // A step with nothing set records no event, and the end condition after it does not change
    // that.
    QTest::newRow("no condition") << StepBuilder([](PowerProgram &program) {
        return program.addStep(PowerStep::Kind::Condition, PowerProgram::List::Effect);
    }) << true << QStringList();
    // The sign moves into the kind and the amount is recorded without it: -2 becomes kind 22 with
    // amount 2, while the +3 of the next row becomes kind 23 with amount 3.
    QTest::newRow("penalty")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<BonusStep *>(program.addStep(PowerStep::Kind::Bonus, PowerProgram::List::Effect));
               step->setAmount(-2);
               StatFlags stats;
               stats.reflex = true;
               stats.will = true;
               step->setStats(stats);
               return step;
           })
        << true
        << QStringList{effectEvent("kind 22 amount 2 mode -1 text '' stats 'reflex,will'", true)};
    // The damage type ends up as the text of the effect, and without chosen attributes the stats
    // stay empty.
    QTest::newRow("bonus against fire")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<BonusStep *>(program.addStep(PowerStep::Kind::Bonus, PowerProgram::List::Effect));
               step->setAmount(3);
               DamageType type;
               type.setTypes({DamageType::Fire});
               step->setDamageType(type);
               return step;
           })
        << false
        << QStringList{effectEvent("kind 23 amount 3 mode -1 text 'fire' stats ''", false)};
    QTest::newRow("no bonus") << StepBuilder([](PowerProgram &program) {
        return program.addStep(PowerStep::Kind::Bonus, PowerProgram::List::Effect);
    }) << true << QStringList();
    // As with bonuses, the sign chooses the kind: -5 is recorded as kind 29 with amount 5, and +10
    // below as kind 28 with amount 10.
    QTest::newRow("vulnerability")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<ResistanceStep *>(program.addStep(PowerStep::Kind::Resistance, PowerProgram::List::Effect));
               step->setAmount(-5);
               DamageType type;
               type.setTypes({DamageType::Radiant});
               step->setDamageType(type);
               return step;
           })
        << true
        << QStringList{effectEvent("kind 29 amount 5 mode -1 text 'radiant' stats ''", true)};
    QTest::newRow("resistance") << StepBuilder([](PowerProgram &program) {
        auto *step = static_cast<ResistanceStep *>(program.addStep(PowerStep::Kind::Resistance, PowerProgram::List::Effect));
        step->setAmount(10);
        return step;
    }) << false << QStringList{effectEvent("kind 28 amount 10 mode -1 text '' stats ''", false)};
    QTest::newRow("no resistance") << StepBuilder([](PowerProgram &program) {
        return program.addStep(PowerStep::Kind::Resistance, PowerProgram::List::Effect);
    }) << false << QStringList();
    // Resource events are recorded one creature at a time, action points before second wind,
    // unlike effects, where one event holds both targets. Using the second wind gives a
    // SecondWindEvent.
    QTest::newRow("reset action points and take the second wind")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<ResourceStep *>(program.addStep(PowerStep::Kind::Resource, PowerProgram::List::Effect));
               step->setActionPoints(ResourceStep::ResetActionPoints);
               step->setSecondWind(ResourceStep::UseSecondWind);
               return step;
           })
        << false
        << QStringList{QStringLiteral("UseActionPointEvent -> Brannoc"),
                       QStringLiteral("SecondWindEvent -> Brannoc"),
                       QStringLiteral("UseActionPointEvent -> Goblin Cutter (1)"),
                       QStringLiteral("SecondWindEvent -> Goblin Cutter (1)")};
    // Losing the second wind, like regaining it in the next row, gives a UseSecondWindEvent
    // instead of the SecondWindEvent that using it records.
    QTest::newRow("lose the second wind, use two action points")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<ResourceStep *>(program.addStep(PowerStep::Kind::Resource, PowerProgram::List::Effect));
               step->setActionPoints(-2);
               step->setSecondWind(ResourceStep::LoseSecondWind);
               return step;
           })
        << false
        << QStringList{QStringLiteral("UseActionPointEvent -> Brannoc"),
                       QStringLiteral("UseSecondWindEvent -> Brannoc"),
                       QStringLiteral("UseActionPointEvent -> Goblin Cutter (1)"),
                       QStringLiteral("UseSecondWindEvent -> Goblin Cutter (1)")};
    // The action points were left at 0, so no event is recorded for them.
    QTest::newRow("regain the second wind")
        << StepBuilder([](PowerProgram &program) {
               auto *step = static_cast<ResourceStep *>(program.addStep(PowerStep::Kind::Resource, PowerProgram::List::Effect));
               step->setSecondWind(ResourceStep::RegainSecondWind);
               return step;
           })
        << false
        << QStringList{QStringLiteral("UseSecondWindEvent -> Brannoc"),
                       QStringLiteral("UseSecondWindEvent -> Goblin Cutter (1)")};
    QTest::newRow("no resource") << StepBuilder([](PowerProgram &program) {
        return program.addStep(PowerStep::Kind::Resource, PowerProgram::List::Effect);
    }) << false << QStringList();
    // Applied on its own, an end condition does nothing, even with a valid code.
    QTest::newRow("end condition") << StepBuilder([](PowerProgram &program) {
        auto *step = static_cast<EndConditionStep *>(program.addStep(PowerStep::Kind::EndCondition, PowerProgram::List::Effect));
        step->setCode(EffectDuration::SaveEnds);
        return step;
    }) << false << QStringList();
}

// The step is applied as a power's result list applies it: to all targets at once, paired with
// the end-condition step that follows it. Undoing its events leaves every creature as before.
void TestEffectSteps::applyRecordsEventsAndUndoes()
{
    QFETCH(StepBuilder, build);
    QFETCH(bool, withEndCondition);
    QFETCH(QStringList, events);

    Combat combat;
    PowerProgram program;
    PowerStep *step = build(program);
    // Stays null for rows without an end condition, and the step has to accept that and record
    // duration 0.
    EndConditionStep *end = nullptr;
    if (withEndCondition) {
        // Added after build() has run, so it comes behind the step in the effect list, as it would
        // in a real power.
        end = static_cast<EndConditionStep *>(program.addStep(PowerStep::Kind::EndCondition, PowerProgram::List::Effect));
        end->setCode(EffectDuration::EndOfOriginsNextTurn);
        end->setSustainable(true);
    }
    const QList<Creature *> targets{combat.fighter, combat.goblin1};
    // Both snapshots cover all creatures of the combat, not just the two targets, so a change to a
    // bystander that undo leaves behind would be seen as well.
    const QStringList statesBefore = statesText(combat.creatures());
    const QStringList effectsBefore = effectTexts(combat.creatures());

    // The 77 is an arbitrary group number; it has to turn up again in each effect event, which
    // ties together the effects of one use.
    step->apply(QStringLiteral("Storm"), combat.cleric, targets, end, 77, combat.log());

    QStringList recorded;
    // Reads the history from its very start, so an event too many fails the comparison just like a
    // missing one.
    for (int i = 0; i < combat.history()->count(); ++i)
        recorded << eventSummary(combat.history()->eventAt(i));
    QCOMPARE(recorded, events);
    // Effect rows must also have changed the creatures, with one effect on each target. Resource
    // rows put no effect on them and are left out.
    if (!events.isEmpty() && events.first().startsWith(QLatin1String("EffectEvent"))) {
        for (Creature *target : targets)
            QCOMPARE(target->effectCount(), 1);
    }

    // Steps back until the history is at its start, so a row with four events has all four undone.
    // Rows without events skip the loop.
    while (combat.history()->canStepBack())
        combat.history()->stepBack();
    QCOMPARE(statesText(combat.creatures()), statesBefore);
    QCOMPARE(effectTexts(combat.creatures()), effectsBefore);
}

// Nothing here needs a window system, so the guiless main with a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestEffectSteps)
#include "tst_effectsteps.moc"
