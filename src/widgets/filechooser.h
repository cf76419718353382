#pragma once

#include <QString>

// Where the program asks the user for a file or a folder. Windows take one by pointer, so that
// tests answer the questions without a dialog.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The chosen file's path with "/" separators; empty when cancelled.
    virtual QString openFileName(const QString &title, const QString &folder,
                                 const QString &filter) = 0;
    // The chosen folder with "/" separators, a link in it left as it is; empty when cancelled.
    virtual QString existingFolder(const QString &title, const QString &folder) = 0;
};

// The toolkit's file and folder dialogs, without a parent window.
class DialogFileChooser : public FileChooser
{
public:
    QString openFileName(const QString &title, const QString &folder,
                         const QString &filter) override;
    QString existingFolder(const QString &title, const QString &folder) override;
};

// The portrait name, relative to the data folder's "Portraits", of an image the user chooses;
// an image from elsewhere is copied in. Empty when cancelled, and when the file cannot be taken,
// which the user is told with the reason.
QString choosePortraitFile(FileChooser &chooser);
// The creature file the user chooses for import: relative to the data folder when it lies in
// it, else its absolute path, with "/" separators. Empty when cancelled, and for a file of the
// library's own "Characters" folder, which the user is told has been imported already.
QString chooseImportFile(FileChooser &chooser);
