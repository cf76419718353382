/*
 * Lets the user pick a translation file or the English default, and leaves the translation as it
 * is until the dialog is accepted. run fills the labels from the current translation and opens the
 * dialog; the slots of the two buttons then record the choice in m_chosenFile and m_revert, show
 * it in the labels and enable the OK button under a fitting text. Once exec returns Accepted, run
 * reads these two fields and has the Translation import the file or revert. At most one of them is
 * set, since each slot clears the other.
 */
#include "widgets/languagedialog.h"

#include "core/translation.h"
#include "core/version.h"
#include "datafiles/datapaths.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/messagedialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString NoText = QStringLiteral("-");

QString translationsPage()
{
    return QStringLiteral("https://%1/translations").arg(QLatin1String(LanguageFilesDomain));
}

} // namespace

LanguageDialog::LanguageDialog(Translation *translation)
    : m_translation(translation)
{
    const QString selectText = tr("Select Language File...");
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(translationsPage(), tr("Skelmarch Translations"));
    // The three values are filled in together, so a percent sign inside one of them is not taken
    // for a place marker. Passing selectText here keeps the button's name in the instructions
    // equal to the text on the button.
    QLabel *intro = label(
        tr("Go to %2 and download the latest translation in your language, for version %1."
           "<p>Then click the \"%3\" button below and import the language file you have "
           "downloaded.<p>After restarting Skelmarch, the new translation will be applied.")
            .arg(versionNumber(), link, selectText));
    intro->setWordWrap(true);
    intro->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(intro, &QLabel::linkActivated, this, &LanguageDialog::onLinkClicked);

    auto *selectButton = new QPushButton(selectText);
    connect(selectButton, &QPushButton::clicked, this, &LanguageDialog::onSelectFile);
    auto *revertButton = new QPushButton(tr("Revert to Default"));
    connect(revertButton, &QPushButton::clicked, this, &LanguageDialog::onRemoveFile);

    m_fileLabel = label(QString());
    m_languageLabel = label(QString());
    m_dateLabel = label(QString());
    auto *grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    addRow(grid, label(tr("<b>File:</b>")), m_fileLabel);
    addRow(grid, label(tr("<b>Language:</b>")), m_languageLabel);
    addRow(grid, label(tr("<b>Date:</b>")), m_dateLabel);

    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setText(tr("Import"));
    // Stays disabled until a slot has recorded a choice, so that an accepted dialog has a file to
    // import or a revert to carry out.
    m_okButton->setEnabled(false);

    auto *layout = new QVBoxLayout;
    layout->addWidget(intro);
    layout->addWidget(hBoxWidget(selectButton, revertButton));
    layout->addWidget(layoutWidget(grid));
    layout->addWidget(buttons);
    setLayout(layout);
    setWindowTitle(tr("Translations"));
}

void LanguageDialog::addRow(QGridLayout *grid, QLabel *label, QLabel *value)
{
    // An empty QGridLayout already counts one row, so the three calls fill rows 1, 2 and 3, and
    // row 0 stays empty. The count is taken once, before the first label goes in and raises it,
    // which keeps both labels on the same row.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(value, row, 1, Qt::AlignLeft);
}

void LanguageDialog::showFile(const QString &file, const QString &language, const QString &date)
{
    m_fileLabel->setText(file.toHtmlEscaped());
    m_languageLabel->setText(language.toHtmlEscaped());
    m_dateLabel->setText(date.toHtmlEscaped());
}

void LanguageDialog::run()
{
    QString current;
    QString error;
    // A failure here, or in the check of the file name below, ends run before the dialog is shown.
    if (!m_translation->restoreCurrent(current, error)) {
        showMessage(tr("Cannot get Current Translation"), error);
        return;
    }
    // An empty name on success means that the English default is in force, which has no file or
    // date to show.
    if (current.isEmpty()) {
        showFile(NoText, Translation::languageName(QStringLiteral("EN")), NoText);
    } else {
        QString language;
        QDate date;
        if (!Translation::checkFileName(current, language, date, error)) {
            showMessage(tr("Translation Error"), error);
            return;
        }
        showFile(current, language, date.toString(Qt::TextDate));
    }

    if (exec() != Accepted)
        return;
    if (!m_chosenFile.isEmpty()) {
        if (!m_translation->importFile(m_chosenFile, error)) {
            showMessage(tr("Error Importing Language File"), error);
            return;
        }
        MessageDialog().showInfo(tr("Translation Successfully Loaded"),
                                 tr("Your new language translation has been successfully "
                                    "loaded.<p>After restart the new translation will be fully "
                                    "available."));
    } else if (m_revert) {
        if (!m_translation->revertToDefault(error)) {
            showMessage(tr("Error Reverting to Default"), error);
            return;
        }
        MessageDialog().showInfo(tr("Translation Reverted"),
                                 tr("The translation has been reverted to the English default."
                                    "<p>After restart the default English translation will be "
                                    "fully available."));
    }
}

void LanguageDialog::onSelectFile()
{
    // Runs only while no folder is remembered. The shipped folder is taken if it has a name and
    // exists as a directory, otherwise the data path.
    if (m_translation->lastFolder().isEmpty()) {
        const QString shipped = Translation::shippedFolder();
        m_translation->setLastFolder(!shipped.isEmpty() && QFileInfo(shipped).isDir()
                                         ? shipped + QDir::separator()
                                         : dataPath(true));
    }
    const QString path = QFileDialog::getOpenFileName(
        nullptr, tr("Select Language Translation File"), m_translation->lastFolder(),
        tr("Files (*.ts)"));
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    // Remembered before the file is checked, so that after a refused file the next try opens in
    // the same folder. On Linux, /home/me/x.ts gives /home/me/ with the separator at its end.
    m_translation->setLastFolder(QDir::toNativeSeparators(file.absolutePath()) + QDir::separator());

    QString language;
    QDate date;
    QString error;
    // A refused file leaves the former choice in force, as the labels and the button still
    // show it.
    if (!Translation::checkFileName(path, language, date, error)) {
        showMessage(tr("Error Loading Translation File"), error);
        return;
    }
    m_chosenFile = path;
    m_revert = false;
    // The label gets the bare file name, while m_chosenFile keeps the full path for importFile.
    showFile(file.fileName(), language, date.toString(Qt::TextDate));
    // The button may still say Revert from an earlier click on the other button.
    m_okButton->setText(tr("Import"));
    m_okButton->setEnabled(true);
}

// Only records the wish and drops a file picked before; the revert itself waits for run.
void LanguageDialog::onRemoveFile()
{
    m_chosenFile.clear();
    m_revert = true;
    showFile(NoText, Translation::languageName(QStringLiteral("EN")), NoText);
    m_okButton->setText(tr("Revert"));
    m_okButton->setEnabled(true);
}

void LanguageDialog::onLinkClicked(const QString &link)
{
    // Strict parsing makes a malformed link invalid instead of repairing it. QUrl turns the scheme
    // into lower case, so a link starting with HTTP in capitals passes the test as well.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return;
    QDesktopServices::openUrl(url);
}
