/*
 * Runs the main window's conditions and effects command against a small fight and compares what it
 * did to hit points, surges, effects and the history. A nested fixture sets up the creatures and
 * the selection; its apply method triggers the command, and a timer that fires while the dialog is
 * open enters the inputs and presses the button. The inputs are short strings that one helper
 * turns into clicks and keys, so a data row can hold a whole dialog entry. Values are compared as
 * differences where the fixture has already recorded events or damage.
 */
#include "../powerdialogs/dialogscript.h"
#include "fightwindow.h"
#include "../support/windowbuttons.h"

#include "history/damageevent.h"
#include "history/recordevent.h"
#include "model/effect.h"
#include "powerdialogs/effectdialog.h"
#include "powerdialogs/powerdialog.h"
#include "widgets/checkboxlabel.h"
#include "widgets/disablecombobox.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Fills one input of the dialog, named by its group: "Group=5" types into the group's first
// number box ("Group#1=5" its second), "Group:Item" chooses an item of its combo box, "Group~Text"
// types into its line and "Group^Text" pastes into it, "Group!Label" ticks the box of that label.
void fill(QWidget *dialog, const QString &input)
{
    // Captures the group, the optional box number, the separator and the value: "Healing#1=5"
    // gives "Healing", "1", "=" and "5". The first separator ends the group's name, so the value
    // may itself hold such characters. The dot must match line breaks too, or the pasted two-line
    // text would be refused.
    const QRegularExpression form(QStringLiteral("^([^=:~^!#]+)(?:#(\\d))?([=:~^!])(.*)$"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(input);
    QVERIFY2(match.hasMatch(), qPrintable(input));
    QGroupBox *box = group(dialog, match.captured(1));
    QVERIFY2(box, qPrintable(input));
    const QString value = match.captured(4);
    // The pattern lets exactly one character into the third capture, so at(0) is there once the
    // match has held.
    switch (match.captured(3).at(0).toLatin1()) {
    case '=': {
        // Without "#n" the second capture is empty and converts to 0, the first box. A number past
        // the last box gives a null pointer, which the next check reports.
        QSpinBox *spin = box->findChildren<QSpinBox *>().value(match.captured(2).toInt());
        QVERIFY2(spin, qPrintable(input));
        // Selecting the old number first makes the typed digits replace it instead of joining it.
        spin->selectAll();
        QTest::keyClicks(spin, value);
        break;
    }
    case ':':
        chooseItem(box->findChild<QComboBox *>(), value);
        break;
    case '~':
        QTest::keyClicks(box->findChild<QLineEdit *>(), value);
        break;
    case '^':
        // Pasting carries a line break in one piece, which typed keys would not. It replaces
        // whatever the clipboard held.
        QApplication::clipboard()->setText(value);
        QTest::keySequence(box->findChild<QLineEdit *>(), QKeySequence::Paste);
        break;
    // Only "!" is left for this branch, since the pattern admits no other separator.
    default:
        for (CheckboxLabel *label : box->findChildren<CheckboxLabel *>()) {
            if (label->text() == value)
                label->checkBox()->click();
        }
    }
}

// Writes each effect as kind number, amount and quoted text, joined by "; ", so that one string
// compares the whole list. An AC penalty of 2 reads "22 2 '' AC"; a creature without effects gives
// an empty string.
QString effectsOf(const Creature *creature)
{
    QStringList texts;
    for (const Effect *effect : creature->effects()) {
        const EffectData &data = effect->data();
        texts << QStringLiteral("%1 %2 '%3'").arg(data.kind).arg(data.amount).arg(data.text);
        if (data.stats.armourClass)
            texts.last() += QStringLiteral(" AC");
    }
    return texts.join(QStringLiteral("; "));
}

// Copies the numbers when it is built, so they stay as they were while the creature changes. Take
// it before the command runs.
struct Snapshot
{
    explicit Snapshot(const Creature *creature)
        : hitPoints(creature->state().hitPoints)
        , temporary(creature->state().temporaryHitPoints)
        , surges(creature->state().surgesLeft)
    {
    }

    int hitPoints;
    int temporary;
    int surges;
};

} // namespace

class TestApplyCommands : public QObject
{
    Q_OBJECT

private:
    // Brannoc's turn; Ysolde (surge value 7) and Corwin (8), each hurt by 20 and with 4 of 6
    // surges left, are selected.
    struct Fight
    {
        // The window member is built before this body runs, so the global libraries and the
        // history are in place for the calls below. Creatures must exist before they join, and
        // join before the encounter starts.
        Fight()
        {
            // The helper sets the surge value to a quarter of the maximum hit points: 28 / 4 = 7
            // for Ysolde and 32 / 4 = 8 for Corwin, the two numbers in the dialog's surge item.
            brannoc = FightWindow::addCharacter(QStringLiteral("Brannoc"), 40, 8);
            ysolde = FightWindow::addCharacter(QStringLiteral("Ysolde"), 28, 6);
            corwin = FightWindow::addCharacter(QStringLiteral("Corwin"), 32, 4);
            goblin = FightWindow::addMonster(QStringLiteral("Goblin Cutter"), QStringLiteral("1"), 20);
            FightWindow::join({brannoc, ysolde, corwin});
            FightWindow::addMonsters({goblin});
            FightWindow::start({{brannoc, 20}, {ysolde, 15}, {corwin, 12}, {goblin, 10}});
            // Four of six leaves room both to spend a surge and to gain one.
            for (Creature *target : {ysolde, corwin})
                target->setSurgesLeft(4);
            // Leaves Ysolde at 8 of 28 and Corwin at 12 of 32. The largest healing below, 10 and
            // 11, therefore stays under their maximum, and 5 more damage keeps both above zero.
            recordEvent([this](ObjectStream *log) {
                return std::make_unique<DamageEvent>(
                    QString(), goblin, QList<Creature *>{ysolde, corwin}, 20, QString(), log);
            });
            Globals::encounter->setSelection({ysolde, corwin});
        }

        // Opens the classic dialog through the action (switching over when the power dialog
        // opens first), fills it and presses the button.
        void apply(const QStringList &inputs, const QString &button = QStringLiteral("OK"))
        {
            QTimer answer;
            // The command's dialog holds up trigger() below, so the answer has to come from a
            // timer. It keeps firing until the classic dialog is found: one round may only press
            // the switch in the power dialog, and a later one finds the dialog that replaces it.
            QObject::connect(&answer, &QTimer::timeout, [&] {
                if (openDialog<PowerDialog>()) {
                    // Button texts are compared as stored, where Qt writes a visible ampersand as
                    // two.
                    clickButton(window.window.get(), QStringLiteral("Classic C&&E Dialog"));
                    return;
                }
                auto *dialog = openDialog<EffectDialog>();
                if (!dialog)
                    return;
                // Stops before filling, because the simulated keys and clicks may run events, and
                // another round would fill the dialog twice.
                answer.stop();
                for (const QString &input : inputs)
                    fill(dialog, input);
                for (QPushButton *push : dialog->findChildren<QPushButton *>()) {
                    if (push->text() == button)
                        QTest::mouseClick(push, Qt::LeftButton);
                }
            });
            answer.start(0);
            window.window->action(Command::ConditionsAndEffects)->trigger();
            QVERIFY(!window.window->hasFlatDialog());
        }

        // Owns the main window and its data folder. The creature pointers below own nothing; the
        // global libraries hold the creatures.
        FightWindow window;
        Creature *brannoc;
        Creature *ysolde;
        Creature *corwin;
        Creature *goblin;
    };

private slots:
    // Moves the standard writable locations to test folders before the first window is made, so
    // that a run leaves the user's own files alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The hit point changes are listed per target, Ysolde first; the other numbers hold for both.
    // The effect is in the form effectsOf() writes, and the last column counts the history events
    // the inputs record together.
    void eachKindOnTwoTargets_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<int>>("hitPointChanges");
        QTest::addColumn<int>("temporary");
        QTest::addColumn<int>("surgeChange");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("events");
        QTest::newRow("damage") << QStringList{"Damage=5"} << QList<int>{-5, -5} << 0 << 0
                                << QString() << 1;
        // Each target gets its own surge value plus the 3 typed: 7 + 3 = 10 and 8 + 3 = 11. The
        // two inputs make two events, so undoing them takes two steps.
        QTest::newRow("a surge at each own value, and healing")
            << QStringList{"Healing Surges:Use 1 (+7 or 8 HP)", "Healing=3"}
            << QList<int>{10, 11} << 0 << -1 << QString() << 2;
        QTest::newRow("a surge gained") << QStringList{"Healing Surges:Gain 1"}
                                        << QList<int>{0, 0} << 0 << 1 << QString() << 1;
        QTest::newRow("healing only") << QStringList{"Healing=6"} << QList<int>{6, 6} << 0 << 0
                                      << QString() << 1;
        QTest::newRow("temporary hit points") << QStringList{"Healing#1=6"} << QList<int>{0, 0}
                                              << 6 << 0 << QString() << 1;
        // The blanks around the typed comment are dropped, and condition and comment make one
        // effect in one event.
        QTest::newRow("condition with a comment")
            << QStringList{"Conditions:Dazed", "Custom Condition/Effect or Add Comment~ in awe "}
            << QList<int>{0, 0} << 0 << 0 << "2 0 'in awe'" << 1;
        QTest::newRow("custom effect")
            << QStringList{"Custom Condition/Effect or Add Comment~Glowing"} << QList<int>{0, 0}
            << 0 << 0 << "31 0 'Glowing'" << 1;
        QTest::newRow("custom effect pasted from two lines")
            << QStringList{"Custom Condition/Effect or Add Comment^Glowing\nbright"}
            << QList<int>{0, 0} << 0 << 0 << "31 0 'Glowing bright'" << 1;
        QTest::newRow("ongoing damage") << QStringList{"Ongoing:Ongoing Damage 5"}
                                        << QList<int>{0, 0} << 0 << 0 << "20 5 ''" << 1;
        // The plain item takes its amount from the group's number box, whereas "Ongoing Damage 5"
        // brings its own.
        QTest::newRow("regeneration") << QStringList{"Ongoing:Regeneration", "Ongoing=3"}
                                      << QList<int>{0, 0} << 0 << 0 << "21 3 ''" << 1;
        // The amount is kept as 2, without the sign the item shows.
        QTest::newRow("penalty on AC")
            << QStringList{"Bonus/Penalty:-2 Penalty", "Bonus/Penalty!AC"} << QList<int>{0, 0}
            << 0 << 0 << "22 2 '' AC" << 1;
        QTest::newRow("resistance") << QStringList{"Resist/Vulnerable:Resistance 5"}
                                    << QList<int>{0, 0} << 0 << 0 << "28 5 ''" << 1;
        QTest::newRow("vulnerability") << QStringList{"Resist/Vulnerable:Vulnerability 2"}
                                       << QList<int>{0, 0} << 0 << 0 << "29 2 ''" << 1;
    }

    // Checks the result three times: after the dialog, after stepping back over every event it
    // recorded, and after stepping forward again. The undo must restore both targets fully, and
    // the redo must give the same result as the dialog.
    void eachKindOnTwoTargets()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, hitPointChanges);
        QFETCH(int, temporary);
        QFETCH(int, surgeChange);
        QFETCH(QString, effect);
        QFETCH(int, events);
        Fight fight;
        const QList<Creature *> targets{fight.ysolde, fight.corwin};
        const Snapshot before[] = {Snapshot(fight.ysolde), Snapshot(fight.corwin)};
        const int eventsBefore = Globals::history->count();
        fight.apply(inputs);
        QCOMPARE(Globals::history->count() - eventsBefore, events);
        // With false it expects the state before the command. Temporary hit points and effects are
        // compared directly, since the targets start with none. A failing comparison leaves only
        // this lambda, so the test goes on to its next line.
        const auto checkApplied = [&](bool applied) {
            for (int i = 0; i < 2; ++i) {
                const Creature *target = targets.at(i);
                QCOMPARE(target->state().hitPoints - before[i].hitPoints,
                         applied ? hitPointChanges.at(i) : 0);
                QCOMPARE(target->state().temporaryHitPoints, applied ? temporary : 0);
                QCOMPARE(target->state().surgesLeft - before[i].surges, applied ? surgeChange : 0);
                QCOMPARE(effectsOf(target), applied ? effect : QString());
            }
        };
        checkApplied(true);
        QCOMPARE(Globals::encounter->selection(), targets);

        for (int step = 0; step < events; ++step)
            fight.window.window->action(Command::StepBack)->trigger();
        checkApplied(false);
        for (int step = 0; step < events; ++step)
            fight.window.window->action(Command::StepForward)->trigger();
        checkApplied(true);
    }

    // Brannoc acts; Ysolde alone is the target.
    void specialActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("actorSurgeChange");
        QTest::addColumn<int>("actorActionPointChange");
        QTest::addColumn<QString>("actorEffects");
        QTest::addColumn<int>("targetHitPointChange");
        QTest::newRow("total defense") << "Total Defense" << 0 << 0 << "18 0 ''" << 0;
        QTest::newRow("second wind") << "Second Wind" << -1 << 0 << "19 0 ''" << 0;
        QTest::newRow("action point") << "Use Action Point" << 0 << -1 << "" << 0;
        QTest::newRow("gain a surge") << "Gain Healing Surge" << 1 << 0 << "" << 0;
        // The 7 is Ysolde's surge value, healed on the target while Brannoc's own surges stay as
        // they were.
        QTest::newRow("first aid") << "Administer First Aid" << 0 << 0 << "" << 7;
    }

    void specialActions()
    {
        QFETCH(QString, action);
        QFETCH(int, actorSurgeChange);
        QFETCH(int, actorActionPointChange);
        QFETCH(QString, actorEffects);
        QFETCH(int, targetHitPointChange);
        Fight fight;
        // Five of six surges leave room for one more or one less, and a single action point is
        // enough for the row that uses it.
        fight.brannoc->setSurgesLeft(5);
        fight.brannoc->setActionPointsLeft(1);
        // Brannoc is hurt before the snapshot is taken, so this damage does not count as a change.
        recordEvent([&](ObjectStream *log) {
            return std::make_unique<DamageEvent>(QString(), fight.goblin, fight.brannoc, 10,
                                                 QString(), log);
        });
        Globals::encounter->setSelection({fight.ysolde});
        const Snapshot actor(fight.brannoc);
        const int actionPoints = fight.brannoc->state().actionPointsLeft;
        const Snapshot target(fight.ysolde);
        // The group's title carries the acting creature's name. The colon ends the group, so the
        // rest is the item, such as "Second Wind".
        fight.apply({"Brannoc's Actions:" + action});
        QCOMPARE(fight.brannoc->state().surgesLeft - actor.surges, actorSurgeChange);
        QCOMPARE(fight.brannoc->state().actionPointsLeft - actionPoints, actorActionPointChange);
        QCOMPARE(effectsOf(fight.brannoc), actorEffects);
        QCOMPARE(fight.ysolde->state().hitPoints - target.hitPoints, targetHitPointChange);
    }

    void cancelRecordsNothing()
    {
        Fight fight;
        const int eventsBefore = Globals::history->count();
        const Snapshot before(fight.ysolde);
        // The inputs are really entered before Cancel is pressed, so the checks below cover values
        // the dialog had already taken in.
        fight.apply({"Damage=9", "Healing#1=5"}, QStringLiteral("Cancel"));
        QCOMPARE(Globals::history->count(), eventsBefore);
        QCOMPARE(fight.ysolde->state().hitPoints, before.hitPoints);
        QCOMPARE(fight.ysolde->state().temporaryHitPoints, 0);
        // The preview is kept apart from the recorded hit points and must be back at zero as well.
        QCOMPARE(fight.ysolde->hitPointPreview(), 0);
    }

    // With the acting creature selected alone, its target is the current creature.
    void startingTargets()
    {
        Fight fight;
        Globals::encounter->setSelection({fight.brannoc});
        fight.apply({"Damage=2"});
        // The fixture's damage spared Brannoc, so he goes from 40 to 38.
        QCOMPARE(fight.brannoc->state().hitPoints, 38);
        QCOMPARE(Globals::encounter->selection(), QList<Creature *>{fight.brannoc});
    }
};

// Makes the application object the widgets need and runs the private slots. The moc file is
// included below because the test class is declared in this source file.
QTEST_MAIN(TestApplyCommands)
#include "tst_applycommands.moc"
