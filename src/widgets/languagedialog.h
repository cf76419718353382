#pragma once

#include "widgets/windowsanddialogs.h"

#include <QDialog>

class QAbstractButton;
class QGridLayout;
class QLabel;
class Translation;

// The "Translations" dialog: shows the installed language file and imports another one or
// reverts to the English default. Made as a local object and run once.
class LanguageDialog : public QDialog, public WindowsAndDialogs
{
    Q_OBJECT

public:
    explicit LanguageDialog(Translation *translation);

    // Shows the current language file, runs the dialog and carries out the choice.
    void run();

private slots:
    void onSelectFile();
    void onRemoveFile();
    // Only http and https links are opened.
    void onLinkClicked(const QString &link);

private:
    void addRow(QGridLayout *grid, QLabel *label, QLabel *value);
    void showFile(const QString &file, const QString &language, const QString &date);

    Translation *m_translation;
    bool m_revert = false;
    QString m_chosenFile;
    QLabel *m_fileLabel = nullptr;
    QLabel *m_languageLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QAbstractButton *m_okButton = nullptr;
};
