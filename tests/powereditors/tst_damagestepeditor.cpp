/*
 * Checks that the damage editors and the steps they edit keep each other up to date. Editors holds
 * a hit and a miss step in one program, with an editor for each; input goes in through the widgets
 * and is read back from the steps, the other editor or the events in the history. Targets are set
 * in selection before build, or after it with a call of refreshMultiDamage. For a roll, the
 * generator is seeded just before the dice land and seeded the same way again, so that the test
 * can roll the same numbers itself.
 */
#include "../history/historytestsupport.h"

#include "core/dice.h"
#include "core/switchboard.h"
#include "history/damageevent.h"
#include "powerapply/effectcreatures.h"
#include "powereditors/damagestepeditor.h"
#include "powereditors/damagetypeeditor.h"
#include "powereditors/effectinterface.h"
#include "powereditors/multidamageeditor.h"
#include "powereditors/powerstages.h"
#include "powers/damagestep.h"
#include "powers/damagetype.h"
#include "powers/powerprogram.h"
#include "widgets/disablecombobox.h"
#include "widgets/iconbutton.h"
#include "widgets/keylineedit.h"
#include "widgets/keyspinbox.h"
#include "widgets/rotatingiconbutton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Stands for the owner of a damage type editor and counts the changes reported, whatever part they
// concern.
class ChangeCounter : public EffectInterface
{
public:
    void effectChanged(EffectPart) override { ++changes; }
    int changes = 0;
};

// What the user does to choose a combo row: the row becomes current and the combo says so.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so it is emitted
    // here by hand.
    emit combo->activated(index);
}

void typeInto(QSpinBox *box, const QString &text)
{
    // Makes the typed text replace the old value. The characters arrive one by one, so a box can
    // pass through 1 on its way to 17.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A hit and a miss damage step edited side by side, as the power dialog shows them, for an
// encounter of the first creatures of the fight.
class Editors
{
public:
    // The number must not exceed the creatures of the fight, as they are taken by index.
    explicit Editors(int creaturesInEncounter = 4)
    {
        for (int i = 0; i < creaturesInEncounter; ++i)
            Globals::encounter->insertCreature(i, combat.creatures().at(i));
        hit = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit));
        miss = static_cast<DamageStep *>(program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss));
        // Two six-sided dice plus 1, which is what the tests roll for comparison. The amount of 10
        // is simply set, so there is a known value before any roll.
        hit->setDice(6, 2, 1);
        hit->setAmount(10);
    }

    // Can be called again to rebuild the editors for the same steps. With roll set, the hit step
    // is still rolling when this returns.
    void build(bool roll = false)
    {
        // On a second call this destroys the former window with its widgets while the former
        // editors still exist; they are replaced next.
        host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        hitEditor = std::make_unique<DamageStepEditor>(hit);
        missEditor = std::make_unique<DamageStepEditor>(miss);
        layout->addLayout(hitEditor->createWidgets(&selection));
        layout->addLayout(missEditor->createWidgets(&selection));
        program.refreshSteps(roll);
        host->show();
    }

    QList<Creature *> creatures() const { return combat.creatures(); }

    Combat combat;
    PowerProgram program;
    // Both steps belong to program. After program.deleteStep the pointer must not be used again.
    DamageStep *hit = nullptr;
    DamageStep *miss = nullptr;
    EffectCreatures selection{false};
    std::unique_ptr<DamageStepEditor> hitEditor;
    std::unique_ptr<DamageStepEditor> missEditor;
    // Declared last and so destroyed first: the window goes before the editors, and these go
    // before the selection, the program and the fight that they refer to.
    std::unique_ptr<QWidget> host;
};

} // namespace

class TestDamageStepEditor : public QObject
{
    Q_OBJECT

private slots:
    void damageTypeCombos();
    void damageTypeText();
    void typedAmountAndDivide();
    void halfOfTheHitDamage();
    void rollFinishesBySignal();
    void applyingMidRollDealsTheRoll();
    void dieKeys_data();
    void dieKeys();
    void perTargetAmounts();
    void targetAddedAfterTheEditorWasBuilt();
    void emptyTargetList();
    void rebuiltEditorDealsFullDamage();
    void stages();
    void editorOfARemovedStep();
};

void TestDamageStepEditor::damageTypeCombos()
{
    DamageType type;
    ChangeCounter owner;
    DamageTypeEditor editor(&type, &owner, nullptr);
    std::unique_ptr<QFrame> frame(editor.createWidgets());
    QVERIFY(!editor.combo(0)->isHidden());
    // The frame is never shown, so isVisible would be false for all the combos. isHidden tells
    // whether this one was hidden itself.
    QVERIFY(editor.combo(1)->isHidden());

    choose(editor.combo(0), DamageType::Acid);
    QVERIFY(!editor.combo(1)->isHidden());
    // Choosing None in the third combo adds no type, but it still counts as a change.
    choose(editor.combo(2), DamageType::None);
    choose(editor.combo(1), DamageType::Fire);
    // Acid is 1 and Fire is 3, in the order of the combos.
    QCOMPARE(type.types(), (QList<int>{1, 3}));
    QCOMPARE(type.text(), QStringLiteral("acid, fire"));
    QCOMPARE(editor.combo(0)->currentIndex(), int(DamageType::Acid));
    QCOMPARE(editor.combo(1)->currentIndex(), int(DamageType::Fire));
    QCOMPARE(editor.combo(2)->currentIndex(), 0);
    QVERIFY(!editor.combo(2)->isHidden());

    // A type chosen twice stays in the list twice, but the text names it once.
    choose(editor.combo(1), DamageType::Acid);
    QCOMPARE(type.types(), (QList<int>{1, 1}));
    QCOMPARE(type.text(), QStringLiteral("acid"));
    // One change for each of the four choices above.
    QCOMPARE(owner.changes, 4);
    QVERIFY(!type.isCustom());
}

void TestDamageStepEditor::damageTypeText()
{
    DamageType type;
    type.setText(QStringLiteral("acid"), false);
    ChangeCounter owner;
    DamageTypeEditor editor(&type, &owner, nullptr);
    std::unique_ptr<QFrame> frame(editor.createWidgets());
    QVERIFY(editor.textEdit()->isHidden());

    // Switching to free text keeps the type chosen so far as the starting text.
    QTest::mouseClick(editor.toggleButton(), Qt::LeftButton);
    QVERIFY(type.isCustom());
    QVERIFY(!editor.textEdit()->isHidden());
    QVERIFY(editor.combo(0)->isHidden());
    QCOMPARE(editor.textEdit()->text(), QStringLiteral("acid"));

    editor.textEdit()->selectAll();
    QTest::keyClicks(editor.textEdit(), QStringLiteral("Fire and cold"));
    QCOMPARE(type.text(), QStringLiteral("Fire and cold"));
    // The types are found in the typed text regardless of case and in the order of the words: Fire
    // is 3, cold is 2.
    QCOMPARE(type.types(), (QList<int>{3, 2}));

    editor.textEdit()->selectAll();
    QTest::keyClicks(editor.textEdit(), QStringLiteral("cold"));
    // Switching back fills the combos from the text. One type takes the first combo, the second is
    // offered empty and the third stays hidden.
    QTest::mouseClick(editor.toggleButton(), Qt::LeftButton);
    QVERIFY(!type.isCustom());
    QVERIFY(editor.textEdit()->isHidden());
    QCOMPARE(editor.combo(0)->currentIndex(), int(DamageType::Cold));
    QVERIFY(!editor.combo(1)->isHidden());
    QCOMPARE(editor.combo(1)->currentIndex(), 0);
    QVERIFY(editor.combo(2)->isHidden());
    QCOMPARE(type.text(), QStringLiteral("cold"));
}

// The step keeps the full amount and a divisor, while the box shows the divided damage. Typing
// under a divisor therefore has to set the full amount.
void TestDamageStepEditor::typedAmountAndDivide()
{
    Editors editors;
    editors.build();
    DamageStepEditor &editor = *editors.hitEditor;
    QSignalSpy updates(&editor, &StepEditor::doUpdatePowerStep);

    typeInto(editor.amountBox(), QStringLiteral("17"));
    QCOMPARE(editors.hit->amount(), 17);
    QVERIFY(updates.count() > 0);

    // H halves: 17 / 2 is shown as 8, rounded down.
    QTest::keyClick(editor.amountBox(), Qt::Key_H);
    QCOMPARE(editors.hit->divide(), 2);
    QCOMPARE(editor.amountBox()->value(), 8);
    QCOMPARE(editor.divideCombo()->currentData().toInt(), 2);

    // The 6 typed is half, so the full amount becomes 12.
    typeInto(editor.amountBox(), QStringLiteral("6"));
    QCOMPARE(editors.hit->amount(), 12);
    QCOMPARE(editors.hit->damage(), 6);

    // Q gives a quarter of the full amount, 12 / 4 = 3, and not of the half shown before. F then
    // shows the full 12 again.
    QTest::keyClick(editor.amountBox(), Qt::Key_Q);
    QCOMPARE(editor.amountBox()->value(), 3);
    QTest::keyClick(editor.amountBox(), Qt::Key_F);
    QCOMPARE(editor.amountBox()->value(), 12);
    // With Ctrl held, H is not the key for half, so the divisor stays 1.
    QTest::keyClick(editor.amountBox(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(editors.hit->divide(), 1);
}

void TestDamageStepEditor::halfOfTheHitDamage()
{
    Editors editors;
    editors.build();
    DamageStepEditor &missEditor = *editors.missEditor;
    // The hit editor has a combo for the divisor; the miss editor has a box for half of the hit
    // damage instead.
    QVERIFY(!missEditor.divideCombo());
    QVERIFY(!editors.hitEditor->halfDamageBox());

    // In the miss editor H makes the step follow the hit damage: half of 10 is 5. Its own dice are
    // disabled meanwhile.
    QTest::keyClick(missEditor.amountBox(), Qt::Key_H);
    QVERIFY(missEditor.halfDamageBox()->isChecked());
    QCOMPARE(missEditor.amountBox()->value(), 5);
    QVERIFY(!missEditor.diceNumberBox()->isEnabled());
    QVERIFY(!missEditor.rollButton()->isEnabled());

    // The miss box follows as the hit amount changes: half of 15 is shown as 7.
    typeInto(editors.hitEditor->amountBox(), QStringLiteral("15"));
    QCOMPARE(missEditor.amountBox()->value(), 7);
    // The hit damage is now 7, and the miss takes half of that, 3. It follows the divided damage
    // and not the full amount of 15.
    choose(editors.hitEditor->divideCombo(), 1);
    QCOMPARE(missEditor.amountBox()->value(), 3);

    // R must not start a roll while the amount comes from the hit step. A second H ends the link
    // and keeps the last value, 3, as the step's own.
    QTest::keyClick(missEditor.amountBox(), Qt::Key_R);
    QVERIFY(!editors.miss->isRolling());
    QTest::keyClick(missEditor.amountBox(), Qt::Key_H);
    QVERIFY(!editors.miss->halfDamage());
    QCOMPARE(missEditor.amountBox()->value(), 3);
    QVERIFY(missEditor.diceNumberBox()->isEnabled());
}

void TestDamageStepEditor::rollFinishesBySignal()
{
    Editors editors;
    editors.build();
    DamageStepEditor &editor = *editors.hitEditor;

    QTest::mouseClick(editor.rollButton(), Qt::LeftButton);
    QVERIFY(editors.hit->isRolling());
    QVERIFY(!editor.amountBox()->isEnabled());
    QVERIFY(!editor.diceTypeCombo()->isEnabled());

    seedRandom(3);
    // Emitted by hand, so the test need not wait for the animation. The dice are drawn at this
    // moment, which is why the seed is set just before.
    emit editor.rollButton()->rotationComplete();
    seedRandom(3);
    const int rolled = rollDie(6) + rollDie(6) + 1;
    QVERIFY(!editors.hit->isRolling());
    QCOMPARE(editors.hit->amount(), rolled);
    QCOMPARE(editor.amountBox()->value(), rolled);
    QVERIFY(editor.amountBox()->isEnabled());
    QVERIFY(editor.diceTypeCombo()->isEnabled());
}

// The power dialog can be accepted before the dice stop: the damage dealt is what they show
// when they stop, not the amount from before the roll.
void TestDamageStepEditor::applyingMidRollDealsTheRoll()
{
    Editors editors;
    editors.selection.setHitTargets({editors.combat.goblin1});
    editors.build(true);
    QVERIFY(editors.hit->isRolling());

    // No signal ends the roll here. apply has to land it first, so the seed is set right before
    // that call.
    seedRandom(8);
    editors.hit->apply(QStringLiteral("Slash"), nullptr, {editors.combat.goblin1}, nullptr, 0,
                       editors.combat.log());
    seedRandom(8);
    const int rolled = rollDie(6) + rollDie(6) + 1;
    QCOMPARE(editors.hitEditor->amountBox()->value(), rolled);
    QVERIFY(editors.hitEditor->amountBox()->isEnabled());
    // The cast gives null if the latest event isn't a damage event, and the check below then fails
    // before it is used.
    const auto *event = dynamic_cast<DamageEvent *>(editors.combat.history()->currentEvent());
    QVERIFY(event);
    QCOMPARE(event->amount(), rolled);
}

void TestDamageStepEditor::dieKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("die");

    QTest::newRow("d4") << QList<int>{Qt::Key_4} << 4;
    QTest::newRow("d as it reads, then 8") << QList<int>{Qt::Key_D, Qt::Key_8} << 8;
    QTest::newRow("d10") << QList<int>{Qt::Key_1, Qt::Key_0} << 10;
    QTest::newRow("d12") << QList<int>{Qt::Key_1, Qt::Key_2} << 12;
    // No die has two sides, so the key changes nothing and the die stays at 6.
    QTest::newRow("2 alone") << QList<int>{Qt::Key_2} << 6;
    // A 1 waits for a second digit. The 3 ends that wait, so the 2 after it doesn't make a d12.
    QTest::newRow("another digit disarms the 1") << QList<int>{Qt::Key_1, Qt::Key_3, Qt::Key_2} << 6;
}

void TestDamageStepEditor::dieKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, die);

    Editors editors;
    editors.build();
    // hasFocus is true only in an active window, so the test waits for that before setting the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(editors.host.get()));
    DisableComboBox *combo = editors.hitEditor->diceTypeCombo();
    combo->setFocus();
    QVERIFY(combo->hasFocus());

    for (int key : keys)
        QTest::keyClick(combo, Qt::Key(key));
    QCOMPARE(combo->currentData().toInt(), die);
    QCOMPARE(editors.hit->diceType(), die);
}

void TestDamageStepEditor::perTargetAmounts()
{
    Editors editors;
    Combat &combat = editors.combat;
    editors.selection.setHitTargets({combat.fighter, combat.cleric});
    editors.build();
    DamageStepEditor &editor = *editors.hitEditor;
    MultiDamageEditor &grid = *editor.multiDamageEditor();
    QVERIFY(grid.group()->isHidden());
    // One cell for each of the four creatures in the encounter, though only two are targets; the
    // cells not needed are hidden.
    QCOMPARE(grid.cellCount(), 4);

    QTest::keyClick(editor.amountBox(), Qt::Key_M);
    QVERIFY(editors.hit->multiDamage());
    QVERIFY(editor.multiDamageButton()->isChecked());
    QVERIFY(!grid.group()->isHidden());
    QCOMPARE(grid.nameLabel(1)->text(), QStringLiteral("Ysolde"));
    QVERIFY(grid.cell(2)->isHidden());
    // A target starts with the amount of the step.
    QCOMPARE(grid.box(0)->value(), 10);

    typeInto(grid.box(0), QStringLiteral("7"));
    QCOMPARE(editors.hit->perTarget().values().value(combat.fighter), 7);

    // Created after the grid was opened, so that it counts only what the changes of targets below
    // cause.
    QSignalSpy resize(SwitchBoard::instance(), &SwitchBoard::doMultiDamageRequiresResize);
    editors.selection.setHitTargets(combat.creatures());
    refreshMultiDamage(editors.program);
    QCOMPARE(resize.count(), 1);
    QCOMPARE(grid.rowsShown(), 6);
    // The fighter keeps the 7 typed for him, while a target new to the list starts with 10.
    QCOMPARE(grid.box(0)->value(), 7);
    QCOMPARE(grid.box(3)->value(), 10);
    QVERIFY(!grid.cell(3)->isHidden());

    editors.selection.setHitTargets({combat.fighter, combat.goblin2});
    refreshMultiDamage(editors.program);
    // Still one: with fewer targets no further resize is asked for.
    QCOMPARE(resize.count(), 1);
    // Boxes go by place in the target list, so the second one now belongs to the goblin. The
    // amounts are kept by creature.
    QCOMPARE(grid.nameLabel(1)->text(), QStringLiteral("Goblin Cutter (2)"));
    QVERIFY(grid.cell(2)->isHidden());

    typeInto(grid.box(1), QStringLiteral("4"));
    editors.hit->apply(QStringLiteral("Slash"), combat.cleric, editors.selection.hitTargets(),
                       nullptr, 0, combat.log());
    // Different amounts need events of their own: 4 for the goblin, then 7 for the fighter.
    QCOMPARE(combat.history()->count(), 2);
    QCOMPARE(dynamic_cast<DamageEvent *>(combat.history()->eventAt(0))->amount(), 4);
    QCOMPARE(dynamic_cast<DamageEvent *>(combat.history()->eventAt(1))->amount(), 7);

    // Typing a common amount overwrites the single ones.
    typeInto(editor.amountBox(), QStringLiteral("12"));
    QCOMPARE(grid.box(0)->value(), 12);
    QCOMPARE(grid.box(1)->value(), 12);
}

// A creature that joined the fight after the grid was built still gets a box and its damage.
void TestDamageStepEditor::targetAddedAfterTheEditorWasBuilt()
{
    // Only two creatures are in the encounter, so the grid starts with two cells.
    Editors editors(2);
    Combat &combat = editors.combat;
    editors.hit->setMultiDamage(true);
    editors.selection.setHitTargets({combat.fighter});
    editors.build();
    MultiDamageEditor &grid = *editors.hitEditor->multiDamageEditor();
    QCOMPARE(grid.cellCount(), 2);

    Globals::encounter->insertCreature(2, combat.goblin1);
    editors.selection.setHitTargets({combat.fighter, combat.cleric, combat.goblin1});
    // The refresh adds the missing third cell. Without it the new target would have no box to type
    // in.
    refreshMultiDamage(editors.program);
    QCOMPARE(grid.cellCount(), 3);
    QCOMPARE(grid.creature(2), combat.goblin1);
    QVERIFY(!grid.cell(2)->isHidden());
    typeInto(grid.box(2), QStringLiteral("3"));

    editors.hit->apply(QStringLiteral("Slash"), nullptr, editors.selection.hitTargets(), nullptr,
                       0, combat.log());
    const auto *last = dynamic_cast<DamageEvent *>(combat.history()->currentEvent());
    QVERIFY(last);
    // Three targets give two events: 3 for the goblin, and one of 10 shared by the two others.
    QCOMPARE(combat.history()->count(), 2);
    QCOMPARE(dynamic_cast<DamageEvent *>(combat.history()->eventAt(0))->amount(), 3);
    QCOMPARE(last->amount(), 10);
    QCOMPARE(last->targets().size(), 2);
}

// With the amounts per target switched on but no target chosen, a label takes the place of the
// cells.
void TestDamageStepEditor::emptyTargetList()
{
    Editors editors;
    editors.hit->setMultiDamage(true);
    editors.build();
    MultiDamageEditor &grid = *editors.hitEditor->multiDamageEditor();
    QVERIFY(!grid.emptyLabel()->isHidden());
    QCOMPARE(grid.emptyLabel()->text(), QStringLiteral("Hit list is empty"));
    QVERIFY(grid.cell(0)->isHidden());
}

// The rebuilt editor shows full damage and a roll that its former button was showing has
// landed.
void TestDamageStepEditor::rebuiltEditorDealsFullDamage()
{
    Editors editors;
    editors.build();
    QTest::keyClick(editors.hitEditor->amountBox(), Qt::Key_Q);
    // A quarter of 10, rounded down.
    QCOMPARE(editors.hit->damage(), 2);
    QTest::keyClick(editors.hitEditor->amountBox(), Qt::Key_R);
    QVERIFY(editors.hit->isRolling());

    // Building again lands the pending roll, so the seed is set before the build.
    seedRandom(4);
    editors.build();
    seedRandom(4);
    const int rolled = rollDie(6) + rollDie(6) + 1;
    QVERIFY(!editors.hit->isRolling());
    QCOMPARE(editors.hit->divide(), 1);
    QCOMPARE(editors.hitEditor->divideCombo()->currentData().toInt(), 1);
    QCOMPARE(editors.hitEditor->amountBox()->value(), rolled);
    QVERIFY(editors.hitEditor->amountBox()->isEnabled());
}

// Stages come in the order in which the editors add them. A step with amounts per target leads to
// its first target's box, and a plain one to its amount box.
void TestDamageStepEditor::stages()
{
    Editors editors;
    Combat &combat = editors.combat;
    editors.selection.setHitTargets({combat.fighter});
    editors.hit->setMultiDamage(true);
    editors.build();

    PowerStages stages;
    editors.hitEditor->addStages(&stages);
    editors.missEditor->addStages(&stages);
    QCOMPARE(stages.stages().size(), 2);
    QVERIFY(stages.stages().at(0).kind == PowerStages::Kind::DamagePerTarget);
    QCOMPARE(stages.stages().at(0).focus.data(),
             static_cast<QWidget *>(editors.hitEditor->multiDamageEditor()->box(0)));
    QVERIFY(stages.stages().at(1).kind == PowerStages::Kind::Damage);
    QCOMPARE(stages.stages().at(1).focus.data(),
             static_cast<QWidget *>(editors.missEditor->amountBox()));
}

// The editor of a removed step stays on screen until the power editor rebuilds the list; using
// it changes nothing.
void TestDamageStepEditor::editorOfARemovedStep()
{
    Editors editors;
    Combat &combat = editors.combat;
    editors.selection.setHitTargets({combat.fighter});
    editors.build();
    DamageStepEditor &editor = *editors.hitEditor;
    // Opens the amounts per target first, so that typing into one of them can be tried after the
    // step is gone.
    QTest::keyClick(editor.amountBox(), Qt::Key_M);
    editors.program.deleteStep(editors.hit);
    // The editor knows that its step is gone: step() is null, and the input below must be ignored.
    QVERIFY(!editor.step());

    QSignalSpy updates(&editor, &StepEditor::doUpdatePowerStep);
    typeInto(editor.amountBox(), QStringLiteral("9"));
    QTest::keyClick(editor.amountBox(), Qt::Key_H);
    QTest::mouseClick(editor.rollButton(), Qt::LeftButton);
    typeInto(editor.multiDamageEditor()->box(0), QStringLiteral("4"));
    choose(editor.damageTypeEditor()->combo(0), DamageType::Fire);
    QCOMPARE(updates.count(), 0);
    // The miss step must not pick up anything typed into the editor of the removed step.
    QCOMPARE(editors.missEditor->amountBox()->value(), 0);
}

QTEST_MAIN(TestDamageStepEditor)
#include "tst_damagestepeditor.moc"
