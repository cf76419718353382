#pragma once

#include <QString>

enum class MissingFolderAnswer { LookAgain, ChooseAnother, UseDefault, GoOnWithout };

// What finding the data folder at start-up asks the user. The program asks with dialogs; tests
// answer for the user.
class DataFolderQuestions
{
public:
    virtual ~DataFolderQuestions() = default;

    // The stored data folder is not there: a drive that is not connected, a folder moved away.
    virtual MissingFolderAnswer askMissingFolder(const QString &folder) = 0;
    // Another data folder; empty when the user chooses none.
    virtual QString chooseFolder() = 0;
};

class DataFolderDialogs : public DataFolderQuestions
{
public:
    MissingFolderAnswer askMissingFolder(const QString &folder) override;
    QString chooseFolder() override;
};
