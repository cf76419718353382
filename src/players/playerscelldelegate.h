#pragma once

#include "widgets/itemlinepainter.h"

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

// Draws a cell of the players' table or a line of the ticker as the style does, and keeps the
// lines it laid out and the sizes it measured. The table fits its font to the window after every
// change of the fight, trying a size or two and measuring every cell at each, repaints its cells,
// and the ticker lays all its lines out again after every event: laying the texts out again each
// time was nearly all a command cost while the player's display was shown. A cell's size follows
// from its text, its font size and its icon, so a size is kept under those.
class PlayersCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    // The size of the cell, measured afresh.
    virtual QSize measure(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Forgets what was kept in another font than the option's (its size aside, which the keys
    // of what is kept hold), or once the limit is reached.
    template<typename Kept>
    static void keepFor(const QStyleOptionViewItem &option, QFont &keptFont, Kept &kept,
                        qsizetype limit)
    {
        QFont font = option.font;
        font.setPixelSize(1);
        if (font != keptFont || kept.size() >= limit) {
            kept.clear();
            keptFont = font;
        }
    }

private:
    // What a cell's size follows from, besides the font (m_font).
    struct SizeKey
    {
        int column = 0;
        int pixelSize = 0;
        QSize iconSize;
        qreal pointSize = 0;
        QString text;

        bool operator==(const SizeKey &other) const
        {
            return column == other.column && pixelSize == other.pixelSize
                && iconSize == other.iconSize && pointSize == other.pointSize
                && text == other.text;
        }
        friend size_t qHash(const SizeKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.column, key.pixelSize, key.iconSize.width(),
                              key.iconSize.height(), key.pointSize, key.text);
        }
    };

    // Some screens of lines at a few font sizes; when reached, all are laid out anew.
    ItemLinePainter m_lines{2000};
    mutable QHash<SizeKey, QSize> m_sizes;
    // The font the sizes were measured in, but for its size, which is in their keys.
    mutable QFont m_font;
};
