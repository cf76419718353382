#pragma once

#include <QString>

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
    // A question with the choices 0 cancel, 1 the OK text, 2 "Select Folder...".
    virtual int askFolderChoice(const QString &title, const QString &text,
                                const QString &okText) = 0;
};
