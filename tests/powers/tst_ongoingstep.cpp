/*
 * Covers a step that gives its targets ongoing damage or regeneration. One test reads such a step
 * out of a power record and compares its value, its rewritten text and that of a clone. The others
 * apply a step built by hand and look at the single effect event it records, at the effects on the
 * creatures and at undo and redo. The sign of the amount picks the kind of effect, and an optional
 * end-condition step supplies its duration.
 */
#include "../history/historytestsupport.h"

#include "history/effectevents.h"
#include "model/effect.h"
#include "powers/creaturepower.h"
#include "powers/endconditionstep.h"
#include "powers/keyvalue.h"
#include "powers/ongoingstep.h"
#include "powers/powerprogram.h"

#include <QTest>

#include <memory>

namespace {

QByteArray stepText(const PowerStep &step)
{
    KeyValueWriter writer("\n");
    step.write(writer);
    return writer.text();
}

} // namespace

class TestOnGoingStep : public QObject
{
    Q_OBJECT

private slots:
    void readWrite_data();
    void readWrite();
    void applyRecordsOneEffectEventAndUndoes_data();
    void applyRecordsOneEffectEventAndUndoes();
    void noAmountPostsNothing();
};

void TestOnGoingStep::readWrite_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QByteArray>("written");
    // The entries end without a line end because readWrite() adds one; the written text includes
    // it.
    QTest::newRow("ongoing damage")
        << QByteArray("damage=-10\ndamage-types=fire, cold\nprompt=yes") << -10
        << QByteArray("damage=-10\ndamage-types=fire, cold\nprompt=yes\n");
    // Text given as custom-text is written under that key again, in place of damage-types, and the
    // entries return to the order damage, type, prompt.
    QTest::newRow("any order, typed text")
        << QByteArray("prompt=yes\ncustom-text=acid mist\ndamage=3") << 3
        << QByteArray("damage=3\ncustom-text=acid mist\nprompt=yes\n");
    // A value that is no number is read as 0, and the entries that were absent are written empty
    // or as no.
    QTest::newRow("no number") << QByteArray("damage=lots") << 0
                               << QByteArray("damage=0\ndamage-types=\nprompt=no\n");
}

// What is read is written again in the usual order; reading stops at the next step, and a clone
// writes the same.
void TestOnGoingStep::readWrite()
{
    QFETCH(QByteArray, entries);
    // The end-condition step has to arrive as a second step in the list, which fails if the
    // ongoing step consumes its effect line.
    KeyValueReader reader("\npower=Venom\nresult=effect\neffect=ongoing\n" + entries
                          + "\neffect=end-condition\nend-condition=save-end\n");
    // Consumes the power entry so that power.read() starts at the result; the name is not needed
    // here.
    reader.next();
    CreaturePower power;
    power.read(reader);
    QCOMPARE(power.program.stepCount(PowerProgram::List::Effect), 2);
    auto *step = qobject_cast<OnGoingStep *>(power.program.step(0, PowerProgram::List::Effect));
    QVERIFY(step);
    QTEST(step->amount(), "amount");
    QFETCH(QByteArray, written);
    QCOMPARE(stepText(*step), "effect=ongoing\n" + written);
    std::unique_ptr<PowerStep> copy(step->clone(nullptr));
    QCOMPARE(stepText(*copy), "effect=ongoing\n" + written);
}

void TestOnGoingStep::applyRecordsOneEffectEventAndUndoes_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("prompt");
    // -1: no end-condition step.
    QTest::addColumn<int>("endCode");
    QTest::addColumn<bool>("sustainable");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("effectAmount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("effectSustainable");

    // Negative amounts are damage and the effect stores them without the sign, so -5 becomes
    // ongoing damage of 5. The prompt shows up as the mode AskAmount, and without an end condition
    // the duration is Special. The enum values are cast to int because QTEST needs the column to
    // have the same type as the value it checks.
    QTest::newRow("ongoing damage, asking")
        << -5 << true << -1 << false << int(EffectKind::OngoingDamage) << 5
        << int(EffectMode::AskAmount) << int(EffectDuration::Special) << false;
    // A positive amount is regeneration and is stored as it is.
    QTest::newRow("regeneration") << 3 << false << -1 << false << int(EffectKind::Regeneration)
                                  << 3 << int(EffectMode::ByKind)
                                  << int(EffectDuration::Special) << false;
    // The end condition is marked sustainable, but an effect that a save ends does not take the
    // mark over.
    QTest::newRow("save ends")
        << -2 << false << int(EffectDuration::SaveEnds) << true << int(EffectKind::OngoingDamage)
        << 2 << int(EffectMode::ByKind) << int(EffectDuration::SaveEnds) << false;
    // With a duration up to the end of the origin's next turn, the same mark is kept.
    QTest::newRow("sustained")
        << 10 << false << int(EffectDuration::EndOfOriginsNextTurn) << true
        << int(EffectKind::Regeneration) << 10 << int(EffectMode::ByKind)
        << int(EffectDuration::EndOfOriginsNextTurn) << true;
}

void TestOnGoingStep::applyRecordsOneEffectEventAndUndoes()
{
    QFETCH(int, amount);
    QFETCH(bool, prompt);
    QFETCH(int, endCode);
    QFETCH(bool, sustainable);

    Combat combat;
    const QList<Creature *> targets{combat.fighter, combat.goblin1};
    OnGoingStep step;
    step.setAmount(amount);
    step.setPrompt(prompt);
    DamageType type;
    type.setText(QStringLiteral("fire"), false);
    step.setDamageType(type);
    // Built for each row, but handed to apply() just when the code is not negative; -1 passes a
    // null pointer instead.
    EndConditionStep end;
    end.setCode(endCode);
    end.setSustainable(sustainable);

    step.apply(QStringLiteral("Venom"), combat.cleric, targets, endCode < 0 ? nullptr : &end, 12,
               combat.log());

    // Two targets still make one event, so a single step back takes the effect off both.
    QCOMPARE(combat.history()->count(), 1);
    auto *event = dynamic_cast<EffectEvent *>(combat.history()->eventAt(0));
    // The event is used through this pointer from here on, so the test must stop if it is of
    // another class.
    QVERIFY(event);
    QCOMPARE(event->targets(), targets);
    const EffectData &data = event->data();
    QTEST(data.kind, "kind");
    QTEST(data.amount, "effectAmount");
    QTEST(data.mode, "mode");
    QTEST(data.duration, "duration");
    QTEST(data.sustainable, "effectSustainable");
    QCOMPARE(data.source, QStringLiteral("Venom"));
    QCOMPARE(data.origin, combat.cleric);
    QCOMPARE(data.text, QStringLiteral("fire"));
    // The number 12 given to apply() comes back as the group of the effect.
    QCOMPARE(data.groupId, 12);
    QCOMPARE(data.stats, StatFlags());
    // The event holds one effect per target in target order, and the creature must list that very
    // object, not an equal one.
    for (Creature *target : targets)
        QCOMPARE(target->effects(), QList<Effect *>{event->effects().at(targets.indexOf(target))});

    combat.history()->stepBack();
    for (Creature *target : targets)
        QCOMPARE(target->effectCount(), 0);
    combat.history()->stepForward(true);
    QCOMPARE(combat.fighter->effectCount(), 1);
}

void TestOnGoingStep::noAmountPostsNothing()
{
    Combat combat;
    OnGoingStep step;
    // Asking for the amount is not enough to get an effect: with the amount never set, the step
    // leaves the history empty.
    step.setPrompt(true);
    step.apply(QStringLiteral("Venom"), combat.cleric, {combat.fighter}, nullptr, 0, combat.log());
    QCOMPARE(combat.history()->count(), 0);
}

QTEST_GUILESS_MAIN(TestOnGoingStep)
#include "tst_ongoingstep.moc"
