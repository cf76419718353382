#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

// Draws a cell of the players' table as the style does, and keeps the sizes it measured. The
// table fits its font to the window after every change of the fight, trying a size or two and
// measuring every cell at each: laying the texts out again each time was nearly all a command
// cost while the player's display was shown. A cell's size follows from its text, its font
// size and its icon, so a size is kept under those.
class PlayersCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    // The size of the cell, measured afresh.
    virtual QSize measure(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    mutable QHash<QString, QSize> m_sizes;
    // The font the sizes were measured in, but for its size, which is in their keys.
    mutable QFont m_font;
};
