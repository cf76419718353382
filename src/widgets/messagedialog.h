#pragma once

#include "widgets/windowsanddialogs.h"

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QGridLayout;

// The program's message box: a 64-pixel icon, a rich-text message whose http and https links open
// in the desktop's browser, and a row of buttons, optionally below a "Do not show this message
// again" box. Each dialog is a local object that shows one message.
//
// Messages are rich text. Any outside value put into a message (a creature or file name, text
// read from a file) must be escaped with QString::toHtmlEscaped() by the caller first.
class MessageDialog : public QDialog, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // The parent is the program's active top-level window.
    MessageDialog();

    void showInfo(const QString &title, const QString &text);
    void showAlert(const QString &title, const QString &text);
    void showAbout(const QString &title, const QString &text);
    bool confirm(const QString &title, const QString &text);
    bool confirmInfo(const QString &title, const QString &text, const QString &okText);
    bool confirmAlert(const QString &title, const QString &text, const QString &okText);
    // 2 for "Select Folder...", 1 for OK, 0 for Cancel or a dialog closed otherwise.
    int askFolderChoice(const QString &title, const QString &text, const QString &okText);
    // A button for each choice, in order, and Cancel: the index of the choice clicked, or -1 for
    // Cancel or a dialog closed otherwise.
    int askChoice(const QString &title, const QString &text, const QStringList &choices);

    // Messages that the user can switch off; the choice is kept in the settings under the key,
    // which names the caller's window group and the message ("managerWindow/deleteMonster").
    // A question switched off answers true at once. Only an accepted question is switched off:
    // a refusal is never remembered as consent.
    bool confirmAlertOnce(const QString &settingsKey, const QString &title, const QString &text,
                          const QString &okText);
    void showInfoOnce(const QString &settingsKey, const QString &title, const QString &text);

    void setupContent(const QString &iconPath, int iconSize, const QString &title,
                      const QString &text);
    int execOk();
    bool execOkCancel();
    void execOkDontShow(bool *dontShowAgain);
    bool execOkCancelText(const QString &okText, bool *dontShowAgain);
    int execFolderChoice(const QString &okText);
    int execChoice(const QStringList &choices);

public slots:
    void onClicked(QAbstractButton *button);
    // Only http and https links are opened; anything else in a message is ignored.
    void onLinkClicked(const QString &link);

private:
    QCheckBox *addDontShowRow();

    QGridLayout *m_grid = nullptr;
    QAbstractButton *m_clickedButton = nullptr;
};

// The program's error and warning box.
void showMessage(const QString &title, const QString &text);
// After a library's Save All: one message naming every item whose file work failed, whose
// changes are kept so that Save All can try again. Nothing is shown when none failed.
void showSaveFailures(const QStringList &names);
// 0 Cancel, 1 OK, 2 "Select Folder...".
int askFolderChoice(const QString &title, const QString &text, const QString &okText);
