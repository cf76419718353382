/*
 * Lays out, scrolls and paints a list whose rows share one height, so that a row's place is a
 * multiplication and the row at a point a division. The height is measured on demand and kept
 * until a reset or a change of font or style sets it to 0. Inserted and removed rows renew the
 * scroll range through updateGeometries(), while changed data only repaints. A current event that
 * arrives while the list is hidden waits for updateGeometries() to scroll to it.
 */
#include "mainwindow/historyview.h"

#include "mainwindow/eventlistmodel.h"
#include "mainwindow/historyrowdelegate.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <limits>

HistoryView::HistoryView(EventListModel *model, QWidget *parent)
    : QAbstractItemView(parent)
{
    setModel(model);
    setItemDelegate(new HistoryRowDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QAbstractItemView::clicked, model, &EventListModel::onInitListClicked);
    // The base class has a virtual method for rows about to be removed, but the scroll range has
    // to be computed from the count after they are gone.
    connect(model, &QAbstractItemModel::rowsRemoved, this, &HistoryView::onRowsChanged);
    connect(model, &EventListModel::doCurrentEventChanged, this,
            &HistoryView::onCurrentEventChanged);
}

QRect HistoryView::visualRect(const QModelIndex &index) const
{
    // An index that is not a row of this list gets an empty rectangle, which scrollTo() takes as
    // nothing to do.
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return QRect();
    const int height = rowHeight();
    // In viewport coordinates: with rows of 20 pixels and the list scrolled by 50, row 3 starts at
    // 3 * 20 - 50 = 10.
    return QRect(-horizontalOffset(), index.row() * height - verticalOffset(),
                 viewport()->width(), height);
}

void HistoryView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (rect.isEmpty())
        return;
    // Adding the offset back gives the place in the whole list, which is what the scroll bar's
    // value counts. For a row of 20 pixels at 400 in a viewport of 100, the value is 400 to have
    // it at the top, 320 at the bottom and 360 in the centre.
    const int top = rect.top() + verticalOffset();
    const int bottomAligned = top + rect.height() - viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    switch (hint) {
    // A row wholly in sight moves nothing, so the list does not jump with each new current event.
    case EnsureVisible:
        if (rect.top() < 0)
            bar->setValue(top);
        else if (rect.bottom() >= viewport()->height())
            bar->setValue(bottomAligned);
        break;
    case PositionAtTop:
        bar->setValue(top);
        break;
    case PositionAtBottom:
        bar->setValue(bottomAligned);
        break;
    case PositionAtCenter:
        bar->setValue(top - (viewport()->height() - rect.height()) / 2);
        break;
    }
}

QModelIndex HistoryView::indexAt(const QPoint &point) const
{
    const int row = rowAt(point.y());
    if (row < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return QModelIndex();
    return model()->index(row, 0, rootIndex());
}

void HistoryView::reset()
{
    // The new rows may need another height, so it is measured again on the next use.
    m_rowHeight = 0;
    QAbstractItemView::reset();
}

// The list takes no focus, so no key moves in it.
QModelIndex HistoryView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

// The rows still in sight are moved as they are; only those scrolled in are painted.
void HistoryView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

int HistoryView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int HistoryView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool HistoryView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void HistoryView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // A rectangle that ends below the last row selects up to that row: with 10 rows of 20 pixels,
    // unscrolled, one from 150 to 250 gives rows 7 to 9. One that starts below the last row
    // selects nothing.
    const int last = rowCount() - 1;
    const int first = rowAt(qMax(0, rect.top()));
    if (first < 0)
        return;
    const int bottom = rowAt(rect.bottom());
    const QModelIndex from = model()->index(first, 0, rootIndex());
    const QModelIndex to = model()->index(bottom < 0 ? last : bottom, 0, rootIndex());
    selectionModel()->select(QItemSelection(from, to), command);
}

QRegion HistoryView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    // A range has no gaps, so the rectangle around its first and last row covers the rows between
    // them.
    for (const QItemSelectionRange &range : selection)
        region += visualRect(range.topLeft()).united(visualRect(range.bottomRight()));
    return region;
}

// A changed text or colour moves no row: only the changed rows are painted again.
void HistoryView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              const QList<int> &)
{
    updateRows(topLeft.row(), bottomRight.row());
}

// Rows added at the end move no other row.
void HistoryView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    // The range has to grow first: a scroll bar cuts a value down to its range, and a scroll to a
    // new last row would stop short of it.
    updateGeometries();
    updateRows(start, end);
}

void HistoryView::updateGeometries()
{
    const int height = rowHeight();
    // Computed in 64 bits, since rows times height may exceed an int; the result is cut to what
    // the scroll bar can hold. 50 rows of 20 pixels in a viewport of 300 leave a range of 0 to
    // 700.
    const qint64 length = qint64(rowCount()) * height;
    const qint64 hidden = qMax<qint64>(0, length - viewport()->height());
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(qMax(1, height));
    bar->setPageStep(viewport()->height());
    bar->setRange(0, int(qMin<qint64>(hidden, std::numeric_limits<int>::max())));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
    // Only now does the range allow the waiting scroll. The index is then dropped, or every later
    // resize would pull the list back to it.
    if (m_unshownCurrent.isValid() && isVisible()) {
        scrollTo(m_unshownCurrent);
        m_unshownCurrent = QPersistentModelIndex();
    }
}

void HistoryView::paintEvent(QPaintEvent *event)
{
    const int height = rowHeight();
    if (height <= 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    // Only the rows that touch the exposed area are painted, however long the list is.
    const int first = rowAt(qMax(0, event->rect().top()));
    if (first < 0)
        return;
    const int bottom = rowAt(event->rect().bottom());
    const int last = bottom < 0 ? rowCount() - 1 : bottom;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        QStyleOptionViewItem rowOption = option;
        rowOption.rect = visualRect(index);
        itemDelegateForIndex(index)->paint(&painter, rowOption, index);
    }
}

void HistoryView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_rowHeight = 0;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

int HistoryView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int HistoryView::rowHeight() const
{
    // A measured height outlives the removal of all rows; it is 0 only while nothing has been
    // measured.
    if (m_rowHeight > 0 || rowCount() == 0)
        return m_rowHeight;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = model()->index(0, 0, rootIndex());
    // At least 1, because 0 stands for not measured.
    m_rowHeight = qMax(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
    return m_rowHeight;
}

// The row at a height in the viewport; -1 above the first row or below the last.
int HistoryView::rowAt(int y) const
{
    const int height = rowHeight();
    const int position = y + verticalOffset();
    // A negative position must be caught before the division, which rounds towards zero: -5 / 20
    // would give row 0.
    if (height <= 0 || position < 0)
        return -1;
    const int row = position / height;
    return row < rowCount() ? row : -1;
}

void HistoryView::updateRows(int first, int last)
{
    const int height = rowHeight();
    const qint64 top = qint64(first) * height - verticalOffset();
    // The first pixel below the last row, so bottom - top is the height. Rows 2 to 3 of 20 pixels,
    // scrolled by 50, reach from -10 to 30, and the part from 0 to 30 is repainted.
    const qint64 bottom = qint64(last + 1) * height - verticalOffset();
    const QRect inSight = viewport()->rect();
    if (bottom <= inSight.top() || top > inSight.bottom())
        return;
    viewport()->update(QRect(inSight.left(), int(qMax<qint64>(top, inSight.top())),
                             inSight.width(), int(qMin<qint64>(bottom, inSight.bottom() + 1)
                                                  - qMax<qint64>(top, inSight.top()))));
}

// While the list is hidden (the history is read before the window is shown) its size is not
// yet known, and the scroll waits for it.
void HistoryView::onCurrentEventChanged(const QModelIndex &index)
{
    if (isVisible()) {
        scrollTo(index);
        return;
    }
    // A later event replaces the one waiting. Being persistent, the index follows its row when
    // rows are added or removed before the list is shown.
    m_unshownCurrent = index;
}

void HistoryView::onRowsChanged()
{
    // Removed rows may shift those after them, so the whole viewport is repainted.
    updateGeometries();
    viewport()->update();
}
