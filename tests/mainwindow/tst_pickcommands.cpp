/*
 * Drives the commands that add a monster, choose the party and load an encounter through their
 * dialogs, and checks what they leave in the global encounter and history. The helpers register an
 * answer for the dialog first and trigger the command second, since the tests read the results
 * straight after the trigger. In a running fight an InitiativeAnswer has to be waiting as well.
 * Every test builds its own DemoWindow and compares state() with what DemoWindow::replayed gives
 * for it; equal event counts before and after a command show that it recorded nothing.
 */
#include "../history/fightstate.h"
#include "../pickdialogs/demowindow.h"
#include "../widgets/dialogdriver.h"

#include "history/damageevent.h"
#include "history/creaturesetevents.h"
#include "history/turnevents.h"
#include "model/encounter.h"
#include "model/encounterentry.h"
#include "pickdialogs/pickcharactersdialog.h"
#include "pickdialogs/pickencounterdialog.h"
#include "pickdialogs/pickmonsterdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>

namespace {

const QStringList Names{"Dorran Ashvale", "Kettle Brightfuse", "Bog Wight (1)", "Bog Wight (2)",
                        "Bog Wight (3)", "Lantern Goblin (1)", "Lantern Goblin (4)",
                        "Cinder Hound (1)", "Cinder Hound (3)", "Lantern Goblin (A)"};

// Takes no arguments so that the function itself can be handed to DemoWindow::replayed, whose
// result is then compared with a direct call.
QStringList state()
{
    return fightState(Names);
}

// A failed QVERIFY leaves only this helper: the command is then not triggered, but the calling
// test runs on to its own checks.
void trigger(DemoWindow &demo, Command command)
{
    QAction *action = demo.window->action(command);
    QVERIFY(action->isEnabled());
    action->trigger();
}

int eventCount()
{
    return Globals::history->count();
}

void pickMonster(DemoWindow &demo, const QString &name, const QString &id, const QString &alias,
                 const QString &button)
{
    // Captures by copy, so the answer does not depend on the caller's arguments still being alive
    // when the dialog opens.
    whenOpen<PickMonsterDialog>([=](PickMonsterDialog *open) {
        clickRow(open->findChild<QTableView *>(), name);
        const auto edits = open->findChildren<QLineEdit *>();
        for (QLineEdit *edit : edits) {
            // The fields are told apart by their placeholder text alone, so a changed wording in
            // the dialog would leave them empty. An empty alias types nothing.
            if (edit->placeholderText() == "Enter monster ID")
                QTest::keyClicks(edit, id);
            else if (edit->placeholderText() == "Enter an Alias (optional)")
                QTest::keyClicks(edit, alias);
        }
        click(open, button);
    });
    trigger(demo, Command::AddMonster);
}

// Clicks toggle the boxes, so the names given are those to change, not the party wanted: an empty
// list accepts the dialog as it opened, and naming a member who is already ticked takes that
// member out.
void chooseParty(DemoWindow &demo, const QStringList &clicked, const QString &button)
{
    whenOpen<PickCharactersDialog>([=](PickCharactersDialog *open) {
        for (QCheckBox *check : open->findChildren<QCheckBox *>()) {
            // A box is matched to its character through the labels under the same parent. This
            // needs a parent for each box alone; with a shared one, a single name would click
            // several boxes.
            for (const QLabel *label : check->parentWidget()->findChildren<QLabel *>()) {
                if (clicked.contains(label->text()))
                    QTest::mouseClick(check, Qt::LeftButton);
            }
        }
        if (button.isEmpty())
            QTest::keyClick(open, Qt::Key_Return);
        else
            click(open, button);
    });
    trigger(demo, Command::SelectParty);
}

// An empty button stands for the Return key.
void loadEncounter(DemoWindow &demo, const QString &name, const QString &button)
{
    whenOpen<PickEncounterDialog>([=](PickEncounterDialog *open) {
        clickRow(open->findChild<QTableView *>(), name);
        if (button.isEmpty())
            QTest::keyClick(open, Qt::Key_Return);
        else
            click(open, button);
    });
    trigger(demo, Command::LoadEncounter);
}

// Accepts the initiative dialog, once it shows its rolls, as it proposes them.
class InitiativeAnswer : public QObject
{
public:
    // Create it before triggering the command that asks for initiative: the tests check the answer
    // right after the trigger, and the timer can fire only while events are being processed.
    explicit InitiativeAnswer(DemoWindow &demo) : m_demo(demo)
    {
        connect(&m_timer, &QTimer::timeout, this, &InitiativeAnswer::poll);
        m_timer.start(10);
    }

    // Stays false if the dialog never showed its rolls, so a test can tell an answered dialog from
    // one that did not come up.
    bool answered = false;

private:
    // Looks again every 10 ms until the scroll area, its content, the OK button and a group box
    // are all there. The group box is the sign that the rolls are shown; OK alone is not enough.
    void poll()
    {
        auto *area = m_demo.window->centralWidget()->findChild<QScrollArea *>();
        QWidget *content = area ? area->widget() : nullptr;
        auto *buttons = content ? content->findChild<QDialogButtonBox *>() : nullptr;
        if (!buttons || !buttons->button(QDialogButtonBox::Ok) || !content->findChild<QGroupBox *>())
            return;
        // Stopped before the click, so that events processed during the click cannot start a
        // second answer.
        m_timer.stop();
        answered = true;
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    // Held by reference, so the window must outlive this object; the tests declare it after the
    // DemoWindow, and it is destroyed first.
    DemoWindow &m_demo;
    QTimer m_timer;
};

} // namespace

class TestPickCommands : public QObject
{
    Q_OBJECT

private slots:
    // The monster comes in hidden under its alias, the restarted program reads it back, and the
    // same monster asked for again adds nothing.
    void addMonster()
    {
        DemoWindow demo;
        pickMonster(demo, "Cinder Hound", "1", "Coal", "Add Hidden");
        Creature *hound = findCreatureByName("Cinder Hound (1)", false);
        QCOMPARE(Globals::encounter->creatureList().namesText(), "Cinder Hound (1)");
        QVERIFY(hound->hidden());
        QCOMPARE(hound->alias(), "Coal");
        QVERIFY(hound->useAlias());
        QCOMPARE(DemoWindow::replayed(state), state());

        const int events = eventCount();
        // Differs from the first pick in its button and its missing alias, so the equal count also
        // shows that neither difference is recorded for a monster already there.
        pickMonster(demo, "Cinder Hound", "1", QString(), "Add");
        QCOMPARE(eventCount(), events);
    }

    // Joining a running fight, the monster takes its place by an initiative roll.
    void addMonsterWhileTheFightRuns()
    {
        DemoWindow demo;
        chooseParty(demo, {"Dorran Ashvale"}, "Select");
        startFight();
        InitiativeAnswer initiative(demo);
        pickMonster(demo, "Bog Wight", "1", QString(), "Add");
        QVERIFY(initiative.answered);
        const Creature *wight = findCreatureByName("Bog Wight (1)", false);
        QCOMPARE(Globals::encounter->indexOf(wight) >= 0, true);
        // The lowest roll is 1 plus the bonus: with a bonus of 4, anything under 5 fails.
        QVERIFY(wight->initiativeRoll() >= 1 + wight->data().initiativeBonus);
        QCOMPARE(DemoWindow::replayed(state), state());
    }

    // The party chosen is recorded; the same party again, or no one (every box unticked and
    // Return pressed), records nothing and the party stays.
    void pickParty()
    {
        DemoWindow demo;
        chooseParty(demo, {"Kettle Brightfuse", "Dorran Ashvale"}, "Select");
        QCOMPARE(Globals::encounter->creatureList().namesText(), "Dorran Ashvale, Kettle Brightfuse");
        QCOMPARE(DemoWindow::replayed(state), state());
        const int events = eventCount();
        const QStringList before = state();
        chooseParty(demo, {}, "Select");
        QCOMPARE(eventCount(), events);
        // Both boxes open ticked from the party chosen above, so these two clicks untick them and
        // Return is pressed with no one chosen.
        chooseParty(demo, {"Kettle Brightfuse", "Dorran Ashvale"}, QString());
        QCOMPARE(eventCount(), events);
        QCOMPARE(state(), before);
        QCOMPARE(DemoWindow::replayed(state), before);
    }

    // Set brings the stored encounter's monsters with its name, aliases and hidden flags; the
    // restarted program reads them back.
    void setEncounter()
    {
        DemoWindow demo;
        chooseParty(demo, {"Dorran Ashvale"}, "Select");
        loadEncounter(demo, "Drowned Lantern Road", "Set");
        const Encounter *encounter = Globals::encounter;
        QCOMPARE(encounter->name(), "Drowned Lantern Road");
        QCOMPARE(encounter->monsterCount(), 7);
        QCOMPARE(Globals::encounters->lastAdventure(), "All Adventures");
        const QList<Creature *> monsters = encounter->monsters();
        for (const Creature *monster : monsters) {
            const bool wight = monster->data().group == "Bog Wight";
            // Bog Wight (1) is expected in view and the other wights hidden, all without an alias;
            // monsters of other groups are in view and share one alias.
            QCOMPARE(monster->hidden(), wight && monster->displayName() != "Bog Wight (1)");
            QCOMPARE(monster->alias(), wight ? QString() : QString("Lantern Bearer"));
        }
        QCOMPARE(DemoWindow::replayed(state), state());
    }

    // Set in a running fight without monsters: the monsters come with the rolls of the
    // initiative dialog, right after the current creature; stepped back and forward, and read
    // back by the restarted program, the fight is the one played.
    void setEncounterWhileTheFightRuns()
    {
        DemoWindow demo;
        chooseParty(demo, {"Dorran Ashvale", "Kettle Brightfuse"}, "Select");
        startFight();
        const Encounter *encounter = Globals::encounter;
        const Creature *current = encounter->currentCreature();
        QCOMPARE(encounter->indexOf(current), 0);
        const QStringList before = encounterStateText();
        // Loading may record more than one event, so the number of steps back and forward is taken
        // from the difference in counts.
        const int eventsBefore = eventCount();
        InitiativeAnswer initiative(demo);
        loadEncounter(demo, "Drowned Lantern Road", "Set");
        QVERIFY(initiative.answered);
        QCOMPARE(encounter->name(), "Drowned Lantern Road");
        QCOMPARE(encounter->currentCreature(), current);
        // With two characters and seven monsters, the current creature holds index 0, the monsters
        // 1 to 7 and the other character 8.
        QVERIFY(!encounter->creatureAt(encounter->count() - 1)->data().isMonster);
        const QList<Creature *> monsters = encounter->monsters();
        QCOMPARE(monsters.size(), 7);
        for (int i = 0; i < monsters.size(); ++i) {
            const Creature *monster = monsters.at(i);
            QCOMPARE(encounter->indexOf(monster), i + 1);
            QVERIFY(monster->initiativeRoll() >= 1 + monster->data().initiativeBonus);
            // Equal rolls are allowed between neighbours. The first monster is not compared with
            // the current creature, as it follows that one whatever it rolled.
            if (i > 0)
                QVERIFY(monster->initiativeRoll() <= monsters.at(i - 1)->initiativeRoll());
        }
        const QStringList played = state();
        const int loaded = eventCount() - eventsBefore;
        for (int i = 0; i < loaded; ++i)
            trigger(demo, Command::StepBack);
        QCOMPARE(encounterStateText(), before);
        // The creatures are still read after they have left the encounter; stepping back must also
        // have taken their rolls away.
        for (const Creature *monster : monsters)
            QCOMPARE(monster->initiativeRoll(), 0);
        for (int i = 0; i < loaded; ++i)
            trigger(demo, Command::StepForward);
        QCOMPARE(state(), played);
        QCOMPARE(DemoWindow::replayed(state), played);
    }

    // With monsters in a running fight only Add is offered, and Return adds: the monsters there
    // stay and the encounter keeps its name.
    void returnAddsWhereOnlyAddIsOffered()
    {
        DemoWindow demo;
        chooseParty(demo, {"Dorran Ashvale"}, "Select");
        // Loaded before the fight starts, so this step needs no initiative answer; the one created
        // below is for the second encounter.
        loadEncounter(demo, "The Ashen Kennel", "Set");
        startFight();
        InitiativeAnswer initiative(demo);
        loadEncounter(demo, "Drowned Lantern Road", QString());
        QVERIFY(initiative.answered);
        const Encounter *encounter = Globals::encounter;
        QCOMPARE(encounter->name(), "The Ashen Kennel");
        // The two encounters share no monster, so the counts simply add up to 12; a shared one
        // would be left out and lower the sum.
        QCOMPARE(encounter->monsterCount(), 5 + 7);
        QVERIFY(encounter->indexOf(findCreatureByName("Cinder Hound (1)", false)) >= 0);
        QCOMPARE(DemoWindow::replayed(state), state());
    }

    // Add leaves out the monsters already there, yet gives every member its alias and hidden
    // flag; when all are there, nothing is recorded and nothing asked.
    void addEncounter()
    {
        DemoWindow demo;
        pickMonster(demo, "Cinder Hound", "3", QString(), "Add");
        loadEncounter(demo, "The Ashen Kennel", "Add Hidden");
        const Encounter *encounter = Globals::encounter;
        // The hound added beforehand is one of the encounter's five, so four come in beside it: 1
        // + 4, not 1 + 5.
        QCOMPARE(encounter->monsterCount(), 5);
        QVERIFY(encounter->name().isEmpty());
        const Creature *present = findCreatureByName("Cinder Hound (3)", false);
        // This hound came in through Add, so its flag can only have been set by loading the
        // encounter over it.
        QVERIFY(present->hidden());
        QVERIFY(findCreatureByName("Cinder Hound (1)", false)->hidden());
        QCOMPARE(findCreatureByName("Lantern Goblin (A)", false)->alias(), "Kennel Keeper");
        QCOMPARE(DemoWindow::replayed(state), state());

        const int events = eventCount();
        // Set up before the command so that an unexpected question would be noticed by wasShown.
        DialogDriver question(Answer::Ok);
        loadEncounter(demo, "The Ashen Kennel", "Add");
        QCOMPARE(eventCount(), events);
        QVERIFY(!question.wasShown());
    }

    void resetQuestion_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("reset") << true;
        QTest::newRow("declined") << false;
    }

    // Monsters that took damage are offered a reset once, before they come in again.
    void resetQuestion()
    {
        QFETCH(bool, confirmed);
        DemoWindow demo;
        loadEncounter(demo, "The Ashen Kennel", "Set");
        Creature *hound = findCreatureByName("Cinder Hound (1)", false);
        Creature *keeper = findCreatureByName("Lantern Goblin (A)", false);
        // The damage goes through the history rather than straight into the creatures, so that the
        // replay at the end meets it too.
        recordEvent([&](ObjectStream *log) {
            return std::make_unique<DamageEvent>(
                QString(), nullptr, QList<Creature *>{hound, keeper}, 5, QString(), log);
        });
        const int wounded = hound->state().hitPoints;
        QVERIFY(wounded < hound->data().maxHitPoints);

        QString title;
        // The title is read before the answer is given, while the dialog is still open.
        DialogDriver question([&](MessageDialog *dialog) {
            title = dialog->windowTitle();
            DialogDriver::give(dialog, confirmed ? Answer::Ok : Answer::Cancel);
        });
        loadEncounter(demo, "The Ashen Kennel", "Replace");
        QCOMPARE(title, "Reset The Ashen Kennel");
        // If the maximum were 30 and the damage left 25, OK would give 30 and Cancel 25. The
        // pointer taken before Replace is still good: the same creature object comes in again.
        QCOMPARE(hound->state().hitPoints, confirmed ? hound->data().maxHitPoints : wounded);
        // Holds for both rows: Cancel declines the reset, not the loading, and Replace leaves five
        // monsters, not ten.
        QCOMPARE(Globals::encounter->monsterCount(), 5);
        QCOMPARE(DemoWindow::replayed(state), state());
    }
};

QTEST_MAIN(TestPickCommands)
#include "tst_pickcommands.moc"
