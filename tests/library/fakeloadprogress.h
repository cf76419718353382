#pragma once

#include "datafiles/loadprogress.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Records what a library load shows and asks, answers with a set choice and cancels after a set
// number of entries.
class FakeLoadProgress : public LoadProgress
{
public:
    void setLabelText(const QString &text) override { label = text; }
    void advance() override { ++steps; }
    bool wasCanceled() const override { return cancelAfter >= 0 && steps >= cancelAfter; }
    FolderAnswer askFolderChoice(const QString &title, const QString &text,
                                 const QString &okText) override
    {
        titles << title;
        texts << text;
        okTexts << okText;
        return answer;
    }

    FolderAnswer answer = FolderAnswer::GoOn;
    int cancelAfter = -1;
    int steps = 0;
    QString label;
    QStringList titles;
    QStringList texts;
    QStringList okTexts;
};

// Writes a library file with CR LF line ends, as the program writes its own.
inline void writeLibraryFile(const QString &folder, const QString &fileName, QByteArray text)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(text.replace("\n", "\r\n"));
}
