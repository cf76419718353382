#pragma once

#include <QListView>

class EventListModel;

// The main window's history list over an EventListModel: nothing is selected and the list
// takes no focus, a click steps the history to the clicked event, and after every change of
// the history the current event is scrolled into sight.
class HistoryView : public QListView
{
    Q_OBJECT

public:
    explicit HistoryView(EventListModel *model, QWidget *parent = nullptr);

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
};
