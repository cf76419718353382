#pragma once

#include "core/objecttracker.h"
#include "widgets/windowsanddialogs.h"

#include <QDialog>

class DialogButtonBox;
class QGridLayout;
class QLabel;
struct EffectEntry;

// The frame of the dialogs that the turn flow stops at to ask about a creature's effects: a
// heading, a box with what to do, one row per item, and the buttons. Each is a top-level modal
// window, made by its caller on the stack and asked once.
class TurnDialog : public QDialog, public WindowsAndDialogs
{
    Q_OBJECT

public:
    TurnDialog();

    // The rich-text description of one entry for a row: the targets text, the effects' names
    // in bold and, on a line of its own, who caused them with what. width receives the minimum
    // width of the row's label, from 280 to 520 pixels as the targets text grows.
    QString entryText(int &width, const EffectEntry &entry, const QString &targets) const;

protected:
    // Rows 0 and 1 of the frame: the heading and the box with its rich text; the items follow
    // from row 2 on.
    QGridLayout *beginFrame(int columns, const QString &heading, const QString &boxTitle,
                            const QString &boxText);
    // The buttons in the row after the last item; the grid becomes the dialog's layout.
    DialogButtonBox *endFrame(QGridLayout *grid, int columns, bool cancellable,
                              const QString &title);
    // An item row's description of one entry.
    QLabel *entryLabel(const EffectEntry &entry, const QString &targets);

    // The grey explanation at the end of a frame's box.
    static QString note(const QString &text);

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
