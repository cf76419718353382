/*
 * Checks the guided walk through a power's entry steps: which stages exist, their order, prompts,
 * focus and tab, and how the walk wraps. StageTable puts a target picker, a program editor and an
 * OK button in one window and fills a PowerStages from them. The tests then press next and
 * previous and compare the prompt returned with the focus and the tab shown. The stages are a
 * snapshot, so a test that changes the program or the targets calls rebuild() before it walks on.
 */
#include "pickertable.h"

#include "powerdialogs/powereditinterface.h"
#include "powerdialogs/powerwidget.h"
#include "powereditors/powerstages.h"
#include "powers/creaturepower.h"
#include "powers/powerstep.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

using List = PowerProgram::List;
using Steps = QList<QPair<PowerStep::Kind, List>>;

// The picker with the power's program editor above it and an OK button below, with the stage
// list built the way the power dialog builds it.
class StageTable : public PickerTable, public PowerEditInterface
{
public:
    // The steps go into the program before the editor is built on it. Widgets added to a window
    // already on screen stay hidden until shown, hence the show() calls. Focus goes to a field
    // outside every stage last, so each walk starts from outside.
    explicit StageTable(const Steps &steps)
    {
        for (const auto &step : steps)
            power.program.addStep(step.first, step.second);
        editor = new PowerWidget(this, &header, &power, false, 0, 0, 0, 0);
        layout->insertWidget(0, editor);
        layout->addWidget(ok);
        layout->addWidget(elsewhere);
        editor->show();
        ok->show();
        elsewhere->show();
        picker->showList(List::Hit);
        rebuild();
        elsewhere->setFocus();
    }

    // Two passes put every target stage before the first entry stage. A list takes part if it has
    // steps or its targets do not validate, but Miss only if it has steps. Stages belong to the
    // tab set last, so the closing one lands on the tab of the last list.
    void rebuild()
    {
        stages.setProgram(&power.program);
        stages.setTabWidget(editor->tabWidget());
        QList<List> lists;
        for (List list : PowerProgram::Lists) {
            const bool targetsMissing = list != List::Miss && !picker->validateTargets(list);
            if (power.program.stepCount(list) > 0 || targetsMissing)
                lists << list;
        }
        for (List list : lists) {
            stages.setTab(int(list));
            picker->addStages(&stages);
        }
        for (List list : lists) {
            stages.setTab(int(list));
            editor->addStages(&stages, list);
        }
        stages.addStage(nullptr, ok, PowerStages::Kind::Done);
    }

    // Builds nothing anew: the editor stays and only the picker moves to the tab's list. A call
    // that does not ask to keep the widget fails the test.
    void rebuildPowerWidget(PowerStep *, int tab, int, int, int, bool, bool keep) override
    {
        QVERIFY(keep);
        picker->showList(PowerProgram::listAt(tab));
    }
    void powerStepChanged(PowerStep *) override {}

    int tabShown() const { return editor->tabWidget()->currentIndex(); }

    PowerStages stages;
    PowerWidget *editor = nullptr;
    QPushButton *ok = new QPushButton(QStringLiteral("OK"));
    QLineEdit *elsewhere = new QLineEdit;
};

// Gives six stages: three for targets, two for damage and the closing one. The condition adds no
// entry stage.
const Steps DamageOnHitAndMissConditionOnEffect = {{PowerStep::Kind::Damage, List::Hit},
                                                   {PowerStep::Kind::Damage, List::Miss},
                                                   {PowerStep::Kind::Condition, List::Effect}};

// Joins both texts so that one comparison covers the prompt and the button.
QString prompt(const StagePrompt &shown)
{
    return shown.prompt + QStringLiteral(" | ") + shown.button;
}

} // namespace

class TestPowerStages : public QObject
{
    Q_OBJECT

private slots:
    void walkForwardAndBack();
    void disabledStagesAreSkipped();
    void targetPromptsFollowTheMissSource_data();
    void targetPromptsFollowTheMissSource();
    void withoutStagesNothingMoves();
};

void TestPowerStages::walkForwardAndBack()
{
    StageTable table(DamageOnHitAndMissConditionOnEffect);
    // Qt reports a focus widget only for the active window, so without this the focus checks below
    // would mean nothing.
    QVERIFY(table.active);
    PowerStages &stages = table.stages;
    QCOMPARE(stages.stages().size(), 6);
    QCOMPARE(prompt(stages.current()), QStringLiteral("Select targets of attack (1/6) | Start"));

    // From outside every stage the walk starts at the first stage, not the one after it.
    QCOMPARE(prompt(stages.next()), QStringLiteral("Select targets of attack (1/6) | Next"));
    QCOMPARE(QApplication::focusWidget(), table.picker->pickList());
    QCOMPARE(table.picker->pickList()->currentRow(), 0);
    QCOMPARE(prompt(stages.next()), QStringLiteral("Select targets missed (2/6) | Next"));
    QCOMPARE(table.tabShown(), 1);
    QCOMPARE(prompt(stages.next()), QStringLiteral("Select effected creatures (3/6) | Next"));
    QCOMPARE(table.tabShown(), 2);
    QCOMPARE(prompt(stages.next()), QStringLiteral("Enter hit damage (4/6) | Next"));
    QCOMPARE(table.tabShown(), 0);
    auto *amount = qobject_cast<QSpinBox *>(QApplication::focusWidget());
    QVERIFY(amount);
    // The whole number is selected on arrival, so typing replaces it.
    QCOMPARE(amount->findChild<QLineEdit *>()->selectedText(), amount->text());
    QCOMPARE(prompt(stages.next()), QStringLiteral("Enter miss damage (5/6) | Next"));
    QCOMPARE(table.tabShown(), 1);
    // The condition has nothing to enter, so the walk goes from miss damage straight to the
    // closing stage, which sits on the Effect tab.
    QCOMPARE(prompt(stages.next()), QStringLiteral("You're done, hit ENTER (6/6) | Restart"));
    QCOMPARE(QApplication::focusWidget(), table.ok);
    QCOMPARE(table.tabShown(), 2);
    QCOMPARE(prompt(stages.current()), QStringLiteral("You're done, hit ENTER (6/6) | Restart"));

    QCOMPARE(prompt(stages.next()), QStringLiteral("Select targets of attack (1/6) | Next"));
    QCOMPARE(prompt(stages.previous()), QStringLiteral("You're done, hit ENTER (6/6) | Restart"));
    QCOMPARE(prompt(stages.previous()), QStringLiteral("Enter miss damage (5/6) | Next"));

    // The final stage counts only on its own tab.
    QCOMPARE(prompt(stages.next()), QStringLiteral("You're done, hit ENTER (6/6) | Restart"));
    // Changing the tab leaves the focus on OK, yet the walk now counts as outside and offers
    // "Start" again.
    table.editor->tabWidget()->setCurrentIndex(0);
    QCOMPARE(QApplication::focusWidget(), table.ok);
    QCOMPARE(prompt(stages.current()), QStringLiteral("Select targets of attack (1/6) | Start"));

    // From outside, on a tab without steps, the walk starts at the next tab that has them.
    table.power.program.deleteStep(table.power.program.step(0, List::Hit));
    // Only the hit damage stage goes, 6 - 1 = 5. Hit still lacks targets and keeps its target
    // stage as number 1, which is why the missed targets are number 2.
    table.rebuild();
    table.elsewhere->setFocus();
    QCOMPARE(stages.stages().size(), 5);
    QCOMPARE(prompt(stages.next()), QStringLiteral("Select targets missed (2/5) | Next"));
}

void TestPowerStages::disabledStagesAreSkipped()
{
    StageTable table(DamageOnHitAndMissConditionOnEffect);
    PowerStages &stages = table.stages;
    // With OK disabled the closing stage is passed over in both directions, between 5 and 1, but
    // still counts in the total of 6.
    table.ok->setEnabled(false);
    stages.previous();
    QCOMPARE(prompt(stages.current()), QStringLiteral("Select targets of attack (1/6) | Next"));
    QCOMPARE(prompt(stages.previous()), QStringLiteral("Enter miss damage (5/6) | Next"));
    QCOMPARE(prompt(stages.next()), QStringLiteral("Select targets of attack (1/6) | Next"));
}

void TestPowerStages::targetPromptsFollowTheMissSource_data()
{
    QTest::addColumn<bool>("missStep");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("prompts");
    // A miss step gives four stages: hit targets, missed targets, hit damage and the closing one.
    // Its condition adds none.
    QTest::newRow("from the targets") << true << 0
        << QStringList({"Select targets of attack (1/4)", "Select targets missed (2/4)"});
    QTest::newRow("from every creature") << true << 2
        << QStringList({"Select creatures hit (1/4)", "Select creatures missed (2/4)"});
    // Without miss steps the missed targets drop out, leaving three stages, and the first prompt
    // speaks of creatures hit even with source 0.
    QTest::newRow("no miss steps") << false << 0
        << QStringList({"Select creatures hit (1/3)", "Enter hit damage (2/3)"});
}

void TestPowerStages::targetPromptsFollowTheMissSource()
{
    QFETCH(bool, missStep);
    QFETCH(int, source);
    QFETCH(QStringList, prompts);
    Steps steps = {{PowerStep::Kind::Damage, List::Hit}};
    if (missStep)
        steps << qMakePair(PowerStep::Kind::Condition, List::Miss);
    TargetPickerWidget::setMissSource(MissSource(source));
    StageTable table(steps);
    // The hit targets fit, the effect has neither steps nor missing creatures.
    table.chosen()->setHitTargets({table.combat.fighter});
    // The constructor built the stages while no target was chosen; this second build takes the
    // fighter into account.
    table.rebuild();
    QCOMPARE(table.stages.next().prompt, prompts.at(0));
    QCOMPARE(table.stages.next().prompt, prompts.at(1));
}

// Before the first build and for a power with nothing to enter, the walk has nowhere to go.
void TestPowerStages::withoutStagesNothingMoves()
{
    // No program, tab widget or stage has been set, and all three calls must still answer with the
    // default prompt.
    PowerStages empty;
    for (const StagePrompt &shown : {empty.current(), empty.next(), empty.previous()})
        QCOMPARE(prompt(shown), QStringLiteral("Add conditions and effects | Start"));

    // The braces matter: with parentheses, Steps() would make this line declare a function.
    StageTable table{Steps()};
    table.chosen()->setHitTargets({table.combat.fighter});
    table.rebuild();
    // With a valid hit target and no steps, no list takes part and just the closing stage is left.
    // Walking on or back from it ends at the same place, with the same text as the empty walk.
    QCOMPARE(table.stages.stages().size(), 1);
    for (int press = 0; press < 3; ++press)
        QCOMPARE(prompt(table.stages.next()), QStringLiteral("Add conditions and effects | Start"));
    QCOMPARE(prompt(table.stages.previous()), QStringLiteral("Add conditions and effects | Start"));
}

QTEST_MAIN(TestPowerStages)
#include "tst_powerstages.moc"
