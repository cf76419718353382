/*
 * Paints cells through the line painter and answers size requests from a hash, measuring a cell
 * the first time its key turns up. Subclasses change the measuring through measure(), while the
 * caching in sizeHint() stays the same.
 */
#include "players/playerscelldelegate.h"

namespace {

// Far more than a fight's texts at the fifteen font sizes; when reached, all are measured anew.
constexpr int MaximumSizes = 20000;

} // namespace

void PlayersCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    m_lines.paint(painter, cell);
}

QSize PlayersCellDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    keepFor(option, m_font, m_sizes, MaximumSizes);
    const bool hasIcon = index.data(Qt::DecorationRole).isValid();
    // A font set in points has pixel size -1 and the reverse, so the key holds both sizes.
    const SizeKey key{index.column(), option.font.pixelSize(),
                      hasIcon ? option.decorationSize : QSize(0, 0), option.font.pointSizeF(),
                      index.data().toString()};
    const auto found = m_sizes.constFind(key);
    if (found != m_sizes.cend())
        return *found;
    return *m_sizes.insert(key, measure(option, index));
}

QSize PlayersCellDelegate::measure(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
