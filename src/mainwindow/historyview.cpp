#include "mainwindow/historyview.h"

#include "mainwindow/eventlistmodel.h"

HistoryView::HistoryView(EventListModel *model, QWidget *parent)
    : QListView(parent)
{
    setModel(model);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // Every line is one event text, and a long history should not be measured row by row.
    setUniformItemSizes(true);
    connect(this, &QAbstractItemView::clicked, model, &EventListModel::onInitListClicked);
    connect(model, &EventListModel::doCurrentEventChanged, this,
            [this](const QModelIndex &index) { scrollTo(index); });
}

// Rows are one line each and of one height, so a changed text moves no row. The list view's own
// handling would lay out every row of the history again at the next scroll: at each step.
void HistoryView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}
