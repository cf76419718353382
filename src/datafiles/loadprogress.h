#pragma once

#include <QString>

// The answer to a question about a library's folder, and so the result of a library load: give
// up the load, go on with it, or choose another data folder.
enum class FolderAnswer { GiveUp, GoOn, SelectFolder };

// What a library load shows and asks while it reads a data folder: the window that runs the
// load implements it, so the libraries stay free of widgets.
class LoadProgress
{
public:
    virtual ~LoadProgress() = default;

    virtual void setLabelText(const QString &text) = 0;
    // One more entry read.
    virtual void advance() = 0;
    virtual bool wasCanceled() const = 0;
    // A question with the choices Cancel (give up), the OK text (go on) and "Select Folder...".
    virtual FolderAnswer askFolderChoice(const QString &title, const QString &text,
                                const QString &okText) = 0;
};
