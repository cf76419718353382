/*
 * Gives a table its looks once; the model must be set before, since the sizes are fitted to its
 * cells.
 */
#include "pickdialogs/picktable.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int RowHeight = 24;

} // namespace

void setUpPickTable(QTableView *view)
{
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    view->setWordWrap(true);
    view->resizeColumnsToContents();
    // After the columns, whose widths decide where text wraps.
    view->resizeRowsToContents();
}
