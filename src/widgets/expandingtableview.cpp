/*
 * Hints a height of 20000 pixels and keeps the table's own width.
 */
#include "widgets/expandingtableview.h"

QSize ExpandingTableView::sizeHint() const
{
    return QSize(QTableView::sizeHint().width(), 20000);
}
