/*
 * Operates the combos and buttons made by EffectCreaturesHeader against a real data folder and
 * checks where each change ends up. Table sets up the folder, the creatures and the globals, and
 * Owner logs what the header reports. A test queues answers in a DialogScript, triggers a command,
 * and then compares the combos, the creatures in memory, the file on disk and the log. Table has
 * to be built before the header and outlive it, since the globals point into it.
 */
#include "../creaturefiles/testdatafolder.h"
#include "../support/recordingmainwindow.h"
#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "dialogscript.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creaturelist.h"
#include "model/encounter.h"
#include "model/monsters.h"
#include "powerdialogs/creatureinterface.h"
#include "powerdialogs/effectcreaturesheader.h"
#include "powers/actions.h"
#include "widgets/disablecombobox.h"

#include <QHBoxLayout>

namespace {

// Stands in for the dialog around the header and logs its callbacks in the order they arrive. The
// working power is left null in these tests.
class Owner : public CreatureInterface
{
public:
    CreaturePower *currentPower() override { return working; }
    void originChanged(Creature *origin) override { calls << "origin " + origin->displayName(); }
    // The two words keep the kinds of change apart: reload for a full change, header for one that
    // is not, such as a rename.
    void powerChanged(bool full) override { calls << (full ? "reload" : "header"); }

    CreaturePower *working = nullptr;
    QStringList calls;
};


// A data folder with a monster template and a character of the demo data, two monsters of the
// template and the character in the encounter, and the saved actions of the folder.
class Table
{
public:
    // Points the globals at its own members first, then loads the saved actions, the monster
    // template and the character from the copied files.
    Table()
    {
        for (const char *file : {"Monsters/lantern-goblin.skmh",
                                 "Characters/kettle-brightfuse.skmh"}) {
            QFile::copy(QStringLiteral(SKELMARCH_DEMO_DATA "/") + QLatin1String(file),
                        folder.filePath(QLatin1String(file)));
        }
        Globals::monsters = &monsters;
        Globals::characters = &characters;
        Globals::encounter = &encounter;
        Globals::actions = &actions;
        Globals::mainWindow = &messages;
        actions.load(folder.path());
        goblinTemplate =
            monsters.add(monsters.loadFile(QStringLiteral("lantern-goblin.skmh"), folder.path()));
        QString group = goblinTemplate->data().group;
        // Both goblins are made from the template's group, which ties them together: a power added
        // through one has to show up in the template and in the other.
        goblin = monsters.findOrCreate(group, QStringLiteral("1"), true);
        otherGoblin = monsters.findOrCreate(group, QStringLiteral("2"), true);
        // Ownership passes to characters with the move, so from then on the creature is reached
        // only through the pointer that add returns.
        auto character = std::make_unique<Creature>();
        character->loadFile(QStringLiteral("kettle-brightfuse.skmh"), false, folder.path(),
                            &monsters, &characters);
        kettle = characters.add(std::move(character));
        // Inserting at the current count appends, so the order is goblin, otherGoblin, kettle at
        // positions 0, 1 and 2.
        CreatureList order;
        for (Creature *creature : {goblin, otherGoblin, kettle})
            order.insert(order.count(), creature);
        encounter.setCreatureList(order);
    }

    // The body runs before the members are destroyed, so the globals are cleared while the objects
    // they point at still exist.
    ~Table()
    {
        Globals::mainWindow = nullptr;
        Globals::actions = nullptr;
        Globals::encounter = nullptr;
        Globals::characters = nullptr;
        Globals::monsters = nullptr;
    }

    // The globals hold the addresses of this object's members, so a copy would leave them pointing
    // at the original.
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // Declared first and so destroyed last, after the objects that were loaded from it.
    TestDataFolder folder;
    Monsters monsters;
    Characters characters;
    Encounter encounter;
    Actions actions;
    RecordingMainWindow messages;
    Creature *goblinTemplate = nullptr;
    Creature *goblin = nullptr;
    Creature *otherGoblin = nullptr;
    Creature *kettle = nullptr;
};

bool hasPower(Creature *creature, const QString &name)
{
    return findPower(creature->powers(), name) != nullptr;
}

} // namespace

class TestEffectCreaturesHeader : public QObject
{
    Q_OBJECT

private slots:
    void commandsStoreTheirChange_data();
    void commandsStoreTheirChange();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void originListMarksItsCreatures();
    void powerAndActionChoicesExcludeEachOther();
};

// Each row names the file that must change. For the goblin this is the template's file, since its
// powers are stored there and not with the single monster.
void TestEffectCreaturesHeader::commandsStoreTheirChange_data()
{
    QTest::addColumn<QString>("originName");
    QTest::addColumn<bool>("isAction");
    QTest::addColumn<QString>("file");
    QTest::newRow("power of a monster template")
        << "goblin" << false << "Monsters/lantern-goblin.skmh";
    QTest::newRow("power of a character")
        << "kettle" << false << "Characters/kettle-brightfuse.skmh";
    QTest::newRow("saved action") << "kettle" << true << "actions.txt";
}

// Create, duplicate under the original's name (refused) and then a new one, rename through
// Edit, and delete after declining once; the file on disk follows each step.
void TestEffectCreaturesHeader::commandsStoreTheirChange()
{
    QFETCH(QString, originName);
    QFETCH(bool, isAction);
    QFETCH(QString, file);
    Table table;
    Owner owner;
    Creature *origin = originName == "goblin" ? table.goblin : table.kettle;
    EffectCreaturesHeader header(false, origin, QString(), QString(), {}, {}, &owner);
    // Declared after header, so the widgets it takes over through the layout are destroyed before
    // the header that made them.
    QWidget holder;
    auto *layout = new QHBoxLayout(&holder);
    // Both combos are made in each row, but choices is the one the test works with.
    DisableComboBox *powers = header.createPowerCombo(true);
    DisableComboBox *actions = header.createActionCombo();
    DisableComboBox *choices = isAction ? actions : powers;
    QPushButton *edit = header.createEditButton();
    QPushButton *remove = header.createDeleteButton();
    for (QWidget *widget : std::initializer_list<QWidget *>{powers, actions, edit, remove})
        layout->addWidget(widget);
    holder.show();
    const QString kind = isAction ? QStringLiteral("Action") : QStringLiteral("Power");
    // Reads the name from the header itself, so the checks cover its stored choice and not just
    // the text of the combo.
    const auto chosen = [&] { return isAction ? header.actionName() : header.powerName(); };
    // The markup in the name shows whether files keep it as typed and whether questions escape it.
    const QString name = QStringLiteral("Ember <i>Toss</i>");

    DialogScript script;
    // The step is queued before the item is chosen, because choosing it opens a dialog that must
    // be answered before chooseItem can return.
    script.then([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), "Create " + kind);
        typeInto(dialog, "nameEdit", name);
        typeInto(dialog, "headerEdit", QStringLiteral("Ember Toss (minor; at-will)"));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    chooseItem(choices, "Add " + kind + "...");
    QVERIFY(script.isDone());
    // The new entry becomes the chosen one, which the duplicate step below relies on.
    QCOMPARE(choices->currentText(), name);
    QCOMPARE(chosen(), name);
    QVERIFY(table.folder.read(file).contains(name.toUtf8()));
    QVERIFY(remove->isEnabled());
    // The power was added with one goblin as origin; finding it in the template and in the other
    // goblin proves that the whole group was updated.
    if (originName == "goblin")
        QVERIFY(hasPower(table.goblinTemplate, name) && hasPower(table.otherGoblin, name));

    // Three steps for one command: the name in use is tried, the alert is dismissed, and the
    // dialog, still open, gets a free name.
    script.then([&](QWidget *dialog) {
              QCOMPARE(dialog->windowTitle(), "Duplicate " + kind);
              typeInto(dialog, "nameEdit", name);
              clickButton(dialog, QDialogButtonBox::Ok);
          })
        .then([](QWidget *alert) { clickButton(alert, QDialogButtonBox::Ok); })
        .then([](QWidget *dialog) {
            typeInto(dialog, "nameEdit", QStringLiteral("Ember Flare"));
            clickButton(dialog, QDialogButtonBox::Ok);
        });
    chooseItem(choices, "Duplicate " + kind + "...");
    QVERIFY(script.isDone());
    // The script's log runs on from step to step: entry 0 is the create dialog, 1 the duplicate
    // dialog and 2 the alert.
    QVERIFY(script.shown.at(2).startsWith("Duplicate " + kind + '|'));
    QCOMPARE(choices->currentText(), QStringLiteral("Ember Flare"));
    // The original must still be in the file, so the duplicate was added beside it and did not
    // replace it.
    QVERIFY(table.folder.read(file).contains(name.toUtf8()));

    // Edits the duplicate, which is the current choice. A rename has to replace the entry, so the
    // old name must vanish from both the combo and the file.
    script.then([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), "Edit " + kind);
        typeInto(dialog, "nameEdit", QStringLiteral("Cinder Flare"));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(script.isDone());
    QCOMPARE(choices->currentText(), QStringLiteral("Cinder Flare"));
    QVERIFY(choices->findText(QStringLiteral("Ember Flare")) < 0);
    QVERIFY(!table.folder.read(file).contains("Ember Flare"));
    QVERIFY(table.folder.read(file).contains("Cinder Flare"));
    // Creating and duplicating each report a full change, while the rename reports only a header
    // change.
    QCOMPARE(owner.calls, (QStringList{"reload", "reload", "header"}));

    // Goes back to the first entry, so that the name with markup is the one in the delete
    // question.
    chooseItem(choices, name);
    // Two answers are queued at once: the first click on remove meets Cancel, the second meets OK.
    script.then([](QWidget *question) { clickButton(question, QDialogButtonBox::Cancel); })
        .then([](QWidget *question) { clickButton(question, QDialogButtonBox::Ok); });
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(script.shown.last().startsWith("Delete " + kind + '|'));
    QVERIFY(script.shown.last().contains(
        QStringLiteral("Do you really want to delete <b>Ember &lt;i&gt;Toss&lt;/i&gt;</b>?")));
    // After Cancel the choice and the file are unchanged, and the same button can be pressed
    // again.
    QCOMPARE(chosen(), name);
    QVERIFY(table.folder.read(file).contains(name.toUtf8()));
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(script.isDone());
    QVERIFY(chosen().isEmpty());
    // Deleting leaves the empty first item chosen instead of moving on to a neighbouring entry.
    QCOMPARE(choices->currentIndex(), 0);
    QVERIFY(!table.folder.read(file).contains(name.toUtf8()));
    if (originName == "goblin")
        QVERIFY(!hasPower(table.goblinTemplate, name) && !hasPower(table.otherGoblin, name));
    // The first three calls were checked above. Choosing the first entry again and deleting it add
    // three more, all of them full.
    QCOMPARE(owner.calls.mid(3), (QStringList{"reload", "reload", "reload"}));
    // Failed saves would be reported to the main window, so an empty list means that none was.
    QCOMPARE(table.messages.messages, QStringList());
}

// The message column is what the main window must receive when the row's kind of change cannot be
// written.
void TestEffectCreaturesHeader::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("originName");
    QTest::addColumn<bool>("isAction");
    QTest::addColumn<QString>("message");
    QTest::newRow("monster template") << "goblin" << false << "Save Power Failed";
    QTest::newRow("character") << "kettle" << false << "Save Power Failed";
    QTest::newRow("saved action") << "kettle" << true << "Write Actions Failed";
}

// The data folder is gone, so nothing can be written: each change is reported and taken back,
// and the header goes on showing what is stored.
void TestEffectCreaturesHeader::failedSaveChangesNothing()
{
    QFETCH(QString, originName);
    QFETCH(bool, isAction);
    QFETCH(QString, message);
    Table table;
    Owner owner;
    Creature *origin = originName == "goblin" ? table.goblin : table.kettle;
    CreaturePower trick;
    trick.name = QStringLiteral("Old Trick");
    trick.status = CreaturePower::UserPower;
    // A goblin's powers are saved with its template, so the template is the one to set up and to
    // check; the character saves its own.
    Creature *powerOwner = originName == "goblin" ? table.goblinTemplate : table.kettle;
    if (isAction) {
        QVERIFY(table.actions.store(QString(), trick));
    } else {
        // Saving stores the power with its owner, and the next call passes it to the group in the
        // encounter, so that the origin has it as well.
        QVERIFY(powerOwner->setPowerAndSave(trick.name, trick, false));
        table.encounter.setPowerForGroup(powerOwner->data().group, trick.name, trick);
    }
    // The header opens with Old Trick already chosen as a power or as an action, which is the
    // state each failure must return to.
    EffectCreaturesHeader header(false, origin, isAction ? QString() : trick.name,
                                 isAction ? trick.name : QString(), {}, {}, &owner);
    QWidget holder;
    auto *layout = new QHBoxLayout(&holder);
    DisableComboBox *choices =
        isAction ? header.createActionCombo() : header.createPowerCombo(true);
    QPushButton *remove = header.createDeleteButton();
    layout->addWidget(choices);
    layout->addWidget(remove);
    holder.show();
    // Must come after the setup, which itself has to save successfully.
    QVERIFY(QDir(table.folder.path()).removeRecursively());
    const QString kind = isAction ? QStringLiteral("Action") : QStringLiteral("Power");

    DialogScript script;
    script.then([](QWidget *dialog) {
        typeInto(dialog, "nameEdit", QStringLiteral("Ember Toss"));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    chooseItem(choices, "Add " + kind + "...");
    QVERIFY(script.isDone());
    // One failure gives exactly one message, and the combo returns to Old Trick without listing
    // the new name.
    QCOMPARE(table.messages.messages, QStringList{message});
    QCOMPARE(choices->currentText(), trick.name);
    QVERIFY(choices->findText(QStringLiteral("Ember Toss")) < 0);
    if (isAction) {
        QVERIFY(!table.actions.find(QStringLiteral("Ember Toss")));
    } else {
        // The new power must be gone from memory too, both from the owner that is saved and from
        // the creature in the encounter.
        QVERIFY(!hasPower(powerOwner, QStringLiteral("Ember Toss")));
        QVERIFY(!hasPower(origin, QStringLiteral("Ember Toss")));
        // An owner left marked as modified would still count as having unsaved changes after the
        // undo.
        QVERIFY(!powerOwner->isModified());
    }

    // The question is answered with OK, so the deletion is really tried and fails only when it is
    // written.
    script.then([](QWidget *question) { clickButton(question, QDialogButtonBox::Ok); });
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(script.isDone());
    QCOMPARE(table.messages.messages, (QStringList{message, message}));
    QCOMPARE(choices->currentText(), trick.name);
    // The entry that could not be deleted must be back wherever it was: in the actions, or in both
    // the owner and the origin.
    QVERIFY(isAction ? table.actions.find(trick.name) != nullptr
                     : hasPower(powerOwner, trick.name) && hasPower(origin, trick.name));
    // The two failed commands together produce a single reload.
    QCOMPARE(owner.calls, QStringList{"reload"});
}

void TestEffectCreaturesHeader::originListMarksItsCreatures()
{
    Table table;
    Owner owner;
    // The three creatures differ on purpose: kettle has the turn, the goblin is dead and
    // otherGoblin is passed to the header.
    table.encounter.setCurrentIndex(table.encounter.indexOf(table.kettle));
    table.goblin->setHP(0);
    // Confirms that zero hit points count as dead here; the check for the grey item below depends
    // on it.
    QVERIFY(table.goblin->isDead(false));
    // No origin is given, so the header takes the creature passed to it as the origin.
    EffectCreaturesHeader header(false, nullptr, QString(), QString(), {table.otherGoblin}, {},
                                 &owner);
    QCOMPARE(header.origin(), table.otherGoblin);
    DisableComboBox *origins = header.createOriginCombo();
    const QString kettle = table.kettle->displayName();
    const QString goblin = table.goblin->displayName();
    const QString otherGoblin = table.otherGoblin->displayName();
    // Characters first, then monsters by name.
    QCOMPARE(itemTexts(origins), (QStringList{kettle + " [Current]", goblin,
                                              otherGoblin + " [Self]"}));
    QCOMPARE(origins->currentText(), otherGoblin + " [Self]");
    // Row 1 is the dead goblin, which is listed but greyed.
    QVERIFY(!origins->isItemEnabled(1));

    // With another creature in the effect list otherGoblin loses its self mark; the mark for the
    // current creature does not depend on the lists and stays.
    header.addToList(PowerProgram::List::Effect, table.kettle);
    QCOMPARE(itemTexts(origins), (QStringList{kettle + " [Current]", goblin, otherGoblin}));

    // A dead creature can still act.
    origins->show();
    chooseItem(origins, goblin);
    QCOMPARE(header.origin(), table.goblin);
    // The log holds this one entry, so neither building the header nor adding to its list reported
    // an origin.
    QCOMPARE(owner.calls, QStringList{"origin " + goblin});
}

// At most one of the power and the action is set at a time, and both may be empty. The test
// switches back and forth and checks the header and the combo that was not touched.
void TestEffectCreaturesHeader::powerAndActionChoicesExcludeEachOther()
{
    Table table;
    Owner owner;
    CreaturePower web;
    web.name = QStringLiteral("Web");
    QVERIFY(table.actions.store(QString(), web));
    EffectCreaturesHeader header(false, table.goblin, QString(), QString(), {}, {}, &owner);
    QWidget holder;
    auto *layout = new QHBoxLayout(&holder);
    DisableComboBox *powers = header.createPowerCombo(true);
    DisableComboBox *actions = header.createActionCombo();
    layout->addWidget(powers);
    layout->addWidget(actions);
    holder.show();
    // Item 0 is the empty choice, so item 1 is the first power in the list.
    const QString blade = powers->itemText(1);

    // With no power chosen "Duplicate Power..." is grey, and choosing it only clears.
    QVERIFY(!powers->isValueEnabled(-2));
    chooseItem(actions, web.name);
    // A script without steps still records dialogs, so the empty list below shows that none was
    // opened.
    DialogScript script;
    chooseItem(powers, QStringLiteral("Duplicate Power..."));
    QCOMPARE(script.shown, QStringList());
    QVERIFY(header.powerName().isEmpty() && header.actionName().isEmpty());

    // Choosing a power gives Duplicate something to copy, which enables its item, the one with
    // value -2.
    chooseItem(powers, blade);
    QVERIFY(powers->isValueEnabled(-2));
    // Taking the action must undo all of the power's side: its name, the enabled Duplicate item
    // and the combo, which returns to the empty item.
    chooseItem(actions, web.name);
    QCOMPARE(header.powerName(), QString());
    QVERIFY(!powers->isValueEnabled(-2));
    QCOMPARE(powers->currentIndex(), 0);
    // The same in the other direction: the power clears the action and resets its combo.
    chooseItem(powers, blade);
    QCOMPARE(header.actionName(), QString());
    QCOMPARE(actions->currentIndex(), 0);

    // A cancelled dialog leaves the choice as it was and tells nobody.
    const QStringList calls = owner.calls;
    // Choosing Add Power changes the combo's current item, so on Cancel it has to be set back to
    // the power that was chosen before.
    script.then([](QWidget *dialog) { clickButton(dialog, QDialogButtonBox::Cancel); });
    chooseItem(powers, QStringLiteral("Add Power..."));
    QVERIFY(script.isDone());
    QCOMPARE(powers->currentText(), blade);
    QCOMPARE(owner.calls, calls);

    // The empty item clears the power without bringing back the action chosen earlier.
    chooseItem(powers, QString());
    QVERIFY(header.powerName().isEmpty() && header.actionName().isEmpty());
}

// Generates main; the moc output follows because the test class is declared in this source file.
QTEST_MAIN(TestEffectCreaturesHeader)
#include "tst_effectcreaturesheader.moc"
