/*
 * Drives the step editors for end conditions, conditions, resources, bonuses and resistances
 * through real key presses and mouse clicks, then compares the widgets with the step object behind
 * them. Most tests create a step, wrap its editor in a Shown window, act on the combos and spin
 * boxes through the helpers, and read the result back from the step. Two tests skip the step and
 * use an EndCondition directly, to look at which rows are enabled. The step or part has to be
 * filled in before its widgets are shown, and popups take the focus, so keyboard input is preceded
 * by a fresh focus() call wherever focus matters.
 */
#include "core/globals.h"
#include "model/creature.h"
#include "model/effect.h"
#include "model/encounter.h"
#include "powerapply/effectcreatures.h"
#include "powereditors/bonusstepeditor.h"
#include "powereditors/conditionstepeditor.h"
#include "powereditors/damagetypeeditor.h"
#include "powereditors/effectbonus.h"
#include "powereditors/effectcondition.h"
#include "powereditors/effectinterface.h"
#include "powereditors/effectresistance.h"
#include "powereditors/endcondition.h"
#include "powereditors/endconditionstepeditor.h"
#include "powereditors/resistancestepeditor.h"
#include "powereditors/resourcestepeditor.h"
#include "powereditors/stepeditorfactory.h"
#include "powers/bonusstep.h"
#include "powers/conditionstep.h"
#include "powers/endconditionstep.h"
#include "powers/resistancestep.h"
#include "powers/resourcestep.h"
#include "records/creaturedata.h"
#include "widgets/checkboxlabel.h"
#include "widgets/disablecombobox.h"
#include "widgets/keylineedit.h"
#include "widgets/keyspinbox.h"

#include "../support/testglobals.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <memory>

namespace {

// One step's editor shown in a window, as the power editor shows it.
template<class Editor>
class Shown
{
public:
    // The cast is unchecked, so the Editor argument must be the type that createStepEditor() makes
    // for this step. The step and the creatures are only pointed to: declare them before the Shown
    // object so that they outlive the editor.
    Shown(PowerStep *step, EffectCreatures *creatures = nullptr)
        : editor(static_cast<Editor *>(createStepEditor(step, &window)))
    {
        // The layout belongs to the window, and adding the editor's layout to it makes the
        // editor's widgets children of the window, which deletes them at the end of the test.
        auto *layout = new QVBoxLayout(&window);
        layout->addLayout(editor->createWidgets(creatures));
        window.show();
        window.activateWindow();
    }

    // Must stay declared before the editor: members are initialised in this order, and the
    // editor's initialiser already passes the address of the window.
    QWidget window;
    Editor *editor;
};

// The caller owns the returned creature; the tests put it straight into a unique_ptr.
Creature *newCreature(const QString &name)
{
    auto *creature = new Creature;
    CreatureData data;
    data.isMonster = false;
    data.name = name;
    creature->setData(data);
    return creature;
}

// Chooses the row of the value the way the user does: from the open list.
void chooseRow(QComboBox *combo, int value)
{
    // Looks the row up by its stored value, not by its position, so tests keep working when rows
    // move. A value with no row fails here; the failed check leaves only this helper, and the
    // calling test carries on with its next line.
    const int row = combo->findData(value);
    QVERIFY(row >= 0);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The list has to be on screen before the click, otherwise its rows may not have their final
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

// The window may have lost the focus to an open list.
void focus(QWidget *widget)
{
    widget->window()->activateWindow();
    // A widget gets the keyboard focus only in the active window, so the activation is awaited
    // before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

// Selecting everything first makes the digits replace the old number: with 5 in the box, typing 7
// gives 7 and not 57.
void typeNumber(QSpinBox *box, const QString &digits)
{
    focus(box);
    box->selectAll();
    QTest::keyClicks(box, digits);
}

// Keeps the reported parts in order of arrival, so a test can check how many reports came as well
// as what they named.
class RecordingOwner : public EffectInterface
{
public:
    void effectChanged(EffectPart part) override { parts << part; }
    QList<EffectPart> parts;
};

// A running encounter of the creatures, the first one's turn.
class RunningEncounter
{
public:
    // Members are constructed before this body runs, which is why the body can already use
    // Globals::encounter. The encounter receives plain pointers, so the creatures must be declared
    // before this object and outlive it.
    explicit RunningEncounter(const QList<Creature *> &creatures)
    {
        for (int i = 0; i < creatures.size(); ++i)
            Globals::encounter->insertCreature(i, creatures.at(i));
        // Comes after the insertions because index 0 needs a creature to refer to.
        Globals::encounter->setCurrentIndex(0);
    }

private:
    ScopedGlobal<Encounter> m_encounter{Globals::encounter};
};

} // namespace

// Qt Test calls the private slots in the order declared here. A slot ending in _data is not a test
// of its own: it fills the table for the slot of the same name, which then runs once per row. Each
// test builds its own objects, so the order carries no state.
class TestEffectStepEditors : public QObject
{
    Q_OBJECT

private slots:
    void endConditionKeys_data();
    void endConditionKeys();
    void endConditionNamesTheOrigin();
    void sustainableBox();
    void disabledRowSnapsBack();
    void classicEndConditionStates_data();
    void classicEndConditionStates();
    void conditionSetsPositiveFromKind();
    void conditionKeys();
    void resourceCombos();
    void bonusRowsStatsAndKeys();
    void bonusAmountFamilyRules();
    void resistanceAmountFamilyRules();
};

// The digit in a row's text follows the display order, not the stored code: key 3 stores 5 and key
// 6 stores 2. The codes 1, 2, 5 and 6 end with a turn and are the sustainable ones.
void TestEffectStepEditors::endConditionKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("sustainable");
    QTest::newRow("1") << int(Qt::Key_1) << 0 << "End special (1)" << false;
    QTest::newRow("2") << int(Qt::Key_2) << 1 << "End of next turn (2)" << true;
    QTest::newRow("3") << int(Qt::Key_3) << 5 << "Start of next turn (3)" << true;
    QTest::newRow("4") << int(Qt::Key_4) << 3 << "Save ends (4)" << false;
    QTest::newRow("5") << int(Qt::Key_5) << 4 << "End of encounter (5)" << false;
    QTest::newRow("6") << int(Qt::Key_6) << 2 << "End of target's next turn (6)" << true;
    QTest::newRow("7") << int(Qt::Key_7) << 6 << "Start of target's next turn (7)" << true;
}

// The number keys choose their rows; the step follows, and the sustainable box is usable only
// for effects that end with a turn.
void TestEffectStepEditors::endConditionKeys()
{
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(QString, row);
    QFETCH(bool, sustainable);

    EndConditionStep step;
    step.setCode(EffectDuration::EndOfEncounter);
    // The flag is set although the end of the encounter cannot be sustained. Key 2 must then give
    // a sustainable step without anyone touching the box, so the stored flag has to survive
    // durations that do not use it.
    step.setSustainable(true);
    Shown<EndConditionStepEditor> shown(&step);
    DisableComboBox *combo = shown.editor->endCondition().combo();
    QCOMPARE(combo->currentText(), QStringLiteral("End of encounter (5)"));
    // Created after the editor is shown, so signals from filling the widgets are not counted.
    QSignalSpy updates(shown.editor, &StepEditor::doUpdatePowerStep);

    focus(combo);
    QTest::keyClick(combo, Qt::Key(key));
    QCOMPARE(combo->currentText(), row);
    QCOMPARE(step.code(), code);
    QCOMPARE(shown.editor->sustainableBox()->isEnabled(), sustainable);
    QCOMPARE(step.isSustainable(), sustainable);
    // The row for key 5 chooses what is already chosen, and one update is expected there too.
    QCOMPARE(updates.count(), 1);
}

// With a known origin, the two rows about the origin's turn carry its name, here codes 1 and 5.
// The step itself is untouched and still shows code 0.
void TestEffectStepEditors::endConditionNamesTheOrigin()
{
    std::unique_ptr<Creature> goblin(newCreature(QStringLiteral("Goblin")));
    EffectCreatures creatures(false, goblin.get());
    EndConditionStep step;
    Shown<EndConditionStepEditor> shown(&step, &creatures);
    DisableComboBox *combo = shown.editor->endCondition().combo();
    QCOMPARE(combo->itemText(combo->indexOfValue(1)), QStringLiteral("End of Goblin's next turn (2)"));
    QCOMPARE(combo->itemText(combo->indexOfValue(5)),
             QStringLiteral("Start of Goblin's next turn (3)"));
    QCOMPARE(combo->currentValue(), 0);
}

// X toggles the box with or without Control from the combo; the hint shows while the step has
// the focus.
void TestEffectStepEditors::sustainableBox()
{
    EndConditionStep step;
    step.setCode(EffectDuration::EndOfTargetsNextTurn);
    Shown<EndConditionStepEditor> shown(&step);
    QCheckBox *box = shown.editor->sustainableBox();
    DisableComboBox *combo = shown.editor->endCondition().combo();
    QVERIFY(box->isEnabled());
    // The box cannot take the focus itself, so the keyboard reaches it only through the combo's X
    // key.
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QVERIFY(!box->toolTip().contains(QLatin1String("(X)")));

    focus(combo);
    QVERIFY(box->toolTip().endsWith(QLatin1String(" (X)")));
    QTest::keyClick(combo, Qt::Key_X);
    QVERIFY(box->isChecked());
    QVERIFY(step.isSustainable());
    QTest::keyClick(combo, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!box->isChecked());
    // Reads the stored flag directly, without the duration that isSustainable() also takes into
    // account.
    QVERIFY(!step.sustainableFlag());
    // The X presses must not have moved the combo to another row; it still holds the 2 it started
    // with.
    QCOMPARE(combo->currentValue(), 2);
}

// A disabled row can be clicked but is not taken.
void TestEffectStepEditors::disabledRowSnapsBack()
{
    RecordingOwner owner;
    EndCondition part(&owner, nullptr, true);
    // No origin is given and no encounter is running, which leaves only codes 0 and 4 enabled.
    // That makes "Save ends", code 3, a disabled row to click.
    EffectCreatures creatures(false);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    DisableComboBox *combo = part.createWidgets(&creatures);
    layout->addWidget(combo);
    window.show();
    QCOMPARE(combo->currentIndex(), 0);
    // Until updateItemStates(true) is called, the combo rests on its first row and the code is -1,
    // meaning that nothing is chosen yet.
    QCOMPARE(part.code(), -1);

    part.updateItemStates(true);
    QCOMPARE(combo->currentText(), QStringLiteral("End special (1)"));
    chooseRow(combo, EffectDuration::SaveEnds);
    QCOMPARE(combo->currentText(), QStringLiteral("End special (1)"));
    QCOMPARE(part.code(), 0);
    chooseRow(combo, EffectDuration::EndOfEncounter);
    QCOMPARE(part.code(), 4);
    // Two reports are expected for three operations. That matches the two changes of the code, -1
    // to 0 and 0 to 4; the refused click on code 3 adds none.
    QCOMPARE(owner.parts,
             QList<EffectPart>({EffectPart::EndCondition, EffectPart::EndCondition}));
}

// "chosen" is the value set beforehand, "enabled" lists the codes that may be picked afterwards,
// and "code" is where the choice ends up. A disabled choice moves to its counterpart for the other
// creature if there is one: 1 becomes 2 and 5 becomes 6 without an origin, and the reverse when
// the origin is its own target. Save ends, 3, has no counterpart before the encounter and falls
// back to 0.
void TestEffectStepEditors::classicEndConditionStates_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("withOrigin");
    QTest::addColumn<bool>("originIsTarget");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<int>("code");

    QTest::newRow("before the encounter")
        << false << true << false << 3 << QList<int>{0, 4} << 0;
    QTest::newRow("before the encounter, kept")
        << false << false << false << 4 << QList<int>{0, 4} << 4;
    QTest::newRow("no origin, single target")
        << true << false << false << 1 << QList<int>{0, 3, 4, 2, 6} << 2;
    QTest::newRow("no origin, start of turn")
        << true << false << false << 5 << QList<int>{0, 3, 4, 2, 6} << 6;
    QTest::newRow("origin targets itself")
        << true << true << true << 2 << QList<int>{0, 1, 5, 3, 4} << 1;
    QTest::newRow("origin targets itself, start")
        << true << true << true << 6 << QList<int>{0, 1, 5, 3, 4} << 5;
    QTest::newRow("origin and another target")
        << true << true << false << 6 << QList<int>{0, 1, 5, 3, 4, 2, 6} << 6;
}

void TestEffectStepEditors::classicEndConditionStates()
{
    QFETCH(bool, running);
    QFETCH(bool, withOrigin);
    QFETCH(bool, originIsTarget);
    QFETCH(int, chosen);
    QFETCH(QList<int>, enabled);
    QFETCH(int, code);

    // Both creatures are declared before the encounter, so it is destroyed first, while they still
    // exist.
    std::unique_ptr<Creature> wizard(newCreature(QStringLiteral("Wizard")));
    std::unique_ptr<Creature> orc(newCreature(QStringLiteral("Orc")));
    std::unique_ptr<RunningEncounter> encounter;
    if (running)
        encounter = std::make_unique<RunningEncounter>(QList<Creature *>{wizard.get(), orc.get()});
    EffectCreatures creatures(false, withOrigin ? wizard.get() : nullptr);
    creatures.setEffectedCreatures({originIsTarget ? wizard.get() : orc.get()});

    EndCondition part(nullptr, nullptr, true);
    // The combo is created without a parent and is never put in a layout here, so the test owns
    // it.
    std::unique_ptr<DisableComboBox> combo(part.createWidgets(&creatures));
    // Passing false disables every code and leaves the combo on its first row.
    part.updateItemStates(false);
    QCOMPARE(combo->currentIndex(), 0);
    for (int each = 0; each <= 6; ++each)
        QVERIFY(!combo->isValueEnabled(each));

    // Set from code while all rows are still disabled, which a click could not do. The following
    // updateItemStates(true) then has to keep this value or replace it.
    combo->setCurrentValue(chosen);
    part.updateItemStates(true);
    QVERIFY(!combo->isValueEnabled(-1));
    for (int each = 0; each <= 6; ++each)
        QCOMPARE(combo->isValueEnabled(each), enabled.contains(each));
    QCOMPARE(combo->currentValue(), code);
    QCOMPARE(part.code(), code);
}

// A standard condition decides whether the effect is good for its target; with a custom text
// alone the user decides.
void TestEffectStepEditors::conditionSetsPositiveFromKind()
{
    ConditionStep step;
    Shown<ConditionStepEditor> shown(&step);
    QCheckBox *positive = shown.editor->positiveBox();
    DisableComboBox *combo = shown.editor->condition().conditionCombo();
    KeyLineEdit *comment = shown.editor->condition().commentEdit();
    // With neither a condition nor a text there is no effect to judge, so the box starts disabled.
    QVERIFY(!positive->isEnabled());

    chooseRow(combo, EffectKind::Concealment);
    QVERIFY(positive->isEnabled());
    QVERIFY(positive->isChecked());
    QVERIFY(step.isPositive());
    chooseRow(combo, EffectKind::Prone);
    QVERIFY(!positive->isChecked());
    QCOMPARE(step.condition(), int(EffectKind::Prone));

    chooseRow(combo, 0);
    QVERIFY(!positive->isEnabled());
    focus(comment);
    QTest::keyClicks(comment, QStringLiteral("Glowing"));
    QVERIFY(positive->isEnabled());
    QCOMPARE(step.customText(), QStringLiteral("Glowing"));
    // A mark set by hand for the custom text is overwritten as soon as a standard condition is
    // chosen: Dazed clears it again.
    positive->setChecked(true);
    chooseRow(combo, EffectKind::Dazed);
    QVERIFY(!positive->isChecked());
    QCOMPARE(step.condition(), int(EffectKind::Dazed));
    positive->setChecked(true);
    // Going back to no condition keeps the mark made by hand on Dazed, and the box stays enabled
    // because the text "Glowing" is still there.
    chooseRow(combo, 0);
    QVERIFY(positive->isEnabled());
    QVERIFY(positive->isChecked());
    QVERIFY(step.isPositive());
    QCOMPARE(step.condition(), 0);
}

// The comment field needs the plain letter for typing, so here only Ctrl+X toggles the box, unlike
// the sustainable box, which also takes X alone. Focusing the editor as a whole has to land in the
// comment field.
void TestEffectStepEditors::conditionKeys()
{
    ConditionStep step;
    step.setCondition(EffectKind::Marked);
    Shown<ConditionStepEditor> shown(&step);
    QCheckBox *positive = shown.editor->positiveBox();
    KeyLineEdit *comment = shown.editor->condition().commentEdit();
    QCOMPARE(shown.editor->condition().conditionCombo()->currentText(), QStringLiteral("Marked"));

    shown.editor->setFocus();
    QTRY_VERIFY(comment->hasFocus());
    // Compared in native text because the shortcut is written differently on some platforms, such
    // as macOS.
    QVERIFY(positive->toolTip().endsWith(
        QKeySequence(QStringLiteral("Ctrl+X")).toString(QKeySequence::NativeText)));
    QTest::keyClick(comment, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(positive->isChecked());
    QVERIFY(step.isPositive());
    QTest::keyClick(comment, Qt::Key_X);
    QCOMPARE(comment->text(), QStringLiteral("x"));
    QVERIFY(step.isPositive());
}

// Negative action points mean use: -3 is shown as "Use 3". Resetting and losing are stored as the
// special amounts 10000 and -10000, far outside ordinary counts.
void TestEffectStepEditors::resourceCombos()
{
    ResourceStep step;
    step.setActionPoints(-3);
    Shown<ResourceStepEditor> shown(&step);
    QComboBox *actionPoints = shown.editor->actionPointsCombo();
    QComboBox *secondWind = shown.editor->secondWindCombo();
    QCOMPARE(actionPoints->currentText(), QStringLiteral("Use 3"));
    QCOMPARE(secondWind->currentText(), QString());
    QSignalSpy updates(shown.editor, &StepEditor::doUpdatePowerStep);

    chooseRow(actionPoints, ResourceStep::ResetActionPoints);
    QCOMPARE(step.actionPoints(), 10000);
    chooseRow(secondWind, ResourceStep::LoseSecondWind);
    QCOMPARE(step.secondWind(), -10000);
    focus(secondWind);
    // Moves from the "lose" row to the one above it, which stores -1. Together with the two clicks
    // this makes the three updates counted below.
    QTest::keyClick(secondWind, Qt::Key_Up);
    QCOMPARE(step.secondWind(), -1);
    QCOMPARE(updates.count(), 3);
}

// With no bonus chosen nothing else can be chosen; the letter keys of the amount inputs toggle
// the statistics, those of the damage type combos do not.
void TestEffectStepEditors::bonusRowsStatsAndKeys()
{
    BonusStep step;
    // Only one of the four defences is set, so that the first press of V meets a partly chosen
    // group.
    StatFlags fortitude;
    fortitude.fortitude = true;
    step.setStats(fortitude);
    Shown<BonusStepEditor> shown(&step);
    const EffectBonus &bonus = shown.editor->bonus();
    DamageTypeEditor *types = shown.editor->damageTypeEditor();
    QCOMPARE(bonus.combo()->currentValue(), 0);
    QVERIFY(!bonus.defencesButton()->isEnabled());
    QVERIFY(!bonus.statLabel(EffectBonus::Reflex)->checkBox()->isEnabled());
    QVERIFY(!types->combo(0)->isEnabled());
    QCOMPARE(bonus.statLabel(EffectBonus::ArmourClass)->text(), QStringLiteral(" AC"));

    chooseRow(bonus.combo(), -2);
    QCOMPARE(step.amount(), -2);
    QVERIFY(bonus.defencesButton()->isEnabled());
    QVERIFY(types->combo(0)->isEnabled());

    focus(bonus.combo());
    QVERIFY(bonus.defencesButton()->toolTip().endsWith(QLatin1String(" (V)")));
    // A partly chosen group is cleared by the first press; only the second press, starting from
    // none, sets all four defences.
    QTest::keyClick(bonus.combo(), Qt::Key_V);
    QCOMPARE(statFlagsKeys(step.stats()), QString());
    QTest::keyClick(bonus.combo(), Qt::Key_V);
    QCOMPARE(statFlagsKeys(step.stats()), QStringLiteral("armor-class,fortitude,reflex,will"));
    // The events are sent straight to the amount box, so it needs no focus here. Together the
    // three keys remove armour class, which V had set, and add to-hit, damage and saving throws.
    QTest::keyClick(bonus.amountBox(), Qt::Key_A);
    QTest::keyClick(bonus.amountBox(), Qt::Key_S);
    QTest::keyClick(bonus.amountBox(), Qt::Key_X);
    QCOMPARE(statFlagsKeys(step.stats()),
             QStringLiteral("fortitude,reflex,will,to-hit,damage,saving-throw"));
    QVERIFY(bonus.statLabel(EffectBonus::SavingThrows)->checkBox()->isChecked());

    focus(types->combo(0));
    // In this combo the letter searches the rows instead, so A finds "acid" and the statistics
    // stay as they were.
    QTest::keyClick(types->combo(0), Qt::Key_A);
    QCOMPARE(statFlagsKeys(step.stats()),
             QStringLiteral("fortitude,reflex,will,to-hit,damage,saving-throw"));
    QCOMPARE(step.damageType().text(), QStringLiteral("acid"));

    // The click goes to the label and not to its check box, and still has to toggle the statistic.
    QTest::mouseClick(bonus.statLabel(EffectBonus::Will), Qt::LeftButton);
    QVERIFY(!step.stats().will);
}

// The family's rules: a typed magnitude keeps the sign of the last row; a plain row then only
// changes the sign.
void TestEffectStepEditors::bonusAmountFamilyRules()
{
    BonusStep step;
    step.setAmount(-5);
    Shown<BonusStepEditor> shown(&step);
    const EffectBonus &bonus = shown.editor->bonus();
    QCOMPARE(bonus.combo()->currentText(), QStringLiteral("-5 Penalty"));
    // The box holds only the magnitude; the sign comes from the combo.
    QCOMPARE(bonus.amountBox()->value(), 5);

    // No row exists for 7, so the combo falls back to the plain "Penalty" row while the amount
    // becomes -7.
    typeNumber(bonus.amountBox(), QStringLiteral("7"));
    QCOMPARE(step.amount(), -7);
    QCOMPARE(bonus.combo()->currentText(), QStringLiteral("Penalty"));
    // The values 1 and -1 mark the plain rows and are not amounts: choosing 1 turns -7 into 7, not
    // into 1.
    chooseRow(bonus.combo(), 1);
    QCOMPARE(step.amount(), 7);
    QCOMPARE(bonus.combo()->currentText(), QStringLiteral("Bonus"));
    chooseRow(bonus.combo(), 10);
    QCOMPARE(step.amount(), 10);
    QCOMPARE(bonus.amountBox()->value(), 10);
    chooseRow(bonus.combo(), 0);
    QCOMPARE(step.amount(), 0);
    QVERIFY(!bonus.hitDamageButton()->isEnabled());
    // After the zero row a typed number counts as a penalty, even though the last amount before
    // zero was +10. Since -2 has a row of its own, the combo shows that one and not the plain row.
    typeNumber(bonus.amountBox(), QStringLiteral("2"));
    QCOMPARE(step.amount(), -2);
    QCOMPARE(bonus.combo()->currentText(), QStringLiteral("-2 Penalty"));
    QVERIFY(bonus.hitDamageButton()->isEnabled());
}

// The same rules as for bonuses, with resistance positive and vulnerability negative. 12 has no
// row of its own and shows as plain "Resistance"; the plain row -1 then only flips it to -12,
// while the fixed row -15 replaces the magnitude as well. Damage types can be chosen only while
// the amount is not zero.
void TestEffectStepEditors::resistanceAmountFamilyRules()
{
    ResistanceStep step;
    Shown<ResistanceStepEditor> shown(&step);
    const EffectResistance &resistance = shown.editor->resistance();
    DamageTypeEditor *types = shown.editor->damageTypeEditor();
    QVERIFY(!types->combo(0)->isEnabled());

    chooseRow(resistance.combo(), 10);
    QCOMPARE(step.amount(), 10);
    QVERIFY(types->combo(0)->isEnabled());
    typeNumber(resistance.amountBox(), QStringLiteral("12"));
    QCOMPARE(step.amount(), 12);
    QCOMPARE(resistance.combo()->currentText(), QStringLiteral("Resistance"));
    chooseRow(resistance.combo(), -1);
    QCOMPARE(step.amount(), -12);
    QCOMPARE(resistance.combo()->currentText(), QStringLiteral("Vulnerability"));
    chooseRow(resistance.combo(), -15);
    QCOMPARE(step.amount(), -15);
    QCOMPARE(resistance.amountBox()->value(), 15);

    chooseRow(types->combo(0), DamageType::Fire);
    QCOMPARE(step.damageType().text(), QStringLiteral("fire"));
    chooseRow(resistance.combo(), 0);
    QCOMPARE(step.amount(), 0);
    QVERIFY(!types->combo(0)->isEnabled());
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEffectStepEditors)
#include "tst_effectstepeditors.moc"
