#pragma once

#include "widgets/filechooser.h"

#include <QStringList>

// Answers the file and folder questions from a list, in turn, and notes where each one opened;
// an empty answer, or none left, is a cancelled dialog.
class FakeFileChooser : public FileChooser
{
public:
    QString openFileName(const QString &title, const QString &folder, const QString &) override
    {
        return answer(title, folder);
    }
    QString existingFolder(const QString &title, const QString &folder) override
    {
        return answer(title, folder);
    }

    QStringList answers;
    QStringList titles;
    QStringList folders;

private:
    QString answer(const QString &title, const QString &folder)
    {
        titles << title;
        folders << folder;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
