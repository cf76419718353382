/*
 * Drives an OnGoingStepEditor through its widgets and checks the OnGoingStep they edit. The step
 * holds one signed amount, negative for ongoing damage and positive for regeneration, while the
 * combo box shows the sign and the spin box the magnitude. choose and typeAmount play the user's
 * part, so edits take the same path as real input. The first test is one long sequence in which
 * each expected amount depends on the one before it.
 */
#include "editorwindow.h"

#include "powereditors/damagetypeeditor.h"
#include "powereditors/ongoingstepeditor.h"
#include "powers/ongoingstep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

namespace {

// Picks the row of the value from the combo's list, as the user does with the mouse; true when
// the combo took the choice.
bool choose(QComboBox *combo, int value)
{
    // Rows are looked up by their data and not their text, so a value the combo does not offer
    // gives false and fails the caller's QVERIFY.
    const int row = combo->findData(value);
    if (row < 0)
        return false;
    // activated is emitted when the user picks a row, not when code sets the index, so it tells a
    // real choice from a programmatic one.
    QSignalSpy activated(combo, &QComboBox::activated);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The popup has to be on screen before its rows have a place that can be clicked.
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    // visualRect is in viewport coordinates, so the click has to go to the viewport and not to the
    // view around it.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    return activated.count() == 1 && activated.first().first().toInt() == row;
}

void typeAmount(KeySpinBox *box, const QString &digits)
{
    // The old text is selected so that the digits replace it instead of joining it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, digits);
}

} // namespace

class TestOnGoingStepEditor : public QObject
{
    Q_OBJECT

private slots:
    void kindAndAmountFollowEachOther();
    void damageTypesReachTheStep();
    void controlXTogglesPrompt();
};

// The row chosen gives the sign and the box the magnitude, and each follows the other.
void TestOnGoingStepEditor::kindAndAmountFollowEachOther()
{
    OnGoingStep step;
    step.setAmount(-5);
    EditorWindow<OnGoingStepEditor> shown(&step);
    OnGoingStepEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    DisableComboBox *combo = editor.ongoing().combo();
    KeySpinBox *box = editor.ongoing().amountBox();
    QCOMPARE(combo->count(), 11);
    QCOMPARE(combo->currentText(), QStringLiteral("Ongoing Damage 5"));
    QCOMPARE(box->value(), 5);
    QCOMPARE(box->maximum(), 200);
    QSignalSpy updated(&editor, &StepEditor::doUpdatePowerStep);

    // The sign stays with the row in force, so 7 becomes -7. No row names 7, and the text falls
    // back to the plain "Ongoing Damage".
    typeAmount(box, QStringLiteral("7"));
    QCOMPARE(step.amount(), -7);
    QCOMPARE(combo->currentText(), QStringLiteral("Ongoing Damage"));

    // The values 1 and -1 stand for the plain rows: they set the sign and keep the magnitude, here
    // turning -7 into 7.
    QVERIFY(choose(combo, 1));
    QCOMPARE(step.amount(), 7);
    QCOMPARE(combo->currentText(), QStringLiteral("Regeneration"));
    QCOMPARE(box->value(), 7);

    // A row with its own amount overrides the box: 7 becomes 10.
    QVERIFY(choose(combo, 10));
    QCOMPARE(step.amount(), 10);
    QCOMPARE(box->value(), 10);

    // The plain damage row keeps the 10 but flips its sign, and the combo then moves on to the row
    // that names that amount.
    QVERIFY(choose(combo, -1));
    QCOMPARE(step.amount(), -10);
    QCOMPARE(combo->currentText(), QStringLiteral("Ongoing Damage 10"));

    // With an amount of 0 there is nothing to prompt for or to give a type to, so those inputs are
    // disabled.
    QVERIFY(choose(combo, 0));
    QCOMPARE(step.amount(), 0);
    QCOMPARE(box->value(), 0);
    QVERIFY(!editor.promptBox()->isEnabled());
    QVERIFY(!editor.damageTypeEditor()->combo(0)->isEnabled());

    // Zero has no sign to keep; an amount typed from there counts as damage, so 2 becomes -2 and
    // the inputs are enabled again.
    typeAmount(box, QStringLiteral("2"));
    QCOMPARE(step.amount(), -2);
    QCOMPARE(combo->currentText(), QStringLiteral("Ongoing Damage 2"));
    QVERIFY(editor.promptBox()->isEnabled());
    QVERIFY(editor.damageTypeEditor()->combo(0)->isEnabled());

    // From an amount of 2 a plain row starts again at 1.
    QVERIFY(choose(combo, 1));
    QCOMPARE(step.amount(), 1);
    QCOMPARE(box->value(), 1);
    QCOMPARE(updated.last().first().value<PowerStep *>(), &step);
}

void TestOnGoingStepEditor::damageTypesReachTheStep()
{
    OnGoingStep step;
    step.setAmount(3);
    DamageType type;
    type.setText(QStringLiteral("acid"), false);
    step.setDamageType(type);
    EditorWindow<OnGoingStepEditor> shown(&step);
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    DamageTypeEditor *types = shown.editor.damageTypeEditor();
    QCOMPARE(types->combo(0)->currentText(), QStringLiteral("acid"));
    QVERIFY(types->combo(0)->isEnabled());

    // The second combo adds its type to the one in the first, and the amount stays as it was.
    QVERIFY(choose(types->combo(1), DamageType::Fire));
    QCOMPARE(step.damageType().text(), QStringLiteral("acid, fire"));
    QCOMPARE(step.amount(), 3);
}

void TestOnGoingStepEditor::controlXTogglesPrompt()
{
    OnGoingStep step;
    step.setAmount(-2);
    step.setPrompt(true);
    EditorWindow<OnGoingStepEditor> shown(&step);
    OnGoingStepEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QVERIFY(editor.promptBox()->isChecked());
    QCOMPARE(editor.promptBox()->focusPolicy(), Qt::NoFocus);
    const QString tip = QStringLiteral("Prompt for OK and amount before applying ongoing damage");
    QCOMPARE(editor.promptBox()->toolTip(), tip);

    KeySpinBox *box = editor.ongoing().amountBox();
    box->setFocus();
    // Only the start is compared, up to the space, so the test does not fix how the key is
    // written.
    QVERIFY(editor.promptBox()->toolTip().startsWith(tip + QLatin1Char(' ')));
    // Ctrl+X works from both inputs: the prompt goes from true to false in the box and back to
    // true in the combo.
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!step.prompt());
    QTest::keyClick(editor.ongoing().combo(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(step.prompt());

    // keyPressed returns whether the editor took the key. Plain X and Ctrl+Shift+X are turned down
    // and leave the prompt on.
    QVERIFY(!editor.keyPressed(Qt::Key_X, Qt::NoModifier));
    QVERIFY(!editor.keyPressed(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(step.prompt());
    QCOMPARE(step.amount(), -2);

    shown.elsewhere->setFocus();
    QCOMPARE(editor.promptBox()->toolTip(), tip);
}

QTEST_MAIN(TestOnGoingStepEditor)
#include "tst_ongoingstepeditor.moc"
