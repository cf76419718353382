#pragma once

#include <QListWidget>

// A list of the target picker: Up and Down move a single selection round from end to end,
// collapse a multiple selection to its first or last row, and extend it with Shift.
class PickListWidget : public QListWidget
{
    Q_OBJECT

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveSelection(bool up, bool extend);
};
