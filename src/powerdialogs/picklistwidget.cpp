#include "powerdialogs/picklistwidget.h"

#include <QKeyEvent>

void PickListWidget::keyPressEvent(QKeyEvent *event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        moveSelection(true, extend);
        return;
    case Qt::Key_Down:
        moveSelection(false, extend);
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

// The edge is the topmost selected row going up, the bottommost going down. A single selection
// (or none) moves past it, wrapping round; several collapse to it; Shift adds the next row.
void PickListWidget::moveSelection(bool up, bool extend)
{
    const int rows = count();
    const QList<QListWidgetItem *> selected = selectedItems();
    int edge = up ? rows : -1;
    for (QListWidgetItem *item : selected)
        edge = up ? qMin(edge, row(item)) : qMax(edge, row(item));

    if (extend) {
        const int target = up ? edge - 1 : edge + 1;
        if (target < 0 || target >= rows)
            return;
        setCurrentRow(target, QItemSelectionModel::Select);
        return;
    }
    if (rows == 0)
        return;
    int target = edge;
    if (selected.size() <= 1)
        target = up ? (edge - 1 + rows) % rows : (edge + 1) % rows;
    setCurrentRow(target, QItemSelectionModel::ClearAndSelect);
}
