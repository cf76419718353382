/*
 * Tests the dialogs for picking monsters, characters and stored encounters by clicking and typing
 * into their real widgets. A test builds a DemoWindow to load the demo libraries, records party,
 * monster and start events where it needs a fight, and then makes the dialog. The clicks go into
 * an action queued with whenOpen before exec(), since exec() blocks and the action can only run in
 * the dialog's own loop. Once exec() returns, the test checks the result code and asks the dialog
 * what was chosen. Libraries and encounter are shared through Globals, so a change made inside an
 * action reaches the open dialog's data.
 */
#include "demowindow.h"
#include "../support/modaldriver.h"
#include "../widgets/dialogdriver.h"

#include "history/creaturesetevents.h"
#include "history/turnevents.h"
#include "model/encounter.h"
#include "model/encounterentry.h"
#include "pickdialogs/pickcharactersdialog.h"
#include "pickdialogs/pickencounterdialog.h"
#include "pickdialogs/pickmonsterdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

namespace {

// The demo templates in the order the table lists them, which is by name; comparisons with it
// check the order too.
const QStringList AllMonsters{"Bog Wight", "Cinder Hound", "Lantern Goblin", "Snapping Reed Snare"};

// Finds a field by its placeholder, at any depth in the dialog, and gives null when no field has
// it. The text must match in full, so rewording a placeholder in a dialog means changing the tests
// that pass it here.
QLineEdit *box(QWidget *dialog, const QString &placeholder)
{
    const auto edits = dialog->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (edit->placeholderText() == placeholder)
            return edit;
    }
    return nullptr;
}

// The name stands in a label beside the box, not in the box's own text, so the search goes from
// each box to the labels under its parent. This needs a parent widget for each character: if two
// boxes shared one, the first would be returned for both names.
QCheckBox *characterBox(QWidget *dialog, const QString &name)
{
    const auto boxes = dialog->findChildren<QCheckBox *>();
    for (QCheckBox *check : boxes) {
        const auto labels = check->parentWidget()->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (label->text() == name)
                return check;
        }
    }
    return nullptr;
}

// Looks in the library that DemoWindow loads, so one must exist before the call.
Creature *character(const QString &name)
{
    return Globals::characters->findByName(name);
}

// Gives the creature for a template's name and an ID, such as "Bog Wight" and "1".
Creature *monster(const QString &group, const QString &id)
{
    // The lookup gets a copy, so the caller's group cannot change through it.
    QString name = group;
    Creature *creature = Globals::monsters->findOrCreate(name, id, true);
    return creature;
}

// Puts the characters in the party through a recorded event. The order of the names given does not
// set the party's order, as each is inserted sorted.
void joinParty(const QStringList &names)
{
    CreatureList party;
    for (const QString &name : names)
        party.insertSorted(character(name));
    // The list is captured by reference, so the event has to be built before this function
    // returns.
    recordEvent([&party](ObjectStream *log) {
        return std::make_unique<SetPartyEvent>(party, false, CreatureItemList(), log);
    });
}

// The counterpart of joinParty for monsters; it too records an event and sorts the creatures on
// insertion.
void addMonsters(const QList<Creature *> &monsters)
{
    CreatureList list;
    for (Creature *creature : monsters)
        list.insertSorted(creature);
    recordEvent([&list](ObjectStream *log) {
        return std::make_unique<AddMonsterEvent>(list, false, CreatureItemList(), log);
    });
}

// Dorran in the order, with a monster and the fight started when asked.
void prepareFight(bool monsters, bool running)
{
    // The order of these steps matters: startFight takes its combatants from the encounter as it
    // stands, so a creature added after it would not be in the start event.
    joinParty({"Dorran Ashvale"});
    if (monsters)
        addMonsters({monster("Bog Wight", "1")});
    if (running)
        startFight();
}

// Keeps the list's order, so a comparison with the result checks the sorting as well as the
// members.
QStringList names(const CreatureList &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.at(i)->displayName();
    return result;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data only fills the table for the
// slot it is named after, which then runs once per row.
class TestPickDialogs : public QObject
{
    Q_OBJECT

private slots:
    void monsterFilterMatchesNamesIgnoringCase_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        // Typing an empty string presses no key, so this row checks the list as the dialog opens.
        QTest::newRow("empty shows all") << QString() << AllMonsters;
        QTest::newRow("part of a name") << "gob" << QStringList{"Lantern Goblin"};
        QTest::newRow("other case") << "HOUND" << QStringList{"Cinder Hound"};
        // The letter occurs in Cinder, Lantern and Snapping but not in Bog Wight, so three of the
        // four rows stay.
        QTest::newRow("two names") << "n" << QStringList{"Cinder Hound", "Lantern Goblin", "Snapping Reed Snare"};
        QTest::newRow("none") << "zzz" << QStringList();
    }

    void monsterFilterMatchesNamesIgnoringCase()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        // Made before the dialog, and so destroyed after it: the dialog is gone by the time the
        // window shuts down.
        DemoWindow demo;
        PickMonsterDialog dialog;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            QTest::keyClicks(box(open, "Enter filter text"), filter);
            QCOMPARE(shownNames(open->findChild<QTableView *>()), shown);
        });
        dialog.exec();
    }

    // A template marked deleted keeps its row, so the rows after it stay where they were, but it
    // is never offered.
    void deletedTemplatesAreNeverOffered()
    {
        DemoWindow demo;
        Globals::monsters->findByName("Cinder Hound")->setDeleted(true);
        PickMonsterDialog dialog;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            auto *table = open->findChild<QTableView *>();
            // The model still counts all four rows; the view hides the deleted one. With Bog Wight
            // at 0 and the deleted Cinder Hound at 1, Lantern Goblin stays at row 2.
            QCOMPARE(table->model()->rowCount(), 4);
            QCOMPARE(table->model()->index(2, 0).data().toString(), "Lantern Goblin");
            QCOMPARE(shownNames(table), (QStringList{"Bog Wight", "Lantern Goblin", "Snapping Reed Snare"}));
        });
        dialog.exec();
    }

    void typingInTheFilterDropsTheChoice()
    {
        DemoWindow demo;
        PickMonsterDialog dialog;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            clickRow(open->findChild<QTableView *>(), "Lantern Goblin");
            QVERIFY(buttonReading(open, "Add")->isEnabled() && buttonReading(open, "Add Hidden")->isEnabled());
            // "lan" still matches Lantern Goblin, so its row stays visible and the choice is lost
            // through the typing itself, not because the row went away.
            QTest::keyClicks(box(open, "Enter filter text"), "lan");
            QVERIFY(!buttonReading(open, "Add")->isEnabled() && !buttonReading(open, "Add Hidden")->isEnabled());
        });
        // The action leaves the dialog open, so the reject() that whenOpen queues after it ends
        // the loop, and exec() gives 0.
        QCOMPARE(dialog.exec(), 0);
    }

    // An empty button means that the key is pressed instead. The monster column says whether a row
    // is clicked first, and so whether a creature is expected afterwards.
    void monsterDialogEndsByButtonOrKey_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("monster");
        QTest::newRow("Add") << "Add" << 0 << 3 << true;
        QTest::newRow("Add Hidden") << "Add Hidden" << 0 << 4 << true;
        QTest::newRow("Return") << QString() << int(Qt::Key_Return) << 1 << true;
        // Cancel and Escape keep the choice: selectedMonster still gives the creature, so only the
        // result 0 tells a caller that nothing is to be added.
        QTest::newRow("Cancel") << "Cancel" << 0 << 0 << true;
        QTest::newRow("Escape") << QString() << int(Qt::Key_Escape) << 0 << true;
        // Return ends the dialog with 1 even when nothing is chosen, so a caller must also check
        // the creature for null.
        QTest::newRow("Return without a choice") << QString() << int(Qt::Key_Return) << 1 << false;
    }

    // The ID is used as typed, a leading blank included; the alias as typed.
    void monsterDialogEndsByButtonOrKey()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(bool, monster);
        DemoWindow demo;
        PickMonsterDialog dialog;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            if (monster)
                clickRow(open->findChild<QTableView *>(), "Bog Wight");
            QTest::keyClicks(box(open, "Enter monster ID"), " 3");
            QTest::keyClicks(box(open, "Enter an Alias (optional)"), "Mire <Lord>");
            // The key goes to the ID field rather than to the dialog, which shows that Return and
            // Escape work while the user is typing there.
            if (button.isEmpty())
                QTest::keyClick(box(open, "Enter monster ID"), Qt::Key(key));
            else
                click(open, button);
        });
        QCOMPARE(dialog.exec(), result);
        QString alias;
        Creature *picked = dialog.selectedMonster(alias);
        QCOMPARE(picked != nullptr, monster);
        if (!picked)
            return;
        QCOMPARE(picked->displayName(), "Bog Wight ( 3)");
        // The alias comes back with its angle brackets as typed; it is not escaped at this stage.
        QCOMPARE(alias, "Mire <Lord>");
        // Asking again must give the same creature, not a second one with the same ID.
        QCOMPARE(dialog.selectedMonster(alias), picked);
    }

    void blankIdBringsTheAlertAndKeepsTheDialogOpen()
    {
        DemoWindow demo;
        auto odd = std::make_unique<Creature>();
        CreatureData data;
        // A name with markup in it, to show that the alert displays it as text instead of
        // formatting it.
        data.group = QStringLiteral("Imp <b>Lord</b>");
        odd->setData(data);
        Globals::monsters->add(std::move(odd));
        PickMonsterDialog dialog;
        QString alert;
        QString title;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            clickRow(open->findChild<QTableView *>(), "Imp <b>Lord</b>");
            // Blanks alone count as no ID, whereas the " 3" of the test above is accepted with its
            // blank.
            QTest::keyClicks(box(open, "Enter monster ID"), "  ");
            // The driver must be in place before the click, because the alert comes up and is
            // answered while the click is being handled.
            DialogDriver driver([&](MessageDialog *message) {
                title = message->windowTitle();
                alert = ModalDriver::messageText(message);
                DialogDriver::give(message, Answer::Ok);
            });
            click(open, "Add");
            QVERIFY(driver.wasShown());
            QVERIFY(open->isVisible());
            // Asks the dialog's window for its focus child, which, unlike the application's focus
            // widget, does not depend on the window being active. The user can type the missing ID
            // straight away.
            QCOMPARE(open->window()->focusWidget(), box(open, "Enter monster ID"));
            open->reject();
        });
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(title, "Monster ID");
        QVERIFY2(alert.contains("the Imp &lt;b&gt;Lord&lt;/b&gt;, before"), qPrintable(alert));
    }

    // The manager may add and delete templates while the dialog is open: the choice stays on the
    // template picked, and one that is gone is refused with a message.
    void libraryChangesWhileTheMonsterDialogIsOpen()
    {
        DemoWindow demo;
        PickMonsterDialog dialog;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            clickRow(open->findChild<QTableView *>(), "Lantern Goblin");
            auto first = std::make_unique<Creature>();
            CreatureData data;
            // Adder comes before Lantern Goblin by name. Were it listed at row 0, the goblin would
            // move from row 2 to row 3, and a choice kept as a bare row number would then mean
            // another template.
            data.group = QStringLiteral("Adder");
            first->setData(data);
            Globals::monsters->add(std::move(first));
            QTest::keyClicks(box(open, "Enter monster ID"), "1");
            click(open, "Add");
        });
        QCOMPARE(dialog.exec(), 3);
        QString alias;
        QCOMPARE(dialog.selectedMonster(alias)->displayName(), "Lantern Goblin (1)");

        PickMonsterDialog second;
        bool refused = false;
        whenOpen<PickMonsterDialog>([&](PickMonsterDialog *open) {
            clickRow(open->findChild<QTableView *>(), "Lantern Goblin");
            QTest::keyClicks(box(open, "Enter monster ID"), "2");
            // The template goes after it was chosen and before Add is pressed, so the dialog has
            // to look again at the moment of the click.
            Globals::monsters->removeAt(Globals::monsters->indexOf(Globals::monsters->findByName("Lantern Goblin")));
            DialogDriver driver(Answer::Ok);
            click(open, "Add");
            // Both must hold: the message was shown and the dialog stayed open. The outcome is
            // kept in a variable of the test so that it can be checked after exec().
            refused = driver.wasShown() && open->isVisible();
            QVERIFY(!shownNames(open->findChild<QTableView *>()).contains("Lantern Goblin"));
            open->reject();
        });
        QCOMPARE(second.exec(), 0);
        QVERIFY(refused);
        // Unlike a plain Cancel, which keeps the choice, this gives null because the template is
        // gone.
        QVERIFY(!second.selectedMonster(alias));
    }

    // The party starts as Dorran and Kettle, whose boxes are therefore ticked, and a click on a
    // box turns it over: clicking Kettle leaves Dorran alone, clicking Ysolde makes three.
    void pickingThePartyReportsChanges_data()
    {
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("party");
        QTest::newRow("nothing changed") << QStringList() << "Select" << false << QStringList();
        QTest::newRow("one unticked") << QStringList{"Kettle Brightfuse"} << "Select" << true
                                      << QStringList{"Dorran Ashvale"};
        QTest::newRow("one ticked") << QStringList{"Ysolde Marrow"} << "Select" << true
                                    << QStringList{"Dorran Ashvale", "Kettle Brightfuse", "Ysolde Marrow"};
        // Select All takes all four characters, whatever the boxes say.
        QTest::newRow("select all") << QStringList() << "Select All" << true
                                    << QStringList{"Dorran Ashvale", "Kettle Brightfuse", "Pell Thistlewick",
                                                   "Ysolde Marrow"};
        // With both boxes unticked Select is disabled, so the dialog is ended with Return.
        QTest::newRow("everyone unticked") << QStringList{"Dorran Ashvale", "Kettle Brightfuse"} << QString()
                                           << false << QStringList();
    }

    // Before the fight the ticked characters become the party, in name order; no one chosen
    // leaves the party as it is.
    void pickingThePartyReportsChanges()
    {
        QFETCH(QStringList, clicked);
        QFETCH(QString, button);
        QFETCH(bool, changed);
        QFETCH(QStringList, party);
        DemoWindow demo;
        // Joined against the name order, so that the sorted result cannot come from the order of
        // joining.
        joinParty({"Kettle Brightfuse", "Dorran Ashvale"});
        PickCharactersDialog dialog;
        QSignalSpy previews(&dialog, &PickCharactersDialog::doShowCreature);
        whenOpen<PickCharactersDialog>([&](PickCharactersDialog *open) {
            QCOMPARE(open->windowTitle(), "Pick the Party");
            for (const QString &name : clicked)
                QTest::mouseClick(characterBox(open, name), Qt::LeftButton);
            // Two boxes start ticked. No click or one click leaves at least one ticked; only the
            // row with two clicks unticks both and so disables Select.
            QCOMPARE(buttonReading(open, "Select")->isEnabled(), clicked.count() < 2);
            if (button.isEmpty())
                QTest::keyClick(open, Qt::Key_Return);
            else
                click(open, button);
        });
        // The result is 1 even if nothing changed, so callers must go by chosenParty.
        QCOMPARE(dialog.exec(), 1);
        // One signal for each click and a last one with a null creature: two clicks give three
        // signals.
        QCOMPARE(previews.count(), clicked.count() + 1);
        for (int i = 0; i < clicked.count(); ++i)
            QCOMPARE(previews.at(i).at(0).value<Creature *>(), character(clicked.at(i)));
        QCOMPARE(previews.last().at(0).value<Creature *>(), nullptr);
        // Starts as the opposite of what is expected, so the check below shows that chosenParty
        // set it.
        bool addMode = true;
        const std::optional<CreatureList> chosen = dialog.chosenParty(addMode);
        QVERIFY(!addMode);
        // An unchanged party gives no value at all, which keeps it apart from an empty list.
        QCOMPARE(chosen.has_value(), changed);
        if (chosen)
            QCOMPARE(names(*chosen), party);
    }

    void addingToTheParty_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("one ticked") << QStringList{"Dorran Ashvale"} << "Pell Thistlewick" << "Add"
                                    << QStringList{"Pell Thistlewick"};
        QTest::newRow("add all") << QStringList{"Dorran Ashvale"} << QString() << "Add All"
                                 << QStringList{"Kettle Brightfuse", "Pell Thistlewick", "Ysolde Marrow"};
        QTest::newRow("everyone present")
            << QStringList{"Dorran Ashvale", "Kettle Brightfuse", "Pell Thistlewick", "Ysolde Marrow"}
            << QString() << QString() << QStringList();
    }

    // While the fight runs only characters not in it can be ticked.
    void addingToTheParty()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, ticked);
        QFETCH(QString, button);
        QFETCH(QStringList, added);
        DemoWindow demo;
        joinParty(present);
        // Comes after joinParty, since the start event lists those already in the encounter.
        startFight();
        PickCharactersDialog dialog;
        whenOpen<PickCharactersDialog>([&](PickCharactersDialog *open) {
            QCOMPARE(open->windowTitle(), "Add to the Party");
            for (const QString &name : present) {
                QCheckBox *check = characterBox(open, name);
                QVERIFY(check->isChecked() && !check->isEnabled());
            }
            QVERIFY(!buttonReading(open, "Add")->isEnabled());
            // The demo data has four characters: with one present Add All is offered, with all
            // four there is nobody left to add.
            QCOMPARE(buttonReading(open, "Add All")->isEnabled(), present.count() < 4);
            if (!ticked.isEmpty()) {
                QTest::mouseClick(characterBox(open, ticked), Qt::LeftButton);
                QVERIFY(buttonReading(open, "Add")->isEnabled());
            }
            if (button.isEmpty())
                QTest::keyClick(open, Qt::Key_Return);
            else
                click(open, button);
        });
        QCOMPARE(dialog.exec(), 1);
        bool addMode = false;
        const std::optional<CreatureList> chosen = dialog.chosenParty(addMode);
        QVERIFY(addMode);
        // In a running fight the list holds the newcomers only, not the whole party as before the
        // start.
        QCOMPARE(chosen.has_value(), !added.isEmpty());
        if (chosen)
            QCOMPARE(names(*chosen), added);
    }

    // A character the editor takes out of the library while the dialog is open is not chosen,
    // and the others keep their boxes.
    void characterLeavingTheLibraryIsNotChosen()
    {
        DemoWindow demo;
        PickCharactersDialog dialog;
        whenOpen<PickCharactersDialog>([&](PickCharactersDialog *open) {
            QTest::mouseClick(characterBox(open, "Kettle Brightfuse"), Qt::LeftButton);
            QTest::mouseClick(characterBox(open, "Pell Thistlewick"), Qt::LeftButton);
            // Dorran is first by name, so his removal moves the others up. Boxes matched by
            // position would turn the ticks at 1 and 2, Kettle and Pell, into Pell and Ysolde.
            Globals::characters->remove(character("Dorran Ashvale"));
            click(open, "Select");
        });
        QCOMPARE(dialog.exec(), 1);
        bool addMode = false;
        QCOMPARE(names(*dialog.chosenParty(addMode)), (QStringList{"Kettle Brightfuse", "Pell Thistlewick"}));
    }

    // Replace is offered only before the start and with monsters present. A running fight without
    // monsters still offers Set.
    void encounterButtonsFollowTheFight_data()
    {
        QTest::addColumn<bool>("monsters");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("not started, no monsters") << false << false << QStringList{"Set", "Set Hidden", "Cancel"};
        QTest::newRow("not started, monsters")
            << true << false << QStringList{"Replace", "Replace Hidden", "Add", "Add Hidden", "Cancel"};
        QTest::newRow("running, no monsters") << false << true << QStringList{"Set", "Set Hidden", "Cancel"};
        QTest::newRow("running, monsters") << true << true << QStringList{"Add", "Add Hidden", "Cancel"};
    }

    // Every button but Cancel waits for a choice, and each gives its own result.
    void encounterButtonsFollowTheFight()
    {
        QFETCH(bool, monsters);
        QFETCH(bool, running);
        QFETCH(QStringList, buttons);
        // Read side by side with the labels below: Set gives 5, Set Hidden 7, Add 3, Add Hidden 4
        // and Cancel 0. Both lists must keep the same order.
        const QList<int> results{5, 7, 3, 4, 0};
        const QStringList labels{"Set", "Set Hidden", "Add", "Add Hidden", "Cancel"};
        // A press ends the dialog, so each button gets a window, a fight and a dialog of its own.
        for (const QString &pressed : buttons) {
            DemoWindow demo;
            prepareFight(monsters, running);
            // The braces are needed: with parentheses around QString() the line would declare a
            // function.
            PickEncounterDialog dialog{QString()};
            whenOpen<PickEncounterDialog>([&](PickEncounterDialog *open) {
                QStringList shown;
                for (QPushButton *button : open->findChildren<QPushButton *>())
                    shown << button->text();
                QCOMPARE(shown, buttons);
                for (QPushButton *button : open->findChildren<QPushButton *>())
                    QCOMPARE(button->isEnabled(), button->text() == "Cancel");
                clickRow(open->findChild<QTableView *>(), "The Ashen Kennel");
                for (QPushButton *button : open->findChildren<QPushButton *>())
                    QVERIFY(button->isEnabled());
                click(open, pressed);
            });
            // Replace shares its results with Set: "Replace Hidden" becomes "Set Hidden", found at
            // index 1, so 7 is expected.
            QString replaced = pressed;
            replaced.replace("Replace", "Set");
            QCOMPARE(dialog.exec(), results.at(labels.indexOf(replaced)));
            QString adventure;
            EncounterEntry *entry = dialog.selectedEncounter(adventure);
            QCOMPARE(adventure, "All Adventures");
            // Holds for Cancel as well: the entry stays chosen, and only the result says that it
            // is not wanted.
            QCOMPARE(entry ? entry->name : QString(), QString("The Ashen Kennel"));
        }
    }

    void encounterReturn_data()
    {
        QTest::addColumn<bool>("monsters");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("result");
        QTest::newRow("set offered") << false << false << int(PickEncounterDialog::Returned);
        // The same value as for Set, so the result alone does not tell a caller which of the two
        // was offered.
        QTest::newRow("replace offered") << true << false << int(PickEncounterDialog::Returned);
        QTest::newRow("set offered in the fight") << false << true << int(PickEncounterDialog::Returned);
        QTest::newRow("only add offered") << true << true << int(PickEncounterDialog::Added);
    }

    // Return takes the way in that the buttons offer: Set or Replace, else Add.
    void encounterReturn()
    {
        QFETCH(bool, monsters);
        QFETCH(bool, running);
        QFETCH(int, result);
        DemoWindow demo;
        prepareFight(monsters, running);
        PickEncounterDialog dialog{QString()};
        whenOpen<PickEncounterDialog>([&](PickEncounterDialog *open) {
            clickRow(open->findChild<QTableView *>(), "The Ashen Kennel");
            QTest::keyClick(open, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), result);
    }

    // The remembered adventure is chosen from the start; the filter and the adventure narrow
    // the list, and each change drops the choice.
    void encounterFilterAndAdventure()
    {
        DemoWindow demo;
        auto made = std::make_unique<EncounterEntry>();
        made->setName("Ashfall Tower");
        // The library takes ownership, and the returned pointer is kept to set the adventure and
        // to compare with the choice at the end.
        EncounterEntry *other = Globals::encounters->add(std::move(made));
        other->setAdventure("Tower");
        PickEncounterDialog dialog("The Sunken Mire");
        whenOpen<PickEncounterDialog>([&](PickEncounterDialog *open) {
            auto *table = open->findChild<QTableView *>();
            auto *adventures = open->findChild<QComboBox *>();
            // All Adventures, The Sunken Mire and the Tower added above.
            QCOMPARE(adventures->count(), 3);
            QCOMPARE(adventures->itemText(0), "All Adventures");
            QCOMPARE(adventures->currentText(), "The Sunken Mire");
            QCOMPARE(shownNames(table), (QStringList{"Drowned Lantern Road", "The Ashen Kennel"}));
            clickRow(table, "The Ashen Kennel");
            QTest::keyClicks(box(open, "Enter filter text"), "ASH");
            QVERIFY(!buttonReading(open, "Set")->isEnabled());
            // Both limits apply: Ashfall Tower matches the text but belongs to another adventure,
            // and Drowned Lantern Road belongs to this one but does not match.
            QCOMPARE(shownNames(table), QStringList{"The Ashen Kennel"});
            clickRow(table, "The Ashen Kennel");
            // One step up from The Sunken Mire reaches All Adventures.
            QTest::keyClick(adventures, Qt::Key_Up);
            QCOMPARE(adventures->currentIndex(), 0);
            QVERIFY(!buttonReading(open, "Set")->isEnabled());
            // The filter text stays in force when the adventure changes, so Drowned Lantern Road
            // is still left out.
            QCOMPARE(shownNames(table), (QStringList{"Ashfall Tower", "The Ashen Kennel"}));
            QCOMPARE(table->model()->index(table->model()->rowCount() - 1, 2).data().toInt(), 650);
            clickRow(table, "Ashfall Tower");
            QTest::keyClick(open, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), 1);
        QString adventure;
        // Compares pointers: the dialog hands back the library's own entry, not a copy.
        QCOMPARE(dialog.selectedEncounter(adventure), other);
        QCOMPARE(adventure, "All Adventures");
    }

    // An entry the manager takes out while the dialog is open is never handed back.
    void encounterLeavingTheLibraryIsRefused()
    {
        DemoWindow demo;
        PickEncounterDialog dialog{QString()};
        // Declared outside the action so that the entry lives on after it is taken out. The null
        // below thus comes from its absence from the library, not from its destruction.
        std::unique_ptr<EncounterEntry> taken;
        whenOpen<PickEncounterDialog>([&](PickEncounterDialog *open) {
            clickRow(open->findChild<QTableView *>(), "The Ashen Kennel");
            const int row = Globals::encounters->indexOf(Globals::encounters->findByName("The Ashen Kennel"));
            taken = Globals::encounters->takeAt(row);
            click(open, "Set");
        });
        // The dialog still closes with the result of Set, where the monster dialog would stay open
        // with a message, so a caller must check the entry for null.
        QCOMPARE(dialog.exec(), 5);
        QString adventure;
        QVERIFY(!dialog.selectedEncounter(adventure));
    }
};

// Provides main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestPickDialogs)
#include "tst_pickdialogs.moc"
