#include "datafolder/datafolder.h"
#include "managerfixture.h"
#include "widgets/messageline.h"

#include "../support/temporaryhome.h"
#include "../widgets/germanbuttons.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

namespace {

// Answers the rename dialog: the proposed name must be refused, then the one typed or pasted
// over it taken.
ModalAnswer::Answer renameTo(const QString &newName, bool paste = false)
{
    return [newName, paste](QDialog *dialog) {
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        auto *nameEdit = dialog->findChild<QLineEdit *>();
        nameEdit->selectAll();
        if (paste) {
            QApplication::clipboard()->setText(newName);
            QTest::keySequence(nameEdit, QKeySequence::Paste);
        } else {
            QTest::keyClicks(nameEdit, newName);
        }
        clickOk(dialog);
    };
}

void cancel(QDialog *dialog)
{
    clickDialogButton(dialog, QDialogButtonBox::Cancel);
}

const MessageLine *textMessage(const ManagerFixture &f)
{
    return f.window->findChild<MessageLine *>(QStringLiteral("statBlockMessage"));
}

// The user is done with the stat-block text: the focus goes elsewhere.
void leaveText(const ManagerFixture &f)
{
    f.templateFilter()->setFocus();
}

// Each template of the library as its file would hold it: name, file name and text.
QStringList templatesAsStored()
{
    QStringList stored;
    for (int i = 0; i < Globals::monsters->count(); ++i) {
        const Creature *creature = Globals::monsters->at(i);
        stored << creature->data().group + QLatin1Char('|') + creature->fileName()
                + QLatin1Char('|') + creature->text();
    }
    return stored;
}

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

private slots:
    void startsWithNothingToDo();
    void createPasteEditAndSave();
    void renameIntoClash_data();
    void renameIntoClash();
    void typingThroughATakenName();
    void nameOfDeletedTemplateIsRefused();
    void pastedNonsenseIsNamedApart();
    void nameTooLongKeepsTheText();
    void deleteMovesSelectionAndAsksBeforeClosing();
    void filterKeepsTheSelection();
    void portraitFromElsewhere();
    void revertAllBringsBackTheFiles_data();
    void revertAllBringsBackTheFiles();
    void geometryIsKeptAcrossRuns();
    void buttonsFitTheirTextInGerman();
};

void TestTemplates::startsWithNothingToDo()
{
    ManagerFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Monster Manager"));
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Orc"}));
    for (const char *off : {"Delete", "Add", "Import Selection", "Delete Encounter", "Add Monster",
                            "Remove Monster", "Save All", "Revert All", "Previous", "Next"})
        QVERIFY2(!f.button(QString::fromLatin1(off))->isEnabled(), off);
    QVERIFY(!f.statBlockEdit()->isEnabled());
    QCOMPARE(f.window->partySize(), 5);
    const auto *tabs = f.window->findChild<QTabWidget *>();
    QCOMPARE(tabs->tabText(0) + tabs->tabText(1) + tabs->tabText(2), QStringLiteral("EditViewImport"));
}

// New twice, a pasted stat block, and typing: each marked unsaved until Save All writes them.
void TestTemplates::createPasteEditAndSave()
{
    ManagerFixture f;
    f.click(QStringLiteral("New"));
    f.click(QStringLiteral("New"));
    QCOMPARE(f.selectedName(), QStringLiteral("New Monster 1"));
    // The default text is selected, so a paste replaces it.
    QVERIFY(f.statBlockEdit()->textCursor().selectedText().size() > 10);

    QApplication::clipboard()->setText(QString::fromUtf8(statBlock(QStringLiteral("Marsh Hag"))));
    f.click(QStringLiteral("New && Paste"));
    QCOMPARE(f.selectedName(), QStringLiteral("Marsh Hag"));
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Marsh Hag*", "New Monster*",
                                      "New Monster 1*", "Orc"}));

    f.select(QStringLiteral("Orc"));
    QPlainTextEdit *edit = f.statBlockEdit();
    QVERIFY(edit->isEnabled());
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("Skills Athletics +9"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(Globals::monsters->findByName(QStringLiteral("Orc"))->data().skills,
             QStringLiteral("Athletics +9"));
    QCOMPARE(f.unsavedMonsters(),
             (QStringList{"Marsh Hag", "New Monster", "New Monster 1", "Orc"}));
    QVERIFY(f.button(QStringLiteral("Save All"))->isEnabled());

    f.click(QStringLiteral("Save All"));
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Marsh Hag", "New Monster",
                                      "New Monster 1", "Orc"}));
    QVERIFY(f.data.read(QStringLiteral("Monsters/orc.txt")).contains("Skills Athletics +9"));
    const QString hagFile = Globals::monsters->findByName(QStringLiteral("Marsh Hag"))->fileName();
    QVERIFY(f.data.read(QStringLiteral("Monsters/") + hagFile).startsWith("Marsh Hag Level 3"));
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
}

void TestTemplates::renameIntoClash_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("another name given") << "  Orc Chief " << false;
    QTest::newRow("another name pasted from two lines") << "Orc\nChief" << true;
    QTest::newRow("cancelled") << "" << false;
}

// Naming a template like another one waits, said below the text, until the user leaves the
// text; then a new name is asked for, which goes only where the name stands ("Orc" in "Orc
// Cleaver" and "Sorcerer" stays), as one line, and is read back so. Cancelling puts the old
// text back.
void TestTemplates::renameIntoClash()
{
    QFETCH(QString, given);
    QFETCH(bool, pasted);
    const bool accept = !given.isEmpty();
    ManagerFixture f;
    f.select(QStringLiteral("Bog Wight"));
    const QString before = f.statBlockEdit()->toPlainText();
    {
        ModalAnswer answer(accept ? renameTo(given, pasted) : cancel);
        f.statBlockEdit()->setFocus();
        f.replaceInText(QStringLiteral("Bog Wight Level"), QStringLiteral("Orc Level"));
        QCOMPARE(answer.titles, QStringList());
        QVERIFY(textMessage(f)->isVisible());
        QVERIFY(textMessage(f)->text().contains(QLatin1String("Another monster is called <b>Orc</b>")));
        QCOMPARE(f.selectedName(), QStringLiteral("Bog Wight"));
        leaveText(f);
        QTRY_COMPARE(answer.titles, QStringList{"Duplicate Monster Name"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("<b>Orc</b>")));
    }
    QVERIFY(!textMessage(f)->isVisible());
    const QString text = f.statBlockEdit()->toPlainText();
    if (!accept) {
        QCOMPARE(text, before);
        QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Orc"}));
        return;
    }
    QVERIFY(text.startsWith(QLatin1String("Orc Chief Level 3 Skirmisher\n")));
    QVERIFY(text.contains(QLatin1String("m Orc Cleaver")));
    QVERIFY(text.contains(QLatin1String("a Sorcerer.")));
    QCOMPARE(f.selectedName(), QStringLiteral("Orc Chief"));
    QCOMPARE(f.listed(), (QStringList{"Cinder Hound", "Orc", "Orc Chief*"}));
    f.click(QStringLiteral("Save All"));
    f.restart();
    QCOMPARE(f.listed(), (QStringList{"Cinder Hound", "Orc", "Orc Chief"}));
}

// A title typed key by key through another template's name asks nothing on the way: no key
// typed after "Orc" goes into a dialog, and the whole name typed is the template's, also after
// Save All and a restart.
void TestTemplates::typingThroughATakenName()
{
    ManagerFixture f;
    f.select(QStringLiteral("Bog Wight"));
    QPlainTextEdit *edit = f.statBlockEdit();
    edit->setFocus();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(int(QStringLiteral("Bog Wight").size()), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    ModalAnswer answer(cancel);
    QTest::keyClicks(edit, QStringLiteral("Orc Chief"));
    QTest::qWait(50);
    QCOMPARE(answer.titles, QStringList());
    QCOMPARE(f.selectedName(), QStringLiteral("Orc Chief"));
    QVERIFY(!textMessage(f)->isVisible());
    leaveText(f);
    QTest::qWait(50);
    QCOMPARE(answer.titles, QStringList());

    f.click(QStringLiteral("Save All"));
    f.restart();
    QCOMPARE(f.listed(), (QStringList{"Cinder Hound", "Orc", "Orc Chief"}));
    QCOMPARE(Globals::monsters->findByName(QStringLiteral("Orc Chief"))->data().maxHitPoints, 46);
}

void TestTemplates::nameOfDeletedTemplateIsRefused()
{
    ManagerFixture f;
    f.select(QStringLiteral("Orc"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
        QCOMPARE(answer.titles, QStringList{"Delete Orc"});
    }
    f.select(QStringLiteral("Cinder Hound"));
    const QString before = f.statBlockEdit()->toPlainText();
    ModalAnswer answer(clickOk);
    f.statBlockEdit()->setFocus();
    f.replaceInText(QStringLiteral("Cinder Hound Level"), QStringLiteral("Orc Level"));
    QCOMPARE(answer.titles, QStringList());
    // Selecting another template settles the text first.
    f.select(QStringLiteral("Bog Wight"));
    QTRY_COMPARE(answer.titles, QStringList{"Duplicate Orc"});
    f.select(QStringLiteral("Cinder Hound"));
    QCOMPARE(f.statBlockEdit()->toPlainText(), before);
}

// Texts that are no stat block are all named "Invalid Stat Block" by the reader: the second one
// gets another name from the user, so that each can be told apart and added, also after a
// restart.
void TestTemplates::pastedNonsenseIsNamedApart()
{
    ManagerFixture f;
    QApplication::clipboard()->setText(QStringLiteral("shopping list: eggs, flour"));
    f.click(QStringLiteral("New && Paste"));
    QCOMPARE(f.selectedName(), QStringLiteral("Invalid Stat Block"));
    {
        ModalAnswer answer(renameTo(QStringLiteral("Scrap")));
        f.click(QStringLiteral("New && Paste"));
        QCOMPARE(answer.titles, QStringList{"Duplicate Monster Name"});
    }
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Invalid Stat Block*", "Orc",
                                      "Scrap*"}));
    {
        ModalAnswer answer(cancel);
        f.click(QStringLiteral("New && Paste"));
        QCOMPARE(answer.titles, QStringList{"Duplicate Monster Name"});
    }
    QCOMPARE(Globals::monsters->count(), 5);

    f.click(QStringLiteral("Save All"));
    f.restart();
    QCOMPARE(Globals::monsters->count(), 5);
}

// A stat block whose name is one character too long keeps its text in the box and the
// template its stats, and says why; once the name is short enough it is taken. Pasted as a
// new template, it makes nothing and says why.
void TestTemplates::nameTooLongKeepsTheText()
{
    ManagerFixture f;
    const QString longName = QStringLiteral("Orc ") + QString(67, QLatin1Char('x'));
    f.select(QStringLiteral("Orc"));
    f.replaceInText(QStringLiteral("Orc Level"), longName + QStringLiteral(" Level"));
    QVERIFY(f.statBlockEdit()->toPlainText().startsWith(longName));
    const Creature *orc = Globals::monsters->findByName(QStringLiteral("Orc"));
    QVERIFY(orc && !orc->isInvalid());
    QCOMPARE(orc->data().maxHitPoints, 46);
    QVERIFY(textMessage(f)->isVisible());
    QVERIFY2(textMessage(f)->text().contains(QLatin1String("has 71 characters")),
             qPrintable(textMessage(f)->text()));
    QCOMPARE(f.unsavedMonsters(), QStringList());

    f.replaceInText(QStringLiteral("x Level"), QStringLiteral(" Level"));
    QCOMPARE(f.selectedName(), longName.chopped(1));
    QVERIFY(!textMessage(f)->isVisible());

    QApplication::clipboard()->setText(QString::fromUtf8(statBlock(longName + QLatin1Char('y'))));
    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("New && Paste"));
    QCOMPARE(answer.titles, QStringList{"Unusable Name"});
    QVERIFY(answer.texts.constFirst().contains(QLatin1String("has 72 characters")));
    QCOMPARE(Globals::monsters->count(), 3);
}

// Deleting hands the selection on (below, else above); a pending deletion is unsaved work that
// the question before closing names, and Save All removes the file.
void TestTemplates::deleteMovesSelectionAndAsksBeforeClosing()
{
    ManagerFixture f;
    f.addTemplateFile(QStringLiteral("Imp&Quasit"));
    Globals::monsters->doTemplatesUpdated();
    const QString impFile = ManagerFixture::fileNameOf(QStringLiteral("Imp&Quasit"));

    f.select(QStringLiteral("Imp&Quasit"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
        QCOMPARE(answer.titles, QStringList{"Delete Imp&Quasit"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("Imp&amp;Quasit")));
    }
    QCOMPARE(f.selectedName(), QStringLiteral("Orc"));
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Orc"}));
    QCOMPARE(f.unsavedMonsters(), QStringList{"Imp&Quasit"});
    QVERIFY(f.button(QStringLiteral("Save All"))->isEnabled());

    {
        ModalAnswer answer(cancel);
        f.click(QStringLiteral("Delete"));
    }
    QCOMPARE(f.selectedName(), QStringLiteral("Orc"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
    }
    QCOMPARE(f.selectedName(), QStringLiteral("Cinder Hound"));

    {
        ModalAnswer answer(cancel);
        QVERIFY(!checkUnsavedWork(QStringLiteral("Close anyway?"), QStringLiteral("Save")));
        QCOMPARE(answer.titles, QStringList{"Not All Work Saved"});
    }
    QVERIFY(f.data.exists(QStringLiteral("Monsters/") + impFile));
    {
        ModalAnswer answer(clickOk);
        QVERIFY(checkUnsavedWork(QStringLiteral("Close anyway?"), QStringLiteral("Save")));
    }
    QVERIFY(!f.data.exists(QStringLiteral("Monsters/") + impFile));
    QVERIFY(!f.data.exists(QStringLiteral("Monsters/orc.txt")));
    QCOMPARE(Globals::monsters->count(), 2);
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound"}));
}

// A filter that hides the selected template empties the editor; clearing it selects the
// template again. A template marked deleted stays hidden whatever the filter says.
void TestTemplates::filterKeepsTheSelection()
{
    ManagerFixture f;
    f.select(QStringLiteral("Cinder Hound"));
    {
        ModalAnswer answer(clickOk);
        f.select(QStringLiteral("Bog Wight"));
        f.click(QStringLiteral("Delete"));
    }
    f.select(QStringLiteral("Cinder Hound"));
    QLineEdit *filter = f.templateFilter();
    QTest::keyClicks(filter, QStringLiteral("OR"));
    QCOMPARE(f.listed(), QStringList{"Orc"});
    QCOMPARE(f.selectedName(), QString());
    QCOMPARE(f.statBlockEdit()->toPlainText(), QString());
    QVERIFY(!f.statBlockEdit()->isEnabled());
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(f.listed(), (QStringList{"Cinder Hound", "Orc"}));
    QCOMPARE(f.selectedName(), QStringLiteral("Cinder Hound"));
    QVERIFY(f.statBlockEdit()->toPlainText().startsWith(QLatin1String("Cinder Hound")));
}

// An image from elsewhere is copied into the portraits and named in the template's text; a
// file that is no picture is refused with a word.
void TestTemplates::portraitFromElsewhere()
{
    ManagerFixture f;
    QTemporaryDir outside;
    const QString image = outside.filePath(QStringLiteral("hound.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(image));
    const QString notes = outside.filePath(QStringLiteral("notes.png"));
    QFile notesFile(notes);
    QVERIFY(notesFile.open(QIODevice::WriteOnly) && notesFile.write("eggs, flour") > 0);
    notesFile.close();

    f.select(QStringLiteral("Cinder Hound"));
    f.chooser.answers << QString() << notes << image;
    QAbstractButton *portraitButton = nullptr;
    const auto buttons = f.window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->statusTip() == QLatin1String("Click to select a portrait..."))
            portraitButton = button;
    }
    QVERIFY(portraitButton && portraitButton->isEnabled());
    QTest::mouseClick(portraitButton, Qt::LeftButton);
    QCOMPARE(f.unsavedMonsters(), QStringList());
    {
        ModalAnswer answer(clickOk);
        QTest::mouseClick(portraitButton, Qt::LeftButton);
        QCOMPARE(answer.titles, QStringList{"Not a Picture"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("<b>notes.png</b>")));
    }
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QVERIFY(!f.data.exists(QStringLiteral("Portraits/notes.png")));
    QTest::mouseClick(portraitButton, Qt::LeftButton);
    QCOMPARE(f.chooser.titles.constLast(), QStringLiteral("Select Portrait Image"));
    QVERIFY(f.data.exists(QStringLiteral("Portraits/hound.png")));
    QCOMPARE(Globals::monsters->findByName(QStringLiteral("Cinder Hound"))->data().portraitFile,
             QStringLiteral("hound.png"));
    QVERIFY(f.statBlockEdit()->toPlainText().contains(QLatin1String("hound.png")));
    QCOMPARE(f.unsavedMonsters(), QStringList{"Cinder Hound"});
}

void TestTemplates::revertAllBringsBackTheFiles_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("an edit, a deletion, a new template in an edited one's name")
        << QStringList{"Orc>Orc Brute", "-Bog Wight", "+Orc"}
        << QStringList{"Cinder Hound", "Orc*", "Orc Brute*"};
    QTest::newRow("two names swapped")
        << QStringList{"Orc>Tusk", "Bog Wight>Orc", "Tusk>Bog Wight"}
        << QStringList{"Bog Wight*", "Cinder Hound", "Orc*"};
    QTest::newRow("three names gone round")
        << QStringList{"Orc>Tusk", "Cinder Hound>Orc", "Bog Wight>Cinder Hound",
                       "Tusk>Bog Wight"}
        << QStringList{"Bog Wight*", "Cinder Hound*", "Orc*"};
    QTest::newRow("a name numbered as a loaded one would be, a new one in its place")
        << QStringList{"Orc>Orc 2", "+Orc", "Cinder Hound>Hound", "-Bog Wight"}
        << QStringList{"Hound*", "Orc*", "Orc 2*"};
}

// Revert All after any renames, deletions and new templates: the list and every template are
// what the data folder holds, as the next start reads them, each template under its own name.
void TestTemplates::revertAllBringsBackTheFiles()
{
    QFETCH(QStringList, changes);
    ManagerFixture f;
    // A template is picked from the list as it shows, with its marker when it has one.
    const auto select = [&f](const QString &name) {
        f.select(f.listed().contains(name) ? name : name + QLatin1Char('*'));
    };
    for (const QString &change : std::as_const(changes)) {
        if (change.startsWith(QLatin1Char('-'))) {
            select(change.mid(1));
            ModalAnswer answer(clickOk);
            f.click(QStringLiteral("Delete"));
        } else if (change.startsWith(QLatin1Char('+'))) {
            f.click(QStringLiteral("New"));
            f.replaceInText(QStringLiteral("New Monster\n"), change.mid(1) + QLatin1Char('\n'));
        } else {
            const QString from = change.section(QLatin1Char('>'), 0, 0);
            select(from);
            f.replaceInText(from + " Level", change.section(QLatin1Char('>'), 1) + " Level");
        }
    }
    QTEST(f.listed(), "listed");
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Revert All"));
        QCOMPARE(answer.titles, QStringList{"Revert All Changes"});
    }
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Orc"}));
    const QStringList reverted = templatesAsStored();
    for (const char *name : {"Bog Wight", "Cinder Hound", "Orc"})
        QCOMPARE(Globals::monsters->findByName(QLatin1String(name))->fileName(),
                 ManagerFixture::fileNameOf(QLatin1String(name)));
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
    f.restart();
    QCOMPARE(reverted, templatesAsStored());
}

// What the window stores when it is closed, a window of the next run takes: its size and the
// widths of its panes.
void TestTemplates::geometryIsKeptAcrossRuns()
{
    QList<int> panes;
    {
        ManagerFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->resize(1500, 800);
        auto *splitter = f.window->findChild<QSplitter *>();
        splitter->setSizes({200, 600, 250, 420});
        panes = splitter->sizes();
        QVERIFY(qAbs(panes.at(1) - 600) <= 2);
        f.window->hide();
    }
    ManagerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(1500, 800));
    QCOMPARE(window.findChild<QSplitter *>()->sizes(), panes);
}

// Every button is as wide as its text in the language in use, at least the width it is given.
void TestTemplates::buttonsFitTheirTextInGerman()
{
    const InstalledGerman german;
    if (!german.isInstalled())
        QSKIP("lrelease or the German language file is missing");
    ManagerFixture f;
    QVERIFY(f.button(QStringLiteral("Neu && einfügen"))->isVisible());
    QCOMPARE(buttonsCutShort(f.window.get()), QStringList());
    QVERIFY(f.button(QStringLiteral("Hinzufügen"))->width() > 48);
}

// Every run keeps its settings in a home of its own: runs side by side never share them.
int main(int argc, char **argv)
{
    return execInTemporaryHome<TestTemplates>(argc, argv);
}

#include "tst_templates.moc"
