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
    explicit NumberStep(int number, PowerProgram *owner = nullptr)
        : PowerStep(BonusKind), number(number), owner(owner)
    {
    }

    void write(KeyValueWriter &writer) const override { writer.putInt("number", number); }
    void read(KeyValueReader &) override {}
    std::unique_ptr<PowerStep> clone(PowerProgram *program) const override
    {
        return std::make_unique<NumberStep>(number, program);
    }

    int number;
    PowerProgram *owner;
};

NumberStep *numberStep(const PowerProgram &program, int index, int list = 0)
{
    return static_cast<NumberStep *>(program.step(index, list));
}

QList<int> numbers(const PowerProgram &program, int list = 0)
{
    QList<int> values;
    for (int i = 0; i < program.stepCount(list); ++i)
        values << numberStep(program, i, list)->number;
    return values;
}

void fill(PowerProgram &program, const QList<int> &values, int list = 0)
{
    for (int value : values)
        program.stepList(list)->append(std::make_unique<NumberStep>(value, &program));
}

} // namespace

class TestPowerProgram : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesEveryKind();
    void addStepRefusesWhatIsOutOfRange();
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
    const QStringList words = {"healing", "damage", "condition", "ongoing",
                               "bonus", "resistance", "use-resource", "end-condition"};
    PowerProgram program;
    for (int kind = 1; kind <= 8; ++kind) {
        const QString word = words.at(kind - 1);
        QCOMPARE(QString::fromLatin1(stepKindWord(kind)), word);
        QCOMPARE(stepKindFromWord(word), kind);
        PowerStep *step = program.addStep(kind, PowerProgram::EffectList);
        QVERIFY(step);
        QCOMPARE(step->kind(), kind);
        QCOMPARE(program.step(kind - 1, PowerProgram::EffectList), step);
    }
    QCOMPARE(stepKindFromWord(QStringLiteral("Healing")), 0);
    QCOMPARE(stepKindWord(9), nullptr);
}

void TestPowerProgram::addStepRefusesWhatIsOutOfRange()
{
    PowerProgram program;
    QVERIFY(!program.addStep(9, 0));
    QVERIFY(!program.addStep(0, 0));
    QVERIFY(!program.addStep(1, 3));
    QVERIFY(!program.addStep(1, -1));
    QVERIFY(!program.hasSteps());

    fill(program, {1, 2}, PowerProgram::MissList);
    QVERIFY(program.hasSteps());
    QCOMPARE(program.stepCount(PowerProgram::MissList), 2);
    QCOMPARE(program.stepCount(PowerProgram::HitList), 0);
    QCOMPARE(program.stepCount(7), 0);
    QVERIFY(!program.step(-1, PowerProgram::MissList));
    QVERIFY(!program.step(2, PowerProgram::MissList));
    QVERIFY(!program.step(0, 5));
}

void TestPowerProgram::moveSteps_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("second up") << 1 << true << QList<int>{2, 1, 3};
    QTest::newRow("first up stays") << 0 << true << QList<int>{1, 2, 3};
    QTest::newRow("second down") << 1 << false << QList<int>{1, 3, 2};
    QTest::newRow("last down stays") << 2 << false << QList<int>{1, 2, 3};
}

void TestPowerProgram::moveSteps()
{
    QFETCH(int, index);
    QFETCH(bool, up);
    PowerProgram program;
    fill(program, {9}, PowerProgram::HitList);
    fill(program, {1, 2, 3}, PowerProgram::EffectList);
    PowerStep *step = program.step(index, PowerProgram::EffectList);
    if (up)
        program.moveStepUp(step);
    else
        program.moveStepDown(step);
    QTEST(numbers(program, PowerProgram::EffectList), "order");
    QCOMPARE(numbers(program, PowerProgram::HitList), QList<int>{9});
}

void TestPowerProgram::deleteStep()
{
    PowerProgram program;
    fill(program, {1, 2, 3}, PowerProgram::MissList);
    QPointer<PowerStep> second = program.step(1, PowerProgram::MissList);
    program.deleteStep(second);
    QVERIFY(second.isNull());
    QCOMPARE(numbers(program, PowerProgram::MissList), QList<int>({1, 3}));

    NumberStep outsider(7);
    program.deleteStep(&outsider);
    program.moveStepUp(&outsider);
    QCOMPARE(outsider.number, 7);
    QCOMPARE(numbers(program, PowerProgram::MissList), QList<int>({1, 3}));
}

void TestPowerProgram::copiesCloneTheSteps()
{
    PowerProgram source;
    fill(source, {1, 2}, PowerProgram::HitList);
    fill(source, {3}, PowerProgram::EffectList);

    PowerProgram target;
    fill(target, {8, 9}, PowerProgram::MissList);
    QPointer<PowerStep> old = target.step(0, PowerProgram::MissList);
    target = source;
    QVERIFY(old.isNull());
    QCOMPARE(target.stepCount(PowerProgram::MissList), 0);
    QCOMPARE(numbers(target, PowerProgram::HitList), QList<int>({1, 2}));
    QCOMPARE(numbers(target, PowerProgram::EffectList), QList<int>{3});
    QVERIFY(target.step(0, 0) != source.step(0, 0));
    QCOMPARE(numberStep(target, 0)->owner, &target);

    numberStep(target, 0)->number = 5;
    QCOMPARE(numberStep(source, 0)->number, 1);

    // Assigned to itself through a reference, as a caller may without knowing it.
    const PowerProgram &itself = target;
    target = itself;
    QCOMPARE(numbers(target, PowerProgram::HitList), QList<int>({5, 2}));

    CreaturePower power;
    power.program = source;
    const CreaturePower copy(power);
    QCOMPARE(numbers(copy.program, PowerProgram::HitList), QList<int>({1, 2}));
    QCOMPARE(numberStep(copy.program, 0)->owner, &copy.program);
    QVERIFY(copy.program.step(0, 0) != power.program.step(0, 0));
}

void TestPowerProgram::refreshReachesEveryStepInOrder()
{
    CreaturePower power;
    fill(power.program, {1}, PowerProgram::EffectList);
    fill(power.program, {2}, PowerProgram::MissList);
    fill(power.program, {3}, PowerProgram::HitList);
    QList<int> refreshed;
    for (int list = 0; list < PowerProgram::ListCount; ++list) {
        NumberStep *step = numberStep(power.program, 0, list);
        connect(step, &PowerStep::doRefresh, this, [&refreshed, step](bool roll) {
            refreshed << (roll ? step->number : -step->number);
        });
    }
    power.refreshSteps(true);
    power.program.refreshSteps(false);
    QCOMPARE(refreshed, QList<int>({3, 2, 1, -3, -2, -1}));
}

void TestPowerProgram::powerCountsItsStepsAsChanges()
{
    CreaturePower power;
    power.name = QStringLiteral("Rally");
    QVERIFY(!power.isChanged());
    fill(power.program, {1}, PowerProgram::EffectList);
    QVERIFY(power.isChanged());

    CreaturePower headers;
    headers.copyHeaders(power);
    QCOMPARE(headers.name, power.name);
    QVERIFY(!headers.program.hasSteps());
}

void TestPowerProgram::mergeAndClearTakeThePrograms()
{
    CreaturePower mine;
    fill(mine.program, {1, 2}, PowerProgram::HitList);
    CreaturePower theirs;
    fill(theirs.program, {3}, PowerProgram::MissList);
    QPointer<PowerStep> replaced = mine.program.step(0, 0);

    mine.mergeChanges(theirs);
    QVERIFY(replaced.isNull());
    QCOMPARE(mine.program.stepCount(PowerProgram::HitList), 0);
    QCOMPARE(numbers(mine.program, PowerProgram::MissList), QList<int>{3});

    CreaturePower empty;
    mine.mergeChanges(empty);
    QVERIFY(!mine.program.hasSteps());

    fill(mine.program, {4});
    QPointer<PowerStep> cleared = mine.program.step(0, 0);
    mine.status = CreaturePower::UserPower;
    mine.clear();
    QVERIFY(cleared.isNull());
    QVERIFY(!mine.isChanged());
}

QTEST_GUILESS_MAIN(TestPowerProgram)
#include "tst_powerprogram.moc"
