/*
 * Tests the manager's encounter tree together with the panels beside it. Encounter files are
 * written and loaded into the library in Globals, a signal tells the window, and the tests then
 * click rows, type into fields and press buttons. Results are read in three places: the tree's
 * model and view, the panel widgets, and the files after Save All or a restart. Tree rows are
 * addressed by paths such as "Ford/Orc/1", and a trailing "*" marks an encounter with unsaved
 * changes. After adding files to the library, a test must emit doEncountersUpdated() before it
 * looks at the tree.
 */
#include "manager/encounterlistmodel.h"
#include "managerfixture.h"
#include "model/encounterentry.h"
#include "widgets/messageline.h"

#include "../support/temporaryhome.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Three stored encounters over the fixture's templates; "Goblin" has no template.
const char *const BridgeAmbush = "name=Bridge Ambush\nadventure=Harbor\ndescription=On the pier\n"
                                 "Bog Wight=A\nOrc=1,2,3\n";
const char *const CaveLair = "name=Cave Lair\nadventure=Fen\ndescription=\nCinder Hound=1\n"
                             "Goblin=1\n";
// Without an adventure line, Ford adds no entry to the adventure filter.
const char *const Ford = "name=Ford\ndescription=\nOrc=1\n";

// Answers a dialog with Cancel, for the test that a refused question changes nothing.
void cancel(QDialog *dialog)
{
    clickDialogButton(dialog, QDialogButtonBox::Cancel);
}

// The manager over the fixture's templates and the three encounters, with its encounter tree
// checked by Qt's model tester through every change.
class EncounterFixture : public ManagerFixture
{
public:
    EncounterFixture()
    {
        addEncounterFile(QStringLiteral("bridge-ambush.txt"), BridgeAmbush);
        addEncounterFile(QStringLiteral("cave-lair.txt"), CaveLair);
        addEncounterFile(QStringLiteral("ford.txt"), Ford);
        // The files went straight into the library, so the window has to be told once they are all
        // there. The model tester comes after that and starts on a filled tree; in QtTest mode its
        // findings count as test failures.
        emit Globals::encounters->doEncountersUpdated();
        tester = std::make_unique<QAbstractItemModelTester>(
            model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Writes, loads and adds an encounter without telling the window, so that several can be added
    // before one update signal.
    void addEncounterFile(const QString &fileName, const char *text)
    {
        QVERIFY(data.write(QStringLiteral("Encounters/") + fileName, text));
        auto entry = std::make_unique<EncounterEntry>();
        QVERIFY(entry->load(fileName, QString()));
        entry->setFileName(fileName);
        Globals::encounters->add(std::move(entry));
    }

    EncounterView *view() const { return window->findChild<EncounterView *>(); }
    EncounterListModel *model() const
    {
        return qobject_cast<EncounterListModel *>(view()->model());
    }

    // Finds a widget by type and object name together; the right name on another type counts as
    // missing. A miss ends the run at once, so callers may use the result without a null check.
    template<typename T>
    T *widget(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // The encounter rows the tree shows.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < model()->rowCount(); ++row) {
            // A row can be in the model and yet be hidden in the view, by a filter for example, so
            // the model's row count alone would not do.
            if (!view()->isRowHidden(row, QModelIndex()))
                names << model()->index(row, 0).data().toString();
        }
        return names;
    }

    // An encounter's groups and monsters as the tree has them: "Orc:1,2".
    QStringList rowsOf(const QString &name) const
    {
        QStringList groups;
        const QModelIndex encounter = encounterIndex(name);
        // This reads the model, not the view, so collapsed groups and active filters make no
        // difference. An encounter without groups gives an empty list.
        for (int g = 0; g < model()->rowCount(encounter); ++g) {
            const QModelIndex group = model()->index(g, 0, encounter);
            QStringList ids;
            for (int m = 0; m < model()->rowCount(group); ++m)
                ids << model()->index(m, 0, group).data().toString();
            groups << group.data().toString() + QLatin1Char(':') + ids.join(QLatin1Char(','));
        }
        return groups;
    }

    // Compares names without the "*" marker, so "Ford" also finds "Ford*". Where two encounters
    // share a name, the first row wins.
    QModelIndex encounterIndex(const QString &name) const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            if (index.data().toString().remove(QLatin1Char('*')) == name)
                return index;
        }
        qFatal("no encounter %s", qPrintable(name));
    }

    // The row of an encounter, a group ("Ford/Orc") or a monster ("Ford/Orc/1").
    QModelIndex rowIndex(const QString &path) const
    {
        const QStringList parts = path.split(QLatin1Char('/'));
        QModelIndex index = encounterIndex(parts.at(0));
        for (const QString &part : parts.mid(1)) {
            // The parent is held fixed while the loop looks among its children, because index
            // itself moves to the child that matches. If index still equals the parent afterwards,
            // no child had that name. A path without a slash skips the loop and gives the
            // encounter's row.
            const QModelIndex parent = index;
            for (int row = 0; row < model()->rowCount(parent); ++row) {
                if (model()->index(row, 0, parent).data().toString() == part)
                    index = model()->index(row, 0, parent);
            }
            if (index == parent)
                qFatal("no row %s", qPrintable(path));
        }
        return index;
    }

    void clickRow(const QString &path) const
    {
        const QModelIndex index = rowIndex(path);
        // In a tree view scrollTo() also opens collapsed parents, without which a row inside a
        // closed group would have no rectangle to click. Tests use this as well to expand a group
        // by clicking one of its monsters.
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view()->visualRect(index).center());
        QCOMPARE(view()->selectionModel()->selectedRows().value(0), index);
    }

    // What the selection is: "Ford", "Ford/Orc", "Ford/Orc/1", or empty.
    QString selected() const
    {
        QStringList parts;
        // Climbs from the selected row to its encounter, putting each name in front. With nothing
        // selected the first index is invalid, the loop does not run and the result is empty.
        for (QModelIndex index = view()->selectionModel()->selectedRows().value(0);
             index.isValid(); index = index.parent())
            parts.prepend(index.data().toString().remove(QLatin1Char('*')));
        return parts.join(QLatin1Char('/'));
    }

    // Reads the name field of the panel, whereas selected() reads the tree; a test that checks
    // both sees whether they agree.
    QString encounterName() const { return widget<QLineEdit>("encounterNameEdit")->text(); }

    void chooseAdventureFilter(const QString &adventure) const
    {
        auto *combo = widget<QComboBox>("adventureFilterCombo");
        const int index = combo->findText(adventure);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // QComboBox sends activated() for a choice made by the user and not for setCurrentIndex(),
        // so the signal is sent by hand.
        emit combo->activated(index);
    }

    // The first key replaces the selected text, and each key after it is a change of its own. An
    // empty text presses no key and leaves the old content, so tests that need an empty field
    // press Delete instead.
    void retype(QLineEdit *edit, const QString &text) const
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // As a member of the derived class it is destroyed before the base destructor takes down the
    // window and the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

// Each test builds its own EncounterFixture, for data-driven tests once per row, so edits and
// files do not carry over from one to the next. A slot ending in _data supplies the rows for the
// test whose name it extends.
class TestEncounterTree : public QObject
{
    Q_OBJECT

private slots:
    void rowIdsCarryTheirParents();
    void panelsShowTheSelection();
    void filterByTextAndAdventure();
    void newEncounterNumbersItsMonsters_data();
    void newEncounterNumbersItsMonsters();
    void renameResortsAndKeepsTheSelection();
    void blankNameIsRefused_data();
    void blankNameIsRefused();
    void removeMonsterSelectsANeighbour();
    void renamedTemplateMovesItsGroup();
    void templateXpShowsAtOnce();
    void pastedLineBreakBecomesASpace_data();
    void pastedLineBreakBecomesASpace();
    void takenOrEmptyIdIsRefused_data();
    void takenOrEmptyIdIsRefused();
    void saveAllReportsFailuresAndKeepsTheRest();
    void revertAllRestoresEncounters();
};

// Row ids name the positions of the parents; indexes outside the tree are invalid.
void TestEncounterTree::rowIdsCarryTheirParents()
{
    EncounterFixture f;
    // The three extra encounters sort after Ford and take rows 3 to 5. That gives the ids below
    // parent rows 5 and 2, which differ from each other and from zero, so mixed-up positions would
    // show.
    for (int n = 0; n < 3; ++n)
        f.addEncounterFile(QStringLiteral("zz%1.txt").arg(n),
                           "name=Zz\ndescription=\nBog Wight=1\nCinder Hound=1\nOrc=1,2\n");
    emit Globals::encounters->doEncountersUpdated();
    EncounterListModel *model = f.model();

    const QModelIndex encounter = model->index(5, 0);
    const QModelIndex group = model->index(2, 0, encounter);
    const QModelIndex monster = model->index(1, 0, group);
    // An encounter's id has all bits set. Below it, the upper 16 bits hold the encounter's row,
    // and the lower 16 bits hold 0xFFFF for a group or the group's row for a monster. Monster "2"
    // in group 2 of encounter 5 thus has 327682, its group 393215. A parent can be worked out from
    // the id alone, as long as group rows stay below 0xFFFF.
    QCOMPARE(encounter.internalId(), quintptr(0xFFFFFFFF));
    QCOMPARE(group.internalId(), quintptr((5 << 16) | 0xFFFF));
    QCOMPARE(monster.internalId(), quintptr((5 << 16) | 2));
    QCOMPARE(monster.data().toString(), QStringLiteral("2"));
    QCOMPARE(monster.parent(), group);
    QCOMPARE(group.parent(), encounter);
    // A path lists the rows from the top: encounter 5, group 2, monster 1. indexOf() must lead
    // back to the same index.
    QCOMPARE(EncounterListModel::pathOf(monster), (ItemPath{5, 2, 1}));
    QCOMPARE(model->indexOf({5, 2, 1}), monster);

    // The last valid positions are encounter row 5, column 0, group row 2 and monster row 1, so
    // each request here goes one step too far. A monster has no children.
    QVERIFY(!model->index(6, 0).isValid());
    QVERIFY(!model->index(0, 1).isValid());
    QVERIFY(!model->index(2, 0, group).isValid());
    QVERIFY(!model->index(0, 0, monster).isValid());
    QVERIFY(!model->indexOf({5, 3, 0}).isValid());
    QCOMPARE(model->rowCount(monster), 0);
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Name"));
}

// A group row fills the template part and leaves the monster's fields off; a missing template
// shows in red and gets no more monsters; the party size moves the level, not the XP.
void TestEncounterTree::panelsShowTheSelection()
{
    EncounterFixture f;
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Cave Lair", "Ford"}));
    f.clickRow(QStringLiteral("Bridge Ambush/Orc"));
    QCOMPARE(f.encounterName(), QStringLiteral("Bridge Ambush"));
    QCOMPARE(f.widget<QComboBox>("adventureCombo")->currentText(), QStringLiteral("Harbor"));
    QCOMPARE(f.widget<QLabel>("fileLabel")->text(), QStringLiteral("bridge-ambush.txt"));
    QCOMPARE(f.widget<QPlainTextEdit>("descriptionEdit")->toPlainText(),
             QStringLiteral("On the pier"));
    // One Bog Wight and three Orcs at 150 XP each make 600.
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("600"));
    QCOMPARE(f.widget<QLabel>("encounterLevelLabel")->text(), QStringLiteral("1"));
    QCOMPARE(f.widget<QLabel>("monsterNameLabel")->text(), QStringLiteral("Orc"));
    QVERIFY(f.button(QStringLiteral("Add Monster"))->isEnabled());
    // Removing needs a single monster, and a group row does not name one; adding needs just the
    // group's template.
    QVERIFY(!f.button(QStringLiteral("Remove Monster"))->isEnabled());
    QVERIFY(!f.widget<QLineEdit>("idEdit")->isEnabled());
    QVERIFY(f.widget<QLineEdit>("idEdit")->text().isEmpty());

    // Another party size gives the same 600 XP a different level, 11 instead of 1.
    f.widget<QComboBox>("partySizeCombo")->setCurrentIndex(0);
    QCOMPARE(f.widget<QLabel>("encounterLevelLabel")->text(), QStringLiteral("11"));
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("600"));

    f.clickRow(QStringLiteral("Cave Lair/Goblin/1"));
    // The label is compared with its markup, since text() returns what was set and not what is
    // drawn.
    QCOMPARE(f.widget<QLabel>("monsterNameLabel")->text(),
             QStringLiteral("<font color=red>Goblin - Missing</font>"));
    QVERIFY(!f.button(QStringLiteral("Add Monster"))->isEnabled());
    QVERIFY(f.button(QStringLiteral("Remove Monster"))->isEnabled());
    QCOMPARE(f.widget<QLineEdit>("idEdit")->text(), QStringLiteral("1"));

    f.clickRow(QStringLiteral("Ford"));
    // An encounter row names no template, so the monster label is empty and there is nothing to
    // add one more of.
    QCOMPARE(f.widget<QLabel>("monsterNameLabel")->text(), QString());
    QVERIFY(!f.button(QStringLiteral("Add Monster"))->isEnabled());
    QVERIFY(f.button(QStringLiteral("Delete Encounter"))->isEnabled());

}

// A filter that hides the selected encounter empties the panels; once it shows the encounter
// again, the same row is selected again. Deleted encounters stay hidden.
void TestEncounterTree::filterByTextAndAdventure()
{
    EncounterFixture f;
    auto *adventures = f.widget<QComboBox>("adventureFilterCombo");
    // "All Adventures" comes first, then Fen and Harbor in alphabetical order.
    QCOMPARE(adventures->count(), 3);
    QCOMPARE(adventures->itemText(0) + adventures->itemText(1) + adventures->itemText(2),
             QStringLiteral("All AdventuresFenHarbor"));
    f.clickRow(QStringLiteral("Cave Lair/Cinder Hound/1"));

    // "Cave Lair" has just a small "a", so its staying visible shows that letter case does not
    // count. The selected row is still visible and remains selected.
    QTest::keyClicks(f.widget<QLineEdit>("encounterFilterEdit"), QStringLiteral("A"));
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Cave Lair"}));
    QCOMPARE(f.selected(), QStringLiteral("Cave Lair/Cinder Hound/1"));

    // Both filters now apply together, and the selected Cave Lair fails this one.
    f.chooseAdventureFilter(QStringLiteral("Harbor"));
    QCOMPARE(f.shown(), QStringList{"Bridge Ambush"});
    QCOMPARE(f.selected(), QString());
    QCOMPARE(f.encounterName(), QString());
    QVERIFY(!f.widget<QLineEdit>("encounterNameEdit")->isEnabled());
    QVERIFY(!f.button(QStringLiteral("Delete Encounter"))->isEnabled());

    f.chooseAdventureFilter(QStringLiteral("All Adventures"));
    // The exact monster comes back, not merely its encounter.
    QCOMPARE(f.selected(), QStringLiteral("Cave Lair/Cinder Hound/1"));
    QCOMPARE(f.widget<QLineEdit>("idEdit")->text(), QStringLiteral("1"));

    f.clickRow(QStringLiteral("Bridge Ambush"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete Encounter"));
        QCOMPARE(answer.titles, QStringList{"Delete Bridge Ambush"});
    }
    // Ford is still hidden by the text filter, so the selection goes to the one encounter left in
    // view.
    QCOMPARE(f.selected(), QStringLiteral("Cave Lair"));
    // With the filter text gone, Bridge Ambush would match again, yet it stays out of the tree
    // because it is deleted. It counts as unsaved work until Save All.
    QTest::keyClick(f.widget<QLineEdit>("encounterFilterEdit"), Qt::Key_Backspace);
    QCOMPARE(f.shown(), (QStringList{"Cave Lair", "Ford"}));
    QCOMPARE(f.unsavedEncounters(), QStringList{"Bridge Ambush"});
}

// The first two columns are indexes into the numbering and the unique ID combo boxes; the third is
// the tree expected after two Orcs and then two Bog Wights are added.
void TestEncounterTree::newEncounterNumbersItsMonsters_data()
{
    QTest::addColumn<int>("numbering");
    QTest::addColumn<int>("unique");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("numbers per group") << 0 << 0 << QStringList{"Bog Wight:1,2", "Orc:1,2"};
    // The Orcs are added first and take 1 and 2, so the Bog Wights go on with 3 and 4 although
    // their group stands first in the tree.
    QTest::newRow("numbers per encounter") << 0 << 1 << QStringList{"Bog Wight:3,4", "Orc:1,2"};
    QTest::newRow("letters") << 1 << 0 << QStringList{"Bog Wight:A,B", "Orc:A,B"};
    // The prefix is a letter from the monster's name: W for Bog Wight, O for Orc.
    QTest::newRow("prefix and number") << 2 << 0 << QStringList{"Bog Wight:W1,W2", "Orc:O1,O2"};
}

// "New Encounter" takes the adventure of the encounter selected before; "Add" adds the chosen
// template twice, "Add Monster" one more of the selected group; Save All writes it all.
void TestEncounterTree::newEncounterNumbersItsMonsters()
{
    QFETCH(int, numbering);
    QFETCH(int, unique);
    EncounterFixture f;
    f.clickRow(QStringLiteral("Bridge Ambush"));
    f.click(QStringLiteral("New Encounter"));
    QCOMPARE(f.selected(), QStringLiteral("New Encounter"));
    QCOMPARE(f.widget<QComboBox>("adventureCombo")->currentText(), QStringLiteral("Harbor"));
    QVERIFY(f.widget<QLineEdit>("encounterNameEdit")->hasFocus());
    // Both rules are set before the first monster is added, so they apply to every ID given out
    // below.
    f.widget<QComboBox>("numberingCombo")->setCurrentIndex(numbering);
    f.widget<QComboBox>("uniqueIdsCombo")->setCurrentIndex(unique);

    f.select(QStringLiteral("Orc"));
    f.click(QStringLiteral("Add"));
    f.click(QStringLiteral("Add"));
    f.select(QStringLiteral("Bog Wight"));
    f.click(QStringLiteral("Add"));
    QVERIFY(f.widget<QLineEdit>("idEdit")->hasFocus());
    f.click(QStringLiteral("Add Monster"));
    QFETCH(QStringList, rows);
    QCOMPARE(f.rowsOf(QStringLiteral("New Encounter")), rows);
    // The part after the comma in "Bog Wight:3,4" is "4": the monster added last is the selected
    // one.
    QCOMPARE(f.selected(), QStringLiteral("New Encounter/Bog Wight/") + rows.at(0).section(',', 1));
    // Four monsters at 150 XP each.
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("600"));
    QCOMPARE(f.unsavedEncounters(), QStringList{"New Encounter"});

    f.click(QStringLiteral("Save All"));
    const QByteArray saved = f.data.read(QStringLiteral("Encounters/new-encounter.txt"));
    // Saved files end their lines with CR LF, although the fixture's own files have a bare LF.
    QVERIFY2(saved.contains("adventure=Harbor\r\n"), saved.constData());
    // The expected row "Orc:1,2" turns into the file line "Orc=1,2".
    QVERIFY(saved.contains(("Orc=" + rows.at(1).section(':', 1)).toUtf8() + "\r\n"));
    QCOMPARE(f.unsavedEncounters(), QStringList());
    QCOMPARE(f.widget<QLabel>("fileLabel")->text(), QStringLiteral("new-encounter.txt"));
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
}

// Each keystroke files the encounter at its new place; it stays selected with its groups
// expanded, and the name field keeps the focus.
void TestEncounterTree::renameResortsAndKeepsTheSelection()
{
    EncounterFixture f;
    // Clicking the monster opens Ford's Orc group, so there is an expanded group that the rename
    // could lose.
    f.clickRow(QStringLiteral("Ford/Orc/1"));
    f.clickRow(QStringLiteral("Ford"));
    QLineEdit *name = f.widget<QLineEdit>("encounterNameEdit");
    // The new name sorts before "Bridge Ambush", so the encounter moves from the last row to the
    // first while it is being typed.
    f.retype(name, QStringLiteral("Ambush at the Ford"));
    QCOMPARE(f.shown(), (QStringList{"Ambush at the Ford*", "Bridge Ambush", "Cave Lair"}));
    QCOMPARE(f.selected(), QStringLiteral("Ambush at the Ford"));
    QVERIFY(name->hasFocus());
    QCOMPARE(name->text(), QStringLiteral("Ambush at the Ford"));
    QVERIFY(f.view()->isExpanded(f.rowIndex(QStringLiteral("Ambush at the Ford/Orc"))));
    // The other encounters have moved down a row. Their groups must stay closed, which shows that
    // the expanded state follows the encounter and not the row number.
    QVERIFY(!f.view()->isExpanded(f.rowIndex(QStringLiteral("Bridge Ambush"))));
    QVERIFY(!f.view()->isExpanded(f.rowIndex(QStringLiteral("Cave Lair/Cinder Hound"))));

    // Typing the old name back leaves nothing to save.
    f.retype(name, QStringLiteral("Ford"));
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Cave Lair", "Ford"}));
    QCOMPARE(f.unsavedEncounters(), QStringList());
}

void TestEncounterTree::blankNameIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    // Nothing is typed in this case; the Delete key in the test has already emptied the field.
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

// An encounter keeps its name while the field holds none, and the line below says so; once the
// user is done the field shows the kept name. Its file is read back with the rest of its edits.
void TestEncounterTree::blankNameIsRefused()
{
    QFETCH(QString, typed);
    EncounterFixture f;
    f.clickRow(QStringLiteral("Ford"));
    // This edit gives Save All something to write, since a refused name changes nothing by itself.
    // The keys are sent straight to the widget, so it needs no focus first.
    QTest::keyClicks(f.widget<QPlainTextEdit>("descriptionEdit"), QStringLiteral("Deep water"));
    QLineEdit *name = f.widget<QLineEdit>("encounterNameEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClicks(name, typed);
    const auto *line = f.widget<MessageLine>("encounterMessage");
    QVERIFY(line->isVisible());
    QVERIFY2(line->text().contains(QLatin1String("keeps the name <b>Ford</b>")),
             qPrintable(line->text()));
    QVERIFY(name->styleSheet().contains(QLatin1String("red")));
    // The "*" comes from the new description; the name is still the old one.
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Cave Lair", "Ford*"}));

    // Return ends the editing, and then the kept name replaces the blank text and the red goes
    // away.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("Ford"));
    QVERIFY(!name->styleSheet().contains(QLatin1String("red")));
    f.click(QStringLiteral("Save All"));
    f.restart();
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Cave Lair", "Ford"}));
    // The Orc and the description both come back from the file, so the refused name did no harm to
    // the rest of the encounter.
    QCOMPARE(f.rowsOf(QStringLiteral("Ford")), QStringList{"Orc:1"});
    QCOMPARE(Globals::encounters->findByName(QStringLiteral("Ford"))->description,
             QStringLiteral("Deep water"));
}

// The last monster of a group hands the selection to the new last one, an only monster to the
// group after it, else its encounter.
void TestEncounterTree::removeMonsterSelectsANeighbour()
{
    EncounterFixture f;
    // Orc 3 has no monster after it, so the selection falls back to 2.
    f.clickRow(QStringLiteral("Bridge Ambush/Orc/3"));
    f.click(QStringLiteral("Remove Monster"));
    QCOMPARE(f.selected(), QStringLiteral("Bridge Ambush/Orc/2"));
    // This was the only Bog Wight, so its group goes too and the Orc group after it is selected.
    f.clickRow(QStringLiteral("Bridge Ambush/Bog Wight/A"));
    f.click(QStringLiteral("Remove Monster"));
    QCOMPARE(f.selected(), QStringLiteral("Bridge Ambush/Orc"));
    QCOMPARE(f.rowsOf(QStringLiteral("Bridge Ambush")), QStringList{"Orc:1,2"});
    // Two Orcs at 150 XP are left.
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("300"));

    f.clickRow(QStringLiteral("Ford/Orc/1"));
    f.click(QStringLiteral("Remove Monster"));
    // There is no group left to select. The encounter itself stays in the tree, empty.
    QCOMPARE(f.selected(), QStringLiteral("Ford"));
    QCOMPARE(f.rowsOf(QStringLiteral("Ford")), QStringList());
    QCOMPARE(f.unsavedEncounters(), (QStringList{"Bridge Ambush", "Ford"}));
}

// A template's new name moves its group to its sorted place in every encounter; the selected
// monster and its expanded group go with it.
void TestEncounterTree::renamedTemplateMovesItsGroup()
{
    EncounterFixture f;
    f.clickRow(QStringLiteral("Bridge Ambush/Bog Wight/A"));
    // Choosing a template in the list leaves the tree's selection alone, so the monster clicked
    // before is still the selected one.
    f.select(QStringLiteral("Bog Wight"));
    // "Level" is part of the searched text so that the name in the first line is what gets
    // replaced.
    f.replaceInText(QStringLiteral("Bog Wight Level"), QStringLiteral("Zombie Wight Level"));
    QCOMPARE(f.rowsOf(QStringLiteral("Bridge Ambush")), (QStringList{"Orc:1,2,3", "Zombie Wight:A"}));
    QCOMPARE(f.selected(), QStringLiteral("Bridge Ambush/Zombie Wight/A"));
    // "Zombie Wight" sorts after "Orc", so the group moves from row 0 to row 1. The expanded state
    // must go along and not pass to Orc, which now has row 0.
    QVERIFY(f.view()->isExpanded(f.rowIndex(QStringLiteral("Bridge Ambush/Zombie Wight"))));
    QVERIFY(!f.view()->isExpanded(f.rowIndex(QStringLiteral("Bridge Ambush/Orc"))));
    QCOMPARE(f.widget<QLabel>("monsterNameLabel")->text(), QStringLiteral("Zombie Wight"));
    // Bridge Ambush is the one encounter with a Bog Wight, so it alone is marked as changed.
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush*", "Cave Lair", "Ford"}));
}

// A template's new XP shows at once in the panels of an encounter that uses it; Revert All
// brings the stored XP back.
void TestEncounterTree::templateXpShowsAtOnce()
{
    EncounterFixture f;
    f.clickRow(QStringLiteral("Bridge Ambush/Orc/2"));
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("600"));
    f.select(QStringLiteral("Orc"));
    f.replaceInText(QStringLiteral("XP 150"), QStringLiteral("XP 250"));
    // One Bog Wight at 150 and three Orcs at 250 make 900, which raises the level from 1 to 4.
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("900"));
    QCOMPARE(f.widget<QLabel>("encounterLevelLabel")->text(), QStringLiteral("4"));
    QCOMPARE(f.widget<QLabel>("monsterXpLabel")->text(), QStringLiteral("250"));
    QCOMPARE(f.selected(), QStringLiteral("Bridge Ambush/Orc/2"));

    // The answer must be set up before the click, because the modal dialog holds up the click
    // until it is closed.
    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Revert All"));
    // Clicking the row again keeps this check independent of what Revert All leaves selected.
    f.clickRow(QStringLiteral("Bridge Ambush/Orc/2"));
    QCOMPARE(f.widget<QLabel>("encounterXpLabel")->text(), QStringLiteral("600"));
}

// A row gives the tree row to click, the field to paste into, and the path of the same row after
// the paste. The path differs where the field is the encounter's name or the monster's ID, since
// those are part of it.
void TestEncounterTree::pastedLineBreakBecomesASpace_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rowAfter");
    QTest::newRow("encounter name") << "Ford" << "encounterNameEdit" << "Deep Ford";
    QTest::newRow("adventure") << "Ford" << "adventureCombo" << "Ford";
    QTest::newRow("monster ID") << "Ford/Orc/1" << "idEdit" << "Ford/Orc/Deep Ford";
    QTest::newRow("alias") << "Ford/Orc/1" << "aliasEdit" << "Ford/Orc/1";
}

// A text pasted from two lines into a one-line field is one line: in the field, and in the
// encounter the next start reads from its file.
void TestEncounterTree::pastedLineBreakBecomesASpace()
{
    QFETCH(QString, row);
    QFETCH(QString, field);
    EncounterFixture f;
    // The field is either a line edit or an editable combo box with a line edit inside. It is
    // looked up again at each call, so the checks after the restart read the widget as it is then.
    const auto edit = [&f, &field] {
        auto *widget = f.window->findChild<QWidget *>(field);
        auto *combo = qobject_cast<QComboBox *>(widget);
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(widget);
    };
    f.clickRow(row);
    edit()->setFocus();
    edit()->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Deep\nFord"));
    // A real paste is needed here: typed keys would not bring a line break into the field as one
    // text.
    QTest::keySequence(edit(), QKeySequence::Paste);
    QCOMPARE(edit()->text(), QStringLiteral("Deep Ford"));

    f.click(QStringLiteral("Save All"));
    f.restart();
    // The files hold one value per line, so a line break inside a value would break an entry
    // apart. Three encounters must still come back.
    QCOMPARE(f.shown().size(), 3);
    QFETCH(QString, rowAfter);
    f.clickRow(rowAfter);
    QCOMPARE(edit()->text(), QStringLiteral("Deep Ford"));
}

// Each row gives the monster to edit, the uniqueness rule, the text typed, whether it is refused,
// and the tree expected afterwards.
void TestEncounterTree::takenOrEmptyIdIsRefused_data()
{
    QTest::addColumn<QString>("monster");
    QTest::addColumn<int>("unique");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("rows");

    const QString orc3 = QStringLiteral("Bridge Ambush/Orc/3");
    // The tree as stored, which is also what a refused ID leaves behind.
    const QStringList kept{"Bog Wight:A", "Orc:1,2,3"};
    QTest::newRow("taken in the group") << orc3 << 0 << "1" << true << kept;
    QTest::newRow("empty") << orc3 << 0 << "" << true << kept;
    QTest::newRow("blanks only") << orc3 << 0 << "  " << true << kept;
    // The monster's own ID is not taken by another, so typing it again is no clash.
    QTest::newRow("its own, typed again") << orc3 << 0 << "3" << false << kept;
    // Monster 3 becomes 0 and moves to the front, because the IDs in a group are kept sorted.
    QTest::newRow("free, sorts first")
        << orc3 << 0 << "0" << false << QStringList{"Bog Wight:A", "Orc:0,1,2"};
    // Bog Wight has an A, but with uniqueness per group the Orcs may use it too. The next row
    // types the same ID under the stricter rule and is refused.
    QTest::newRow("taken in another group, per group")
        << orc3 << 0 << "A" << false << QStringList{"Bog Wight:A", "Orc:1,2,A"};
    QTest::newRow("taken in another group, per encounter") << orc3 << 1 << "A" << true << kept;
    QTest::newRow("taken in another case, per encounter") << orc3 << 1 << "a" << true << kept;
    // The only "A" it could clash with is its own, so the change of case goes through and is
    // saved.
    QTest::newRow("its own in another case") << "Bridge Ambush/Bog Wight/A" << 0 << "a" << false
                                             << QStringList{"Bog Wight:a", "Orc:1,2,3"};
}

// A monster keeps its ID while the typed one is empty or taken under the uniqueness rule,
// letter case aside, as the fight sees them; the field and the line below it say why, until
// the user types a free ID or its own again, and the field shows the kept ID again once left.
// What is taken is read back after a restart.
void TestEncounterTree::takenOrEmptyIdIsRefused()
{
    QFETCH(QString, monster);
    QFETCH(int, unique);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QStringList, rows);
    EncounterFixture f;
    // Changing the rule does not mark an encounter as changed: the unsaved count below stays 0 in
    // the refused cases.
    f.widget<QComboBox>("uniqueIdsCombo")->setCurrentIndex(unique);
    f.clickRow(monster);
    const QString before = f.widget<QLineEdit>("idEdit")->text();
    QLineEdit *id = f.widget<QLineEdit>("idEdit");
    id->setFocus();
    id->selectAll();
    // Emptying the field first also covers the row that types nothing.
    QTest::keyClick(id, Qt::Key_Delete);
    QTest::keyClicks(id, typed);
    // Checked before Return is pressed: a free ID takes effect while it is typed, and a refused
    // one leaves the tree as it was.
    QCOMPARE(f.rowsOf(QStringLiteral("Bridge Ambush")), rows);
    QCOMPARE(id->styleSheet().contains(QLatin1String("red")), refused);
    // The field's usual tool tip gives way to another text while the ID is refused.
    QCOMPARE(id->toolTip().startsWith(QLatin1String("The ID identifies")), !refused);
    const auto *line = f.widget<MessageLine>("monsterMessage");
    QCOMPARE(line->isVisible(), refused);
    if (refused)
        QVERIFY2(line->text().contains(QStringLiteral("keeps the ID <b>%1</b>").arg(before)),
                 qPrintable(line->text()));
    QVERIFY(id->hasFocus());

    QTest::keyClick(id, Qt::Key_Return);
    // After Return the red goes in either case, but the message below stays when the ID was
    // refused, so the user can still read why the old one is back.
    QCOMPARE(id->text(), refused ? before : typed);
    QVERIFY(!id->styleSheet().contains(QLatin1String("red")));
    QCOMPARE(line->isVisible(), refused);
    // Typing the stored ID again also counts as unchanged. Save All is clicked only when there is
    // something to save.
    const bool changed = rows != QStringList{"Bog Wight:A", "Orc:1,2,3"};
    QCOMPARE(f.unsavedEncounters().size(), changed ? 1 : 0);

    if (changed)
        f.click(QStringLiteral("Save All"));
    f.restart();
    // The restart reads the file, so an accepted ID must have been written and a refused one must
    // not.
    QCOMPARE(f.rowsOf(QStringLiteral("Bridge Ambush")), rows);
}

// One file that cannot be written is named in one message; the other changes are saved, and
// the failed encounter stays marked for the next try.
void TestEncounterTree::saveAllReportsFailuresAndKeepsTheRest()
{
    EncounterFixture f;
    // Three kinds of change are set up: an edited description, a monster marked as hidden, and a
    // deleted encounter.
    f.clickRow(QStringLiteral("Ford"));
    QTest::keyClicks(f.widget<QPlainTextEdit>("descriptionEdit"), QStringLiteral("Deep water"));
    f.clickRow(QStringLiteral("Bridge Ambush/Orc/1"));
    QTest::keyClick(f.widget<QCheckBox>("hiddenCheck"), Qt::Key_Space);
    f.clickRow(QStringLiteral("Cave Lair"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete Encounter"));
    }
    QCOMPARE(f.unsavedEncounters(), (QStringList{"Bridge Ambush", "Cave Lair", "Ford"}));
    QDir encounters(f.data.filePath(QStringLiteral("Encounters")));
    QVERIFY(encounters.remove(QStringLiteral("ford.txt")));
    // A folder with the file's name stands where the file should go, so ford.txt cannot be opened
    // for writing.
    QVERIFY(encounters.mkdir(QStringLiteral("ford.txt")));

    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Save All"));
        // One title means one dialog, and its text names Ford but not the encounter that was
        // saved.
        QCOMPARE(answer.titles, QStringList{"Changes Not Saved"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("<b>Ford</b>")));
        QVERIFY(!answer.texts.constFirst().contains(QLatin1String("Bridge")));
    }
    // The hidden mark is stored under the monster's ID, here 1.
    QVERIFY(f.data.read(QStringLiteral("Encounters/bridge-ambush.txt")).contains("hidden#1=true"));
    QVERIFY(!f.data.exists(QStringLiteral("Encounters/cave-lair.txt")));
    // With its file gone, the deleted encounter leaves the library as well; Bridge Ambush and Ford
    // remain.
    QCOMPARE(Globals::encounters->count(), 2);
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Ford*"}));
    QCOMPARE(f.unsavedEncounters(), QStringList{"Ford"});
    // Ford still has unsaved work, so the user can try again.
    QVERIFY(f.button(QStringLiteral("Save All"))->isEnabled());
}

// Revert All brings back the files' state: a deleted template's groups, the groups of two
// templates that swapped names, a deleted encounter, an edited one; a new one goes.
void TestEncounterTree::revertAllRestoresEncounters()
{
    EncounterFixture f;
    f.select(QStringLiteral("Bog Wight"));
    // The two names are swapped by way of "Tusk", so the two templates do not share a name in
    // between. Bog Wight ends as Cinder Hound and Cinder Hound as Bog Wight.
    f.replaceInText(QStringLiteral("Bog Wight Level"), QStringLiteral("Tusk Level"));
    f.select(QStringLiteral("Cinder Hound"));
    f.replaceInText(QStringLiteral("Cinder Hound Level"), QStringLiteral("Bog Wight Level"));
    f.select(QStringLiteral("Tusk*"));
    f.replaceInText(QStringLiteral("Tusk Level"), QStringLiteral("Cinder Hound Level"));
    // The Cinder Hound group now has the name Bog Wight. Goblin has no template and stays as it
    // is.
    QCOMPARE(f.rowsOf(QStringLiteral("Cave Lair")), (QStringList{"Bog Wight:1", "Goblin:1"}));
    f.clickRow(QStringLiteral("Cave Lair"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete Encounter"));
    }
    f.clickRow(QStringLiteral("Ford"));
    f.retype(f.widget<QLineEdit>("encounterNameEdit"), QStringLiteral("Deep Ford"));
    f.click(QStringLiteral("New Encounter"));
    // Two new encounters are made so that one can be deleted and the other is left for Revert All
    // to remove.
    f.click(QStringLiteral("New Encounter"));
    {
        // An encounter never saved goes without a question.
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete Encounter"));
        // The empty list shows that no dialog appeared for the answer to close.
        QCOMPARE(answer.titles, QStringList());
    }
    // The selected monster belongs to the template deleted next, which tests where the selection
    // goes.
    f.clickRow(QStringLiteral("Bridge Ambush/Orc/2"));
    f.select(QStringLiteral("Orc"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
    }
    // Deleting the Orc template takes its group out of the encounter. The group left over is the
    // former Bog Wight under its swapped name, and it is now selected.
    QCOMPARE(f.rowsOf(QStringLiteral("Bridge Ambush")), QStringList{"Cinder Hound:A"});
    QCOMPARE(f.selected(), QStringLiteral("Bridge Ambush/Cinder Hound"));
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush*", "Deep Ford*", "New Encounter*"}));
    {
        // Cancel must leave the edits as they are, which the list after it confirms.
        ModalAnswer answer(cancel);
        f.click(QStringLiteral("Revert All"));
    }
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush*", "Deep Ford*", "New Encounter*"}));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Revert All"));
        QCOMPARE(answer.titles, QStringList{"Revert All Changes"});
    }
    QCOMPARE(f.shown(), (QStringList{"Bridge Ambush", "Cave Lair", "Ford"}));
    // Both groups have their old names and IDs again, including the Orcs, whose template had to
    // come back too.
    QCOMPARE(f.rowsOf(QStringLiteral("Bridge Ambush")), (QStringList{"Bog Wight:A", "Orc:1,2,3"}));
    QCOMPARE(f.rowsOf(QStringLiteral("Cave Lair")), (QStringList{"Cinder Hound:1", "Goblin:1"}));
    QCOMPARE(f.rowsOf(QStringLiteral("Ford")), QStringList{"Orc:1"});
    QCOMPARE(f.unsavedEncounters(), QStringList());
    QCOMPARE(f.unsavedMonsters(), QStringList());
    // Nothing is left to revert, so the button is off.
    QVERIFY(!f.button(QStringLiteral("Revert All"))->isEnabled());
}

// Every run keeps its settings in a home of its own: runs side by side never share them.
int main(int argc, char **argv)
{
    // The fixture clears the program's settings at each start, which must not happen to the user's
    // own.
    return execInTemporaryHome<TestEncounterTree>(argc, argv);
}

#include "tst_encountertree.moc"
