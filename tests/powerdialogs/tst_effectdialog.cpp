/*
 * Checks what the effect dialog offers, previews and reports for chosen targets. Each test builds
 * a FightWindow, makes creatures from short lists of numbers, opens an EffectDialog on them and
 * finds its controls by the title of their group box. Tests that only look at choices never run
 * the dialog, while those about previews or the result code run its event loop and act from inside
 * it. Slots ending in _data feed rows to the slot of the same name.
 */
#include "../mainwindow/fightwindow.h"
#include "../support/windowbuttons.h"
#include "dialogscript.h"

#include "powerdialogs/effectdialog.h"
#include "widgets/disablecombobox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Takes the n-th child of type T in the titled box, counted from 0. The result is null when the
// box is absent or holds too few such children, so a test can also use it to show that a control
// does not exist.
template<typename T>
T *inGroup(QWidget *dialog, const QString &title, int n = 0)
{
    QGroupBox *box = group(dialog, title);
    return box ? box->findChildren<T *>().value(n) : nullptr;
}

// Enters the value by keyboard, as a user would. Selecting everything first makes the digits
// replace the old number instead of joining it. A failed comparison leaves only this function, not
// the test that called it.
void type(QSpinBox *spin, int value)
{
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QCOMPARE(spin->value(), value);
}

// exec() blocks, so the action is queued first and runs once the dialog's event loop turns. The
// action has to end the dialog, by rejecting it or clicking a button that does, or exec() does not
// return.
int execWith(FlatDialog &dialog, const std::function<void()> &action)
{
    QTimer::singleShot(0, action);
    return dialog.exec();
}

// Filled by position, so {5, 3, 6} is a surge value of 5 with 3 of 6 surges left.
struct Vitals
{
    int surgeValue;
    int surgesLeft;
    int healingSurges;
};

} // namespace

class TestEffectDialog : public QObject
{
    Q_OBJECT

private:
    // A character outside the fight, full of health.
    Creature *character(const QString &name, int maxHitPoints, const Vitals &vitals)
    {
        // The parent owns the creature, so it outlives the dialog and is freed with the test
        // object.
        auto *creature = new Creature(&m_owner);
        CreatureData data;
        data.isMonster = false;
        data.name = name;
        data.maxHitPoints = maxHitPoints;
        data.surgeValue = vitals.surgeValue;
        data.healingSurges = vitals.healingSurges;
        creature->setData(data);
        creature->reset();
        // Set after reset(), so that the reset cannot replace the number the test asked for.
        creature->setSurgesLeft(vitals.surgesLeft);
        return creature;
    }

    // Names count up from "Hero 1" in list order, and a test below finds a group box by that name.
    // Each hero has at most 40 hit points.
    QList<Creature *> targetsOf(const QList<Vitals> &vitals)
    {
        QList<Creature *> targets;
        for (const Vitals &each : vitals)
            targets << character(QStringLiteral("Hero %1").arg(targets.size() + 1), 40, each);
        return targets;
    }

    QObject m_owner;

private slots:
    // Qt's test mode moves the standard paths to separate test folders, away from the user's own
    // settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void surgeChoicesFitEveryTarget_data()
    {
        QTest::addColumn<QList<Vitals>>("vitals");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("valueShown");
        QTest::addColumn<bool>("enabled");
        // Surges worth 5 and 7 cannot share one total, so spending stops at a single surge that
        // names both values, and there is no box for the value.
        QTest::newRow("values differ")
            << QList<Vitals>{{5, 3, 6}, {7, 2, 6}}
            << QStringList{"Gain 1", "", "Use 1 (+5 or 7 HP)", "Lose 1"} << false << true;
        QTest::newRow("three values")
            << QList<Vitals>{{5, 3, 6}, {7, 2, 6}, {9, 1, 6}}
            << QStringList{"Gain 1", "", "Use 1 (+5, 7 or 9 HP)", "Lose 1"} << false << true;
        // The full hero has no room to gain and the empty one has nothing to spend, so only the
        // blank entry fits both.
        QTest::newRow("values differ, one full and one empty")
            << QList<Vitals>{{5, 6, 6}, {7, 0, 6}} << QStringList{""} << false << true;
        // With 2 of 8 surges left there is room for 8 - 2 = 6 gains, and spending two heals 2 * 6
        // = 12.
        QTest::newRow("one value")
            << QList<Vitals>{{6, 2, 8}}
            << QStringList{"Gain 6", "Gain 5", "Gain 4", "Gain 3", "Gain 2", "Gain 1", "",
                           "Use 1 (+6 HP)", "Use 2 (+12 HP)"}
            << true << true;
        // Room is 2 - 1 = 1 and 6 - 3 = 3, surges left are 1 and 3; the smaller of each sets the
        // limit, so one gain and one use.
        QTest::newRow("shared value, fewest left and least room")
            << QList<Vitals>{{4, 1, 2}, {4, 3, 6}}
            << QStringList{"Gain 1", "", "Use 1 (+4 HP)"} << true << true;
        QTest::newRow("a target without surge value")
            << QList<Vitals>{{6, 2, 8}, {0, 0, 0}} << QStringList{""} << true << false;
        QTest::newRow("no target") << QList<Vitals>{} << QStringList{""} << true << false;
    }

    void surgeChoicesFitEveryTarget()
    {
        QFETCH(QList<Vitals>, vitals);
        QFETCH(QStringList, entries);
        QFETCH(bool, valueShown);
        QFETCH(bool, enabled);
        FightWindow fight;
        EffectDialog dialog(nullptr, targetsOf(vitals), {});
        auto *surges = inGroup<DisableComboBox>(&dialog, "Healing Surges");
        QVERIFY(surges);
        QCOMPARE(itemTexts(surges), entries);
        // The blank entry is the current one wherever it stands in the list, at index 6 in the
        // "one value" row, and it counts as a choice of 0.
        QCOMPARE(surges->currentText(), QString());
        QCOMPARE(surges->isEnabled(), enabled);
        for (int index = 0; index < surges->count(); ++index)
            QVERIFY(surges->isItemEnabled(index));
        // The value box must be missing from the group, not merely hidden, because the lookup
        // finds hidden children too.
        QCOMPARE(inGroup<QSpinBox>(&dialog, "Healing Surges") != nullptr, valueShown);
        QCOMPARE(dialog.healingSurgeChoice(), 0);
    }

    void surgeValueRenamesTheSpending()
    {
        FightWindow fight;
        EffectDialog dialog(nullptr, targetsOf({{6, 2, 8}}), {});
        auto *surges = inGroup<DisableComboBox>(&dialog, "Healing Surges");
        auto *value = inGroup<QSpinBox>(&dialog, "Healing Surges");
        QCOMPARE(value->value(), 6);
        type(value, 0);
        // Six gains come first (8 - 2), so mid(6) starts at the blank entry. At a value of 0 a
        // surge heals nothing and its entry reads "Lose"; at 7 the entries count up to 14. The
        // gains keep their text.
        QCOMPARE(itemTexts(surges).mid(6), (QStringList{"", "Lose 1", "Lose 2"}));
        type(value, 7);
        QCOMPARE(itemTexts(surges).mid(6), (QStringList{"", "Use 1 (+7 HP)", "Use 2 (+14 HP)"}));
        QCOMPARE(itemTexts(surges).first(), QStringLiteral("Gain 6"));
    }

    // What the creatures show while the dialog is open.
    void previewOnTheTargets_data()
    {
        QTest::addColumn<int>("hitPoints");
        QTest::addColumn<int>("temporary");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("temporaryBox");
        QTest::addColumn<int>("healing");
        QTest::addColumn<int>("shownHitPoints");
        QTest::addColumn<int>("shownTemporary");
        // Temporary hit points take damage first: 8 - 5 leaves 3, and 20 - 3 = 17.
        QTest::newRow("damage through temporary") << 20 << 5 << 8 << 0 << 0 << 17 << 0;
        // The old 5 absorb damage before the new 10 arrive. Granted first, the 10 would have taken
        // all 8 and left 20 hit points.
        QTest::newRow("temporary do not add up") << 20 << 5 << 8 << 10 << 0 << 17 << 10;
        QTest::newRow("damage within temporary") << 20 << 5 << 3 << 0 << 0 << 20 << 2;
        // Healing counts from 0 when hit points are negative, so -3 healed by 5 shows 5, not 2.
        QTest::newRow("healing from 0") << -3 << 0 << 0 << 0 << 5 << 5 << 0;
        // Damage comes before healing: 20 - 30 is below 0, and healing 4 from 0 gives 4.
        QTest::newRow("healing after damage") << 20 << 0 << 30 << 0 << 4 << 4 << 0;
    }

    void previewOnTheTargets()
    {
        QFETCH(int, hitPoints);
        QFETCH(int, temporary);
        QFETCH(int, damage);
        QFETCH(int, temporaryBox);
        QFETCH(int, healing);
        QFETCH(int, shownHitPoints);
        QFETCH(int, shownTemporary);
        FightWindow fight;
        const QList<Creature *> targets = targetsOf({{10, 3, 6}, {10, 3, 6}});
        for (Creature *target : targets) {
            target->setHP(hitPoints);
            target->setTempHP(temporary);
        }
        EffectDialog dialog(nullptr, targets, {});
        const int result = execWith(dialog, [&] {
            type(inGroup<QSpinBox>(&dialog, "Damage"), damage);
            type(inGroup<QSpinBox>(&dialog, "Healing", 0), healing);
            // The second spin box of the "Healing" group holds the temporary hit points, so this
            // index depends on the order of the boxes.
            type(inGroup<QSpinBox>(&dialog, "Healing", 1), temporaryBox);
            for (const Creature *target : targets) {
                QCOMPARE(target->state().hitPoints, shownHitPoints);
                QCOMPARE(target->state().temporaryHitPoints, shownTemporary);
            }
            dialog.reject();
        });
        QCOMPARE(result, 0);
        // The preview writes to the creatures' own state, so cancelling has to bring back both
        // numbers and leave no preview behind.
        for (const Creature *target : targets) {
            QCOMPARE(target->state().hitPoints, hitPoints);
            QCOMPARE(target->state().temporaryHitPoints, temporary);
            QCOMPARE(target->hitPointPreview(), 0);
        }
    }

    void surgesPreviewedAtEachOwnValue()
    {
        FightWindow fight;
        const QList<Creature *> targets = targetsOf({{6, 3, 6}, {8, 3, 6}});
        for (Creature *target : targets)
            target->setHP(10);
        EffectDialog dialog(nullptr, targets, {});
        execWith(dialog, [&] {
            chooseItem(inGroup<DisableComboBox>(&dialog, "Healing Surges"), "Use 1 (+6 or 8 HP)");
            type(inGroup<QSpinBox>(&dialog, "Healing", 0), 3);
            // Each target heals by its own surge value plus the typed 3: 10 + 6 + 3 = 19 and 10 +
            // 8 + 3 = 21. One of the 3 surges is shown as spent until the dialog is rejected.
            QCOMPARE(targets.at(0)->state().hitPoints, 19);
            QCOMPARE(targets.at(1)->state().hitPoints, 21);
            QCOMPARE(targets.at(0)->state().surgesLeft, 2);
            dialog.reject();
        });
        QCOMPARE(targets.at(1)->state().hitPoints, 10);
        QCOMPARE(targets.at(1)->state().surgesLeft, 3);
    }

    void actionsNeedARunningFight()
    {
        FightWindow fight;
        const QList<Creature *> targets = targetsOf({{6, 3, 6}});
        EffectDialog dialog(targets.first(), targets, {});
        DisableComboBox *actions = dialog.actionCombo();
        QCOMPARE(itemTexts(actions),
                 (QStringList{"", "Use Action Point", "Total Defense", "Second Wind",
                              "Gain Healing Surge", "Stabilize", "Administer First Aid"}));
        // All seven actions are listed even though no fight was started; only the enabled ones are
        // collected here, with the blank entry among them.
        QStringList enabled;
        for (int index = 0; index < actions->count(); ++index) {
            if (actions->isItemEnabled(index))
                enabled << actions->itemText(index);
        }
        QCOMPARE(enabled, (QStringList{"", "Use Action Point", "Gain Healing Surge"}));
        // The dialog is never shown, so isVisible() would be false; isVisibleTo() tells whether
        // the box would appear along with it.
        QCOMPARE(group(&dialog, "Hero 1's Actions")->isVisibleTo(&dialog), true);
    }

    // A disabled action falls back to the previous choice.
    void disabledActionIsNotChosen()
    {
        FightWindow fight;
        Creature *first = FightWindow::addCharacter(QStringLiteral("Brannoc"), 40, 8);
        Creature *second = FightWindow::addCharacter(QStringLiteral("Ysolde"), 30, 6);
        FightWindow::join({first, second});
        FightWindow::start({{first, 20}, {second, 10}});
        // The choices below depend on whose turn it is; 20 goes before 10, so the first character
        // must be current.
        QCOMPARE(Globals::encounter->currentCreature(), first);

        EffectDialog current(first, {second}, {});
        chooseItem(current.actionCombo(), "Total Defense");
        QCOMPARE(current.actionChoice(), SpecialAction::TotalDefense);
        chooseItem(current.actionCombo(), "Stabilize");
        QCOMPARE(current.actionChoice(), SpecialAction::TotalDefense);
        chooseItem(current.actionCombo(), "Administer First Aid");
        QCOMPARE(current.actionChoice(), SpecialAction::AdministerFirstAid);

        // This dialog belongs to the character who is not on turn. Nothing was chosen before, so
        // the fallback is no action at all.
        EffectDialog waiting(second, {first}, {});
        chooseItem(waiting.actionCombo(), "Second Wind");
        QCOMPARE(waiting.actionChoice(), SpecialAction::None);
        chooseItem(waiting.actionCombo(), "Administer First Aid");
        QCOMPARE(waiting.actionChoice(), SpecialAction::None);
    }

    void durationOnlyWithAnEffect()
    {
        FightWindow fight;
        EffectDialog dialog(nullptr, targetsOf({{6, 3, 6}}), {});
        auto *endCondition = inGroup<DisableComboBox>(&dialog, "End Condition");
        // Counts the end conditions that can be picked: one before there is an effect to end, more
        // once a custom text is typed.
        const auto enabledCount = [endCondition] {
            int count = 0;
            for (int index = 0; index < endCondition->count(); ++index)
                count += endCondition->isItemEnabled(index) ? 1 : 0;
            return count;
        };
        QCOMPARE(enabledCount(), 1);
        QCOMPARE(dialog.duration(), 0);
        QTest::keyClicks(inGroup<QLineEdit>(&dialog, "Custom Condition/Effect or Add Comment"),
                         "Glowing");
        QVERIFY(enabledCount() > 1);
        QCOMPARE(dialog.customText(), QStringLiteral("Glowing"));
    }

    void switchButtonEndsWithFive()
    {
        FightWindow fight;
        EffectDialog dialog(nullptr, targetsOf({{6, 3, 6}}), {});
        // The action does not close the dialog itself. The click on the window's button must end
        // it, and exec() then returns the code that asks for the other dialog.
        const int result = execWith(dialog, [&] {
            clickButton(fight.window.get(), QStringLiteral("Programmable Power Dialog"));
        });
        QCOMPARE(result, int(EffectDialog::SwitchToPowerDialog));
    }

};

QTEST_MAIN(TestEffectDialog)
#include "tst_effectdialog.moc"
