#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows that wrap where the width runs out, so that a row of buttons or a
// grid of entries stays whole in a narrow window. In a wide one it is a single row (or, with
// uniform widths and a column limit, a grid of that many columns). Within a row, the room left
// goes to the items that expand horizontally; without such items the row keeps to the layout's
// horizontal alignment. An expanding item is placed at its minimum width before it grows;
// with uniform widths the items that expand fill the columns of the first row, as a grid's
// cells do.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    // Every item as wide as the widest one, like the cells of a grid.
    void setUniformWidth(bool uniform) { m_uniform = uniform; }
    // No more items than this in a row; 0 for no limit.
    void setMaximumColumns(int columns) { m_maximumColumns = columns; }
    // The gap between the items of a row; the layout's spacing when not set.
    void setColumnSpacing(int spacing) { m_columnSpacing = spacing; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (unless only measuring) and returns the height they take.
    int arrange(const QRect &rect, bool place) const;
    int itemWidth(const QLayoutItem *item, int available) const;
    int columnGap() const;
    bool grows(const QLayoutItem *item) const;
    QList<QLayoutItem *> visibleItems() const;

    QList<QLayoutItem *> m_items;
    bool m_uniform = false;
    int m_maximumColumns = 0;
    int m_columnSpacing = -1;
};
