#pragma once

#include <QSaveFile>
#include <QString>

// Nothing is written through a symbolic link (or a Windows shortcut): a link planted in the data
// folder would make a save rewrite whatever file it points to, anywhere the user may write. Every
// writer of the program's files checks its path here and refuses such a write; the link itself
// is left alone, since it may be the user's own arrangement.

// The path itself, or the first folder on the way to it from the folder (the data folder, for
// the files inside it), when it is a link; empty when there is none. The folder and the folders
// above it are the user's choice and are not looked at; a path outside it, or any path when the
// folder is empty, is checked by itself.
QString linkOnPath(const QString &path, const QString &folder = QString());

// The message, as plain text, of a write to the path that was refused because of the link.
QString linkRefusalText(const QString &path, const QString &link);

// A QSaveFile that does not open where linkOnPath() finds a link, nor where something other than
// a file stands under the file's own name (a folder, a named pipe, a device, a socket), which
// saving would replace: errorString() then holds the refusal, which also goes to the
// diagnostics: as a warning, or only into the log file for a file the program keeps for itself
// alone, which the user never asked for (a cache).
class LinkFreeSaveFile : public QSaveFile
{
public:
    enum class Refusal { Warn, LogOnly };

    explicit LinkFreeSaveFile(const QString &name, const QString &folder = QString(),
                              Refusal refusal = Refusal::Warn);

    bool open(OpenMode mode) override;

private:
    QString m_folder;
    Refusal m_refusal;
};
