/*
 * Checks what MessageDialog returns, shows and remembers, and which links it lets out to the
 * desktop. Its questions block until they are answered, so each test first makes a DialogDriver
 * that gives the answer or runs checks inside the open dialog, then asks the question and looks at
 * the result. Settings are redirected to a temporary folder once and cleared before each test,
 * since the "once" dialogs keep their answers there. Link handlers and translators are installed
 * for the whole application, so the tests that use them take them out again.
 */
#include "core/globals.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/messagedialog.h"

#include "dialogdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <functional>

namespace {

// Names each way of asking, so that one table can run them all through run() and compare plain
// numbers.
enum class Operation { ExecOk, Confirm, ConfirmInfo, ConfirmAlert, AskFolderChoice, FreeAskFolderChoice, AskChoice };

// The results of every question in one column of the table: 0 refused, 1 accepted, 2 the
// folder choice's "Select Folder...".
int folderAnswerCode(FolderAnswer answer)
{
    switch (answer) {
    case FolderAnswer::GiveUp:
        return 0;
    case FolderAnswer::GoOn:
        return 1;
    case FolderAnswer::SelectFolder:
        return 2;
    }
    // Not a code any folder row expects, so an answer missing from the switch would fail the test.
    return -1;
}

// Asks one question with fixed texts and returns its answer as a number. The call blocks while the
// dialog is open, so a DialogDriver must exist before it. Tests that look for a button by its text
// rely on the texts given here.
int run(Operation operation)
{
    MessageDialog dialog;
    switch (operation) {
    case Operation::ExecOk:
        // execOk() takes no texts of its own, so the content must be set first; the other
        // questions get theirs as arguments.
        dialog.setupContent(QStringLiteral(":/images/skmh-info.png"), 64, "Title", "Text");
        return dialog.execOk();
    case Operation::Confirm:
        return dialog.confirm("Delete", "Delete it?");
    case Operation::ConfirmInfo:
        return dialog.confirmInfo("Import", "Import it?", "Import");
    case Operation::ConfirmAlert:
        return dialog.confirmAlert("Delete", "Delete it?", "Delete");
    case Operation::AskFolderChoice:
        return folderAnswerCode(dialog.askFolderChoice("Folder", "Where?", "Create"));
    case Operation::FreeAskFolderChoice:
        // The free function, not the member called above; both must give the same answers.
        return folderAnswerCode(askFolderChoice("Folder", "Where?", "Create"));
    case Operation::AskChoice:
        // The number is the position of the chosen button, or -1 when the question is refused.
        return dialog.askChoice("Drive", "Where?", {"Look Again", "Use Default"});
    }
    return -1;
}

// Records the links that reach the desktop's browser.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Qt calls this by its name, given as a string to setUrlHandler(), so it must remain a slot
    // with this name and a single QUrl parameter.
    void open(const QUrl &url) { opened.append(url); }
};

// Translates just OK and Cancel, and only in the context "DialogButtonBox". For all other texts it
// returns a null string, which makes Qt go on to the next translator or the source text.
class GermanButtons : public QTranslator
{
public:
    // A QTranslator without a loaded file calls itself empty. The texts here are in code, so it
    // has to say otherwise for Qt to treat it as a working translation.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "DialogButtonBox") != 0)
            return QString();
        if (qstrcmp(source, "OK") == 0)
            return QStringLiteral("Jawohl");
        if (qstrcmp(source, "Cancel") == 0)
            return QStringLiteral("Abbrechen");
        return QString();
    }
};

// Where the answer to the delete question is kept; the test also reads this setting directly.
const QString DeleteKey = QStringLiteral("managerWindow/deleteMonster");

} // namespace

// Lets the enums be stored in a QVariant, which the columns of a test table need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Answer)

class TestMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void resultCodes_data();
    void resultCodes();
    void okButtonReadsGivenText();
    void choiceGivesItsIndex();
    void content();
    void confirmOnceRemembersOnlyConsent_data();
    void confirmOnceRemembersOnlyConsent();
    void infoOnceRemembersCheckBox_data();
    void infoOnceRemembersCheckBox();
    void onlyWebLinksOpen_data();
    void onlyWebLinksOpen();
    void buttonTextsComeFromTranslation();

private:
    QTemporaryDir m_settingsFolder;
};

// Must run before any settings are read or written: the path set here applies only to QSettings
// objects created later.
void TestMessageDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settingsFolder.isValid());
    // A QSettings made without arguments uses the default format, while the path below is set for
    // INI files only. Without this line the two might not match, and the tests could touch the
    // user's real settings.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsFolder.path());
    // A QSettings made without arguments takes its file name from these two names.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvenhall"));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch"));
}

void TestMessageDialog::init()
{
    // Runs before each row too, so a "don't ask again" stored by one row can't silence the dialog
    // in the next.
    QSettings().clear();
}

void TestMessageDialog::resultCodes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("expected");

    QTest::newRow("ok: OK") << Operation::ExecOk << Answer::Ok << 1;
    QTest::newRow("ok: Escape") << Operation::ExecOk << Answer::Escape << 0;
    QTest::newRow("ok: closed") << Operation::ExecOk << Answer::Close << 0;
    // The three kinds of confirmation differ in look and button text but share one rule: only OK
    // accepts.
    for (const Operation operation : {Operation::Confirm, Operation::ConfirmInfo, Operation::ConfirmAlert}) {
        const QByteArray name = operation == Operation::Confirm       ? "confirm"
                                : operation == Operation::ConfirmInfo ? "confirmInfo"
                                                                      : "confirmAlert";
        QTest::addRow("%s: OK", name.constData()) << operation << Answer::Ok << 1;
        QTest::addRow("%s: Cancel", name.constData()) << operation << Answer::Cancel << 0;
        QTest::addRow("%s: Escape", name.constData()) << operation << Answer::Escape << 0;
        QTest::addRow("%s: closed", name.constData()) << operation << Answer::Close << 0;
    }
    // The member and the free function get the same rows, so they can't drift apart unnoticed.
    for (const Operation operation : {Operation::AskFolderChoice, Operation::FreeAskFolderChoice}) {
        const QByteArray name = operation == Operation::AskFolderChoice ? "folder" : "free folder";
        QTest::addRow("%s: Select Folder", name.constData()) << operation << Answer::SelectFolder << 2;
        QTest::addRow("%s: OK", name.constData()) << operation << Answer::Ok << 1;
        QTest::addRow("%s: Cancel", name.constData()) << operation << Answer::Cancel << 0;
        QTest::addRow("%s: Escape", name.constData()) << operation << Answer::Escape << 0;
        QTest::addRow("%s: closed", name.constData()) << operation << Answer::Close << 0;
    }
    // Refusal is -1 here rather than 0, because 0 is the first choice.
    QTest::newRow("choice: Cancel") << Operation::AskChoice << Answer::Cancel << -1;
    QTest::newRow("choice: Escape") << Operation::AskChoice << Answer::Escape << -1;
    QTest::newRow("choice: closed") << Operation::AskChoice << Answer::Close << -1;
}

void TestMessageDialog::resultCodes()
{
    QFETCH(Operation, operation);
    QFETCH(Answer, answer);
    QFETCH(int, expected);

    // Made first, since run() doesn't return until the dialog has been answered.
    DialogDriver driver(answer);
    QCOMPARE(run(operation), expected);
    // Guards against a right result from a question that was never put to the user.
    QVERIFY(driver.wasShown());
}

void TestMessageDialog::okButtonReadsGivenText()
{
    for (const Operation operation : {Operation::ConfirmInfo, Operation::ConfirmAlert}) {
        // A new driver for each question, so the text read afterwards belongs to this dialog.
        DialogDriver driver(Answer::Ok);
        run(operation);
        QCOMPARE(driver.okText(), operation == Operation::ConfirmInfo ? "Import" : "Delete");
    }
    // The folder question has more buttons, so this looks for "Create" while the dialog is open.
    // Accepting it must still count as OK and give 1.
    DialogDriver driver([](MessageDialog *dialog) {
        QVERIFY(DialogDriver::button(dialog, QStringLiteral("Create")));
        DialogDriver::give(dialog, Answer::Ok);
    });
    QCOMPARE(run(Operation::AskFolderChoice), 1);
}

void TestMessageDialog::choiceGivesItsIndex()
{
    // Must match the texts in run(), since the buttons are found by them.
    const QStringList choices{"Look Again", "Use Default"};
    for (int i = 0; i < choices.size(); ++i) {
        DialogDriver driver([&choices, i](MessageDialog *dialog) {
            QTest::mouseClick(DialogDriver::button(dialog, choices.at(i)), Qt::LeftButton);
        });
        // Clicking "Look Again" must give 0 and "Use Default" 1.
        QCOMPARE(run(Operation::AskChoice), i);
    }
}

void TestMessageDialog::content()
{
    QWidget window;
    // The dialog is made without a parent argument and has to find its parent here.
    Globals::activeWindow = &window;
    // Twelve times "Goblin" and a space make 84 visible characters, or 168 with the tags: long
    // enough to need a line break.
    const QString longText = QStringLiteral("<b>Goblin</b> ").repeated(12);
    DialogDriver driver([&](MessageDialog *dialog) {
        QCOMPARE(dialog->parentWidget(), &window);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Monster"));
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        // The order in which the labels are found isn't relied on: the one with a picture is the
        // icon, the other the message.
        QLabel *icon = labels.at(0)->pixmap().isNull() ? labels.at(1) : labels.at(0);
        QLabel *message = icon == labels.at(0) ? labels.at(1) : labels.at(0);
        QCOMPARE(icon->size(), QSize(64, 64));
        QVERIFY(!icon->pixmap().isNull());
        // The text passed in has no line break of its own, so this one was put in by the dialog.
        QVERIFY(message->text().contains(QStringLiteral("<br>")));
        QCOMPARE(message->textFormat(), Qt::RichText);
        DialogDriver::give(dialog, Answer::Ok);
    });
    MessageDialog().showAbout(QStringLiteral("Monster"), longText);
    // The window is local to this test; left in place, the pointer would outlive it and reach the
    // dialogs of later tests.
    Globals::activeWindow = nullptr;
    QVERIFY(driver.wasShown());
}

void TestMessageDialog::confirmOnceRemembersOnlyConsent_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("expected");
    // Whether the second, identical question brings up a dialog again.
    QTest::addColumn<bool>("askedAgain");

    QTest::newRow("OK") << Answer::Ok << true << true;
    QTest::newRow("Cancel") << Answer::Cancel << false << true;
    // The only row that stores something: consent together with the ticked box.
    QTest::newRow("box and OK") << Answer::CheckAndOk << true << false;
    // Remembering this one would turn the refusal into consent for every later question.
    QTest::newRow("box and Cancel") << Answer::CheckAndCancel << false << true;
}

void TestMessageDialog::confirmOnceRemembersOnlyConsent()
{
    QFETCH(Answer, answer);
    QFETCH(bool, expected);
    QFETCH(bool, askedAgain);

    {
        // The block ends this driver before the second one is made, so the two can't both answer
        // one dialog.
        DialogDriver driver(answer);
        QCOMPARE(MessageDialog().confirmAlertOnce(DeleteKey, "Delete", "Delete it?", "Delete"), expected);
        QVERIFY(driver.wasShown());
    }
    // Cancel tells the two cases apart: a second question that is shown gives false, while
    // remembered consent gives true without a dialog.
    DialogDriver driver(Answer::Cancel);
    const bool second = MessageDialog().confirmAlertOnce(DeleteKey, "Delete", "Delete it?", "Delete");
    QCOMPARE(driver.wasShown(), askedAgain);
    QCOMPARE(second, !askedAgain);
    // The setting means "ask again": it reads as true when absent, and becomes false only after
    // the box was ticked and OK pressed.
    QCOMPARE(QSettings().value(DeleteKey, true).toBool(), askedAgain);
}

void TestMessageDialog::infoOnceRemembersCheckBox_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("shownAgain");

    QTest::newRow("OK") << Answer::Ok << true;
    // A hint has nothing to refuse, so the ticked box alone decides whether it comes back.
    QTest::newRow("box and OK") << Answer::CheckAndOk << false;
}

void TestMessageDialog::infoOnceRemembersCheckBox()
{
    QFETCH(Answer, answer);
    QFETCH(bool, shownAgain);

    const QString key = QStringLiteral("managerWindow/hint");
    {
        DialogDriver driver(answer);
        // The first call must show the hint whatever the row, as init() has emptied the settings.
        MessageDialog().showInfoOnce(key, "Hint", "Paste a stat block.");
        QVERIFY(driver.wasShown());
    }
    DialogDriver driver(Answer::Ok);
    MessageDialog().showInfoOnce(key, "Hint", "Paste a stat block.");
    QCOMPARE(driver.wasShown(), shownAgain);
}

void TestMessageDialog::onlyWebLinksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << "https://example.org/skelmarch" << true;
    QTest::newRow("http") << "http://example.org/download" << true;
    // Schemes are case-insensitive, so this must open like its lower-case form.
    QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
    QTest::newRow("file") << "file:///home/user/.bashrc" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("relative") << "history.log" << false;
    // The space makes the host invalid, so an allowed scheme alone must not be enough.
    QTest::newRow("malformed") << "http://exa mple.org/" << false;
}

void TestMessageDialog::onlyWebLinksOpen()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);

    LinkCatcher catcher;
    // The refused schemes are caught as well: a link that wrongly got through would be counted
    // here rather than start a program on the desktop.
    const QStringList schemes{"http", "https", "file", "javascript", "mailto", ""};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    DialogDriver driver([&](MessageDialog *dialog) {
        QLabel *message = nullptr;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            // The icon is a label too; the link's tag picks out the message.
            if (label->text().contains(QStringLiteral("<a ")))
                message = label;
        }
        QVERIFY(message);
        // Emitted directly, as Qt does when a link is clicked, so the test needn't find the link's
        // position on the screen.
        emit message->linkActivated(link);
        // Following a link, or refusing it, must not answer the dialog.
        QVERIFY(dialog->isVisible());
        DialogDriver::give(dialog, Answer::Ok);
    });
    MessageDialog().showInfo("Update", QStringLiteral("See <a href=\"%1\">the site</a>.").arg(link.toHtmlEscaped()));
    // Done before the checks, since a failed check leaves the function at once and would leave
    // handlers pointing to a destroyed catcher.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    QVERIFY(driver.wasShown());
    QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(catcher.opened.first(), QUrl(link));
}

void TestMessageDialog::buttonTextsComeFromTranslation()
{
    {
        // Without a translator the source texts appear; this is the baseline for the German ones
        // below.
        DialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
    GermanButtons german;
    QCoreApplication::installTranslator(&german);
    DialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    // Removed before the texts are read, so they must have been translated when the box was made.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Jawohl"));
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // Buttons added to a box after it was made are translated too; a given OK text stays.
    for (const Operation operation : {Operation::AskFolderChoice, Operation::AskChoice}) {
        QStringList texts;
        // Collects every button's text while the dialog is open, then cancels so that run() can
        // return.
        DialogDriver driver([&texts](MessageDialog *dialog) {
            const auto buttons = dialog->findChild<QDialogButtonBox *>()->buttons();
            for (const QAbstractButton *button : buttons)
                texts << button->text();
            DialogDriver::give(dialog, Answer::Cancel);
        });
        QCoreApplication::installTranslator(&german);
        run(operation);
        QCoreApplication::removeTranslator(&german);
        QVERIFY2(texts.contains(QStringLiteral("Abbrechen")), qPrintable(texts.join(u'|')));
        // The folder question's OK button reads "Create", as given, and the translation must not
        // replace it. The other question is checked by the same rule.
        QVERIFY2(!texts.contains(QStringLiteral("Jawohl")), qPrintable(texts.join(u'|')));
    }
}

QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
