#include "mainwindow/historyrowdelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// Several screens of rows; scrolling through a long history forgets them and starts again.
constexpr int MaximumPreparedTexts = 2000;

} // namespace

HistoryRowDelegate::HistoryRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_texts(MaximumPreparedTexts)
{
}

// The style draws the row without its text (background, icon); the text goes where the style
// would put it. The style measures the text to place it, so it is given a stand-in: in a row of
// fixed size the text's place does not depend on the text.
void HistoryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QWidget *widget = row.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QString text = row.text;

    QStyleOptionViewItem standIn = row;
    standIn.text = QStringLiteral("x");
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &standIn, widget)
                               .adjusted(margin, 0, -margin, 0);

    row.text.clear();
    row.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
    if (text.isEmpty() || textRect.width() <= 0)
        return;

    const QStaticText &prepared = preparedText(text, row.font, textRect.width());
    const QRect lines = QStyle::alignedRect(row.direction, row.displayAlignment,
                                            prepared.size().toSize(), textRect);
    QPalette::ColorGroup group =
        row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(row.rect, Qt::IntersectClip);
    painter->setFont(row.font);
    painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected
                                                 ? QPalette::HighlightedText
                                                 : QPalette::Text));
    painter->drawStaticText(QPointF(textRect.left(), lines.top()), prepared);
    painter->restore();
}

const QStaticText &HistoryRowDelegate::preparedText(const QString &text, const QFont &font,
                                                    int width) const
{
    const QString key = QString::number(width) + QLatin1Char(' ') + font.key() + QLatin1Char(' ')
        + text;
    return m_texts.find(key, [&] {
        return PreparedTexts::oneLine(QFontMetrics(font).elidedText(text, Qt::ElideRight, width),
                                      Qt::PlainText, font);
    });
}
