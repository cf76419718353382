/*
 * Tests the container that holds a power's steps in three lists, for hit, miss and effect. A small
 * step class that carries a number makes order and identity visible, so a list can be compared as
 * a list of integers. The tests cover adding, moving, deleting and copying steps, refreshing them,
 * and how a power passes its program on when it is copied, merged or cleared. Ownership runs
 * through all of it: a program destroys the steps it drops, and a copy gets clones of its own.
 */
#include "powers/creaturepower.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"
#include "powers/powerstep.h"
#include "powers/powerstepfactory.h"

#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// A step holding one number; clones remember the program they were made for.
class NumberStep : public PowerStep
{
public:
    // The base class requires a kind, and Bonus merely fills that place. The owner is remembered
    // for comparison and is never used to reach or delete the program.
    explicit NumberStep(int number, PowerProgram *owner = nullptr)
        : PowerStep(Kind::Bonus), number(number), owner(owner)
    {
    }

    void write(KeyValueWriter &writer) const override { writer.putInt("number", number); }
    void read(KeyValueReader &) override {}
    // Stores the program passed in and not the current owner, which lets the tests see whether a
    // copy hands itself to the steps it clones.
    std::unique_ptr<PowerStep> clone(PowerProgram *program) const override
    {
        return std::make_unique<NumberStep>(number, program);
    }

    int number;
    PowerProgram *owner;
};

using List = PowerProgram::List;

// The cast is unchecked, so use this just on lists filled by fill() or copied from such a list. An
// index outside the list gives a null pointer, which the callers do not test for.
NumberStep *numberStep(const PowerProgram &program, int index, List list = List::Hit)
{
    return static_cast<NumberStep *>(program.step(index, list));
}

QList<int> numbers(const PowerProgram &program, List list = List::Hit)
{
    QList<int> values;
    for (int i = 0; i < program.stepCount(list); ++i)
        values << numberStep(program, i, list)->number;
    return values;
}

// Appends straight to the list, which takes ownership, because addStep() makes steps from a kind
// and has no way to ask for a NumberStep. Steps already in the list stay.
void fill(PowerProgram &program, const QList<int> &values, List list = List::Hit)
{
    for (int value : values)
        program.stepList(list).append(std::make_unique<NumberStep>(value, &program));
}

} // namespace

class TestPowerProgram : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesEveryKind();
    void numbersOutsideTheListsAreRefused();
    void moveSteps_data();
    void moveSteps();
    void deleteStep();
    void copiesCloneTheSteps();
    void refreshReachesEveryStepInOrder();
    void powerCountsItsStepsAsChanges();
    void mergeAndClearTakeThePrograms();
};

void TestPowerProgram::factoryMakesEveryKind()
{
    // Words and kinds are parallel lists: the word at a position must belong to the kind at the
    // same position.
    const QStringList words = {"healing", "damage", "condition", "ongoing",
                               "bonus", "resistance", "use-resource", "end-condition"};
    const QList<PowerStep::Kind> kinds = {
        PowerStep::Kind::Healing,   PowerStep::Kind::Damage,     PowerStep::Kind::Condition,
        PowerStep::Kind::OnGoing,   PowerStep::Kind::Bonus,      PowerStep::Kind::Resistance,
        PowerStep::Kind::Resource,  PowerStep::Kind::EndCondition};
    PowerProgram program;
    for (int i = 0; i < kinds.size(); ++i) {
        const PowerStep::Kind kind = kinds.at(i);
        QCOMPARE(QString::fromLatin1(stepKindWord(kind)), words.at(i));
        QCOMPARE(stepKindFromWord(words.at(i)), kind);
        PowerStep *step = program.addStep(kind, List::Effect);
        QVERIFY(step);
        QCOMPARE(step->kind(), kind);
        // addStep() puts the new step last, so the step made in round i is found at index i.
        QCOMPARE(program.step(i, List::Effect), step);
    }
    // Words are matched with their case, and an unknown or empty word gives no kind instead of a
    // default one.
    QCOMPARE(stepKindFromWord(QStringLiteral("Healing")), std::nullopt);
    QCOMPARE(stepKindFromWord(QString()), std::nullopt);
}

void TestPowerProgram::numbersOutsideTheListsAreRefused()
{
    // These numbers are the fixed order of the lists; a number below or above gives no list.
    QCOMPARE(PowerProgram::listAt(0), List::Hit);
    QCOMPARE(PowerProgram::listAt(1), List::Miss);
    QCOMPARE(PowerProgram::listAt(2), List::Effect);
    QCOMPARE(PowerProgram::listAt(3), std::nullopt);
    QCOMPARE(PowerProgram::listAt(-1), std::nullopt);

    PowerProgram program;
    QVERIFY(!program.hasSteps());
    fill(program, {1, 2}, List::Miss);
    QVERIFY(program.hasSteps());
    QCOMPARE(program.stepCount(List::Miss), 2);
    QCOMPARE(program.stepCount(List::Hit), 0);
    // Two steps have the indexes 0 and 1, so -1 and 2 fall just outside. Both give null, as does
    // any index into an empty list.
    QVERIFY(!program.step(-1, List::Miss));
    QVERIFY(!program.step(2, List::Miss));
    QVERIFY(!program.step(0, List::Effect));

    // A kind past the last one, as a number read from outside may give, adds no step; the
    // program can still be copied.
    QVERIFY(!program.addStep(PowerStep::Kind(int(PowerStep::Kind::EndCondition) + 1), List::Miss));
    QCOMPARE(program.stepCount(List::Miss), 2);
    PowerProgram copy;
    // If the refused kind had left a null entry behind, copying would try to clone it.
    copy = program;
    QCOMPARE(copy.stepCount(List::Miss), 2);
    QVERIFY(copy.step(1, List::Miss));
}

void TestPowerProgram::moveSteps_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("order");
    // The index is the place of the step before the move, counted from 0: moving index 1 up turns
    // 1, 2, 3 into 2, 1, 3.
    QTest::newRow("second up") << 1 << true << QList<int>{2, 1, 3};
    // At the edge of its list a step stays where it is; it neither wraps around nor goes over to
    // the neighbouring list.
    QTest::newRow("first up stays") << 0 << true << QList<int>{1, 2, 3};
    QTest::newRow("second down") << 1 << false << QList<int>{1, 3, 2};
    QTest::newRow("last down stays") << 2 << false << QList<int>{1, 2, 3};
}

void TestPowerProgram::moveSteps()
{
    QFETCH(int, index);
    QFETCH(bool, up);
    PowerProgram program;
    // A step in another list, which must be untouched by moves in the effect list.
    fill(program, {9}, List::Hit);
    fill(program, {1, 2, 3}, List::Effect);
    PowerStep *step = program.step(index, List::Effect);
    if (up)
        program.moveStepUp(step);
    else
        program.moveStepDown(step);
    QTEST(numbers(program, List::Effect), "order");
    QCOMPARE(numbers(program, List::Hit), QList<int>{9});
}

void TestPowerProgram::deleteStep()
{
    PowerProgram program;
    fill(program, {1, 2, 3}, List::Miss);
    // A QPointer turns null when its object is destroyed, so this shows that the step was deleted
    // and not just taken out of the list.
    QPointer<PowerStep> second = program.step(1, List::Miss);
    program.deleteStep(second);
    QVERIFY(second.isNull());
    QCOMPARE(numbers(program, List::Miss), QList<int>({1, 3}));

    // This step lives on the stack and is in none of the lists. Deleting it would be an invalid
    // free, so a program may act on its own steps only.
    NumberStep outsider(7);
    program.deleteStep(&outsider);
    program.moveStepUp(&outsider);
    QCOMPARE(outsider.number, 7);
    QCOMPARE(numbers(program, List::Miss), QList<int>({1, 3}));
}

void TestPowerProgram::copiesCloneTheSteps()
{
    PowerProgram source;
    fill(source, {1, 2}, List::Hit);
    fill(source, {3}, List::Effect);

    PowerProgram target;
    fill(target, {8, 9}, List::Miss);
    // Watches a step the target owns before the assignment, which has to destroy it.
    QPointer<PowerStep> old = target.step(0, List::Miss);
    target = source;
    QVERIFY(old.isNull());
    // The target's lists are replaced and not added to: its 8 and 9 are gone although the source
    // has nothing in the miss list.
    QCOMPARE(target.stepCount(List::Miss), 0);
    QCOMPARE(numbers(target, List::Hit), QList<int>({1, 2}));
    QCOMPARE(numbers(target, List::Effect), QList<int>{3});
    QVERIFY(target.step(0, List::Hit) != source.step(0, List::Hit));
    // The clones have to be made for the program that now holds them; one still naming the source
    // could outlive it and be left with a dangling pointer.
    QCOMPARE(numberStep(target, 0)->owner, &target);

    // Changing a clone must leave its original alone: the target now has 5 where the source keeps
    // 1.
    numberStep(target, 0)->number = 5;
    QCOMPARE(numberStep(source, 0)->number, 1);

    // Assigned to itself through a reference, as a caller may without knowing it.
    const PowerProgram &itself = target;
    // Clearing the lists before cloning would lose the steps here, because source and target are
    // the same object.
    target = itself;
    QCOMPARE(numbers(target, List::Hit), QList<int>({5, 2}));

    CreaturePower power;
    power.program = source;
    const CreaturePower copy(power);
    QCOMPARE(numbers(copy.program, List::Hit), QList<int>({1, 2}));
    // Copying a power has to bind the clones to the program inside the new power, not to that of
    // the original or to a temporary.
    QCOMPARE(numberStep(copy.program, 0)->owner, &copy.program);
    QVERIFY(copy.program.step(0, List::Hit) != power.program.step(0, List::Hit));

    // A program that never had steps, as most powers of a library, copied over one with steps
    // and from one, and asked for its lists.
    const PowerProgram none;
    QVERIFY(!none.hasSteps());
    for (List list : PowerProgram::Lists) {
        // Asking a program without steps for a list is allowed even when it is const, and gives an
        // empty list.
        QCOMPARE(none.stepList(list).count(), 0);
        QCOMPARE(none.step(0, list), nullptr);
    }
    old = target.step(0, List::Hit);
    // Assigning an empty program has to remove the steps too, not just skip the copying.
    target = none;
    QVERIFY(old.isNull());
    QVERIFY(!target.hasSteps());
    PowerProgram copied(none);
    QVERIFY(!copied.hasSteps());
    copied = source;
    QCOMPARE(numbers(copied, List::Hit), QList<int>({1, 2}));
    QCOMPARE(numberStep(copied, 0)->owner, &copied);
}

void TestPowerProgram::refreshReachesEveryStepInOrder()
{
    CreaturePower power;
    // Filled in the reverse of the list order, so the result shows that the order comes from the
    // lists and not from when a step was added.
    fill(power.program, {1}, List::Effect);
    fill(power.program, {2}, List::Miss);
    fill(power.program, {3}, List::Hit);
    QList<int> refreshed;
    for (List list : PowerProgram::Lists) {
        NumberStep *step = numberStep(power.program, 0, list);
        // The number goes in as positive for a refresh with roll and as negative without, so one
        // list records both the order and the flag.
        connect(step, &PowerStep::doRefresh, this, [&refreshed, step](bool roll) {
            refreshed << (roll ? step->number : -step->number);
        });
    }
    // The first call goes through the power and the second straight to its program; both must
    // reach the steps in the order hit, miss, effect and pass the flag on.
    power.refreshSteps(true);
    power.program.refreshSteps(false);
    QCOMPARE(refreshed, QList<int>({3, 2, 1, -3, -2, -1}));
}

void TestPowerProgram::powerCountsItsStepsAsChanges()
{
    CreaturePower power;
    power.name = QStringLiteral("Rally");
    // A name alone does not count as a change, so it is the step added next that makes the
    // difference.
    QVERIFY(!power.isChanged());
    fill(power.program, {1}, List::Effect);
    QVERIFY(power.isChanged());

    CreaturePower headers;
    // Copies the name but leaves the steps behind.
    headers.copyHeaders(power);
    QCOMPARE(headers.name, power.name);
    QVERIFY(!headers.program.hasSteps());
}

void TestPowerProgram::mergeAndClearTakeThePrograms()
{
    CreaturePower mine;
    fill(mine.program, {1, 2}, List::Hit);
    CreaturePower theirs;
    fill(theirs.program, {3}, List::Miss);
    QPointer<PowerStep> replaced = mine.program.step(0, List::Hit);

    // Merging replaces the whole program and does not join the two: the old hit steps are
    // destroyed and just the other power's miss step remains.
    mine.mergeChanges(theirs);
    QVERIFY(replaced.isNull());
    QCOMPARE(mine.program.stepCount(List::Hit), 0);
    QCOMPARE(numbers(mine.program, List::Miss), QList<int>{3});

    CreaturePower empty;
    // The other power has no steps, and that is taken over as well, so its emptiness removes the
    // steps held here.
    mine.mergeChanges(empty);
    QVERIFY(!mine.program.hasSteps());

    fill(mine.program, {4});
    // Clearing must destroy the steps as well, since a step left behind would still make the power
    // count as changed.
    QPointer<PowerStep> cleared = mine.program.step(0, List::Hit);
    mine.status = CreaturePower::UserPower;
    mine.clear();
    QVERIFY(cleared.isNull());
    QVERIFY(!mine.isChanged());
}

QTEST_GUILESS_MAIN(TestPowerProgram)
#include "tst_powerprogram.moc"
