#pragma once

#include <QAbstractTableModel>
#include <QIcon>

// The history as a list: one row per event with its history text, an arrow on the current
// event and the undone events in grey. It keeps no copy of the events and reads the global
// History for every query; it only remembers how many rows and which current row it has
// announced, so that a change of the history is told to the views as the rows it added or
// removed, not as a reset of a list that may be long.
class EventListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EventListModel(QObject *parent = nullptr);

    // Follows the global history from now on, starting with the events it already holds.
    void connectHistory();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    void onHistoryChanged();
    // Steps the history to the clicked event, unless a flat dialog is open.
    void onInitListClicked(const QModelIndex &index);

signals:
    // The current event's row after a change of the history, for the view to bring into sight.
    void doCurrentEventChanged(const QModelIndex &index);

private:
    QIcon m_currentIcon;
    QIcon m_blankIcon;
    int m_rowCount = 0;
    int m_currentRow = -1;
};
