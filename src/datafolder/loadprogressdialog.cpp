#include "datafolder/loadprogressdialog.h"

#include "core/globals.h"
#include "widgets/messagedialog.h"

#include <QPushButton>

LoadProgressDialog::LoadProgressDialog(int maximum)
    : m_cancelButton(new QPushButton(Global::tr("Cancel")))
{
    m_dialog.setLabelText(Global::tr("Loading files..."));
    m_dialog.setCancelButton(m_cancelButton);
    m_dialog.setRange(0, maximum);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);
}

void LoadProgressDialog::setLabelText(const QString &text)
{
    m_dialog.setLabelText(text);
}

// Each new value lays out the bar's text again and, once the dialog shows, processes events:
// for a folder of thousands of files that cost more than a tenth of the load. The bar moves
// when its percentage changes and at the end.
void LoadProgressDialog::advance()
{
    ++m_count;
    const int maximum = m_dialog.maximum();
    if (maximum > 0 && m_count < maximum
        && qint64(m_count - 1) * 100 / maximum == qint64(m_count) * 100 / maximum)
        return;
    m_dialog.setValue(m_count);
}

bool LoadProgressDialog::wasCanceled() const
{
    return m_dialog.wasCanceled();
}

FolderAnswer LoadProgressDialog::askFolderChoice(const QString &title, const QString &text,
                                                 const QString &okText)
{
    return ::askFolderChoice(title, text, okText);
}

void LoadProgressDialog::disableCancel()
{
    m_cancelButton->setEnabled(false);
}

void LoadProgressDialog::show()
{
    m_dialog.setVisible(true);
}
