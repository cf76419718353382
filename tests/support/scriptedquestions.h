#pragma once

#include "datafolder/datafolderquestions.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

// Answers the data folder questions of start-up as a test scripts them, and notes each question.
// Without a scripted answer the user goes on without a data folder.
class ScriptedQuestions : public DataFolderQuestions
{
public:
    explicit ScriptedQuestions(QList<MissingFolderAnswer> answers = {}, QString chosen = {})
        : answers(std::move(answers))
        , chosen(std::move(chosen))
    {
    }

    MissingFolderAnswer askMissingFolder(const QString &folder) override
    {
        asked << folder;
        if (beforeAnswer)
            beforeAnswer();
        return answers.isEmpty() ? MissingFolderAnswer::GoOnWithout : answers.takeFirst();
    }
    QString chooseFolder() override
    {
        asked << QStringLiteral("(choose)");
        return chosen;
    }

    QList<MissingFolderAnswer> answers;
    QString chosen;
    // Runs before each answer, as the world may change while the question is open.
    std::function<void()> beforeAnswer;
    QStringList asked;
};
