/*
 * Drives a HealingStepEditor in a real window with synthesized keys and mouse clicks, and checks
 * the HealingStep behind it after the input. Values go from the step to the widgets when the
 * editor is built, then from widget to step on an edit, with doUpdatePowerStep carrying the step.
 * The first test walks through the inputs in sequence, so its later checks lean on values left by
 * earlier ones; the other plays a table of keys over three inputs. Both wait for an active window
 * first, because focus and key handling depend on it.
 */
#include "editorwindow.h"

#include "powereditors/healingstepeditor.h"
#include "powereditors/powerstages.h"
#include "powers/healingstep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class TestHealingStepEditor : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStepAndTakesEdits();
    void keysToggleStabilize_data();
    void keysToggleStabilize();
};

void TestHealingStepEditor::showsTheStepAndTakesEdits()
{
    // The step is filled before the editor exists, so the checks that follow show that building
    // the editor loads the values.
    HealingStep step;
    step.setSurgeUsage(HealingStep::Spend2);
    step.setHitPoints(7);
    step.setTemporaryHitPoints(4);
    step.setStabilize(true);
    EditorWindow<HealingStepEditor> shown(&step);
    HealingStepEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));

    // The enum values double as row numbers: SurgeUsageCount is the number of rows, and NoChange
    // is the row with the empty text.
    QCOMPARE(editor.surgeCombo()->count(), HealingStep::SurgeUsageCount);
    QCOMPARE(editor.surgeCombo()->currentText(), QStringLiteral("Spend 2"));
    QCOMPARE(editor.surgeCombo()->itemText(HealingStep::NoChange), QString());
    QCOMPARE(editor.hitPointsBox()->value(), 7);
    QCOMPARE(editor.hitPointsBox()->maximum(), 500);
    QCOMPARE(editor.temporaryBox()->value(), 4);
    QVERIFY(editor.stabilizeBox()->isChecked());
    // Without a focus policy, a click on the check box leaves the focus in the input being edited.
    QCOMPARE(editor.stabilizeBox()->focusPolicy(), Qt::NoFocus);

    PowerStages stages;
    editor.addStages(&stages);
    QCOMPARE(stages.stages().size(), 1);
    // QCOMPARE needs both sides to have the same type, hence the casts to the base classes.
    QCOMPARE(stages.stages().first().step.data(), static_cast<StepEditor *>(&editor));
    QCOMPARE(stages.stages().first().focus.data(), static_cast<QWidget *>(editor.hitPointsBox()));
    QVERIFY(stages.stages().first().kind == PowerStages::Kind::Healing);

    QSignalSpy updated(&editor, &StepEditor::doUpdatePowerStep);
    editor.surgeCombo()->setFocus();
    // One row down from Spend2 is AddAsIf1. The spy was made after loading, so its count holds
    // just this edit.
    QTest::keyClick(editor.surgeCombo(), Qt::Key_Down);
    QCOMPARE(step.surgeUsage(), int(HealingStep::AddAsIf1));
    QCOMPARE(updated.count(), 1);

    // Focus given to the editor lands in the hit points box. The typed 12 replaces the old 7
    // although nothing is selected here first; added to the old text, the digits would give
    // another number.
    editor.setFocus();
    QCOMPARE(QApplication::focusWidget(), editor.hitPointsBox());
    QTest::keyClicks(editor.hitPointsBox(), "12");
    QCOMPARE(step.hitPoints(), 12);

    // The temporary hit points stop at 99: the third digit is refused.
    editor.temporaryBox()->setFocus();
    editor.temporaryBox()->selectAll();
    QTest::keyClicks(editor.temporaryBox(), "150");
    QCOMPARE(step.temporaryHitPoints(), 15);
    // The two boxes write to separate fields: typing 15 into the one leaves the 12 of the other.
    QCOMPARE(step.hitPoints(), 12);

    QTest::mouseClick(editor.stabilizeBox(), Qt::LeftButton);
    QVERIFY(!step.stabilize());
    QCOMPARE(updated.last().first().value<PowerStep *>(), &step);
}

void TestHealingStepEditor::keysToggleStabilize_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("toggles");
    // S and X toggle alone or with Ctrl. From the Alt+S row on, the keys must leave the step as it
    // is: another modifier, a second one beside Ctrl, or an unrelated letter.
    QTest::newRow("S") << int(Qt::Key_S) << Qt::KeyboardModifiers() << true;
    QTest::newRow("X") << int(Qt::Key_X) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << true;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << true;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+Shift+S")
        << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << false;
    QTest::newRow("A") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false;
}

// The key works in each input of the step, and the check box says so while one has the focus.
void TestHealingStepEditor::keysToggleStabilize()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, toggles);
    HealingStep step;
    EditorWindow<HealingStepEditor> shown(&step);
    HealingStepEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QCOMPARE(editor.stabilizeBox()->toolTip(), QStringLiteral("Stabilize a dying character"));

    bool expected = false;
    for (QWidget *input : QList<QWidget *>{editor.surgeCombo(), editor.hitPointsBox(),
                                           editor.temporaryBox()}) {
        input->setFocus();
        // The editor counts as focused while one of its inputs is, and the tool tip then names the
        // key.
        QVERIFY(editor.hasFocus());
        QCOMPARE(editor.stabilizeBox()->toolTip(),
                 QStringLiteral("Stabilize a dying character (S)"));
        QTest::keyClick(input, Qt::Key(key), modifiers);
        // Works as an exclusive or. For a key that toggles, expected runs true, false, true over
        // the three inputs, so both directions are covered; for the others it stays false.
        expected = expected != toggles;
        QCOMPARE(step.stabilize(), expected);
        QCOMPARE(editor.stabilizeBox()->isChecked(), expected);
    }

    shown.elsewhere->setFocus();
    QVERIFY(!editor.hasFocus());
    QCOMPARE(editor.stabilizeBox()->toolTip(), QStringLiteral("Stabilize a dying character"));
}

QTEST_MAIN(TestHealingStepEditor)
#include "tst_healingstepeditor.moc"
