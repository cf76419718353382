/*
 * Draws an item in two steps: the style paints it without its text, then a laid-out line from the
 * cache is drawn in the place the style gives the text. The cache is filled on demand by
 * preparedText() and is mutable, so painting can stay const.
 */
#include "widgets/itemlinepainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

ItemLinePainter::ItemLinePainter(int capacity)
    : m_texts(capacity)
{
}

void ItemLinePainter::paint(QPainter *painter, const QStyleOptionViewItem &item) const
{
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();

    QStyleOptionViewItem standIn = item;
    standIn.text = QStringLiteral("x");
    // The style's own item text is inset by this margin on both sides, so the kept line must be as
    // well.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &standIn, widget)
                               .adjusted(margin, 0, -margin, 0);

    QStyleOptionViewItem bare = item;
    bare.text.clear();
    // With the text and its flag gone the style draws no text, which would otherwise show beneath
    // the kept line.
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    if (item.text.isEmpty() || textRect.width() <= 0)
        return;

    const QStaticText &prepared = preparedText(item, textRect.width());
    // Only the top of this rectangle is used, for the vertical alignment; the line starts at the
    // left edge of the text area.
    const QRect lines = QStyle::alignedRect(item.direction, item.displayAlignment,
                                            prepared.size().toSize(), textRect);
    QPalette::ColorGroup group =
        item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Disabled takes precedence: an item that is disabled in an inactive window keeps the disabled
    // colours.
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(item.rect, Qt::IntersectClip);
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected
                                                  ? QPalette::HighlightedText
                                                  : QPalette::Text));
    painter->drawStaticText(QPointF(textRect.left(), lines.top()), prepared);
    painter->restore();
}

const QStaticText &ItemLinePainter::preparedText(const QStyleOptionViewItem &item,
                                                 int width) const
{
    // The key holds what shapes the line: width, elide mode, font and text. The colour is left out
    // because the pen is set when painting, so a selected and an unselected cell can share one
    // line.
    const QString key = QString::number(width) + QLatin1Char(' ')
        + QString::number(int(item.textElideMode)) + QLatin1Char(' ') + item.font.key()
        + QLatin1Char(' ') + item.text;
    return m_texts.find(key, [&] {
        const QString shown = QFontMetrics(item.font).elidedText(item.text, item.textElideMode,
                                                                 width);
        // Plain text, so that a tag in the item's text is drawn as it is written.
        return PreparedTexts::oneLine(shown, Qt::PlainText, item.font);
    });
}
