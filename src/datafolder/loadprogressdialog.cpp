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

// A modal progress dialog handles the pending events at each new value, which costs more than
// reading a small file: the value moves on in hundredths of the whole, which the bar shows alike,
// and a click on Cancel is still seen within a hundredth of the load.
void LoadProgressDialog::advance()
{
    ++m_done;
    const int step = qMax(1, m_dialog.maximum() / 100);
    if (m_done % step == 0 || m_done >= m_dialog.maximum())
        m_dialog.setValue(m_done);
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
