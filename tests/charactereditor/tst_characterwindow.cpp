/*
 * Drives the character editor with mouse and keys and checks that list, fields, text box, library
 * and saved files agree. Each test builds its own CharacterFixture and so starts from Barbara, Bob
 * and Carl, unchanged. Alerts are modal: a ModalAnswer must be alive before the command that
 * raises one, clicks it away and keeps its title and text for the checks. File questions take
 * their paths from `f.chooser.answers`, which is filled before the click. Tests of what was saved
 * load the folder into a second Characters, as the next start would, so nothing still in memory
 * can hide a missing write.
 */
#include "characterfixture.h"

#include "core/readlimit.h"
#include "core/textutil.h"
#include "model/encounter.h"
#include "powerdialogs/powerwidget.h"
#include "widgets/messageline.h"

#include "../library/fakeloadprogress.h"
#include "../support/nonfiles.h"
#include "../support/temporaryhome.h"
#include "../widgets/germanbuttons.h"

#include "../library/fakeloadprogress.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Given to ModalAnswer as the way to answer a dialog; it fails if the dialog has no enabled OK
// button.
void clickOk(QDialog *dialog)
{
    clickDialogButton(dialog, QDialogButtonBox::Ok);
}

// A message as the user reads it: a message box breaks long texts wherever it likes, so the
// breaks and blanks do not count.
QString unwrapped(QString text)
{
    // Both "not found" and "not<br>found" become "notfound", so the expected text must be stripped
    // in the same way. Entities such as &nbsp; are not blanks here and stay.
    return text.remove(QStringLiteral("<br>")).remove(QRegularExpression(QStringLiteral("\\s")));
}

QByteArray builderFile()
{
    // The path is looked up relative to this source file. Without the sample the import tests mean
    // nothing, so the run ends instead of failing in one test after the other.
    QFile file(QFINDTESTDATA("../creaturexml/data/tamsin.dnd4e"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing character-builder file");
    return file.readAll();
}

// Each character of the library as its file would hold it: name, file name and text.
QStringList charactersAsStored(const Characters &characters)
{
    // The list keeps the library's order, so comparing two results checks the order of the
    // characters as well as their content.
    QStringList stored;
    for (int i = 0; i < characters.count(); ++i) {
        const Creature *character = characters.at(i);
        stored << character->name() + QLatin1Char('|') + character->fileName() + QLatin1Char('|')
                + character->text();
    }
    return stored;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test: it runs
// before the slot it is named after and fills the rows that one is repeated for.
class TestCharacterWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsWithNothingSelected();
    void filterHidesAndSelectsAgain();
    void newTwiceThenSave();
    void fieldEditsReachTheText_data();
    void fieldEditsReachTheText();
    void pastedLineBreakBecomesASpace_data();
    void pastedLineBreakBecomesASpace();
    void refusedNameIsSettledWhenDone_data();
    void refusedNameIsSettledWhenDone();
    void typingThroughATakenName();
    void refusedNameIsSettledBeforeTheNextCommand();
    void renameRefilesTheCharacter_data();
    void renameRefilesTheCharacter();
    void renameFromOutsideKeepsTheSelection_data();
    void renameFromOutsideKeepsTheSelection();
    void moveKeepsHiddenRowsAndTheLastSelection();
    void maximumLimitsCurrentValues_data();
    void maximumLimitsCurrentValues();
    void portraitIsChosen_data();
    void portraitIsChosen();
    void fightKeepsTypedText();
    void changesWhileHiddenShowOnShow_data();
    void changesWhileHiddenShowOnShow();
    void pastedTextLoadsOrIsRefused();
    void addFromBuilderFile();
    void addFromUnusableFile();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void addedFilesLoadAgain_data();
    void addedFilesLoadAgain();
    void importTabShowsThePath_data();
    void importTabShowsThePath();
    void refreshLinkedFile();
    void programAPower();
    void deleteAndRevert();
    void revertAllRevertsEveryCharacter_data();
    void revertAllRevertsEveryCharacter();
    void saveAllReportsFailure();
    void saveAllRefusesWhatIsNoFile_data();
    void saveAllRefusesWhatIsNoFile();
    void geometryIsKept();
    void buttonsFitTheirTextInGerman();
};

// Commands that need a character are off until one is selected, and the fields are empty and
// disabled. Selecting Bob fills and enables them.
void TestCharacterWindow::startsWithNothingSelected()
{
    CharacterFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Character Creator"));
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl"}));
    // Save All and Revert All are off for another reason than the rest: nothing has been changed
    // yet.
    for (const char *off : {"Delete", "Save All", "Revert All", "Refresh", "Select..."})
        QVERIFY2(!f.button(QString::fromLatin1(off))->isEnabled(), off);
    for (const char *off : {"importSelectButton", "portraitSelectButton"})
        QVERIFY2(!f.field<QPushButton>(QString::fromLatin1(off))->isEnabled(), off);
    for (const char *on : {"New", "Add From File..."})
        QVERIFY2(f.button(QString::fromLatin1(on))->isEnabled(), on);
    QVERIFY(!f.statBlockEdit()->isEnabled());
    QVERIFY(f.statBlockEdit()->isReadOnly());
    QVERIFY(!f.field<QSpinBox>("strengthBox")->isEnabled());
    // With no character the box shows 0, not a value left from anywhere else.
    QCOMPARE(f.field<QSpinBox>("strengthBox")->value(), 0);
    QCOMPARE(f.field<QLabel>("importFileLabel")->text(), QStringLiteral("*.dnd4e, *.monster"));

    f.select(QStringLiteral("Bob"));
    QVERIFY(f.statBlockEdit()->toPlainText().contains(QLatin1String("name=Bob")));
    QVERIFY(f.field<QSpinBox>("strengthBox")->isEnabled());
    // 30 is the default of characterFile(), so the value has come from Bob's file.
    QCOMPARE(f.field<QSpinBox>("maxHitPointsBox")->value(), 30);
    QCOMPARE(f.field<QComboBox>("raceCombo")->currentText(), QStringLiteral("Dwarf"));
    QVERIFY(f.button(QStringLiteral("Delete"))->isEnabled());
    // Filling the fields from a character must not count as an edit; otherwise merely looking at
    // Bob would turn Save All on.
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
}

// A hidden selection comes back when the filter shows its row again.
void TestCharacterWindow::filterHidesAndSelectsAgain()
{
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    auto *filter = f.field<QLineEdit>("filterEdit");
    // The filter ignores case and finds its text anywhere in the name: "AR" is in Barbara and
    // Carl, not in Bob. With his row hidden, nothing is selected.
    QTest::keyClicks(filter, QStringLiteral("AR"));
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Carl"}));
    QCOMPARE(f.selectedName(), QString());
    // After the first Backspace the filter is "A", which still hides Bob; only the second one
    // empties it and shows him again.
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl"}));
    QCOMPARE(f.selectedName(), QStringLiteral("Bob"));
}

// New characters get distinct names, are unsaved until Save All, and get their file names from the
// names they have by then.
void TestCharacterWindow::newTwiceThenSave()
{
    CharacterFixture f;
    f.click(QStringLiteral("New"));
    f.click(QStringLiteral("New"));
    // The second one is numbered because the first already has the plain name. It is also the one
    // selected, ready for its name to be typed.
    QCOMPARE(f.selectedName(), QStringLiteral("New Character 1"));
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl", "New Character*",
                                      "New Character 1*"}));
    QCOMPARE(f.window->focusWidget(), f.field<QLineEdit>("nameEdit"));
    QCOMPARE(f.unsaved(), QStringLiteral("New Character, New Character 1"));

    // The name box is ready to be typed over, and the list follows the new name.
    QTest::keyClicks(f.field<QLineEdit>("nameEdit"), QStringLiteral("Ada"));
    // Ada comes before Barbara, so the row has moved from the end of the list to its front, and
    // the selection has moved with it.
    QCOMPARE(f.listed().constFirst(), QStringLiteral("Ada*"));
    QCOMPARE(f.selectedName(), QStringLiteral("Ada"));

    f.click(QStringLiteral("Save All"));
    QCOMPARE(f.listed(), (QStringList{"Ada", "Barbara", "Bob", "Carl", "New Character"}));
    // File names are the character's name in small letters with blanks as hyphens: "New Character"
    // is saved as new-character.skmh. Nothing is filed under "New Character 1", the name Ada had
    // first.
    QVERIFY(f.data.exists(QStringLiteral("Characters/ada.skmh")));
    QVERIFY(f.data.exists(QStringLiteral("Characters/new-character.skmh")));
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
    QVERIFY(!f.button(QStringLiteral("Revert All"))->isEnabled());
    QCOMPARE(f.unsaved(), QString());
}

// One row for each group of fields: the object name of the box, the keys typed and the line
// expected in the character's text. The line break at the end matters, as "level=7" alone would
// also be found in "level=70".
void TestCharacterWindow::fieldEditsReachTheText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inText");

    QTest::newRow("level") << "levelBox" << "7" << "level=7\n";
    QTest::newRow("defence") << "willBox" << "21" << "will=21\n";
    QTest::newRow("health") << "surgeValueBox" << "12" << "surge-value=12\n";
    QTest::newRow("speed") << "speedEdit" << "6, fly 4" << "speed=6, fly 4\n";
    QTest::newRow("ability") << "dexterityBox" << "16" << "dex=16\n";
    // The class box is not bound to the entries it offers: a text of the user's own is taken as
    // typed.
    QTest::newRow("class outside the list") << "classCombo" << "Hybrid Talent"
                                            << "class=Hybrid Talent\n";
    QTest::newRow("languages") << "languagesEdit" << "Common, Elven"
                               << "languages=Common, Elven\n";
}

// Each group of fields changes the character itself, its text, and its mark in the list.
void TestCharacterWindow::fieldEditsReachTheText()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, inText);
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    QWidget *box = f.window->findChild<QWidget *>(field);
    QVERIFY(box);
    // Keys must go to the line edit inside an editable combo box, as that is the widget that takes
    // the text.
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    f.typeInto(box, typed);
    // Read from the library, not the window: the edit has to be in the character itself.
    const QString text = f.character(QStringLiteral("Bob"))->text();
    QVERIFY2(text.contains(inText), qPrintable(text));
    // The text box follows a field edit at once, without another selection.
    QCOMPARE(f.statBlockEdit()->toPlainText(), text);
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob*", "Carl"}));
    QVERIFY(f.button(QStringLiteral("Save All"))->isEnabled());
}

// The column `name` is the name the character is found by after the restart. It differs from Bob
// only in the first row, where the name itself is pasted over.
void TestCharacterWindow::pastedLineBreakBecomesASpace_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inText");
    QTest::newRow("name") << "nameEdit" << "Bold Bob" << "name=Bold Bob\n";
    QTest::newRow("class") << "classCombo" << "Bob" << "class=Bold Bob\n";
    QTest::newRow("speed") << "speedEdit" << "Bob" << "speed=Bold Bob\n";
    QTest::newRow("languages") << "languagesEdit" << "Bob" << "languages=Bold Bob\n";
}

// A text pasted from two lines into a one-line field is one line: in the field, and in the
// character the next start reads from its file.
void TestCharacterWindow::pastedLineBreakBecomesASpace()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, inText);
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    // A field on a tab that is not showing cannot take the focus, so the tab is opened first.
    f.window->findChild<QTabWidget *>()->setCurrentIndex(CharacterWindow::DetailsTab);
    auto *widget = f.window->findChild<QWidget *>(field);
    auto *combo = qobject_cast<QComboBox *>(widget);
    // The fields are of two kinds, plain line edits and editable combo boxes; either way the paste
    // goes into a QLineEdit.
    QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(widget);
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Bold\nBob"));
    // Pasting by key takes the path a user's paste takes; setText() would pass it by.
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), QStringLiteral("Bold Bob"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(f.statBlockEdit()->toPlainText().contains(inText));

    f.click(QStringLiteral("Save All"));
    FakeLoadProgress progress;
    // A library of its own, filled only from the files just written. A line break left in a value
    // would split it into two lines of the file and show up here.
    Characters restarted;
    QCOMPARE(restarted.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    // Still three: a rename must not leave a second character behind under the old name.
    QCOMPARE(restarted.count(), 3);
    const Creature *bob = restarted.findByName(name);
    QVERIFY(bob && !bob->isInvalid());
    QVERIFY2(bob->text().contains(inText), qPrintable(bob->text()));
}

// Each row is a name Carl cannot have, with the title of the alert and a part of the reason. With
// `deleteFirst` Barbara is deleted beforehand but not saved, and her name is still taken then.
// Case does not tell names apart, as "barbara" clashes with "Barbara".
void TestCharacterWindow::refusedNameIsSettledWhenDone_data()
{
    QTest::addColumn<bool>("deleteFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("another's, in another case")
        << false << "barbara" << "Duplicate barbara"
        << "You already have a character called <b>barbara</b>.";
    QTest::newRow("deleted, not saved")
        << true << "barbara" << "Duplicate barbara"
        << "You have just deleted a character called <b>barbara</b>.";
    QTest::newRow("empty") << false << "" << "No Name" << "A character needs a name.";
    QTest::newRow("blanks") << false << "   " << "No Name" << "A character needs a name.";
    // One character more than the 70 that are allowed.
    QTest::newRow("too long") << false << QString(71, QLatin1Char('x')) << "Name Too Long"
                              << "has 71 characters; a character's name has at most 70.";
}

// A name the character cannot have is marked while it is typed, the reason below the field;
// once the user is done the character has the name it had before, the alert says why, and the
// saved file reads back as the same character.
void TestCharacterWindow::refusedNameIsSettledWhenDone()
{
    QFETCH(bool, deleteFirst);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    CharacterFixture f;
    if (deleteFirst) {
        f.select(QStringLiteral("Barbara"));
        // This answer lives only for the deletion's question, so the one made below starts with an
        // empty list of titles.
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
    }
    f.select(QStringLiteral("Carl"));
    f.window->findChild<QTabWidget *>()->setCurrentIndex(CharacterWindow::DetailsTab);
    // A real change beside the name: it gives Save All something to write when the name is back to
    // Carl, and must itself survive the refused name.
    f.typeInto(f.field<QSpinBox>("levelBox"), QStringLiteral("5"));
    auto *name = f.field<QLineEdit>("nameEdit");
    ModalAnswer answer(clickOk);
    f.typeInto(name, typed);
    // typeInto() sends no key for an empty text and leaves "Carl" selected, so Backspace is what
    // empties the box.
    if (typed.isEmpty())
        QTest::keyClick(name, Qt::Key_Backspace);
    // While the user is still typing, the refusal shows only in the message line and the red box,
    // never as an alert.
    QCOMPARE(answer.titles, QStringList());
    const auto *line = f.field<MessageLine>("nameMessage");
    QVERIFY(line->isVisible());
    QVERIFY2(line->text().contains(message), qPrintable(line->text()));
    QVERIFY(line->text().contains(QLatin1String("keeps the name <b>Carl</b>")));
    QVERIFY(name->styleSheet().contains(QLatin1String("red")));

    // Return ends the editing, which is when the refused name is settled. The alert may come only
    // after control is back in the event loop, hence the waiting comparison.
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(answer.titles, QStringList{title});
    QVERIFY2(answer.texts.constFirst().contains(message), qPrintable(answer.texts.constFirst()));
    QCOMPARE(name->text(), QStringLiteral("Carl"));
    QCOMPARE(f.selectedName(), QStringLiteral("Carl"));
    // The text box must show the restored name as well, since it is the character's text that is
    // saved.
    QVERIFY(f.statBlockEdit()->toPlainText().contains(QLatin1String("name=Carl\n")));

    f.click(QStringLiteral("Save All"));
    FakeLoadProgress progress;
    Characters restarted;
    QCOMPARE(restarted.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    const Creature *carl = restarted.findByName(QStringLiteral("Carl"));
    QVERIFY(carl && !carl->isInvalid());
    // Level 5 is the edit made before the name was refused, and 30 hit points are from the
    // original file: settling the name has cost neither.
    QCOMPARE(carl->data().level, 5);
    QCOMPARE(carl->data().maxHitPoints, 30);
}

// A command that shows another character or saves settles a refused name first: the character
// typed for gets its old name back, not the last name typed on the way.
void TestCharacterWindow::refusedNameIsSettledBeforeTheNextCommand()
{
    CharacterFixture f;
    f.select(QStringLiteral("Carl"));
    ModalAnswer answer(clickOk);
    f.typeInto(f.field<QLineEdit>("nameEdit"), QStringLiteral("Bob"));
    // The name is taken key by key: "B", then "Bo". "Bob" belongs to another character and is
    // refused, so for now the character is called "Bo".
    QCOMPARE(f.selectedName(), QStringLiteral("Bo"));
    // Settling has to come before the new character is selected, or the name box would already
    // belong to that one and Carl would stay "Bo".
    f.click(QStringLiteral("New"));
    QTRY_COMPARE(answer.titles, QStringList{"Duplicate Bob"});
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl", "New Character*"}));
    // Carl is not among the unsaved: back under his old name he counts as unchanged, although he
    // was "B" and "Bo" on the way.
    QCOMPARE(f.unsaved(), QStringLiteral("New Character"));
}

// A name typed through another character's name takes no key for an answer: no alert comes
// while typing, and the character ends with the whole name typed, also after a restart.
void TestCharacterWindow::typingThroughATakenName()
{
    CharacterFixture f;
    // The name typed below begins with this one, so one key makes it a name already taken and the
    // next makes it free again.
    f.addCharacterFile(QStringLiteral("Pell Thistlewick"));
    // The character was added behind the window's back, so the change of the library has to be
    // announced as in the fixture.
    emit Globals::characters->doCharactersUpdated();
    f.select(QStringLiteral("Bob"));
    auto *name = f.field<QLineEdit>("nameEdit");
    ModalAnswer answer(clickOk);
    f.typeInto(name, QStringLiteral("Pell Thistlewick the Younger"));
    QTest::keyClick(name, Qt::Key_Return);
    // An alert that comes late would be missed by a comparison made at once, so the event loop
    // gets 50 ms to bring one up.
    QTest::qWait(50);
    QCOMPARE(answer.titles, QStringList());
    QCOMPARE(f.selectedName(), QStringLiteral("Pell Thistlewick the Younger"));
    QVERIFY(!f.field<MessageLine>("nameMessage")->isVisible());

    f.click(QStringLiteral("Save All"));
    FakeLoadProgress progress;
    Characters restarted;
    QCOMPARE(restarted.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    QVERIFY(restarted.findByName(QStringLiteral("Pell Thistlewick the Younger")));
    QVERIFY(restarted.findByName(QStringLiteral("Pell Thistlewick")));
    // The fixture's three and the one added here. Bob is the one renamed, so he counts once under
    // his new name.
    QCOMPARE(restarted.count(), 4);
}

// Bob moves past Carl, moves ahead of Barbara, or stays between the two. "aaron" has a small
// letter on purpose: ordered by character code it would come after Carl.
void TestCharacterWindow::renameRefilesTheCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("to the end") << "Zelda" << QStringList{"Barbara", "Carl", "Zelda*"};
    QTest::newRow("to the front") << "aaron" << QStringList{"aaron*", "Barbara", "Carl"};
    QTest::newRow("in place") << "Bz" << QStringList{"Barbara", "Bz*", "Carl"};
}

// The list stays in name order, ignoring case, through a rename; a change of hit points
// afterwards moves nothing.
void TestCharacterWindow::renameRefilesTheCharacter()
{
    QFETCH(QString, name);
    QFETCH(QStringList, listed);
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    f.typeInto(f.field<QLineEdit>("nameEdit"), name);
    QCOMPARE(f.listed(), listed);
    // The selection has followed Bob through each name on the way, not just to the last one.
    QCOMPARE(f.list()->selectedCharacter()->name(), name);
    // Damage changes the character but not its name, so no row may move.
    f.character(name)->takeDamage(3, nullptr);
    QCOMPARE(f.listed(), listed);
}

// Bob is selected in row 1 each time. Renaming him takes the selection to the end of the list,
// while renaming another shifts his row without touching him.
void TestCharacterWindow::renameFromOutsideKeepsTheSelection_data()
{
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("the selected one") << "Bob" << "Zed" << QStringList{"Barbara", "Carl", "Zed*"}
                                      << "Zed";
    // Carl goes from below Bob to the front as Ada, which pushes Bob from row 1 to row 2.
    QTest::newRow("another, past the selection")
        << "Carl" << "Ada" << QStringList{"Ada*", "Barbara", "Bob"} << "Bob";
    // Barbara leaves the front for the end as Zoe, so Bob moves up from row 1 to row 0.
    QTest::newRow("another, away from it")
        << "Barbara" << "Zoe" << QStringList{"Bob", "Carl", "Zoe*"} << "Bob";
}

// A character renamed in a fight or by an import moves in the list; the selection stays on the
// character it was on, in the view as in the fields.
void TestCharacterWindow::renameFromOutsideKeepsTheSelection()
{
    QFETCH(QString, renamed);
    QFETCH(QString, newName);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    // Called on the character itself, so the window learns of the rename only from the library's
    // signals and not from its own name box.
    f.character(renamed)->setName(newName);
    QCOMPARE(f.listed(), listed);
    QCOMPARE(f.selectedName(), selected);
    // The highlighted row is checked apart from the model's selected character, as the two could
    // part when rows move. Its text may end in the "*" of an unsaved character, which is no part
    // of the name.
    const QModelIndexList rows = f.view()->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.constFirst().data().toString().remove(QLatin1Char('*')), selected);
    QCOMPARE(f.field<QLineEdit>("nameEdit")->text(), selected);
}

// Under a filter, a moved row stays shown or hidden as it was; the selection the filter hid
// comes back on its character, wherever the move took its row.
void TestCharacterWindow::moveKeepsHiddenRowsAndTheLastSelection()
{
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    auto *filter = f.field<QLineEdit>("filterEdit");
    QTest::keyClicks(filter, QStringLiteral("ar"));
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Carl"}));
    // Carl moves from row 2 to row 0 and the hidden Bob from row 1 to row 2. If hiding stayed with
    // the row number, Barbara would vanish and Bob would show.
    f.character(QStringLiteral("Carl"))->setName(QStringLiteral("Aaron"));
    QCOMPARE(f.listed(), (QStringList{"Aaron*", "Barbara"}));

    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(f.listed(), (QStringList{"Aaron*", "Barbara", "Bob"}));
    QCOMPARE(f.selectedName(), QStringLiteral("Bob"));

    // A hidden row moved stays hidden.
    QTest::keyClicks(filter, QStringLiteral("ar"));
    // Abe moves from row 2 to row 1, between Aaron and Barbara. He does not match "ar" and must
    // take his hiding along; left at row 2 it would hide Barbara instead.
    f.character(QStringLiteral("Bob"))->setName(QStringLiteral("Abe"));
    QCOMPARE(f.listed(), (QStringList{"Aaron*", "Barbara"}));
}

// Bob starts with 30 of 30 hit points and 9 of 9 surges. Outside a fight the current value becomes
// the new maximum: 35 gives 35, 25 gives 25. In a fight a higher maximum leaves it alone, 35
// giving 30, and a lower one caps it, 25 giving 25.
void TestCharacterWindow::maximumLimitsCurrentValues_data()
{
    QTest::addColumn<bool>("surges");
    QTest::addColumn<bool>("inFight");
    QTest::addColumn<int>("newMaximum");
    QTest::addColumn<int>("current");
    QTest::newRow("raised, outside the fight") << false << false << 35 << 35;
    QTest::newRow("raised, in the fight") << false << true << 35 << 30;
    QTest::newRow("lowered, outside the fight") << false << false << 25 << 25;
    QTest::newRow("lowered, in the fight") << false << true << 25 << 25;
    QTest::newRow("surges raised, outside the fight") << true << false << 12 << 12;
    QTest::newRow("surges raised, in the fight") << true << true << 12 << 9;
    QTest::newRow("surges lowered, in the fight") << true << true << 5 << 5;
}

// A new maximum of hit points or healing surges brings the current value along outside the
// fight, and within the new range in it.
void TestCharacterWindow::maximumLimitsCurrentValues()
{
    QFETCH(bool, surges);
    QFETCH(bool, inFight);
    QFETCH(int, newMaximum);
    QFETCH(int, current);
    CharacterFixture f;
    Creature *bob = f.character(QStringLiteral("Bob"));
    // Bob counts as fighting when he is in the encounter and the encounter has a current index.
    if (inFight) {
        Globals::encounter->insertCreature(0, bob);
        Globals::encounter->setCurrentIndex(0);
    }
    f.select(QStringLiteral("Bob"));
    f.field<QSpinBox>(surges ? "healingSurgesBox" : "maxHitPointsBox")->setValue(newMaximum);
    QCOMPARE(surges ? bob->state().surgesLeft : bob->state().hitPoints, current);
    auto *currentBox = f.field<QSpinBox>(surges ? "surgesLeftBox" : "hitPointsBox");
    QCOMPARE(currentBox->value(), current);
    // Hit points may fall to minus the maximum, so 35 gives a range of -35 to 35; surges stop at
    // 0.
    QCOMPARE(currentBox->minimum(), surges ? 0 : -newMaximum);
    QCOMPARE(currentBox->maximum(), newMaximum);
    // The encounter was given a plain pointer to a character the library keeps. The turn is ended
    // first and Bob taken out after it, before the fixture goes.
    if (inFight) {
        Globals::encounter->setCurrentIndex(-1);
        Globals::encounter->removeCreature(bob);
    }
}

// An empty `chosen` stands for the cancelled dialog and an empty `title` for no alert. The file
// notes.png has a picture's suffix but holds plain text, so its content has to decide.
void TestCharacterWindow::portraitIsChosen_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("a picture") << "hound.png" << false << "" << "";
    QTest::newRow("none, the dialog cancelled") << "" << false << "" << "";
    QTest::newRow("no picture") << "notes.png" << false << "Not a Picture"
                                << "The file <b>notes.png</b> is no picture that can be read";
    QTest::newRow("no picture, in German")
        << "notes.png" << true << "Kein Bild"
        << "Die Datei <b>notes.png</b> ist kein lesbares Bild";
}

// The portrait button copies a picture from elsewhere into the data folder's portraits, where
// the character finds it after Save All and the next start; a file that is no picture is
// refused with a word, in the language in use, and changes nothing.
void TestCharacterWindow::portraitIsChosen()
{
    QFETCH(QString, chosen);
    QFETCH(bool, german);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // Installed only for the German row. Declared ahead of the fixture, it is there before the
    // window sets its texts and lasts until after the window is gone.
    std::optional<InstalledGerman> translated;
    if (german && !translated.emplace().isInstalled())
        QSKIP("lrelease or the German language file is missing");
    CharacterFixture f;
    QTemporaryDir outside;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(outside.filePath(QStringLiteral("hound.png"))));
    QFile notes(outside.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("eggs, flour") > 0);
    notes.close();

    f.select(QStringLiteral("Bob"));
    f.window->findChild<QTabWidget *>()->setCurrentIndex(CharacterWindow::DetailsTab);
    // A cancelled file dialog gives an empty path.
    f.chooser.answers << (chosen.isEmpty() ? QString() : outside.filePath(chosen));
    {
        ModalAnswer answer(clickOk);
        QTest::mouseClick(f.field<QPushButton>("portraitSelectButton"), Qt::LeftButton);
        // Both the picture taken and the cancelled dialog pass without an alert.
        QCOMPARE(answer.titles, title.isEmpty() ? QStringList() : QStringList{title});
        if (!title.isEmpty())
            QVERIFY2(answer.texts.constFirst().contains(message),
                     qPrintable(answer.texts.constFirst()));
    }
    const bool taken = chosen == QLatin1String("hound.png");
    // A refused file leaves nothing behind in the folder, not even a copy made before the check.
    QCOMPARE(QDir(f.data.filePath(QStringLiteral("Portraits"))).entryList(QDir::Files),
             taken ? QStringList{chosen} : QStringList());
    QCOMPARE(f.unsaved(), taken ? QStringLiteral("Bob") : QString());
    // In the other rows nothing was changed, so there is nothing to save and load.
    if (!taken)
        return;
    // The character stores the bare file name, "hound.png", and not the path outside that it was
    // copied from.
    QCOMPARE(f.character(QStringLiteral("Bob"))->data().portraitFile, chosen);
    QVERIFY(f.statBlockEdit()->toPlainText().contains(chosen));

    f.click(QStringLiteral("Save All"));
    FakeLoadProgress progress;
    Characters restarted;
    QCOMPARE(restarted.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    const Creature *bob = restarted.findByName(QStringLiteral("Bob"));
    QVERIFY(bob);
    QCOMPARE(bob->data().portraitFile, chosen);
    // The picture is loaded by the new library from the copied file, which shows that the stored
    // name leads to it.
    QVERIFY(!bob->portrait().isNull());
}

// A character beaten far below zero still shows its true value; typing a text into the box
// while the fight changes the character keeps what was typed.
void TestCharacterWindow::fightKeepsTypedText()
{
    CharacterFixture f;
    // The click turns the read-only state off for the text box and stores that in the settings.
    // The next fixture clears them, so later tests start read-only again.
    f.click(QStringLiteral("Stat block writeable"));
    QVERIFY(!f.statBlockEdit()->isReadOnly());
    QVERIFY(!QSettings().value(QStringLiteral("characterWindow/statBlockReadOnly")).toBool());
    f.select(QStringLiteral("Bob"));
    Creature *bob = f.character(QStringLiteral("Bob"));

    // "name" alone, with no "=" and no value, is a text on its way: it changes nothing in the
    // character, and the box must not be refreshed over it.
    f.typeInto(f.statBlockEdit(), QStringLiteral("name"));
    // 30 - 70 = -40, below the usual lowest value of -30. The box lowers its minimum to -40;
    // otherwise it would show -30 and no longer the character's true state.
    bob->takeDamage(70, nullptr);
    QCOMPARE(f.statBlockEdit()->toPlainText(), QStringLiteral("name"));
    auto *hitPoints = f.field<QSpinBox>("hitPointsBox");
    QCOMPARE(hitPoints->value(), -40);
    QCOMPARE(hitPoints->minimum(), -40);
    QCOMPARE(bob->name(), QStringLiteral("Bob"));
}

// The rows differ in whether the box holds text of the user's own when the window is hidden: if so
// it is kept, and if not the box shows the character's new text.
void TestCharacterWindow::changesWhileHiddenShowOnShow_data()
{
    QTest::addColumn<bool>("typing");
    QTest::newRow("box as shown") << false;
    QTest::newRow("typed text in the box") << true;
}

// A hidden editor catches up with a fight's damage and a rename when it shows again: list,
// fields and buttons, and the text box unless it holds text the user typed. The rename refiles
// a character already found in its place.
void TestCharacterWindow::changesWhileHiddenShowOnShow()
{
    QFETCH(bool, typing);
    CharacterFixture f;
    f.click(QStringLiteral("Stat block writeable"));
    f.select(QStringLiteral("Bob"));
    Creature *bob = f.character(QStringLiteral("Bob"));
    if (typing)
        f.typeInto(f.statBlockEdit(), QStringLiteral("name"));
    // From here the changes reach a window that nobody sees; the checks after show() tell whether
    // it caught up.
    f.window->hide();
    bob->takeDamage(10, nullptr);
    bob->setName(QStringLiteral("Zed"));
    // The list is in order while still hidden, so showing the window has no rows left to move.
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Carl", "Zed*"}));

    f.window->show();
    QCOMPARE(f.selectedName(), QStringLiteral("Zed"));
    QCOMPARE(f.field<QLineEdit>("nameEdit")->text(), QStringLiteral("Zed"));
    // 30 - 10 = 20.
    QCOMPARE(f.field<QSpinBox>("hitPointsBox")->value(), 20);
    // The rename alone is unsaved work, and the button has to show it although no field was
    // touched.
    QVERIFY(f.button(QStringLiteral("Save All"))->isEnabled());
    QCOMPARE(f.statBlockEdit()->toPlainText(), typing ? QStringLiteral("name") : bob->text());
}

// A whole text put into the box takes one of three ways: it is loaded, it waits because its name
// is another's, or it is refused because its name is too long.
void TestCharacterWindow::pastedTextLoadsOrIsRefused()
{
    CharacterFixture f;
    f.click(QStringLiteral("Stat block writeable"));
    f.select(QStringLiteral("Bob"));
    f.statBlockEdit()->selectAll();
    // Inserting over the full selection brings the new text in as a whole. Its name counts as a
    // rename, so Bob becomes Dorn, and Dorn is filed after Carl.
    f.statBlockEdit()->insertPlainText(QString::fromUtf8(characterFile("Dorn", 44)));
    QCOMPARE(f.selectedName(), QStringLiteral("Dorn"));
    QCOMPARE(f.field<QSpinBox>("maxHitPointsBox")->value(), 44);
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Carl", "Dorn*"}));

    // Another character's name waits, said below the box, until the user leaves the box.
    const QString before = f.statBlockEdit()->toPlainText();
    ModalAnswer answer(clickOk);
    f.statBlockEdit()->setFocus();
    f.statBlockEdit()->selectAll();
    f.statBlockEdit()->insertPlainText(QString::fromUtf8(characterFile("Carl", 50)));
    // No alert as long as the focus stays in the box, since the user may still change the name.
    QCOMPARE(answer.titles, QStringList());
    QVERIFY(f.field<MessageLine>("textMessage")->text().contains(
        QLatin1String("You already have a character called <b>Carl</b>.")));
    // Moving the focus away is what leaving the box means here. Only then does the alert come and
    // the box go back to the last text that was taken.
    f.field<QLineEdit>("filterEdit")->setFocus();
    QTRY_COMPARE(answer.titles, QStringList{"Duplicate Carl"});
    QCOMPARE(f.statBlockEdit()->toPlainText(), before);
    QCOMPARE(f.selectedName(), QStringLiteral("Dorn"));
    // With the text put back there is nothing left to explain, so the line goes too.
    QVERIFY(!f.field<MessageLine>("textMessage")->isVisible());

    // A name too long keeps the text in the box, untaken, and says why.
    const QString longName = QString(75, QLatin1Char('y'));
    f.statBlockEdit()->setFocus();
    f.statBlockEdit()->selectAll();
    f.statBlockEdit()->insertPlainText(QString::fromUtf8(characterFile(longName, 50)));
    // 75 characters are over the limit of 70, so the character is still Dorn while the box holds
    // the refused text.
    QCOMPARE(f.selectedName(), QStringLiteral("Dorn"));
    QVERIFY(f.statBlockEdit()->toPlainText().contains(longName));
    QVERIFY(f.field<MessageLine>("textMessage")->text().contains(QLatin1String("has 75 characters")));
}

// The copy gets the outside file's name, numbered when the library has a file of that name.
void TestCharacterWindow::addFromBuilderFile()
{
    CharacterFixture f;
    QTemporaryDir outside;
    QFile file(outside.filePath(QStringLiteral("tamsin.dnd4e")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(builderFile());
    file.close();
    // The library's folder already has a file of this name, so the copy has to become
    // tamsin_1.dnd4e. Its content does not matter, only that the name is taken.
    QVERIFY(f.data.write(QStringLiteral("Characters/tamsin.dnd4e"), "taken"));
    f.chooser.answers << file.fileName();
    f.click(QStringLiteral("Add From File..."));

    const Creature *tamsin = f.list()->selectedCharacter();
    QVERIFY(tamsin);
    QCOMPARE(tamsin->name(), QStringLiteral("Tamsin Vell"));
    QCOMPARE(tamsin->fileName(), QStringLiteral("tamsin_1.dnd4e"));
    // The import path is the file outside, not the copy: that is the file Refresh reads.
    QCOMPARE(tamsin->data().importPath, file.fileName());
    // An added character starts unhurt, as the builder's file gives only the maximum.
    QCOMPARE(tamsin->state().hitPoints, tamsin->data().maxHitPoints);
    QCOMPARE(f.field<QLabel>("importFileLabel")->text(), QStringLiteral("tamsin.dnd4e"));
    QCOMPARE(f.unsaved(), QStringLiteral("Tamsin Vell"));
    f.click(QStringLiteral("Save All"));
    // Saved under a .dnd4e name, the file still holds the builder's XML.
    QVERIFY(f.data.read(QStringLiteral("Characters/tamsin_1.dnd4e")).contains("D20Character"));
}

// Three files fail for different reasons: one without a character in it, one that does not exist
// and one that is too large. Each gets an alert that names the file, and the library stays as it
// was.
void TestCharacterWindow::addFromUnusableFile()
{
    CharacterFixture f;
    QTemporaryDir outside;
    QFile file(outside.filePath(QStringLiteral("broken <b>.dnd4e")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Well-formed and with the right outer element, but with nothing inside it. The markup in the
    // file's name is there to test how the message shows it.
    file.write("<?xml version=\"1.0\"?><D20Character></D20Character>");
    file.close();
    // Too large to be read: refused before anything of it is read.
    const QString huge = outside.filePath(QStringLiteral("huge.dnd4e"));
    QVERIFY(QFile::copy(QFINDTESTDATA("../creaturexml/data/tamsin.dnd4e"), huge));
    // One byte over the limit. The file begins as a proper character file, so its size alone is
    // the reason for refusing it.
    QVERIFY(QFile::resize(huge, MaxReadFileSize + 1));
    // Taken in this order, one for each click. The second file is never created.
    f.chooser.answers << file.fileName() << outside.filePath(QStringLiteral("gone.dnd4e")) << huge;
    // The file's name is shown as it is, not as markup, and whole on one line.
    const auto showsName = [](QString text) {
        // Blanks may be written as &nbsp; to hold the name together, so these become plain blanks
        // first. The "<b>" must arrive as escaped text.
        return text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
            .contains(QLatin1String("/broken &lt;b&gt;.dnd4e"));
    };
    QStringList titles;
    QStringList texts;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A new answer for each attempt collects just that alert; the lists outside the loop keep
        // them in order.
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Add From File..."));
        titles << answer.titles;
        texts << answer.texts;
    }
    QCOMPARE(titles, (QStringList{"Cannot Import", "File Not Found", "Cannot Import"}));
    QVERIFY2(showsName(texts.at(0)), qPrintable(texts.at(0)));
    QVERIFY(unwrapped(texts.at(0))
                .contains(unwrapped(QStringLiteral("no character-builder or monster file"))));
    QVERIFY(unwrapped(texts.at(1)).contains(QLatin1String("gone.dnd4e")));
    // unwrapped() has taken out the blank of "not found".
    QVERIFY(unwrapped(texts.at(1)).contains(QLatin1String("notfound")));
    // A path is broken before a separator, if at all.
    QVERIFY2(QString(texts.at(2)).remove(QLatin1String("<br>")).contains(htmlPath(huge)),
             qPrintable(texts.at(2)));
    QVERIFY2(texts.at(2).contains(QLatin1String("8&nbsp;MB")), qPrintable(texts.at(2)));

    // Wherever the message's lines are broken, the name stays whole.
    for (int length = 1; length <= 56; ++length) {
        // Each folder name is one letter longer than the last, so the file's name starts at
        // another place in the line each time and meets the line's end in some of them.
        const QString folder = outside.filePath(QString(length, QLatin1Char('f')));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/broken <b>.dnd4e");
        QVERIFY(QFile::copy(file.fileName(), path));
        f.chooser.answers << path;
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Add From File..."));
        QVERIFY2(showsName(answer.texts.constFirst()), qPrintable(answer.texts.constFirst()));
    }
    // After the 3 attempts above and 56 in the loop, no refused file has left a character, an
    // unsaved mark or an enabled Save All.
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl"}));
    QCOMPARE(f.unsaved(), QString());
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
}

// The rows are shared with the test of Save All, so a kind added there is tried for reading and
// for writing.
void TestCharacterWindow::refusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Chosen with Add From File or Select, or named as a character's link and refreshed: each is
// refused with a message that names it, at once, and nothing changes.
void TestCharacterWindow::refusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    CharacterFixture f;
    QTemporaryDir outside;
    NonFiles nonFiles;
    const QString path = outside.filePath(QStringLiteral("hostile.dnd4e"));
    QVERIFY(nonFiles.make(kind, path));
    Creature *bob = f.character(QStringLiteral("Bob"));
    // Makes the path Bob's link, which Refresh needs. His text is taken only after this, so that
    // it can be compared unchanged at the end.
    bob->setImportPath(path);
    const QString bobText = bob->text();
    QStringList titles;
    QStringList texts;
    // Runs one command with an answer of its own and adds its alerts to the common lists, so that
    // one entry for each command is expected.
    const auto answered = [&](const std::function<void()> &command) {
        ModalAnswer answer(clickOk);
        command();
        titles << answer.titles;
        texts << answer.texts;
    };

    // Each file question uses up one answer, so the path is given again for the Select button.
    // Refresh asks nothing and goes by Bob's link.
    f.chooser.answers << path;
    answered([&] { f.click(QStringLiteral("Add From File...")); });
    f.select(QStringLiteral("Bob"));
    f.window->findChild<QTabWidget *>()->setCurrentIndex(CharacterWindow::ImportTab);
    f.chooser.answers << path;
    answered([&] {
        QTest::mouseClick(f.field<QPushButton>("importSelectButton"), Qt::LeftButton);
    });
    answered([&] { f.click(QStringLiteral("Refresh")); });

    QCOMPARE(titles, (QStringList{"Cannot Import", "Cannot Import", "Cannot Import"}));
    for (const QString &text : std::as_const(texts))
        QVERIFY2(unwrapped(text).contains(unwrapped(htmlPath(path))), qPrintable(text));
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl"}));
    QCOMPARE(bob->text(), bobText);
    // What stands at the path is still the same kind of thing: trying to read it has neither
    // removed nor replaced it.
    QVERIFY(NonFiles::standsAt(kind, path));
}

// The names chosen outside and those expected in the library's folder. A name that begins with
// "template", in any case, or with a dot gets "character-" in front; a taken name gets a number
// before its suffix.
void TestCharacterWindow::addedFilesLoadAgain_data()
{
    QTest::addColumn<QStringList>("outsideNames");
    QTest::addColumn<QStringList>("savedNames");

    QTest::newRow("template") << QStringList{"Template Knight.dnd4e"}
                              << QStringList{"character-Template Knight.dnd4e"};
    QTest::newRow("template in capitals")
        << QStringList{"TEMPLATE.DND4E"} << QStringList{"character-TEMPLATE.DND4E"};
    QTest::newRow("hidden") << QStringList{".hidden.dnd4e"}
                            << QStringList{"character-.hidden.dnd4e"};
    QTest::newRow("one name twice") << QStringList{"knight.dnd4e", "knight.dnd4e"}
                                    << QStringList{"knight.dnd4e", "knight_1.dnd4e"};
    // The number has to go behind the "%2", giving barbara%2_1, and must not be put in its place.
    QTest::newRow("taken name with a percent sign")
        << QStringList{"barbara%2.dnd4e"} << QStringList{"barbara%2_1.dnd4e"};
}

// Every character added from a file is saved under a name that the library loads again: after
// Save All, a new load of the folder finds each of them in its file.
void TestCharacterWindow::addedFilesLoadAgain()
{
    QFETCH(QStringList, outsideNames);
    QFETCH(QStringList, savedNames);
    CharacterFixture f;
    // Written to the folder but not loaded, so it is the file that makes the name taken, not a
    // character in the list.
    QVERIFY(f.data.write(QStringLiteral("Characters/barbara%2.dnd4e"), characterFile("Barbie")));
    QList<std::shared_ptr<QTemporaryDir>> folders;
    for (const QString &name : std::as_const(outsideNames)) {
        // A folder for each file, so that two files can both be called knight.dnd4e. QTemporaryDir
        // cannot be copied and deletes its folder when it goes, so shared pointers keep them all
        // until the test ends.
        folders << std::make_shared<QTemporaryDir>();
        QFile file(folders.last()->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(builderFile());
        file.close();
        f.chooser.answers << file.fileName();
        f.click(QStringLiteral("Add From File..."));
    }
    f.click(QStringLiteral("Save All"));
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());

    Characters loaded;
    FakeLoadProgress progress;
    QCOMPARE(loaded.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    QStringList names;
    for (int i = 0; i < loaded.count(); ++i) {
        // Matched by the beginning, since a second character of the same name may carry a number.
        // This also leaves out Barbie and the fixture's three.
        if (loaded.at(i)->name().startsWith(QLatin1String("Tamsin Vell")))
            names << loaded.at(i)->fileName();
    }
    // The expected names are in sorted order, while the library goes by the characters' names.
    names.sort();
    QCOMPARE(names, savedNames);
}

// A relative path counts from the data folder, shown as "(Skelmarch Data)"; an absolute one is
// shown as it is. The "&" is expected as "&amp;" because the label's text is markup. Without a
// path the labels show the suffixes that can be chosen and "...".
void TestCharacterWindow::importTabShowsThePath_data()
{
    QTest::addColumn<QString>("importPath");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("none") << "" << "*.dnd4e, *.monster" << "...";
    QTest::newRow("in a folder of the data folder")
        << "Imports/Hero.dnd4e" << "Hero.dnd4e" << "(Skelmarch Data)/Imports";
    QTest::newRow("in the data folder") << "Hero.dnd4e" << "Hero.dnd4e" << "(Skelmarch Data)";
    QTest::newRow("elsewhere") << "/home/gm/a&b/Hero.dnd4e" << "Hero.dnd4e" << "/home/gm/a&amp;b";
}

void TestCharacterWindow::importTabShowsThePath()
{
    QFETCH(QString, importPath);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    CharacterFixture f;
    // Set before Bob is selected, so the labels are filled from it when he is.
    f.character(QStringLiteral("Bob"))->setImportPath(importPath);
    f.select(QStringLiteral("Bob"));
    QCOMPARE(f.field<QLabel>("importFileLabel")->text(), file);
    QCOMPARE(f.field<QLabel>("importPathLabel")->text(), folder);
    // Refresh has a file to read only if there is an import path.
    QCOMPARE(f.button(QStringLiteral("Refresh"))->isEnabled(), !importPath.isEmpty());
}

// Refresh reads the file again and keeps what the user set; a file that is gone is reported.
void TestCharacterWindow::refreshLinkedFile()
{
    CharacterFixture f;
    QTemporaryDir outside;
    const QString path = outside.filePath(QStringLiteral("tamsin.dnd4e"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(builderFile());
    file.close();
    f.select(QStringLiteral("Bob"));
    // The Select button has to be on the tab in front before it can be clicked.
    f.window->findChild<QTabWidget *>()->setCurrentIndex(CharacterWindow::ImportTab);
    f.chooser.answers << path;
    QTest::mouseClick(f.field<QPushButton>("importSelectButton"), Qt::LeftButton);
    // Merged into the character: the file's values, the character's own name.
    Creature *bob = f.list()->selectedCharacter();
    QCOMPARE(bob->name(), QStringLiteral("Bob"));
    // Bob's own level was 3, so 8 has come from the file.
    QCOMPARE(bob->data().level, 8);
    QCOMPARE(bob->data().importPath, path);
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob*", "Carl"}));

    // The box sets a flag of its own beside the import path: choosing a file alone does not import
    // it at a rest.
    f.click(QStringLiteral("Automatically import changes during an extended rest"));
    QVERIFY(bob->data().linked);
    QVERIFY(bob->text().contains(QLatin1String("linked=yes")));

    // Opening for writing empties the file first, so the second version replaces the first as a
    // whole.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(builderFile().replace("<Level>8</Level>", "<Level>9</Level>"));
    file.close();
    f.click(QStringLiteral("Refresh"));
    // Checked in the character and then in its field: the refresh has to reach both.
    QCOMPARE(bob->data().level, 9);
    QCOMPARE(f.field<QSpinBox>("levelBox")->value(), 9);

    QVERIFY(QFile::remove(path));
    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Refresh"));
    QCOMPARE(answer.titles, QStringList{"File Not Found"});
    const QString text = unwrapped(answer.texts.constFirst());
    QVERIFY(text.contains(QLatin1String("tamsin.dnd4e")));
    QVERIFY(text.contains(QLatin1String("notfound")));
    // The failed refresh leaves what the last good one brought.
    QCOMPARE(bob->data().level, 9);
}

// A step added to a power reaches the character's text once the edits have settled; another
// character shows no power until one is chosen.
void TestCharacterWindow::programAPower()
{
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    f.window->findChild<QTabWidget *>()->setCurrentIndex(CharacterWindow::PowersTab);
    QComboBox *powers = nullptr;
    // The power box is recognised by an entry only it has, the fixture's power Cleave.
    for (QComboBox *combo : f.window->findChildren<QComboBox *>()) {
        if (combo->findText(QStringLiteral("Cleave")) >= 0)
            powers = combo;
    }
    QVERIFY(powers);
    // Selecting a character opens none of its powers, so the editor for a power does not exist
    // yet.
    QVERIFY(!f.window->findChild<PowerWidget *>());
    powers->setFocus();
    // One entry down for each key, as a user would go. This ends because Cleave lies below the
    // entry it starts from.
    while (powers->currentText() != QLatin1String("Cleave"))
        QTest::keyClick(powers, Qt::Key_Down);
    QTRY_VERIFY(f.window->findChild<PowerWidget *>());

    for (QToolButton *button : f.window->findChild<PowerWidget *>()->findChildren<QToolButton *>()) {
        // The button is found by how its text begins, and the loop stops at the first match, so
        // exactly one step is added.
        if (button->text().startsWith(QLatin1String("Add Damage "))) {
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
    }
    Creature *bob = f.character(QStringLiteral("Bob"));
    QTRY_VERIFY(bob->text().contains(QLatin1String("effect=damage")));
    // The text box shows the same text as the character, with the step in it.
    QCOMPARE(f.statBlockEdit()->toPlainText(), bob->text());
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob*", "Carl"}));

    f.select(QStringLiteral("Carl"));
    QTRY_VERIFY(!f.window->findChild<PowerWidget *>());
    // Carl has a Cleave of his own, yet the box is empty: the choice made for Bob is not carried
    // over.
    QCOMPARE(powers->currentText(), QString());
}

// A deletion is unsaved work until Save All; Revert All brings back deleted and renamed
// characters and drops new ones.
void TestCharacterWindow::deleteAndRevert()
{
    // Walks through one deletion, one rename, two new characters and the deletion of one of these,
    // and then takes it all back with Revert All.
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
        QCOMPARE(answer.titles, QStringList{"Delete Bob"});
        // The question names the file that the deletion will cost.
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("'bob.skmh'")));
    }
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Carl"}));
    // Carl has moved up into the row Bob left, and the selection falls to him.
    QCOMPARE(f.selectedName(), QStringLiteral("Carl"));
    // Bob is gone from the list but still counts as unsaved, and his file stays until Save All;
    // otherwise there would be nothing to revert to.
    QCOMPARE(f.unsaved(), QStringLiteral("Bob"));
    QVERIFY(f.data.exists(QStringLiteral("Characters/bob.skmh")));

    // Carl is selected since the deletion, so he is the one who becomes Aaron.
    f.typeInto(f.field<QLineEdit>("nameEdit"), QStringLiteral("Aaron"));
    f.click(QStringLiteral("New"));
    {
        // A character never saved goes without a question.
        ModalAnswer answer(clickOk);
        // This second one is New Character 1, and it is the one deleted. The first stays in the
        // list and is left for Revert All to drop.
        f.click(QStringLiteral("New"));
        f.click(QStringLiteral("Delete"));
        QCOMPARE(answer.titles, QStringList());
    }
    QCOMPARE(f.listed(), (QStringList{"Aaron*", "Barbara", "New Character*"}));

    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Revert All"));
    QCOMPARE(answer.titles, QStringList{"Revert All Changes"});
    // Bob is back, Aaron is Carl again and New Character is gone.
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl"}));
    QCOMPARE(f.unsaved(), QString());
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
}

// Each change is written as a short code: "Carl:7" sets the level, "Barbara>Zoe" renames, "+Bob"
// adds a new character of that name and "-Carl" deletes. They are carried out from left to right,
// each by the name the character has by then.
void TestCharacterWindow::revertAllRevertsEveryCharacter_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("an edit, a rename, a new character in the old name")
        << QStringList{"Carl:7", "Barbara>Zoe", "+Barbara"}
        << QStringList{"Barbara*", "Bob", "Carl*", "Zoe*"};
    // Tess is only the way round a name still taken. At the end Barbara is the character from
    // bob.skmh and Bob the one from barbara.skmh, so reverting by the names shown would mix them
    // up.
    QTest::newRow("two names swapped")
        << QStringList{"Barbara>Tess", "Bob>Barbara", "Tess>Bob"}
        << QStringList{"Barbara*", "Bob*", "Carl"};
    // After the four renames Barbara comes from carl.skmh, Carl from bob.skmh and Bob from
    // barbara.skmh. Deleting "Carl" therefore deletes the first Bob.
    QTest::newRow("three names gone round, one deleted")
        << QStringList{"Barbara>Tess", "Carl>Barbara", "Bob>Carl", "Tess>Bob", "-Carl"}
        << QStringList{"Barbara*", "Bob*"};
    QTest::newRow("a name numbered as a loaded one would be, a new one in its place")
        << QStringList{"Bob>Bob 2", "+Bob", "Carl:5"}
        << QStringList{"Barbara", "Bob*", "Bob 2*", "Carl*"};
}

// Revert All after any renames, edits, deletions and new characters: the list and every
// character are what the data folder holds, as the next start reads them, each under its own
// name, however the names went round.
void TestCharacterWindow::revertAllRevertsEveryCharacter()
{
    QFETCH(QStringList, changes);
    CharacterFixture f;
    auto *name = f.field<QLineEdit>("nameEdit");
    for (const QString &change : std::as_const(changes)) {
        // The signs are tested in this order, and a code that has neither a sign in front nor a
        // colon is a rename.
        if (change.startsWith(QLatin1Char('-'))) {
            f.select(change.mid(1));
            ModalAnswer answer(clickOk);
            f.click(QStringLiteral("Delete"));
        } else if (change.startsWith(QLatin1Char('+'))) {
            f.click(QStringLiteral("New"));
            f.typeInto(name, change.mid(1));
            // Return ends the editing, so that the name is settled before the next change begins.
            QTest::keyClick(name, Qt::Key_Return);
        } else if (change.contains(QLatin1Char(':'))) {
            f.select(change.section(QLatin1Char(':'), 0, 0));
            f.field<QSpinBox>("levelBox")->setValue(change.section(QLatin1Char(':'), 1).toInt());
        } else {
            f.select(change.section(QLatin1Char('>'), 0, 0));
            f.typeInto(name, change.section(QLatin1Char('>'), 1));
            QTest::keyClick(name, Qt::Key_Return);
        }
    }
    // Compares with the column "listed" of the current row: the changes must have had their effect
    // before they are reverted.
    QTEST(f.listed(), "listed");

    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Revert All"));
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob", "Carl"}));
    QCOMPARE(f.unsaved(), QString());
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
    // Each name is back with its own file, Barbara with barbara.skmh, however the two were parted
    // before.
    for (const char *kept : {"Barbara", "Bob", "Carl"})
        QCOMPARE(f.character(QLatin1String(kept))->fileName(),
                 QLatin1String(kept).toString().toLower() + QStringLiteral(".skmh"));
    FakeLoadProgress progress;
    Characters restarted;
    QCOMPARE(restarted.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    // The strongest check: names, files, texts and order are the same as in a library read afresh
    // from the folder.
    QCOMPARE(charactersAsStored(*Globals::characters), charactersAsStored(restarted));
}

// A file that cannot be written keeps its character's flags and is named in one message.
void TestCharacterWindow::saveAllReportsFailure()
{
    CharacterFixture f;
    f.select(QStringLiteral("Bob"));
    f.typeInto(f.field<QSpinBox>("levelBox"), QStringLiteral("5"));
    f.select(QStringLiteral("Carl"));
    f.typeInto(f.field<QSpinBox>("levelBox"), QStringLiteral("6"));
    // Nothing is written through a link, so Bob's file cannot be saved.
    QVERIFY(QFile::remove(f.data.filePath(QStringLiteral("Characters/bob.skmh"))));
    // The link points to a file that does not exist and stands where Bob's file was.
    QVERIFY(QFile::link(f.data.filePath(QStringLiteral("elsewhere")),
                        f.data.filePath(QStringLiteral("Characters/bob.skmh"))));

    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Save All"));
    QCOMPARE(answer.titles, QStringList{"Changes Not Saved"});
    QVERIFY(answer.texts.constFirst().contains(QLatin1String("<b>Bob</b>")));
    // Bob's failure does not stop the rest: Carl is saved and loses his mark, while Bob keeps his
    // and can be saved later.
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob*", "Carl"}));
    QVERIFY(f.data.read(QStringLiteral("Characters/carl.skmh")).contains("level=6"));
    QVERIFY(f.button(QStringLiteral("Save All"))->isEnabled());
    // A second try, still with the link in the way, tells its caller by returning false. The
    // answer above is still alive and clicks its alert away.
    QVERIFY(!f.window->onSaveAll());
}

// The same kinds as for reading; here each stands in the way of a write.
void TestCharacterWindow::saveAllRefusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Standing where Bob's file was, it is neither written into nor replaced: Bob stays unsaved.
void TestCharacterWindow::saveAllRefusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    CharacterFixture f;
    NonFiles nonFiles;
    f.select(QStringLiteral("Bob"));
    f.typeInto(f.field<QSpinBox>("levelBox"), QStringLiteral("5"));
    const QString path = f.data.filePath(QStringLiteral("Characters/bob.skmh"));
    QVERIFY(QFile::remove(path));
    // Put in place only after the library was loaded and Bob edited, so that it is Save All that
    // meets it first.
    QVERIFY(nonFiles.make(kind, path));
    // The warning is expected, and Qt Test fails the test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not write")));

    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Save All"));
    QCOMPARE(answer.titles, QStringList{"Changes Not Saved"});
    QCOMPARE(f.listed(), (QStringList{"Barbara", "Bob*", "Carl"}));
    QVERIFY(NonFiles::standsAt(kind, path));
    // A pipe already holding text must still hold exactly that: nothing was written into it and
    // nothing read out of it.
    if (kind == NonFile::FedPipe || kind == NonFile::LinkToFedPipe)
        QCOMPARE(NonFiles::waitingIn(path), NonFiles::fedText());
}

// What the window stores when it is closed, a window of the next run takes: its size and the
// widths of its panes.
void TestCharacterWindow::geometryIsKept()
{
    QList<int> panes;
    {
        // The block ends the first window and its library before the second is built, as if the
        // program had been left.
        CharacterFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->resize(1250, 800);
        auto *splitter = f.window->findChild<QSplitter *>();
        splitter->setSizes({500, 330, 400});
        // The splitter may adjust the widths it is asked for, so those it really gave are kept for
        // the comparison. The check below only makes sure that they are near the wanted ones and
        // not the defaults.
        panes = splitter->sizes();
        QVERIFY(qAbs(panes.constFirst() - 500) <= 2);
        f.window->hide();
    }
    // The second window is built without a fixture, as the fixture's constructor would clear the
    // very settings this test is about.
    ModelGlobals globals;
    CharacterWindow next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.size(), QSize(1250, 800));
    QCOMPARE(next.findChild<QSplitter *>()->sizes(), panes);
}

// Every button is as wide as its text in the language in use, at least the width it is given.
void TestCharacterWindow::buttonsFitTheirTextInGerman()
{
    // Installed before the window is built, so that its buttons get their German texts from the
    // start.
    const InstalledGerman german;
    if (!german.isInstalled())
        QSKIP("lrelease or the German language file is missing");
    CharacterFixture f;
    // Shows that the translation is really in use; with English texts the check below would prove
    // nothing about German.
    QVERIFY(f.button(QStringLiteral("Aus Datei hinzufügen..."))->isVisible());
    // The names of the buttons cut short are compared with an empty list, so a failure shows which
    // they are.
    QCOMPARE(buttonsCutShort(f.window.get()), QStringList());
}

// Every run keeps its settings in a home of its own: runs side by side never share them.
int main(int argc, char **argv)
{
    // The fixture clears QSettings for each test, which must not happen to the settings in the
    // user's own home.
    return execInTemporaryHome<TestCharacterWindow>(argc, argv);
}

#include "tst_characterwindow.moc"
