/*
 * Checks the widget that moves creatures between a list of candidates and a list of those chosen,
 * and writes the result to the hit, missed and effected lists. The tests set ranges, origin and
 * chosen creatures on a PickerTable, then call showList, which builds both lists and returns a
 * message about the ranges. State changed from outside needs another showList to appear. Moves by
 * key or double click write the result lists at once and report through table.messages. The source
 * of the miss list is set on the class, not on one widget.
 */
#include "pickertable.h"

#include "../widgets/menudriver.h"

#include "model/encounter.h"
#include "powers/creaturepower.h"
#include "powers/powerstep.h"
#include "widgets/dynamiclabel.h"

#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Two creatures share a name and are told apart by the number, which is part of the label to
// search for.
const QString Goblin1 = QStringLiteral("Goblin Cutter (1)");
const QString Goblin2 = QStringLiteral("Goblin Cutter (2)");

// The text expected from the picker: a message gets the hint about the key added, while an empty
// one, meaning that the ranges fit, stays empty.
QString withKey(const QString &message)
{
    if (message.isEmpty())
        return message;
    // The native form is used because platforms write the same key sequence differently.
    return message + QStringLiteral(", use %1 to go to fields that need input")
                         .arg(QKeySequence(QStringLiteral("Ctrl+G")).toString(QKeySequence::NativeText));
}

// Moves one creature to the other list. The label has to match in full, including an ending such
// as " [Self]".
void doubleClick(QListWidget *list, const QString &label)
{
    const QList<QListWidgetItem *> items = list->findItems(label, Qt::MatchExactly);
    QVERIFY(items.size() == 1);
    // Item rectangles are in viewport coordinates, so the mouse events go to the viewport and not
    // to the list itself.
    const QPoint centre = list->visualItemRect(items.first()).center();
    // As a mouse sends it: a click, then the second press as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class TestTargetPicker : public QObject
{
    Q_OBJECT

private slots:
    void kindsAndCounts_data();
    void kindsAndCounts();
    void itemsAreLabelledAndSorted();
    void movesWriteTheResultLists();
    void missListFromTheTargets();
    void missSourceMenu();
    void rangesWithoutCandidates();
    void pickListKeys_data();
    void pickListKeys();
};

// Creatures by position: 0 Brannoc, 1 Ysolde, 2 Tamsin (characters), 3 and 4 goblins.
void TestTargetPicker::kindsAndCounts_data()
{
    // The list is 0 for hit, 1 for miss and 2 for effect. The columns who, min and max describe
    // the effect range in rows for list 2 and the hit range in the others; only those others use
    // effectMin. Origin and current are positions, with -1 for none.
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("who");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("hit");
    QTest::addColumn<QList<int>>("missed");
    QTest::addColumn<QList<int>>("effected");
    QTest::addColumn<int>("effectMin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("red");

    // These are not plain counts. The rows below show that for a creature range an Unset minimum
    // asks for one target, while a Many minimum is met by none.
    const int unset = TargetRange::Unset;
    const int many = TargetRange::Many;
    const QString fine;
    const QString fewTargets = QStringLiteral("Too few targets selected");
    const QString manyTargets = QStringLiteral("Too many targets selected");
    const QString wrongTargets = QStringLiteral("Incorrect target creatures");
    const QString fewEffected = QStringLiteral("Too few effected creatures");
    const QString manyEffected = QStringLiteral("Too many effected creatures");
    const QString wrongEffected = QStringLiteral("Incorrect effected creatures");
    using L = QList<int>;

    QTest::newRow("creature, unset counts, one hit") << 0 << 1 << unset << unset << 3 << -1 << L{0} << L{} << L{} << unset << fine << false;
    QTest::newRow("creature, unset minimum needs one") << 0 << 1 << unset << unset << 3 << -1 << L{} << L{} << L{} << unset << fewTargets << true;
    QTest::newRow("many minimum needs none") << 0 << 2 << many << many << 3 << -1 << L{} << L{} << L{} << unset << fine << false;
    QTest::newRow("enemies of a goblin") << 0 << 2 << 1 << 2 << 3 << -1 << L{0, 1} << L{} << L{} << unset << fine << false;
    // Two chosen fit the range of 1 to 2, so only the side is wrong: 4 is a goblin like the
    // origin, 3.
    QTest::newRow("enemy: a goblin's ally") << 0 << 2 << 1 << 2 << 3 << -1 << L{0, 4} << L{} << L{} << unset << wrongTargets << true;
    // All three are enemies of the goblin, so here only the number is wrong.
    QTest::newRow("enemy: three of two") << 0 << 2 << 1 << 2 << 3 << -1 << L{0, 1, 2} << L{} << L{} << unset << manyTargets << true;
    // With no origin there is no side to compare with, and the pair refused two rows above is
    // accepted.
    QTest::newRow("enemy without origin takes any") << 0 << 2 << 1 << 2 << -1 << -1 << L{0, 4} << L{} << L{} << unset << fine << false;
    QTest::newRow("ally with the origin") << 0 << 3 << 1 << 2 << 0 << -1 << L{0, 1} << L{} << L{} << unset << fine << false;
    QTest::newRow("ally: an enemy") << 0 << 3 << 1 << 2 << 0 << -1 << L{1, 3} << L{} << L{} << unset << wrongTargets << true;
    // The same choice as for who 3 above, where it fits: who 4 differs by leaving out the origin.
    QTest::newRow("other ally: the origin") << 0 << 4 << 1 << 2 << 0 << -1 << L{0, 1} << L{} << L{} << unset << wrongTargets << true;
    QTest::newRow("other ally") << 0 << 4 << 1 << 2 << 0 << -1 << L{1, 2} << L{} << L{} << unset << fine << false;
    QTest::newRow("ally and self: origin and one") << 0 << 5 << 1 << 2 << 0 << -1 << L{0, 1} << L{} << L{} << unset << fine << false;
    // Three creatures fit a maximum of 2 because the origin comes on top of the count.
    QTest::newRow("ally and self: origin and two") << 0 << 5 << 1 << 2 << 0 << -1 << L{0, 1, 2} << L{} << L{} << unset << fine << false;
    // The number fits, but the origin is required for who 5, so the choice counts as wrong
    // creatures.
    QTest::newRow("ally and self: two without the origin") << 0 << 5 << 1 << 2 << 0 << -1 << L{1, 2} << L{} << L{} << unset << wrongTargets << true;
    QTest::newRow("ally and self: origin and an enemy") << 0 << 5 << 1 << 2 << 0 << -1 << L{0, 3} << L{} << L{} << unset << wrongTargets << true;
    QTest::newRow("ally and self without origin") << 0 << 5 << 1 << 2 << -1 << -1 << L{0, 1} << L{} << L{} << unset << wrongTargets << true;
    QTest::newRow("self: none") << 0 << 6 << unset << unset << 0 << -1 << L{} << L{} << L{} << unset << fewTargets << true;
    QTest::newRow("self: the origin") << 0 << 6 << unset << unset << 0 << -1 << L{0} << L{} << L{} << unset << fine << false;
    QTest::newRow("self: another") << 0 << 6 << unset << unset << 0 << -1 << L{1} << L{} << L{} << unset << wrongTargets << true;
    // Creature 1 is wrong here as well, but the message is about the number: the count is checked
    // before the kind.
    QTest::newRow("self: two") << 0 << 6 << unset << unset << 0 << -1 << L{0, 1} << L{} << L{} << unset << manyTargets << true;
    QTest::newRow("current: the current creature") << 0 << 7 << unset << unset << 0 << 4 << L{4} << L{} << L{} << unset << fine << false;
    // The creature whose turn it is counts, not the origin: 4 is current, so 3 is refused.
    QTest::newRow("current: another") << 0 << 7 << unset << unset << 0 << 4 << L{3} << L{} << L{} << unset << wrongTargets << true;
    QTest::newRow("none: one chosen is too many") << 0 << 9 << unset << unset << 0 << -1 << L{1} << L{} << L{} << unset << manyTargets << true;
    QTest::newRow("non-trackable: none chosen") << 0 << 10 << unset << unset << 0 << -1 << L{} << L{} << L{} << unset << fine << false;
    // One hit and one missed make two, which is over the maximum of 1.
    QTest::newRow("hit and missed count together") << 1 << 1 << 1 << 1 << 3 << -1 << L{0} << L{1} << L{} << unset << manyTargets << true;
    QTest::newRow("missed alone fill the range") << 1 << 2 << 1 << 1 << 3 << -1 << L{} << L{1} << L{} << unset << fine << false;
    QTest::newRow("effect: too few") << 2 << 1 << 2 << 3 << 3 << -1 << L{0} << L{} << L{3} << 2 << fewEffected << true;
    QTest::newRow("effect: too many") << 2 << 3 << 0 << 1 << 3 << -1 << L{0} << L{} << L{3, 4} << 0 << manyEffected << true;
    QTest::newRow("effect: allies of the origin") << 2 << 3 << 0 << 2 << 3 << -1 << L{0} << L{} << L{3, 4} << 0 << fine << false;
    // Sides are judged from the origin for effects too. With goblin 3 as origin, 3 and 4 fit in
    // the row above, but 0 is an enemy.
    QTest::newRow("effect: an enemy as ally") << 2 << 3 << 0 << 2 << 3 << -1 << L{0} << L{} << L{0} << 0 << wrongEffected << true;
    // The side not shown is checked too, but only the shown one turns the prompt red.
    QTest::newRow("targets fit, effected do not") << 0 << 1 << 1 << 1 << 3 << -1 << L{0} << L{} << L{} << 1 << fewEffected << false;
    // The one effected creature fits 0 to 2, so the message is about the empty hit list, which is
    // not shown, and the prompt is not red.
    QTest::newRow("effected fit, targets do not") << 2 << 1 << 0 << 2 << 3 << -1 << L{} << L{} << L{0} << 0 << fewTargets << false;
}

void TestTargetPicker::kindsAndCounts()
{
    QFETCH(int, list);
    QFETCH(int, who);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, origin);
    QFETCH(int, current);
    QFETCH(QList<int>, hit);
    QFETCH(QList<int>, missed);
    QFETCH(QList<int>, effected);
    QFETCH(int, effectMin);
    QFETCH(QString, message);
    QFETCH(bool, red);
    PickerTable table;
    (list == 2 ? table.power.current.effect : table.power.current.hit) = {who, min, max};
    // Lets a row for the hit or miss list make the effect side fail while it is not shown.
    if (list != 2)
        table.power.current.effect.min = effectMin;
    // Set before showList, which reads the current creature for both the check and the labels.
    Globals::encounter->setCurrentIndex(current);
    // The miss list's prompt describes the range only with candidates beyond the targets.
    if (list == 1)
        TargetPickerWidget::setMissSource(MissSource::PotentialTargets);
    table.chosen()->setOrigin(table.at(origin));
    table.chosen()->setHitTargets(table.at(hit));
    table.chosen()->setMissedTargets(table.at(missed));
    table.chosen()->setEffectedCreatures(table.at(effected));

    // Compares the whole message, so a fitting choice must give an empty one without the hint
    // about the key.
    QCOMPARE(table.picker->showList(PowerProgram::listAt(list)), withKey(message));
    QCOMPARE(table.picker->promptLabel()->text().contains(QStringLiteral("color=red")), red);
    QVERIFY(table.picker->promptLabel()->text().startsWith(QStringLiteral("<b>Select:</b> ")));
}

void TestTargetPicker::itemsAreLabelledAndSorted()
{
    PickerTable table;
    table.chosen()->setOrigin(table.combat.goblin2);
    table.chosen()->setHitTargets({table.combat.fighter});
    // Position 1 is Ysolde. Brannoc is already chosen and so is missing from the candidates, which
    // are sorted by name.
    Globals::encounter->setCurrentIndex(1);
    table.picker->showList(PowerProgram::List::Hit);
    QCOMPARE(PickerTable::labels(table.picker->pickList()),
             QStringList({Goblin1, Goblin2 + " [Self]", "Tamsin", "Ysolde [Current]"}));
    QCOMPARE(PickerTable::labels(table.picker->targetList()), QStringList({"Brannoc"}));

    // The origin is marked as itself even on its own turn; a label stays until the lists are
    // built again.
    Globals::encounter->setCurrentIndex(4);
    QCOMPARE(PickerTable::labels(table.picker->pickList()).last(), QStringLiteral("Ysolde [Current]"));
    // Without a list given, the one shown before, here Hit, is built again.
    table.picker->showList(std::nullopt);
    QCOMPARE(PickerTable::labels(table.picker->pickList()),
             QStringList({Goblin1, Goblin2 + " [Self]", "Tamsin", "Ysolde"}));
}

void TestTargetPicker::movesWriteTheResultLists()
{
    PickerTable table;
    // Range 2 takes one or two enemies, so the goblins are not offered.
    table.power.current.hit = {2, 1, 2};
    table.picker->showList(PowerProgram::List::Hit);
    PickListWidget *pick = table.picker->pickList();
    PickListWidget *targets = table.picker->targetList();
    QCOMPARE(PickerTable::labels(pick), QStringList({"Brannoc", "Tamsin", "Ysolde"}));

    // Looking through candidates marks them in the encounter.
    table.selectLabels(pick, {"Brannoc", "Ysolde"});
    QCOMPARE(Globals::encounter->selection().size(), 2);
    pick->setFocus();
    // Right moves the selected candidates to the targets. The two of them fit the range, so the
    // report is an empty message.
    QTest::keyClick(pick, Qt::Key_Right);
    QCOMPARE(table.chosen()->hitTargets(), QList<Creature *>({table.combat.fighter, table.combat.cleric}));
    QCOMPARE(PickerTable::labels(targets), QStringList({"Brannoc", "Ysolde"}));
    QVERIFY(PickerTable::selectedRows(targets).isEmpty());
    // One entry only: showList returns its message to the caller, and just the move is reported.
    QCOMPARE(table.messages, QStringList({QString()}));
    // Nothing selected: the encounter shows the creatures chosen.
    QCOMPARE(Globals::encounter->selection(), table.chosen()->hitTargets());

    // A third target is over the maximum of 2, yet the move is made. The range is reported, not
    // enforced.
    doubleClick(pick, "Tamsin");
    QCOMPARE(table.chosen()->hitTargets().size(), 3);
    QCOMPARE(table.messages.last(), withKey("Too many targets selected"));
    QVERIFY(table.picker->promptLabel()->text().contains(QStringLiteral("color=red")));

    table.selectLabels(targets, {"Tamsin"});
    // Left is the way back: without Tamsin two targets remain and the message is empty again.
    targets->setFocus();
    QTest::keyClick(targets, Qt::Key_Left);
    QCOMPARE(table.chosen()->hitTargets(), QList<Creature *>({table.combat.fighter, table.combat.cleric}));
    QCOMPARE(table.messages.last(), QString());

    // Shift+Left takes all back; Shift+Right with nothing to add still reports.
    QTest::keyClick(targets, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(table.chosen()->hitTargets().isEmpty());
    QCOMPARE(table.messages.last(), withKey("Too few targets selected"));
    // Set from outside, so showList has to follow. All three enemies are then chosen and no
    // candidate is left.
    table.chosen()->setHitTargets(table.at(QList<int>{0, 1, 2}));
    table.picker->showList(PowerProgram::List::Hit);
    QCOMPARE(pick->count(), 0);
    const int reports = int(table.messages.size());
    pick->setFocus();
    // The key goes to the picker itself and not to one of its lists. The number of reports is
    // compared because the text alone wouldn't show that a new one came.
    QTest::keyClick(table.picker, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(table.messages.size(), reports + 1);

    // Only the list with the focus keeps a selection.
    targets->setFocus();
    table.selectLabels(targets, {"Tamsin"});
    pick->setFocus();
    QVERIFY(targets->selectedItems().isEmpty());
}

// Follows creatures between the hit and missed lists. With the hit targets as source, a creature
// moves from one list to the other and back; with another source, giving it back only removes it
// from the missed list.
void TestTargetPicker::missListFromTheTargets()
{
    PickerTable table;
    table.power.program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Miss);
    table.chosen()->setHitTargets({table.combat.fighter, table.combat.cleric});
    table.picker->showList(PowerProgram::List::Hit);
    QStringList headings;
    for (const QLabel *label : table.picker->findChildren<QLabel *>())
        headings << label->text();
    QVERIFY(headings.contains(QStringLiteral("<b>Selected Targets:</b>")));
    // The button for the source belongs to the miss list and stays hidden for the hit list.
    QVERIFY(!table.picker->missSourceButton()->isVisible());

    table.picker->showList(PowerProgram::List::Miss);
    QVERIFY(table.picker->missSourceButton()->isVisible());
    QCOMPARE(table.picker->promptLabel()->text(), QStringLiteral("<b>Targets Hit:</b>"));
    QCOMPARE(PickerTable::labels(table.picker->pickList()), QStringList({"Brannoc", "Ysolde"}));

    // Missing a target takes it out of the hit list; giving it back puts it there again.
    doubleClick(table.picker->pickList(), "Ysolde");
    QCOMPARE(table.chosen()->hitTargets(), QList<Creature *>({table.combat.fighter}));
    QCOMPARE(table.chosen()->missedTargets(), QList<Creature *>({table.combat.cleric}));
    doubleClick(table.picker->targetList(), "Ysolde");
    QCOMPARE(table.chosen()->hitTargets(), QList<Creature *>({table.combat.fighter, table.combat.cleric}));
    QVERIFY(table.chosen()->missedTargets().isEmpty());

    // From other sources, giving one back does not make it hit; choosing a hit one as hit again
    // takes it out of the missed list.
    TargetPickerWidget::setMissSource(MissSource::AllCreatures);
    // The new source shows in the candidates once the list is built again.
    table.picker->showList(PowerProgram::List::Miss);
    // Brannoc and Ysolde start as hit. Missing Brannoc takes him out of the hit list, and giving
    // him back leaves him in neither, so only Ysolde remains hit.
    doubleClick(table.picker->pickList(), "Brannoc");
    doubleClick(table.picker->targetList(), "Brannoc");
    QCOMPARE(table.chosen()->hitTargets(), QList<Creature *>({table.combat.cleric}));
    // Now Ysolde is missed. Choosing her in the hit list must empty the missed list, as a creature
    // is in one of the two at most.
    doubleClick(table.picker->pickList(), "Ysolde");
    table.picker->showList(PowerProgram::List::Hit);
    doubleClick(table.picker->pickList(), "Ysolde");
    QVERIFY(table.chosen()->missedTargets().isEmpty());
}

void TestTargetPicker::missSourceMenu()
{
    PickerTable table;
    table.picker->showList(PowerProgram::List::Miss);
    // The candidates come from the hit targets, and none are chosen yet.
    QCOMPARE(table.picker->pickList()->count(), 0);

    // The driver must exist before the click, because the menu has been opened and closed again by
    // the time the click returns.
    MenuDriver all(QStringLiteral("Select from all Creatures"));
    QTest::mouseClick(table.picker->missSourceButton(), Qt::LeftButton);
    QCOMPARE(all.entries, QStringList({"Select from Targets", "Select from all potential Targets",
                                       "Select from all Creatures"}));
    QCOMPARE(TargetPickerWidget::missSource(), MissSource::AllCreatures);
    QCOMPARE(table.picker->pickList()->count(), 5);
    QCOMPARE(table.picker->promptLabel()->text(), QStringLiteral("<b>All Creatures:</b>"));
    // One update for the one change of source; the menu closed without a choice below adds none.
    QCOMPARE(table.stagePromptUpdates, 1);

    // The prompt opens the same menu; closing it without a choice changes nothing.
    MenuDriver none;
    QTest::mouseClick(table.picker->promptLabel(), Qt::LeftButton);
    QCOMPARE(TargetPickerWidget::missSource(), MissSource::AllCreatures);
    QCOMPARE(table.stagePromptUpdates, 1);

    MenuDriver potential(QStringLiteral("Select from all potential Targets"));
    // Potential targets are those that the hit range allows, as the miss list uses that range too.
    // No showList is needed here: choosing from the menu builds the list again.
    table.power.current.hit.who = 2;
    QTest::mouseClick(table.picker->missSourceButton(), Qt::LeftButton);
    QCOMPARE(PickerTable::labels(table.picker->pickList()), QStringList({"Brannoc", "Tamsin", "Ysolde"}));
    QVERIFY(table.picker->promptLabel()->text().startsWith(QStringLiteral("<b>Select:</b> ")));
}

// These ranges offer no candidates, but a creature already chosen must still be listed among the
// chosen.
void TestTargetPicker::rangesWithoutCandidates()
{
    for (int who : {8, 9, 10}) {
        PickerTable table;
        table.power.current.effect.who = who;
        table.chosen()->setEffectedCreatures({table.combat.cleric});
        table.picker->showList(PowerProgram::List::Effect);
        QCOMPARE(table.picker->pickList()->count(), 0);
        QCOMPARE(PickerTable::labels(table.picker->targetList()), QStringList({"Ysolde"}));
    }
}

void TestTargetPicker::pickListKeys_data()
{
    // Without Shift a key leaves one row selected and wraps at the ends. With Shift it adds the
    // next row and stops at the ends. An empty list must simply stay empty.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QList<int>>("after");
    using L = QList<int>;
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    QTest::newRow("up from none selects the last") << 4 << L{} << up << false << L{3};
    QTest::newRow("down from none selects the first") << 4 << L{} << down << false << L{0};
    QTest::newRow("up wraps from the first") << 4 << L{0} << up << false << L{3};
    QTest::newRow("down wraps from the last") << 4 << L{3} << down << false << L{0};
    QTest::newRow("up moves one") << 4 << L{2} << up << false << L{1};
    // With several rows selected the key doesn't move on: from 1, 2 and 3, Up keeps 1 and not 0,
    // and Down likewise keeps the lowest row.
    QTest::newRow("up keeps the top of three") << 4 << L{1, 2, 3} << up << false << L{1};
    QTest::newRow("down keeps the bottom of three") << 4 << L{0, 1, 2} << down << false << L{2};
    QTest::newRow("shift up extends") << 4 << L{2} << up << true << L{1, 2};
    QTest::newRow("shift down extends") << 4 << L{1} << down << true << L{1, 2};
    QTest::newRow("shift up stops at the first") << 4 << L{0} << up << true << L{0};
    QTest::newRow("shift down stops at the last") << 4 << L{3} << down << true << L{3};
    QTest::newRow("empty list, up") << 0 << L{} << up << false << L{};
    QTest::newRow("empty list, down") << 0 << L{} << down << false << L{};
}

void TestTargetPicker::pickListKeys()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QList<int>, after);
    PickListWidget list;
    // Needed for the rows that start or end with more than one row selected.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int row = 0; row < rows; ++row)
        list.addItem(QString::number(row));
    for (int row : selected)
        list.item(row)->setSelected(true);
    QTest::keyClick(&list, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(PickerTable::selectedRows(&list), after);
    // Without Shift the current row must follow the selection, or the next key would start from
    // another place. For Shift and for an empty list it isn't checked.
    if (!after.isEmpty() && !shift)
        QCOMPARE(list.currentRow(), after.first());
}

QTEST_MAIN(TestTargetPicker)
#include "tst_targetpicker.moc"
