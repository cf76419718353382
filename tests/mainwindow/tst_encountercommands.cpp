/*
 * Triggers the main window's encounter commands on a fight of five creatures and compares the
 * order, the turn, the recorded events and the dialogs shown. The fixture sets up the fight
 * through events in the history, so the log in its temporary folder holds what is needed to
 * rebuild it. After most commands the log is read back by a second set of the program's objects,
 * whose state must equal the live one. Commands that open a dialog block until it is answered, so
 * each answer is prepared before the command is triggered.
 */
#include "../turnflow/turnflowsupport.h"
#include "../support/modaldriver.h"
#include "../widgets/menudriver.h"

#include "core/dice.h"
#include "core/switchboard.h"
#include "history/creaturesetevents.h"
#include "history/damageevent.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "initiative/initiativelist.h"
#include "initiative/initiativemodel.h"
#include "initiative/jumpindialog.h"
#include "mainwindow/initiativedialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/setaliasdialog.h"
#include "model/creaturenames.h"
#include "players/playerswindow.h"
#include "players/yourturnwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <tuple>

namespace {

// The order is the one in which the started fight stands. The live fight and the replayed one are
// both described by this list, so their descriptions can be compared entry by entry.
const QStringList Names{"Brannoc", "Goblin Cutter (1)", "Ysolde", "Goblin Cutter (2)",
                        "Orc Raider (1)"};

// The characters and monster templates of the data folder, as each start of the program finds
// them. The orcs are slow: their initiative bonus is -1.
void openLibraries()
{
    // The last argument is the initiative bonus, which the initiative dialog shows behind the name
    // as (+2).
    Combat::addCharacter(QStringLiteral("Brannoc"), 40, 8, 2);
    Combat::addCharacter(QStringLiteral("Ysolde"), 30, 6, 1);
    for (const auto &[group, maxHitPoints, bonus] :
         {std::tuple{QStringLiteral("Goblin Cutter"), 20, 1},
          std::tuple{QStringLiteral("Orc Raider"), 45, -1}}) {
        // The template has a group but no name or number. The numbered creatures, such as Goblin
        // Cutter (1), are made from it later, so the templates have to be in the library first.
        auto monster = std::make_unique<Creature>();
        CreatureData data;
        data.group = group;
        data.maxHitPoints = maxHitPoints;
        data.initiativeBonus = bonus;
        monster->setData(data);
        Globals::monsters->add(std::move(monster));
    }
}

Creature *creature(const QString &displayName)
{
    return findCreatureByName(displayName, false);
}

// A fight at the main window: Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (2) and Orc
// Raider (1). Started, they stand in this order, Brannoc's turn in round one.
class Fight
{
public:
    // With false the creatures have joined but no encounter runs, as the tests of the initiative
    // dialog need. The order matters: data folder, window, libraries, creatures, then the events
    // that name them.
    explicit Fight(bool started = true)
    {
        setDataPath(m_folder.path());
        window = std::make_unique<MainWindow>();
        openLibraries();
        QList<Creature *> monsters;
        for (const auto &[group, id] : {std::pair{QStringLiteral("Goblin Cutter"), "1"},
                                        std::pair{QStringLiteral("Goblin Cutter"), "2"},
                                        std::pair{QStringLiteral("Orc Raider"), "1"}}) {
            QString name = group;
            monsters << Globals::monsters->findOrCreate(name, QString::fromLatin1(id), true);
            monsters.last()->reset();
        }
        // Joining goes through the history rather than straight to the encounter, since the replay
        // knows only what the log holds.
        recordEvent([](ObjectStream *log) {
            return std::make_unique<SetPartyEvent>(
                listOf({creature("Brannoc"), creature("Ysolde")}), false, CreatureItemList(), log);
        });
        recordEvent([&monsters](ObjectStream *log) {
            return std::make_unique<AddMonsterEvent>(listOf(monsters), false, CreatureItemList(),
                                                     log);
        });
        if (!started)
            return;
        // Characters and monsters come in separate lists, and the rolls merge them: Brannoc 20,
        // Goblin Cutter (1) 18, Ysolde 15, Goblin Cutter (2) 12, Orc Raider (1) 9.
        recordEvent([](ObjectStream *log) {
            return std::make_unique<StartEncounterEvent>(
                QList<CreatureInit>{{"Brannoc", 20, 1}, {"Ysolde", 15, 2}},
                QList<CreatureInit>{{"Goblin Cutter (1)", 18, 3},
                                    {"Goblin Cutter (2)", 12, 4},
                                    {"Orc Raider (1)", 9, 5}},
                log);
        });
    }

    // The window is shut down and destroyed while the data folder still exists. The folder is a
    // member, so it goes only after this body has ended.
    ~Fight()
    {
        window->shutdown();
        window.reset();
        setDataPath(QString());
    }

    Fight(const Fight &) = delete;
    Fight &operator=(const Fight &) = delete;

    // Triggering a disabled action would silently do nothing, so that case is reported as false
    // for the caller to check. True says that the command ran, not what it achieved.
    bool trigger(Command command) const
    {
        QAction *action = window->action(command);
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    // Shown and active, so that the keyboard focus moves as the game master clicks and types.
    void show() const
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Triggers the command and answers the flat dialog it opens; false when none came up.
    bool answerFlatDialog(Command command, const std::function<void()> &answer) const
    {
        // The shot is queued before the command is triggered. The open dialog runs an event loop
        // inside trigger(), and the shot fires there, while the dialog waits for its answer.
        bool shown = false;
        QTimer::singleShot(0, window.get(), [this, &shown, &answer] {
            shown = window->hasFlatDialog();
            if (shown)
                answer();
            // A check that failed inside the answer left the dialog open: close it, don't hang.
            if (QTest::currentTestFailed())
                emit SwitchBoard::instance()->doCancelFlatDialog();
        });
        // The left side has to run first: only during trigger() does the shot set the flag.
        return trigger(command) && shown;
    }

    // What the flat dialog shows in the central area.
    QWidget *flatContent() const
    {
        // Asked anew at each call, because opening or closing a group puts another widget here.
        // Boxes fetched before such a change must be fetched again.
        return window->centralWidget()->findChild<QScrollArea *>()->widget();
    }

    // The boxes of the cell headed by the name, in the section titled so.
    QList<QSpinBox *> boxes(const QString &section, const QString &heading) const
    {
        // The heading needs to match only the start of a label, so "Goblin Cutter" also finds
        // "Goblin Cutter (+1)". The first matching label decides, and the boxes beside it are
        // returned: one for a closed group, one per monster for an opened one. Without a match the
        // list is empty, and value(0) on it gives null.
        const auto sections = flatContent()->findChildren<QGroupBox *>();
        for (const QGroupBox *box : sections) {
            if (box->title() != section)
                continue;
            const auto labels = box->findChildren<QLabel *>();
            for (const QLabel *label : labels) {
                if (label->text().startsWith(heading))
                    return label->parentWidget()->findChildren<QSpinBox *>();
            }
        }
        return {};
    }

    // A button of the flat dialog's button box.
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return flatContent()->findChild<QDialogButtonBox *>()->button(which);
    }

    // What the player's display shows of the creature it presents.
    static QString players()
    {
        // The texts are joined with a bar and keep their markup, so a check can ask for a name
        // directly followed by its prompt.
        QStringList texts;
        const auto labels = Globals::playersWindow->findChild<YourTurnWidget *>()->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            texts << label->text();
        return texts.join(QLatin1Char('|'));
    }

    // Uses focus and keys as the game master would, since the player's display follows the box
    // that has the focus. The old number is selected so that the digits replace it.
    static void type(QSpinBox *box, int value)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }

    // Keeps the order of the names. It matters where a command looks at the first creature or
    // lists them all.
    static void select(const QStringList &names)
    {
        QList<Creature *> creatures;
        for (const QString &name : names)
            creatures << creature(name);
        Globals::encounter->setSelection(creatures);
    }

    static QString order() { return Globals::encounter->creatures().namesText(); }
    // Gives an empty string when nobody has the turn, so the case of an emptied fight can be
    // compared like any other.
    static QString current()
    {
        const Creature *turn = Globals::encounter->currentCreature();
        return turn ? turn->displayName() : QString();
    }

    // The fight as a second set of the program's objects reads it back from the log alone.
    static QStringList replayed()
    {
        // The second set of globals stands in only for this scope, and the state is read before it
        // ends. The libraries come before load(), as the events refer to creatures by name. A log
        // that cannot be read gives an empty list, which matches no fight and so fails the
        // comparison.
        RecordingMainWindow restarted;
        SecondProgramGlobals globals(&restarted);
        openLibraries();
        return Globals::history->load() ? fightState(Names) : QStringList();
    }

    std::unique_ptr<MainWindow> window;

private:
    // Holds the data and the log of this one fight and is deleted with it.
    QTemporaryDir m_folder;
};

} // namespace

// A macro rather than a function, so that a failure is reported at the line of the test and ends
// that test.
#define QCOMPARE_REPLAY() QCOMPARE(Fight::replayed(), fightState(Names))

// Each test builds a fight of its own, so neither creatures nor history pass from one data row to
// the next.
class TestEncounterCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Delaying ends Brannoc's turn; jumping in ends the goblin's and puts Brannoc after it.
    void delayThenJumpIn()
    {
        Fight fight;
        QVERIFY(fight.trigger(Command::DelayTurn));
        QCOMPARE(Fight::current(), QStringLiteral("Goblin Cutter (1)"));
        QVERIFY(creature("Brannoc")->state().delayed);
        // One waiting creature leaves nothing to choose, so the text has no dots; with two waiting
        // it gains them.
        QCOMPARE(fight.window->action(Command::JumpIn)->text(), QStringLiteral("Jump In"));
        QCOMPARE_REPLAY();

        const int before = Globals::history->count();
        // No answer is prepared, and the list of dialogs seen must stay empty: a single waiting
        // creature jumps in without a question.
        ModalAnswers answers;
        QVERIFY(fight.trigger(Command::JumpIn));
        QCOMPARE(answers.seen, QStringList());
        // Only the last event is compared, because ending the goblin's turn may record events of
        // its own before it.
        QCOMPARE(eventKinds(Globals::history, before).last(), QStringLiteral("JumpInEvent"));
        QCOMPARE(Fight::order(), QStringLiteral("Goblin Cutter (1), Brannoc, Ysolde, "
                                                "Goblin Cutter (2), Orc Raider (1)"));
        QCOMPARE(Fight::current(), QStringLiteral("Brannoc"));
        QVERIFY(!creature("Brannoc")->state().delayed);
        // Nobody is waiting any more, so the command is disabled again.
        QVERIFY(!fight.window->action(Command::JumpIn)->isEnabled());
        QCOMPARE_REPLAY();
    }

    // A readied creature acts just before the current one, whose turn goes on.
    void readyThenJumpIn()
    {
        Fight fight;
        QVERIFY(fight.trigger(Command::ReadyAction));
        QVERIFY(creature("Brannoc")->state().readied);
        // Readying has already passed the turn to the goblin, so one more step makes Ysolde the
        // current creature.
        fight.window->onNextTurn();
        QCOMPARE(Fight::current(), QStringLiteral("Ysolde"));
        QVERIFY(fight.trigger(Command::JumpIn));
        // Brannoc moves from the top to the place just before Ysolde, while she keeps the turn.
        // After a delay he would have taken the turn himself.
        QCOMPARE(Fight::order(), QStringLiteral("Goblin Cutter (1), Brannoc, Ysolde, "
                                                "Goblin Cutter (2), Orc Raider (1)"));
        QCOMPARE(Fight::current(), QStringLiteral("Ysolde"));
        QVERIFY(!creature("Brannoc")->state().readied);
        QCOMPARE_REPLAY();
    }

    // With two waiting, the game master chooses, here the readied goblin; Cancel changes nothing.
    void jumpInAsks()
    {
        Fight fight;
        // Delaying sets Brannoc aside and passes the turn to Goblin Cutter (1), which the next
        // line readies. Two creatures now wait, and it is Ysolde's turn.
        QVERIFY(fight.trigger(Command::DelayTurn));
        QVERIFY(fight.trigger(Command::ReadyAction));
        QCOMPARE(fight.window->action(Command::JumpIn)->text(), QStringLiteral("Jump In..."));
        const QStringList state = fightState(Names);

        QStringList items;
        // The answers are used in the order they are added, one per dialog: the first call of the
        // command is rejected, the second one chooses.
        ModalAnswers answers;
        answers.then([](QDialog *dialog) { dialog->reject(); });
        answers.then([&items](QDialog *dialog) {
            auto *choice = dialog->findChild<QComboBox *>();
            for (int i = 0; i < choice->count(); ++i)
                items << choice->itemText(i);
            dialog->grab().save(QStringLiteral("/tmp/skm-jump-in-dialog.png"));
            // Index 1 is the goblin, as the list of items checked below shows; Brannoc stands at
            // 0.
            choice->setCurrentIndex(1);
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        QVERIFY(fight.trigger(Command::JumpIn));
        QCOMPARE(fightState(Names), state);
        QVERIFY(fight.trigger(Command::JumpIn));
        QCOMPARE(answers.seen, (QStringList{"Jump In", "Jump In"}));
        QCOMPARE(items, (QStringList{"Brannoc (Delayed)", "Goblin Cutter (1) (Ready'ed)"}));
        // The goblin was readied, not delayed, so Ysolde keeps her turn, and Brannoc goes on
        // waiting.
        QCOMPARE(Fight::current(), QStringLiteral("Ysolde"));
        QVERIFY(!creature("Goblin Cutter (1)")->state().readied);
        QVERIFY(creature("Brannoc")->state().delayed);
        QCOMPARE_REPLAY();
    }

    // Characters type their rolls while the player's display prompts them; one monster group is
    // opened and one of its monsters typed, the other keeps the group's roll; the closed group's
    // roll is typed. The dead orc, first in the order, passes its turn at once.
    void startWithRolls()
    {
        Fight fight(false);
        // The damage equals the orc's 45 hit points, so it is dead before the encounter starts.
        recordEvent([](ObjectStream *log) {
            return std::make_unique<DamageEvent>(QString(), nullptr, creature("Orc Raider (1)"), 45,
                                                 QString(), log);
        });
        fight.show();
        // A fixed seed gives the same rolls in each run. The goblin's roll is still read from its
        // box rather than written down here.
        seedRandom(11);
        int goblinRoll = 0;
        // Filled inside the answer and checked after the dialog has closed. Index 0 is the first
        // prompt, 1 the prompt after the focus has moved, 2 the number then in Brannoc's box, 3
        // the prompt after typing 40, and 4 the one with a goblin's box in focus.
        QStringList prompts;
        const int before = Globals::history->count();
        QVERIFY(fight.answerFlatDialog(Command::StartStopEncounter, [&] {
            QSpinBox *brannoc = fight.boxes("Heros", "Brannoc (+2)").value(0);
            QSpinBox *ysolde = fight.boxes("Heros", "Ysolde (+1)").value(0);
            // A failure here leaves only the answer; the helper then cancels the dialog, so the
            // test does not hang.
            QVERIFY(brannoc && ysolde);
            prompts << Fight::players();
            // Going to Ysolde and back makes the display turn from the question to the number
            // rolled for Brannoc.
            ysolde->setFocus();
            brannoc->setFocus();
            prompts << Fight::players() << QString::number(brannoc->value());
            Fight::type(brannoc, 40);
            prompts << Fight::players();
            Fight::type(ysolde, 30);
            const QList<QSpinBox *> goblins = fight.boxes("Monsters", "Goblin Cutter (+1)");
            // A closed group shares one box among its monsters, here for both goblins.
            QCOMPARE(goblins.size(), 1);
            goblinRoll = goblins.first()->value();
            goblins.first()->setFocus();
            prompts << Fight::players();
            QTest::mouseClick(goblins.first()->parentWidget()->findChild<QToolButton *>(),
                              Qt::LeftButton);
            // Opening the group has replaced the content, so the boxes are looked up again. Each
            // goblin has one now, and the first still shows the group's roll.
            const QList<QSpinBox *> opened = fight.boxes("Monsters", "Goblin Cutter (+1)");
            QCOMPARE(opened.size(), 2);
            QCOMPARE(opened.first()->value(), goblinRoll);
            Fight::type(opened.at(1), 1);
            QSpinBox *orc = fight.boxes("Monsters", "Orc Raider (-1)").value(0);
            QVERIFY(orc);
            // With 50 the orc leads the order in spite of its -1, ahead of Brannoc's 40 and
            // Ysolde's 30.
            Fight::type(orc, 50);
            fight.flatContent()->grab().save(
                QStringLiteral("/tmp/skm-initiative-dialog.png"));
            QTest::mouseClick(fight.button(QDialogButtonBox::Ok), Qt::LeftButton);
        }));
        QVERIFY(prompts.value(0).contains("<b>Brannoc</b>|Initiative?"));
        QVERIFY(prompts.value(1).contains("<b>Brannoc</b>|Initiative <b>" + prompts.value(2) + "</b>"));
        QVERIFY(prompts.value(3).contains("<b>Brannoc</b>|Initiative <b>40</b>"));
        // A monster's box must not show its initiative to the players.
        QVERIFY(!prompts.value(4).contains("Initiative"));
        QVERIFY(!Fight::players().contains("Initiative"));
        // The second event comes from the dead orc at the head of the order: its turn passes at
        // once, which makes Brannoc the current creature.
        QCOMPARE(eventKinds(Globals::history, before), (QStringList{"StartEncounterEvent", "NextTurnEvent"}));
        QCOMPARE(Fight::order(), QStringLiteral("Orc Raider (1), Brannoc, Ysolde, Goblin Cutter (1), "
                                                "Goblin Cutter (2)"));
        QCOMPARE(creature("Goblin Cutter (1)")->initiativeRoll(), goblinRoll);
        QCOMPARE(Fight::current(), QStringLiteral("Brannoc"));
        QCOMPARE(fight.window->action(Command::StartStopEncounter)->text(), QStringLiteral("Stop Encounter"));
        QCOMPARE_REPLAY();
    }

    // Cancel starts nothing. The expand-all box opens every group and is remembered by the
    // next dialog, where unticking closes them again.
    void startCancelledRemembersExpandAll()
    {
        // The choice outlives a dialog, so an earlier run could have left it on. Removing it lets
        // the first dialog open with closed groups.
        QSettings().remove(QStringLiteral("initiativeDialog/expandAll"));
        Fight fight(false);
        fight.show();
        const int before = Globals::history->count();
        // Closed, the two groups show one box each, 2 in all. Opened, the goblins show two and the
        // lone orc one, 3 in all.
        const auto monsterBoxes = [&fight] {
            return fight.boxes("Monsters", "Goblin Cutter").size() + fight.boxes("Monsters", "Orc Raider").size();
        };
        QVERIFY(fight.answerFlatDialog(Command::StartStopEncounter, [&] {
            QCOMPARE(monsterBoxes(), 2);
            QTest::mouseClick(fight.flatContent()->findChild<QCheckBox *>(), Qt::LeftButton);
            QCOMPARE(monsterBoxes(), 3);
            QTest::mouseClick(fight.button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }));
        // The choice is stored although the dialog was cancelled; Cancel holds back only the start
        // of the encounter.
        QVERIFY(QSettings().value(QStringLiteral("initiativeDialog/expandAll")).toBool());
        QVERIFY(fight.answerFlatDialog(Command::StartStopEncounter, [&] {
            QVERIFY(fight.flatContent()->findChild<QCheckBox *>()->isChecked());
            QCOMPARE(monsterBoxes(), 3);
            QTest::mouseClick(fight.flatContent()->findChild<QCheckBox *>(), Qt::LeftButton);
            QCOMPARE(monsterBoxes(), 2);
            // Escape is sent to the main window, not to the dialog, and must still cancel it.
            QTest::keyClick(fight.window.get(), Qt::Key_Escape);
        }));
        QVERIFY(!QSettings().value(QStringLiteral("initiativeDialog/expandAll")).toBool());
        QCOMPARE(Globals::history->count(), before);
        QVERIFY(!Globals::encounter->isRunning());
    }

    // The dialog owns what it shows: the main window only lends it a place. A content replaced
    // by opening a group goes with the next turn of the event loop, the last one with the
    // dialog, even when events run between the dialog's end and its destruction.
    void initiativeContentDeletedOnce()
    {
        Fight fight(false);
        // Made here rather than through the command, so that the test decides when the dialog is
        // destroyed and can let events run before that.
        auto dialog = std::make_unique<InitiativeDialog>(Globals::encounter->creatureList());
        // These pointers turn null by themselves when their widget is deleted, which is how the
        // checks below see who is still alive.
        QPointer<QWidget> first;
        QPointer<QWidget> last;
        QTimer::singleShot(0, fight.window.get(), [&] {
            first = fight.flatContent();
            first->findChild<QToolButton *>()->click();
            last = fight.flatContent();
            QTest::mouseClick(fight.button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(dialog->exec(), 1);
        QVERIFY(last && last != first);
        // Lets the pending deletions run: the replaced content must go now, while the last one has
        // to survive as long as the dialog does.
        QTest::qWait(20);
        QVERIFY(!first);
        QVERIFY(last);
        dialog.reset();
        QVERIFY(!last);
    }

    // Names are shown as text in the alias dialog's heading.
    void aliasHeadingEscapesNames()
    {
        Fight fight;
        QString renamed = QStringLiteral("<i>Rat</i>");
        // The data is copied, changed and set again, and from then on the creature is found under
        // its new name.
        CreatureData data = creature("Ysolde")->dataCopy();
        data.name = renamed;
        creature("Ysolde")->setData(data);
        SetAliasDialog dialog({creature(renamed), creature("Brannoc")});
        // The heading's own markup stays, while the angle brackets of the name are written as
        // entities, so the label shows them as characters.
        QCOMPARE(dialog.findChild<QLabel *>()->text(),
                 QStringLiteral("<b>Set Alias</b> for &lt;i&gt;Rat&lt;/i&gt;, Brannoc:"));
    }

    // An expected alias is written as name, equals sign and alias, then a plus when it is in use
    // and a minus when it is not. "Ysolde=-" means no alias at all.
    void setAlias_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("aliases");
        QTest::addColumn<int>("events");

        // Goblin Cutter (1) starts with the alias "Sneak", not in use.
        QTest::newRow("one, in use") << QStringList{"Ysolde"} << "Hooded" << true << "OK"
                                     << QStringList{"Ysolde=Hooded+", "Goblin Cutter (1)=Sneak-"} << 1;
        QTest::newRow("several, kept aside")
            << QStringList{"Ysolde", "Orc Raider (1)"} << "Shadow" << false << "OK"
            << QStringList{"Ysolde=Shadow-", "Orc Raider (1)=Shadow-", "Goblin Cutter (1)=Sneak-"} << 2;
        // An empty text changes only whether the alias is used: the goblin's "Sneak" comes into
        // use, which is the one event, and Ysolde, who has none, gets none.
        QTest::newRow("empty text keeps the own alias")
            << QStringList{"Goblin Cutter (1)", "Ysolde"} << "" << true << "OK"
            << QStringList{"Goblin Cutter (1)=Sneak+", "Ysolde=-"} << 1;
        // The typed text plays no part when the alias is removed, and only the goblin had one to
        // lose, so one event is enough.
        QTest::newRow("removed") << QStringList{"Goblin Cutter (1)", "Ysolde"} << "x" << true
                                 << "Remove Alias" << QStringList{"Goblin Cutter (1)=-", "Ysolde=-"} << 1;
        QTest::newRow("cancelled") << QStringList{"Goblin Cutter (1)"} << "Other" << true << "Cancel"
                                   << QStringList{"Goblin Cutter (1)=Sneak-"} << 0;
    }

    // One event per creature that has or gets an alias; the alias shows only when enabled.
    void setAlias()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, typed);
        QFETCH(bool, enable);
        QFETCH(QString, button);
        QFETCH(QStringList, aliases);
        QFETCH(int, events);

        Fight fight;
        // The goblin's alias is given through the history, so the replay knows it too. The events
        // are counted only from after this one.
        recordEvent([](ObjectStream *log) {
            return std::make_unique<SetAliasEvent>(creature("Goblin Cutter (1)"), false, "Sneak",
                                                   log);
        });
        Fight::select(selected);
        QString heading;
        ModalAnswers answers;
        answers.then([&](QDialog *dialog) {
            heading = ModalDriver::messageText(dialog);
            auto *edit = dialog->findChild<QLineEdit *>();
            // The line is emptied by hand, since an empty text types no keys and would otherwise
            // leave in place whatever the dialog filled in.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, typed);
            dialog->findChild<QCheckBox *>()->setChecked(enable);
            dialog->grab().save(QStringLiteral("/tmp/skm-set-alias-dialog.png"));
            if (button == "OK")
                clickButton(dialog, QDialogButtonBox::Ok);
            else if (button == "Cancel")
                clickButton(dialog, QDialogButtonBox::Cancel);
            else
                ModalDriver::clickText(dialog, button);
        });
        const int before = Globals::history->count();
        QVERIFY(fight.trigger(Command::SetAlias));
        QCOMPARE(answers.seen, QStringList{"Set Alias"});
        QCOMPARE(heading, QStringLiteral("<b>Set Alias</b> for %1:").arg(selected.join(", ")));
        // Rebuilds the table's notation from the live creatures. The part before the equals sign
        // finds the creature, whose display name stays the same with an alias in use.
        QStringList states;
        for (const QString &entry : aliases) {
            const Creature *named = creature(entry.section('=', 0, 0));
            states << QStringLiteral("%1=%2%3").arg(named->displayName(), named->alias(),
                                                   named->useAlias() ? "+" : "-");
        }
        QCOMPARE(states, aliases);
        QCOMPARE(Globals::history->count() - before, events);
        QCOMPARE_REPLAY();
    }

    // The command travels through the table as a plain number and is cast back by the test.
    void moveInOrder_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("order");

        QTest::newRow("up from the middle")
            << QStringList{"Ysolde"} << int(Command::UpInitiative)
            << "Brannoc, Ysolde, Goblin Cutter (1), Goblin Cutter (2), Orc Raider (1)";
        // Only the two ends change places; the three in the middle keep theirs. Moving the last
        // creature down gives the same order, as the next row shows.
        QTest::newRow("up from the top wraps to the bottom")
            << QStringList{"Brannoc"} << int(Command::UpInitiative)
            << "Orc Raider (1), Goblin Cutter (1), Ysolde, Goblin Cutter (2), Brannoc";
        QTest::newRow("down from the bottom wraps to the top")
            << QStringList{"Orc Raider (1)"} << int(Command::DownInitiative)
            << "Orc Raider (1), Goblin Cutter (1), Ysolde, Goblin Cutter (2), Brannoc";
        // Both pass Goblin Cutter (2) and keep their order among themselves.
        QTest::newRow("down, two at once")
            << QStringList{"Goblin Cutter (1)", "Ysolde"} << int(Command::DownInitiative)
            << "Brannoc, Goblin Cutter (2), Goblin Cutter (1), Ysolde, Orc Raider (1)";
    }

    // The current creature stays current wherever it lands; a creature at an end changes place
    // with the one at the other end.
    void moveInOrder()
    {
        QFETCH(QStringList, selected);
        QFETCH(int, command);
        QFETCH(QString, order);

        Fight fight;
        Fight::select(selected);
        QVERIFY(fight.trigger(Command(command)));
        QCOMPARE(Fight::order(), order);
        // Also holds in the rows that put Brannoc at the bottom: moving a creature does not pass
        // the turn.
        QCOMPARE(Fight::current(), QStringLiteral("Brannoc"));
        QCOMPARE_REPLAY();
    }

    void remove_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("current");

        // The others leave in one event while Brannoc still has the turn. Then the turn passes,
        // and only after that is he removed, so the fight has a current creature throughout.
        QTest::newRow("the current creature leaves last")
            << QStringList{"Brannoc", "Goblin Cutter (2)"}
            << QStringList{"RemoveCreaturesEvent", "NextTurnEvent", "RemoveCurrentEvent"}
            << "Goblin Cutter (1), Ysolde, Orc Raider (1)" << "Goblin Cutter (1)";
        // With no others selected, the first event of the row above falls away.
        QTest::newRow("the current creature alone")
            << QStringList{"Brannoc"} << QStringList{"NextTurnEvent", "RemoveCurrentEvent"}
            << "Goblin Cutter (1), Ysolde, Goblin Cutter (2), Orc Raider (1)"
            << "Goblin Cutter (1)";
        // Nobody is left to take the turn, so a single event removes all five, and both the order
        // and the current name are empty.
        QTest::newRow("everyone, and no turn passes")
            << Names << QStringList{"RemoveCreaturesEvent"} << "" << "";
    }

    void remove()
    {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, kinds);
        QFETCH(QString, order);
        QFETCH(QString, current);

        Fight fight;
        Fight::select(selected);
        const int before = Globals::history->count();
        QVERIFY(fight.trigger(Command::RemoveCreatures));
        // Compares the kinds in sequence, so a turn passed too early or an extra event fails even
        // if the final order is right.
        QCOMPARE(eventKinds(Globals::history, before), kinds);
        QCOMPARE(Fight::order(), order);
        QCOMPARE(Fight::current(), current);
        QCOMPARE_REPLAY();
    }

    // Each selected creature flips on its own; the command's text follows the first one.
    void hideAndShow()
    {
        Fight fight;
        Fight::select({"Ysolde"});
        QVERIFY(fight.trigger(Command::HideShow));
        QVERIFY(creature("Ysolde")->hidden());
        // Ysolde is hidden and comes first, so the command reads "Show Creatures", yet it hides
        // the orc, which was visible.
        Fight::select({"Ysolde", "Orc Raider (1)"});
        QCOMPARE(fight.window->action(Command::HideShow)->text(), QStringLiteral("Show Creatures"));
        QVERIFY(fight.trigger(Command::HideShow));
        QVERIFY(!creature("Ysolde")->hidden());
        QVERIFY(creature("Orc Raider (1)")->hidden());
        QCOMPARE_REPLAY();
    }

    // The table's menu shows the alias of the selection, and hides it again; a creature without
    // an alias gets no event.
    void aliasesFromTheTable()
    {
        Fight fight;
        // Set directly on the creature and not recorded. The replay can match only because the
        // event recorded later carries the alias itself.
        creature("Goblin Cutter (1)")->setAlias(QStringLiteral("Sneak"));
        MainInitiativeList *table = fight.window->initiativeList();
        // The table must be laid out before the place of a cell can be asked and clicked.
        fight.window->show();
        const auto openMenu = [table](const QString &entry) {
            // The driver has to exist before the click, because the open menu keeps the click from
            // returning. It picks the entry and notes all those it saw.
            MenuDriver driver(entry);
            // Row 1 is Goblin Cutter (1), the second in the order.
            const QRect cell = table->visualRect(
                table->initiativeModel()->index(1, InitiativeModel::EffectsColumn));
            QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
            return driver.entries;
        };
        Fight::select({"Goblin Cutter (1)", "Ysolde"});
        const int before = Globals::history->count();
        QVERIFY(openMenu(QStringLiteral("Show Alias")).contains(QStringLiteral("Show Alias")));
        // Waits for the event, as the menu's command may run only after the menu has closed.
        // Ysolde is selected too but has no alias, so there is just one.
        QTRY_COMPARE(eventKinds(Globals::history, before), QStringList{"SetAliasEvent"});
        QVERIFY(creature("Goblin Cutter (1)")->useAlias());
        QCOMPARE_REPLAY();

        QVERIFY(openMenu(QStringLiteral("Hide Alias")).contains(QStringLiteral("Hide Alias")));
        QTRY_VERIFY(!creature("Goblin Cutter (1)")->useAlias());
        QCOMPARE_REPLAY();
    }

    // Effects with a duration end, every monster leaves in one event, the characters stay; a
    // step back brings the monsters and the turn back, a step forward takes them again.
    void stopAndStep()
    {
        Fight fight;
        // Gives the encounter's end something to clear; without an effect to remove, the first of
        // the three expected events would have nothing to do.
        addEffect(creature("Goblin Cutter (1)"), {creature("Brannoc")}, EffectKind::Dazed,
                  EffectDuration::SaveEnds);
        const QStringList running = fightState(Names);
        const int before = Globals::history->count();
        QVERIFY(fight.trigger(Command::StartStopEncounter));
        QCOMPARE(eventKinds(Globals::history, before), (QStringList{"RemoveAtEndOfEncounterEvent",
                                                  "StopEncounterEvent", "RemoveCreaturesEvent"}));
        QCOMPARE(Fight::order(), QStringLiteral("Brannoc, Ysolde"));
        QVERIFY(!Globals::encounter->isRunning());
        QCOMPARE(creature("Brannoc")->effectsText(), QString());
        QCOMPARE_REPLAY();
        const QStringList stopped = fightState(Names);

        // One step for each of the three events above. The state must then equal the one taken
        // before the stop, the effect on Brannoc included.
        for (int i = 0; i < 3; ++i)
            QVERIFY(fight.trigger(Command::StepBack));
        QCOMPARE(fightState(Names), running);
        for (int i = 0; i < 3; ++i)
            QVERIFY(fight.trigger(Command::StepForward));
        QCOMPARE(fightState(Names), stopped);
        // The stepping must leave the log usable as well: read from its start, it gives the
        // stopped fight again.
        QCOMPARE_REPLAY();
    }
};

// Supplies the main function with an application object for the widgets. The moc output follows
// because the test class is declared in this source file.
QTEST_MAIN(TestEncounterCommands)
#include "tst_encountercommands.moc"
