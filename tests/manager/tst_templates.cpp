#include "datafolder/datafolder.h"
#include "managerfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// Answers the rename dialog: the proposed name must be refused, then the typed one taken.
ModalAnswer::Answer renameTo(const QString &newName)
{
    return [newName](QDialog *dialog) {
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        auto *nameEdit = dialog->findChild<QLineEdit *>();
        nameEdit->selectAll();
        QTest::keyClicks(nameEdit, newName);
        clickOk(dialog);
    };
}

void cancel(QDialog *dialog)
{
    clickDialogButton(dialog, QDialogButtonBox::Cancel);
}

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void startsWithNothingToDo();
    void createPasteEditAndSave();
    void renameIntoClash_data();
    void renameIntoClash();
    void nameOfDeletedTemplateIsRefused();
    void deleteMovesSelectionAndAsksBeforeClosing();
    void filterKeepsTheSelection();
    void portraitFromElsewhere();
    void revertAllBringsBackTheFiles();
    void geometryIsKeptAcrossRuns();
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
    QTest::addColumn<bool>("accept");
    QTest::newRow("another name given") << true;
    QTest::newRow("cancelled") << false;
}

// Naming a template like another one asks for a new name, which goes only where the name
// stands ("Orc" in "Orc Cleaver" and "Sorcerer" stays); cancelling puts the old text back.
void TestTemplates::renameIntoClash()
{
    QFETCH(bool, accept);
    ManagerFixture f;
    f.select(QStringLiteral("Bog Wight"));
    const QString before = f.statBlockEdit()->toPlainText();
    {
        ModalAnswer answer(accept ? renameTo(QStringLiteral("  Orc Chief ")) : cancel);
        f.replaceInText(QStringLiteral("Bog Wight Level"), QStringLiteral("Orc Level"));
        QCOMPARE(answer.titles, QStringList{"Duplicate Monster Name"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("<b>Orc</b>")));
    }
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
    f.replaceInText(QStringLiteral("Cinder Hound Level"), QStringLiteral("Orc Level"));
    QCOMPARE(answer.titles, QStringList{"Duplicate Orc"});
    QCOMPARE(f.statBlockEdit()->toPlainText(), before);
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

// An image from elsewhere is copied into the portraits and named in the template's text.
void TestTemplates::portraitFromElsewhere()
{
    ManagerFixture f;
    QTemporaryDir outside;
    const QString image = outside.filePath(QStringLiteral("hound.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(image));

    f.select(QStringLiteral("Cinder Hound"));
    f.chooser.answers << QString() << image;
    QAbstractButton *portraitButton = nullptr;
    const auto buttons = f.window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->statusTip() == QLatin1String("Click to select a portrait..."))
            portraitButton = button;
    }
    QVERIFY(portraitButton && portraitButton->isEnabled());
    QTest::mouseClick(portraitButton, Qt::LeftButton);
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QTest::mouseClick(portraitButton, Qt::LeftButton);
    QCOMPARE(f.chooser.titles.constLast(), QStringLiteral("Select Portrait Image"));
    QVERIFY(f.data.exists(QStringLiteral("Portraits/hound.png")));
    QCOMPARE(Globals::monsters->findByName(QStringLiteral("Cinder Hound"))->data().portraitFile,
             QStringLiteral("hound.png"));
    QVERIFY(f.statBlockEdit()->toPlainText().contains(QLatin1String("hound.png")));
    QCOMPARE(f.unsavedMonsters(), QStringList{"Cinder Hound"});
}

// Revert All after an edit, a deletion and a new template: the files' state comes back.
void TestTemplates::revertAllBringsBackTheFiles()
{
    ManagerFixture f;
    f.select(QStringLiteral("Orc"));
    f.replaceInText(QStringLiteral("Orc Level"), QStringLiteral("Orc Brute Level"));
    f.select(QStringLiteral("Bog Wight"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
    }
    f.click(QStringLiteral("New"));
    QCOMPARE(f.listed(), (QStringList{"Cinder Hound", "New Monster*", "Orc Brute*"}));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Revert All"));
        QCOMPARE(answer.titles, QStringList{"Revert All Changes"});
    }
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Orc"}));
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QVERIFY(!f.button(QStringLiteral("Save All"))->isEnabled());
}

void TestTemplates::geometryIsKeptAcrossRuns()
{
    QByteArray geometry;
    {
        ManagerFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->resize(1111, 666);
        f.window->hide();
        geometry = QSettings().value(QStringLiteral("managerWindow/geometry")).toByteArray();
        QVERIFY(!geometry.isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("managerWindow/splitterSizes")).toList().size(), 4);
    }
    ManagerWindow window;
    QSettings().setValue(QStringLiteral("managerWindow/geometry"), geometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(1111, 666));
}

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
