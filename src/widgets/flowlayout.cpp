/*
 * Arranges items in wrapping rows. One routine, arrange(), does both the measuring and the
 * placing: heightForWidth() runs it without touching the items, and setGeometry() runs it again to
 * place them, so the height promised and the height used follow the same rules. Items that report
 * themselves empty, such as hidden widgets, take no part in the rows. The layout owns its items
 * and deletes them when it goes.
 */
#include "widgets/flowlayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{
}

FlowLayout::~FlowLayout()
{
    // takeAt() gives null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alone.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // An index out of range must give null rather than fail, as Qt walks a layout by counting up
    // until it gets null.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest item, which then stands in a row of its own.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : visibleItems())
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    const QList<QLayoutItem *> items = visibleItems();
    // The hint is for a single row, up to the column limit. Three items 50 wide with a gap of 6
    // and a limit of 2 hint 50 + 6 + 50 = 106 plus the margins, and the height is then that of two
    // rows.
    const int columns = m_maximumColumns > 0 ? std::min(m_maximumColumns, int(items.size()))
                                             : int(items.size());
    int width = 0;
    for (int i = 0; i < columns; ++i)
        width += itemWidth(items.at(i), QWIDGETSIZE_MAX) + (i > 0 ? columnGap() : 0);
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    return QSize(width, heightForWidth(width));
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// An item that expands starts from its minimum width and grows into the room its row leaves.
int FlowLayout::itemWidth(const QLayoutItem *item, int available) const
{
    // Capped at the available width, so that an item wider than the area is squeezed into it
    // instead of running over its edge.
    if (grows(item))
        return std::min(item->minimumSize().width(), available);
    int width = item->sizeHint().width();
    if (m_uniform) {
        for (const QLayoutItem *each : m_items)
            width = std::max(width, each->sizeHint().width());
    }
    return std::min(width, available);
}

bool FlowLayout::grows(const QLayoutItem *item) const
{
    return !m_uniform && (item->expandingDirections() & Qt::Horizontal);
}

int FlowLayout::columnGap() const
{
    // A negative column spacing means not set. The layout's own spacing can be negative too, hence
    // the floor of 0.
    return std::max(m_columnSpacing >= 0 ? m_columnSpacing : spacing(), 0);
}

QList<QLayoutItem *> FlowLayout::visibleItems() const
{
    QList<QLayoutItem *> items;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            items.append(item);
    }
    return items;
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = columnGap();
    const int rowGap = std::max(spacing(), 0);
    const QList<QLayoutItem *> items = visibleItems();
    int top = area.top();
    int first = 0;
    // With uniform widths the first row sets the columns; expanding cells share its width.
    int cellWidth = 0;
    while (first < items.size()) {
        // The items of this row, at least one.
        int end = first;
        int used = 0;
        while (end < items.size()) {
            // In an area 200 wide with a gap of 10, items 90 wide need 90, then 190, then 290, so
            // the third one starts a new row and this row has 10 to spare.
            const int width = itemWidth(items.at(end), area.width());
            const int needed = used + (end > first ? gap : 0) + width;
            const bool full = m_maximumColumns > 0 && end - first == m_maximumColumns;
            // The first item of a row is taken whatever its width; otherwise the outer loop would
            // never move on.
            if (end > first && (needed > area.width() || full))
                break;
            used = needed;
            ++end;
        }
        int expanding = 0;
        int height = 0;
        for (int i = first; i < end; ++i) {
            if (grows(items.at(i)))
                ++expanding;
            height = std::max(height, items.at(i)->sizeHint().height());
        }
        const int room = std::max(area.width() - used, 0);
        // Set in the first row and kept for the later ones, so that a short last row still lines
        // up with the columns. In a uniform grid with two cells 90 wide and 10 to spare, each
        // becomes 90 + 10 / 2 = 95.
        if (m_uniform && first == 0 && end > first) {
            const int columns = end - first;
            cellWidth = itemWidth(items.at(first), area.width()) + room / columns;
        }
        int left = area.left();
        // Alignment moves a row only when no item grows, since growing items use up the spare room
        // themselves.
        if (expanding == 0 && (alignment() & Qt::AlignRight))
            left += room;
        else if (expanding == 0 && (alignment() & Qt::AlignHCenter))
            left += room / 2;
        for (int i = first; place && i < end; ++i) {
            QLayoutItem *item = items.at(i);
            int width = itemWidth(item, area.width());
            // The count cannot be 0 here, as this item is in it. The division drops a remainder:
            // 10 spare pixels among 3 items give 3 each and leave 1 unused.
            if (grows(item))
                width += room / expanding;
            else if (m_uniform && (item->expandingDirections() & Qt::Horizontal))
                width = cellWidth;
            item->setGeometry(QRect(left, top, width, height));
            left += width + gap;
        }
        top += height + rowGap;
        first = end;
    }
    // The loop adds a gap after each row, so the last one is taken off again; without items there
    // was none to take off.
    const int itemsHeight = top - area.top() - (items.isEmpty() ? 0 : rowGap);
    return itemsHeight + contentsMargins().top() + contentsMargins().bottom();
}
