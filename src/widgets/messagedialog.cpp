/*
 * Builds each message box in two steps: setupContent lays out the icon and the text in a new grid,
 * then one of the exec functions adds its buttons and blocks until the dialog closes. The exec
 * functions put their rows into m_grid, so setupContent must come first, and only once, as a
 * widget keeps the layout it has. The show, confirm and ask methods pair the two steps. Boxes with
 * plain OK and Cancel answer through the result of exec, while the folder and choice boxes compare
 * the button that onClicked recorded.
 */
#include "widgets/messagedialog.h"

#include "core/globals.h"
#include "core/textutil.h"
#include "widgets/dialogbuttonbox.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {

const QString InfoIcon = QStringLiteral(":/images/skmh-info.png");
const QString AlertIcon = QStringLiteral(":/images/skmh-alert.png");
const QString AboutIcon = QStringLiteral(":/images/d20-logo-128.png");
constexpr int IconSize = 64;
constexpr int WrapColumns = 56;

} // namespace

MessageDialog::MessageDialog()
    : QDialog(Globals::activeWindow)
{
}

void MessageDialog::setupContent(const QString &iconPath, int iconSize, const QString &title,
                                 const QString &text)
{
    m_grid = new QGridLayout;

    auto *icon = new QLabel;
    // Equal least and greatest sizes fix the label, and scaled contents stretch the picture to
    // fill it, so a picture that is not square would be distorted.
    icon->setMinimumSize(iconSize, iconSize);
    icon->setMaximumSize(iconSize, iconSize);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(iconPath));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_grid->addWidget(icon, 0, 0);

    auto *message = new QLabel(wrapHtml(text, WrapColumns));
    // Set outright, because QLabel otherwise guesses the format and could show a message without
    // tags as plain text, with its escaped characters unconverted.
    message->setTextFormat(Qt::RichText);
    connect(message, &QLabel::linkActivated, this, &MessageDialog::onLinkClicked);
    // The message spans rows 0 and 1 beside the icon in row 0. Rows 2 and below are left to the
    // exec functions.
    m_grid->addWidget(message, 0, 1, 2, 1);

    setLayout(m_grid);
    setWindowTitle(title);
}

int MessageDialog::execOk()
{
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_grid->addWidget(buttons, 2, 0, 1, 2);
    return exec();
}

// Escape and the window's close button reject a QDialog too, so everything but OK gives false.
bool MessageDialog::execOkCancel()
{
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_grid->addWidget(buttons, 2, 0, 1, 2);
    return exec() == Accepted;
}

// Takes row 2, where the buttons go in a box without this row, so callers must put their buttons
// in row 3.
QCheckBox *MessageDialog::addDontShowRow()
{
    auto *checkBox = new QCheckBox;
    m_grid->addWidget(hBoxStretchedWidget(false, true, checkBox,
                                          label(tr("Do not show this message again"))),
                      2, 0, 1, 2);
    return checkBox;
}

// The tick is read after exec returns, however the dialog was closed, so it counts even after
// Escape.
void MessageDialog::execOkDontShow(bool *dontShowAgain)
{
    QCheckBox *checkBox = addDontShowRow();
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_grid->addWidget(buttons, 3, 0, 1, 2);
    exec();
    *dontShowAgain = checkBox->isChecked();
}

// With a null dontShowAgain no check box is made, nothing is written back and the buttons go in
// row 2. Otherwise the tick is written for a refused dialog too, so the caller must weigh it
// together with the result, as confirmAlertOnce does.
bool MessageDialog::execOkCancelText(const QString &okText, bool *dontShowAgain)
{
    QCheckBox *checkBox = dontShowAgain ? addDontShowRow() : nullptr;
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_grid->addWidget(buttons, checkBox ? 3 : 2, 0, 1, 2);
    const bool accepted = exec() == Accepted;
    if (checkBox)
        *dontShowAgain = checkBox->isChecked();
    return accepted;
}

int MessageDialog::execFolderChoice(const QString &okText)
{
    auto *buttons = new DialogButtonBox;
    QPushButton *select = buttons->addButton(tr("Select Folder..."), QDialogButtonBox::ActionRole);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    buttons->retranslateButtons();
    ok->setText(okText);
    // A button with ActionRole emits neither accepted nor rejected, so all three buttons are
    // followed through clicked.
    connect(buttons, &QDialogButtonBox::clicked, this, &MessageDialog::onClicked);
    m_grid->addWidget(buttons, 2, 0, 1, 2);
    exec();
    // After Escape m_clickedButton is still null, which matches neither button and gives 0, as
    // Cancel does.
    if (m_clickedButton == select)
        return 2;
    if (m_clickedButton == ok)
        return 1;
    return 0;
}

int MessageDialog::execChoice(const QStringList &choices)
{
    auto *buttons = new DialogButtonBox;
    QList<QAbstractButton *> choiceButtons;
    for (const QString &choice : choices)
        choiceButtons << buttons->addButton(choice, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    buttons->retranslateButtons();
    connect(buttons, &QDialogButtonBox::clicked, this, &MessageDialog::onClicked);
    m_grid->addWidget(buttons, 2, 0, 1, 2);
    exec();
    // With the choices A, B and C, a click on B gives 1. Cancel is not in the list, and neither is
    // the null left by a closed dialog, so indexOf gives -1 for both.
    return int(choiceButtons.indexOf(m_clickedButton));
}

// Accepts for Cancel as well, just to end exec, so callers must look at m_clickedButton and not at
// the result of exec.
void MessageDialog::onClicked(QAbstractButton *button)
{
    m_clickedButton = button;
    accept();
}

void MessageDialog::onLinkClicked(const QString &link)
{
    // A relative link such as page.html can be valid but has an empty scheme, so the scheme test
    // drops it.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return;
    QDesktopServices::openUrl(url);
}

void MessageDialog::showInfo(const QString &title, const QString &text)
{
    setupContent(InfoIcon, IconSize, title, text);
    execOk();
}

void MessageDialog::showAlert(const QString &title, const QString &text)
{
    setupContent(AlertIcon, IconSize, title, text);
    execOk();
}

void MessageDialog::showAbout(const QString &title, const QString &text)
{
    setupContent(AboutIcon, IconSize, title, text);
    execOk();
}

bool MessageDialog::confirm(const QString &title, const QString &text)
{
    setupContent(AlertIcon, IconSize, title, text);
    return execOkCancel();
}

bool MessageDialog::confirmInfo(const QString &title, const QString &text, const QString &okText)
{
    setupContent(InfoIcon, IconSize, title, text);
    return execOkCancelText(okText, nullptr);
}

bool MessageDialog::confirmAlert(const QString &title, const QString &text, const QString &okText)
{
    setupContent(AlertIcon, IconSize, title, text);
    return execOkCancelText(okText, nullptr);
}

int MessageDialog::askFolderChoice(const QString &title, const QString &text, const QString &okText)
{
    setupContent(AlertIcon, IconSize, title, text);
    return execFolderChoice(okText);
}

int MessageDialog::askChoice(const QString &title, const QString &text, const QStringList &choices)
{
    setupContent(AlertIcon, IconSize, title, text);
    return execChoice(choices);
}

bool MessageDialog::confirmAlertOnce(const QString &settingsKey, const QString &title,
                                     const QString &text, const QString &okText)
{
    QSettings settings;
    // A key not stored yet counts as true, so the question is asked until false is stored under
    // it.
    if (!settings.value(settingsKey, true).toBool())
        return true;
    setupContent(AlertIcon, IconSize, title, text);
    bool dontShowAgain = false;
    const bool accepted = execOkCancelText(okText, &dontShowAgain);
    if (accepted && dontShowAgain)
        settings.setValue(settingsKey, false);
    return accepted;
}

void MessageDialog::showInfoOnce(const QString &settingsKey, const QString &title,
                                 const QString &text)
{
    QSettings settings;
    if (!settings.value(settingsKey, true).toBool())
        return;
    setupContent(InfoIcon, IconSize, title, text);
    bool dontShowAgain = false;
    execOkDontShow(&dontShowAgain);
    // There is no refusal here as in confirmAlertOnce, so the tick alone decides.
    if (dontShowAgain)
        settings.setValue(settingsKey, false);
}

void showMessage(const QString &title, const QString &text)
{
    MessageDialog dialog;
    dialog.showAlert(title, text);
}

void showSaveFailures(const QStringList &names)
{
    if (names.isEmpty())
        return;
    QStringList shown;
    // The names go into rich text, so one such as Orc & Elf has its ampersand escaped before the
    // bold tags are put around it.
    for (const QString &name : names)
        shown << QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped());
    // A free function has no tr of its own, so these texts are looked up in the translation
    // context of MessageDialog.
    showMessage(MessageDialog::tr("Changes Not Saved"),
                MessageDialog::tr("These could not be saved: %1.<p>Their changes are kept, so "
                                  "that Save All can try again.")
                    .arg(shown.join(QLatin1String(", "))));
}

int askFolderChoice(const QString &title, const QString &text, const QString &okText)
{
    MessageDialog dialog;
    return dialog.askFolderChoice(title, text, okText);
}
