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

void LoadProgressDialog::advance()
{
    m_dialog.setValue(m_dialog.value() + 1);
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
