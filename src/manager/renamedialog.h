#pragma once

#include "widgets/windowsanddialogs.h"

#include <QDialog>
#include <QString>

class DialogButtonBox;
class QLineEdit;

// "Duplicate Monster Name": asks for another name for a monster whose name a template has
// already. OK is on only for a name no template has, or for the edited template's own name.
class RenameDialog : public QDialog, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // ownName may be kept although a template has it: the name of the template being edited,
    // empty for a new one.
    RenameDialog(const QString &ownName, const QString &name);

    // The name typed, trimmed; empty when cancelled.
    QString askName();

private slots:
    void onNameChanged(const QString &text);

private:
    QString m_ownName;
    QLineEdit *m_nameEdit = nullptr;
    DialogButtonBox *m_buttonBox = nullptr;
};
