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
