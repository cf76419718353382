#include "mainwindow/historyrowdelegate.h"

namespace {

// Several screens of rows; scrolling through a long history forgets them and starts again.
constexpr int MaximumPreparedTexts = 2000;

} // namespace

HistoryRowDelegate::HistoryRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_lines(MaximumPreparedTexts)
{
}

void HistoryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    m_lines.paint(painter, row);
}
