#pragma once

#include <QAbstractItemView>
#include <QPersistentModelIndex>

class EventListModel;

// The main window's history list over an EventListModel: one line per event, nothing is
// selected and the list takes no focus, a click steps the history to the clicked event, and
// after every change of the history the current event is scrolled into sight.
//
// Every row is one line of one height, so a row's place follows from its number: a change of
// a long history costs the rows in sight. (A QListView lays out every row again after each
// inserted row, which made a command cost more the longer the history grew.)
class HistoryView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit HistoryView(EventListModel *model, QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int rowCount() const;
    // The height of every row, measured on the first row; 0 while there is none.
    int rowHeight() const;
    int rowAt(int y) const;
    // Paints again the rows from first to last that are in sight.
    void updateRows(int first, int last);
    void onRowsChanged();
    void onCurrentEventChanged(const QModelIndex &index);

    mutable int m_rowHeight = 0;
    // The current event told while the list was hidden, to bring into sight once it is shown
    // and has its size.
    QPersistentModelIndex m_unshownCurrent;
};
