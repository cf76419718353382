/*
 * Applies powers to creatures and checks the events this leaves in the history. readPower builds a
 * power from text in the file format, applyPowerResult applies one of its lists and
 * applyPowerResults all three, and eventSummaries turns the history into lines that can be
 * compared. The log position has to be taken before applying, since the effect groups are counted
 * from it. Two of the tests then step back through the whole history and expect the creatures as
 * they were.
 */
#include "../history/historytestsupport.h"

#include "history/damageevent.h"
#include "history/effectevents.h"
#include "powerapply/applypower.h"
#include "powers/creaturepower.h"
#include "powers/damagestep.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"

#include <QTest>

namespace {

CreaturePower readPower(const QByteArray &lists)
{
    KeyValueReader reader("\npower=Storm\n" + lists);
    CreaturePower power;
    // Moves onto the power line, whose value is the name; read then takes the lines after it.
    reader.next();
    power.name = reader.value();
    power.read(reader);
    return power;
}

// Every event of the history in order: what it does, how its effect ends and its group, counted
// from the log position where the power was used, and its creatures.
QStringList eventSummaries(const History *history, qint64 base)
{
    QStringList summaries;
    // currentIndex is itself the last event in force, hence the <=. Events that were stepped back
    // lie beyond it and are left out.
    for (int i = 0; i <= history->currentIndex(); ++i) {
        const Event *event = history->eventAt(i);
        QString text;
        QList<Creature *> targets;
        if (const auto *damage = dynamic_cast<const DamageEvent *>(event)) {
            text = QStringLiteral("damage %1").arg(damage->amount());
            targets = damage->targets();
        } else if (const auto *effect = dynamic_cast<const EffectEvent *>(event)) {
            const EffectData &data = effect->data();
            // Groups are shown relative to base, so the expected texts do not depend on where the
            // log stands: with base 40, a group of 41 reads base+1. A group of 0 means none and
            // stays 0.
            const QString group = data.groupId == 0
                                      ? QStringLiteral("0")
                                      : QStringLiteral("base+%1").arg(data.groupId - base);
            text = QStringLiteral("effect %1 duration %2 group %3")
                       .arg(data.kind)
                       .arg(data.duration)
                       .arg(group);
            targets = effect->targets();
        } else {
            // Other events give their class name and no creatures, so their line ends right after
            // the arrow.
            text = eventClassName(*event);
        }
        QStringList names;
        for (const Creature *target : targets)
            names << target->displayName();
        summaries << text + QStringLiteral(" -> ") + names.join(QStringLiteral(", "));
    }
    return summaries;
}

// Each fragment begins with its own effect line, so they can be joined in any order after a result
// line, which picks the list they go to.
const QByteArray Damage = "effect=damage\nhp=6\n";
const QByteArray Dazed = "effect=condition\ncondition=dazed\n";
const QByteArray Prone = "effect=condition\ncondition=prone\n";
const QByteArray Bonus = "effect=bonus\namount=2\nattributes=armor-class\n";
const QByteArray SaveEnds = "effect=end-condition\nend-condition=save-end\n";
const QByteArray EndOfNextTurn = "effect=end-condition\nend-condition=end-origins-next-turn\n";

} // namespace

class TestApplyPower : public QObject
{
    Q_OBJECT

private slots:
    void applyResult_data();
    void applyResult();
    void wholePower();
    void pendingEditsComeFirst();
};

void TestApplyPower::applyResult_data()
{
    QTest::addColumn<QByteArray>("lists");
    // The number given to PowerProgram::listAt: 0 for hit, 1 for miss, 2 for effect.
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("events");

    // The kinds are inserted as numbers because eventSummaries prints them that way.
    const QString dazed = QStringLiteral("effect %1").arg(EffectKind::Dazed);
    const QString prone = QStringLiteral("effect %1").arg(EffectKind::Prone);
    const QString bonus = QStringLiteral("effect %1").arg(EffectKind::Bonus);
    const QString both = QStringLiteral(" -> Brannoc, Goblin Cutter (1)");

    // A list with a single step gives one event that names both creatures.
    QTest::newRow("one step for all targets")
        << "result=hit\n" + Damage << 0 << QStringList{"damage 6" + both};
    // With more than one step, the first creature gets the whole list before the second gets any
    // of it. No end condition follows, so the duration is 0.
    QTest::newRow("every step target by target")
        << "result=hit\n" + Damage + Dazed << 0
        << QStringList{"damage 6 -> Brannoc", dazed + " duration 0 group base+0 -> Brannoc",
                       "damage 6 -> Goblin Cutter (1)",
                       dazed + " duration 0 group base+0 -> Goblin Cutter (1)"};
    // An end condition applies to the effects between it and the one before. Dazed gets duration 3
    // and the first group, the bonus duration 1 and the next group. Both creatures share the same
    // group numbers.
    QTest::newRow("effects ended by the next end condition")
        << "result=effect\n" + Dazed + SaveEnds + Bonus + EndOfNextTurn << 2
        << QStringList{dazed + " duration 3 group base+0 -> Brannoc",
                       bonus + " duration 1 group base+1 -> Brannoc",
                       dazed + " duration 3 group base+0 -> Goblin Cutter (1)",
                       bonus + " duration 1 group base+1 -> Goblin Cutter (1)"};
    // Prone has no end condition after it, so its duration is 0, but it still gets a new group,
    // apart from the effect that a save ends.
    QTest::newRow("a step after the last end condition")
        << "result=miss\n" + Dazed + SaveEnds + Prone << 1
        << QStringList{dazed + " duration 3 group base+0 -> Brannoc",
                       prone + " duration 0 group base+1 -> Brannoc",
                       dazed + " duration 3 group base+0 -> Goblin Cutter (1)",
                       prone + " duration 0 group base+1 -> Goblin Cutter (1)"};
    // An end condition makes no event of its own; it only shapes the effects before it.
    QTest::newRow("only an end condition") << "result=hit\n" + SaveEnds << 0 << QStringList{};
    QTest::newRow("other list only") << "result=miss\n" + Damage << 0 << QStringList{};
}

void TestApplyPower::applyResult()
{
    QFETCH(QByteArray, lists);
    QFETCH(int, list);
    QFETCH(QStringList, events);

    Combat combat;
    const CreaturePower power = readPower(lists);
    const QStringList before = statesText(combat.creatures());
    // Read before the power is applied, as applying it moves the log on.
    const qint64 base = combat.log()->position();

    applyPowerResult(power, combat.cleric, {combat.fighter, combat.goblin1},
                     *PowerProgram::listAt(list), combat.log());
    QCOMPARE(eventSummaries(combat.history(), base), events);

    // Undoes the events one at a time, back to the beginning; the creature states must then match
    // the text taken before.
    while (combat.history()->canStepBack())
        combat.history()->stepBack();
    QCOMPARE(statesText(combat.creatures()), before);
    QVERIFY(combat.fighter->effects().isEmpty());
}

// Hit, miss and effect lists each go to their own creatures; a list without creatures is left
// out. The per-target amounts of a step in a longer list reach each target once.
void TestApplyPower::wholePower()
{
    Combat combat;
    CreaturePower power = readPower("result=hit\neffect=damage\nhp=4\nmulti-damage=yes\n" + Dazed
                                    + "result=miss\neffect=damage\nhp=2\nhalf-damage=yes\n"
                                    + "result=effect\n" + Prone + SaveEnds);
    // The cast relies on the text above, where the first step of the hit list is a damage step.
    auto *hit = static_cast<DamageStep *>(power.program.step(0, PowerProgram::List::Hit));
    // These amounts take the place of hp=4 for their creatures: the fighter takes 5 and the second
    // goblin 8.
    hit->perTarget().setValue(combat.fighter, 5);
    hit->perTarget().setValue(combat.goblin2, 8);
    const QStringList before = statesText(combat.creatures());
    const qint64 base = combat.log()->position();

    // The list of creatures for the effect part is empty, so Prone and its end condition leave no
    // event.
    applyPowerResults(power, combat.cleric, {combat.fighter, combat.goblin2}, {combat.goblin1}, {},
                      combat.log());
    const QString dazed = QStringLiteral("effect %1 duration 0 group base+0").arg(EffectKind::Dazed);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(eventSummaries(combat.history(), base),
             (QStringList{"damage 5 -> Brannoc", dazed + " -> Brannoc",
                          "damage 8 -> Goblin Cutter (2)", dazed + " -> Goblin Cutter (2)",
                          "damage 2 -> Goblin Cutter (1)"}));

    while (combat.history()->canStepBack())
        combat.history()->stepBack();
    QCOMPARE(statesText(combat.creatures()), before);
}

void TestApplyPower::pendingEditsComeFirst()
{
    Combat combat;
    Globals::encounter->insertCreature(0, combat.fighter);
    CreatureVitality edited = combat.fighter->vitality();
    edited.hitPoints = 30;
    // Changes the creature directly, without an event, which leaves an edit the history does not
    // yet know of.
    combat.fighter->setVitality(edited);

    // The power is applied without an origin creature, which plain damage does not need.
    applyPowerResults(readPower("result=hit\n" + Damage), nullptr, {combat.fighter}, {}, {},
                      combat.log());
    const QStringList events = eventSummaries(combat.history(), 0);
    // Guards the index of the next check, which reads the last event but one.
    QVERIFY(events.size() >= 2);
    // The edit is recorded ahead of the damage, so stepping back over the damage would return to
    // the edited value.
    QCOMPARE(events.at(events.size() - 2), QStringLiteral("SetVitalityEvent -> "));
    QCOMPARE(events.last(), QStringLiteral("damage 6 -> Brannoc"));
    // The damage counts from the edited value: 30 - 6 = 24.
    QCOMPARE(combat.fighter->state().hitPoints, 24);
}

QTEST_MAIN(TestApplyPower)
#include "tst_applypower.moc"
