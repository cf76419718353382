/*
 * Checks what step editors share: the header row with its title and three buttons, the signals for
 * moving and removing a step, and the report of a change. StepList builds one editor for each step
 * of a list and connects its signals to the PowerProgram, so a click runs from button to editor
 * signal to program, where the tests read the result. The editors are not rearranged when the
 * program changes, so an index into editors means the step's place at the time of building.
 */
#include "powereditors/stepeditor.h"
#include "powereditors/stepeditorfactory.h"
#include "powers/powerprogram.h"
#include "powers/powerstep.h"
#include "widgets/iconbutton.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The editors of one step list, laid out in a widget and wired to the program the way the
// power editor wires them.
class StepList
{
public:
    // The connected lambdas keep a reference to the program, so the program has to outlive the
    // clicks; the tests declare it before the list.
    StepList(PowerProgram &program, PowerProgram::List list)
    {
        for (int i = 0; i < program.stepCount(list); ++i) {
            StepEditor *editor = createStepEditor(program.step(i, list), &widget);
            QObject::connect(editor, &StepEditor::doPowerStepUp,
                             [&program](PowerStep *step) { program.moveStepUp(step); });
            QObject::connect(editor, &StepEditor::doPowerStepDown,
                             [&program](PowerStep *step) { program.moveStepDown(step); });
            QObject::connect(editor, &StepEditor::doDeletePowerStep,
                             [&program](PowerStep *step) { program.deleteStep(step); });
            layout->addLayout(editor->createWidgets(nullptr));
            editors << editor;
        }
        // Shown once all rows are in, which lays them out and gives the title and buttons the
        // geometry that headerRow compares.
        widget.show();
    }

    // Must stay declared ahead of layout, whose initializer uses its address: members are
    // initialized in order of declaration.
    QWidget widget;
    QVBoxLayout *layout = new QVBoxLayout(&widget);
    QList<StepEditor *> editors;
};

using Kind = PowerStep::Kind;

// Kinds are enough to tell the order of the steps as long as a test uses each kind once.
QList<Kind> kinds(const PowerProgram &program, PowerProgram::List list)
{
    QList<Kind> kinds;
    for (int i = 0; i < program.stepCount(list); ++i)
        kinds << program.step(i, list)->kind();
    return kinds;
}

} // namespace

class TestStepEditor : public QObject
{
    Q_OBJECT

private slots:
    void headerRow();
    void buttonsMoveAndRemoveSteps();
    void changesAreReported();
};

void TestStepEditor::headerRow()
{
    PowerProgram program;
    program.addStep(PowerStep::Kind::Resource, PowerProgram::List::Hit);
    StepList steps(program, PowerProgram::List::Hit);
    StepEditor *editor = steps.editors.first();

    // The buttons come in child order: up, down, remove. The remove button is reached by its
    // position in this list.
    const QList<IconButton *> buttons = steps.widget.findChildren<IconButton *>();
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0), editor->upButton());
    QCOMPARE(buttons.at(1), editor->downButton());
    QStringList toolTips;
    for (IconButton *button : buttons) {
        toolTips << button->toolTip();
        // Clicking a header button must not pull the focus out of the input being edited.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->iconSize(), QSize(14, 14));
    }
    QCOMPARE(toolTips, QStringList({"Move effect up", "Move effect down", "Remove effect"}));

    const QLabel *title = steps.widget.findChild<QLabel *>();
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("<font size=-1>Use Resource</font>"));
    QVERIFY(title->geometry().right() < buttons.at(0)->geometry().left());
}

void TestStepEditor::buttonsMoveAndRemoveSteps()
{
    PowerProgram program;
    for (Kind kind : {Kind::Condition, Kind::Bonus, Kind::EndCondition})
        program.addStep(kind, PowerProgram::List::Effect);
    StepList steps(program, PowerProgram::List::Effect);

    // Editor 1 holds the Bonus step, which changes places with the Condition step above it.
    QTest::mouseClick(steps.editors.at(1)->upButton(), Qt::LeftButton);
    QCOMPARE(kinds(program, PowerProgram::List::Effect),
             QList<Kind>({Kind::Bonus, Kind::Condition, Kind::EndCondition}));
    // The EndCondition step is already last, so moving it down must neither lose it nor change the
    // order.
    QTest::mouseClick(steps.editors.at(2)->downButton(), Qt::LeftButton);
    QCOMPARE(program.stepCount(PowerProgram::List::Effect), 3);

    // A QPointer turns null when its object is destroyed, so it shows that the step was deleted
    // and not just taken off the list.
    QPointer<PowerStep> removed = steps.editors.at(0)->step();
    const QList<IconButton *> buttons = steps.widget.findChildren<IconButton *>();
    // Index 2 is the remove button of the first editor. That editor still holds the Condition
    // step, now second in the program, so Bonus and EndCondition remain.
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QVERIFY(removed.isNull());
    QCOMPARE(kinds(program, PowerProgram::List::Effect), QList<Kind>({Kind::Bonus, Kind::EndCondition}));

    // The editor of a removed step stays on screen until the list is rebuilt; its buttons no
    // longer reach the program.
    QVERIFY(!steps.editors.at(0)->step());
    QSignalSpy up(steps.editors.at(0), &StepEditor::doPowerStepUp);
    QTest::mouseClick(steps.editors.at(0)->upButton(), Qt::LeftButton);
    QCOMPARE(up.count(), 0);
}

void TestStepEditor::changesAreReported()
{
    PowerProgram program;
    PowerStep *step = program.addStep(PowerStep::Kind::Healing, PowerProgram::List::Miss);
    // No parent is given, so the unique_ptr owns the editor. createWidgets is not called either:
    // reporting a change works without the widgets.
    std::unique_ptr<StepEditor> editor(createStepEditor(step));
    QSignalSpy updated(editor.get(), &StepEditor::doUpdatePowerStep);
    // The change is announced through the EffectInterface base, and the signal that results passes
    // on the step it belongs to.
    EffectInterface *owner = editor.get();
    owner->effectChanged(EffectPart::Value);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().value<PowerStep *>(), step);
}

QTEST_MAIN(TestStepEditor)
#include "tst_stepeditor.moc"
