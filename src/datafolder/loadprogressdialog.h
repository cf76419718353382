#pragma once

#include "datafiles/loadprogress.h"

#include <QProgressDialog>

class QPushButton;

// The progress dialog shown while a data folder loads; its questions are the program's message
// boxes.
class LoadProgressDialog : public LoadProgress
{
public:
    // The dialog counts up to the maximum and stays open when it gets there.
    explicit LoadProgressDialog(int maximum);

    void setLabelText(const QString &text) override;
    void advance() override;
    bool wasCanceled() const override;
    FolderAnswer askFolderChoice(const QString &title, const QString &text,
                                 const QString &okText) override;

    // From here on the load cannot be cancelled.
    void disableCancel();
    void show();

private:
    QProgressDialog m_dialog;
    QPushButton *m_cancelButton = nullptr;
    int m_count = 0;
};
