#include "core/paths.h"
#include "core/translation.h"
#include "widgets/languagedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Action = std::function<void(QWidget *)>;

// What to do with the next dialog of the given class.
struct Step
{
    const char *dialogClass;
    Action action;
};

// Answers the modal dialogs that come up, one step per dialog, as a user would. A step waits for
// a dialog of its class, since the dialog underneath shows through for a moment while one closes
// and the next opens. A dialog that no step is waiting for is closed after a while, so that a
// test that goes wrong ends instead of hanging.
class ModalScript : public QObject
{
public:
    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start(10);
    }

    // The title of every dialog answered, in order.
    QStringList titles() const { return m_titles; }

private:
    void poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || dialog == m_current)
            return;
        // A dialog seen for the first time may still be inside the loop of the one that closed
        // over it: act on it from a later poll only.
        if (dialog != m_candidate) {
            m_candidate = dialog;
            return;
        }
        if (m_steps.isEmpty() || !dialog->inherits(m_steps.first().dialogClass)) {
            if (++m_idlePolls > 200)
                dialog->close();
            return;
        }
        m_idlePolls = 0;
        m_current = dialog;
        m_titles << dialog->windowTitle();
        const Action action = m_steps.takeFirst().action;
        // Run from the event loop: a step that opens another dialog must not block this poll.
        QTimer::singleShot(0, dialog, [action, dialog] { action(dialog); });
    }

    QList<Step> m_steps;
    QStringList m_titles;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_candidate;
    int m_idlePolls = 0;
    QTimer m_timer;
};

QAbstractButton *buttonWithText(QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QAbstractButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

void click(QWidget *dialog, const QString &text)
{
    if (QAbstractButton *button = buttonWithText(dialog, text))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        dialog->close();
}

// What the language dialog shows: the file, language and date values, and the OK button's text
// and state.
QStringList shown(QWidget *dialog)
{
    QStringList texts;
    auto *grid = dialog->findChild<QGridLayout *>();
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (QLayoutItem *item = grid->itemAtPosition(row, 1))
            texts << qobject_cast<QLabel *>(item->widget())->text();
    }
    QAbstractButton *ok = okButton(dialog);
    texts << ok->text() << (ok->isEnabled() ? "enabled" : "disabled");
    return texts;
}

Step inLanguageDialog(Action action)
{
    return {"LanguageDialog", std::move(action)};
}

Step clickInLanguageDialog(const QString &text)
{
    return inLanguageDialog([text](QWidget *dialog) { click(dialog, text); });
}

// Records what the language dialog shows, then clicks.
Step recordAndClick(QStringList *record, const QString &text)
{
    return inLanguageDialog([record, text](QWidget *dialog) {
        *record = shown(dialog);
        click(dialog, text);
    });
}

Step chooseFile(const QString &path)
{
    return {"QFileDialog", [path](QWidget *dialog) {
                // selectFile() leaves the focused name field alone: type the path as a user would.
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                static_cast<QDialog *>(dialog)->accept();
            }};
}

// Records the message's text and closes it with OK.
Step answerMessage(QString *record)
{
    return {"MessageDialog", [record](QWidget *dialog) {
                const auto labels = dialog->findChildren<QLabel *>();
                for (QLabel *label : labels)
                    *record += label->text();
                QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            }};
}

void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

QString shippedSource()
{
    const QStringList names = QDir(QStringLiteral(SKM_TRANSLATIONS_DIR))
                                  .entryList({QStringLiteral("DE-*.ts")}, QDir::Files);
    return names.isEmpty() ? QString()
                           : QStringLiteral(SKM_TRANSLATIONS_DIR "/") + names.first();
}

const QString German = QStringLiteral("DE-2012-20130415-6801.ts");
const QString MissingCompiler = QStringLiteral("/nonexistent/lrelease");
const QString GermanDate = QDate(2013, 4, 15).toString(Qt::TextDate);

} // namespace

class TestLanguageDialog : public QObject
{
    Q_OBJECT

private slots:
    void revertsInstalledTranslation();
    void importsChosenFile();
    void refusedChoiceKeepsFormerChoice();
    void compilerOutOfTimeIsStopped();
    void refusesCurrentFileWithBrokenName();
    void chooserOffersShippedTranslations();
};

void TestLanguageDialog::revertsInstalledTranslation()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(German));
    writeFile(folder.filePath("translation.qm"));
    Translation translation(folder.path(), MissingCompiler);

    QStringList before;
    QStringList afterRevert;
    QString message;
    ModalScript script({inLanguageDialog([&](QWidget *dialog) {
                            before = shown(dialog);
                            click(dialog, "Revert to Default");
                            afterRevert = shown(dialog);
                            click(dialog, "Revert");
                        }),
                        answerMessage(&message)});
    LanguageDialog(&translation).run();

    QCOMPARE(script.titles(), QStringList({"Translations", "Translation Reverted"}));
    QCOMPARE(before, QStringList({German, "German (DE)", GermanDate, "Import", "disabled"}));
    QCOMPARE(afterRevert, QStringList({"-", "English (EN)", "-", "Revert", "enabled"}));
    QVERIFY(message.contains("The translation has been reverted to the English default."));
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestLanguageDialog::importsChosenFile()
{
    const QString compiler = Translation::findCompiler();
    if (compiler.isEmpty())
        QSKIP("lrelease is not installed");
    const QString source = shippedSource();
    QVERIFY(!source.isEmpty());
    QTemporaryDir folder;
    Translation translation(folder.path(), compiler);

    QStringList before;
    QStringList chosen;
    QString message;
    ModalScript script({recordAndClick(&before, "Select Language File..."), chooseFile(source),
                        recordAndClick(&chosen, "Import"), answerMessage(&message)});
    LanguageDialog(&translation).run();

    // The new translation is in force at once, for the success message already.
    QCOMPARE(script.titles(), QStringList({"Translations", "Select Language Translation File",
                                           "Translations", "Übersetzung erfolgreich geladen"}));
    QCOMPARE(before, QStringList({"-", "English (EN)", "-", "Import", "disabled"}));
    QCOMPARE(chosen.mid(0, 2), QStringList({QFileInfo(source).fileName(), "German (DE)"}));
    QCOMPARE(chosen.mid(3), QStringList({"Import", "enabled"}));
    QVERIFY2(message.contains("Ihre neue Übersetzung wurde erfolgreich geladen."),
             qPrintable(message));
    QVERIFY(QFile::exists(folder.filePath(QFileInfo(source).fileName())));
    QVERIFY(QFile::exists(folder.filePath("translation.qm")));
    QCOMPARE(translation.lastFolder(),
             QDir::toNativeSeparators(QFileInfo(source).absolutePath()) + QDir::separator());
}

void TestLanguageDialog::refusedChoiceKeepsFormerChoice()
{
    QTemporaryDir folder;
    QTemporaryDir downloads;
    writeFile(downloads.filePath(German));
    writeFile(downloads.filePath("<i>notes.ts"));
    Translation translation(folder.path(), MissingCompiler);

    QStringList afterRefusal;
    QString refusal;
    QString importError;
    ModalScript script({clickInLanguageDialog("Select Language File..."),
                        chooseFile(downloads.filePath(German)),
                        clickInLanguageDialog("Select Language File..."),
                        chooseFile(downloads.filePath("<i>notes.ts")), answerMessage(&refusal),
                        recordAndClick(&afterRefusal, "Import"), answerMessage(&importError)});
    LanguageDialog(&translation).run();

    QCOMPARE(script.titles(),
             QStringList({"Translations", "Select Language Translation File", "Translations",
                          "Select Language Translation File", "Error Loading Translation File",
                          "Translations", "Error Importing Language File"}));
    QVERIFY2(refusal.contains("'&lt;i&gt;notes.ts'"), qPrintable(refusal));
    QCOMPARE(afterRefusal, QStringList({German, "German (DE)", GermanDate, "Import", "enabled"}));
    // The import was tried with the file chosen first.
    QVERIFY2(importError.contains("Executable is missing"), qPrintable(importError));
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A compiler that takes longer than it may is stopped, and the message says so; nothing of the
// language file stays.
void TestLanguageDialog::compilerOutOfTimeIsStopped()
{
    QTemporaryDir folder;
    QTemporaryDir downloads;
    writeFile(downloads.filePath(German));
    const QString compiler = downloads.filePath(QStringLiteral("lrelease"));
    QFile slowCompiler(compiler);
    QVERIFY(slowCompiler.open(QIODevice::WriteOnly));
    slowCompiler.write("#!/bin/sh\nexec sleep 60\n");
    slowCompiler.close();
    QVERIFY(slowCompiler.setPermissions(slowCompiler.permissions() | QFileDevice::ExeOwner));
    Translation translation(folder.path(), compiler, 1);

    QString message;
    ModalScript script({clickInLanguageDialog("Select Language File..."),
                        chooseFile(downloads.filePath(German)), clickInLanguageDialog("Import"),
                        answerMessage(&message)});
    LanguageDialog(&translation).run();

    QCOMPARE(script.titles(), QStringList({"Translations", "Select Language Translation File",
                                           "Translations", "Error Importing Language File"}));
    const QString read = message.replace(QStringLiteral("<br>"), QStringLiteral(" "));
    QVERIFY2(read.contains(QStringLiteral("still at work after 1 seconds, so it was stopped")),
             qPrintable(message));
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestLanguageDialog::refusesCurrentFileWithBrokenName()
{
    QTemporaryDir folder;
    writeFile(folder.filePath("DE-2012-20130415-0000.ts"));
    Translation translation(folder.path(), MissingCompiler);

    QString message;
    ModalScript script({answerMessage(&message)});
    LanguageDialog(&translation).run();

    QCOMPARE(script.titles(), QStringList("Translation Error"));
    QVERIFY2(message.contains("Invalid language file name"), qPrintable(message));
}

// The language files that come with the program lie in the installation folder's "translations"
// folder, where the chooser opens first; the program does not take them as the user's choice.
void TestLanguageDialog::chooserOffersShippedTranslations()
{
    const QString shipped = Translation::shippedFolder();
    QVERIFY(!QFileInfo::exists(shipped));
    QVERIFY(QDir().mkpath(shipped));
    writeFile(QDir(shipped).filePath(German));
    Translation translation(installFolder(), MissingCompiler);
    QString current;
    QString error;
    QVERIFY(translation.restoreCurrent(current, error));

    QString offered;
    ModalScript script({clickInLanguageDialog("Select Language File..."),
                        {"QFileDialog",
                         [&offered](QWidget *dialog) {
                             offered = static_cast<QFileDialog *>(dialog)->directory().absolutePath();
                             static_cast<QDialog *>(dialog)->reject();
                         }},
                        clickInLanguageDialog("Cancel")});
    LanguageDialog(&translation).run();
    QDir(shipped).removeRecursively();
    QCOMPARE(current, QString());
    QCOMPARE(offered, QDir(shipped).absolutePath());
}

QTEST_MAIN(TestLanguageDialog)
#include "tst_languagedialog.moc"
