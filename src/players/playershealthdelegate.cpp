/*
 * Paints a health cell in three layers: the style's item background, the bar, then the HTML health
 * text. The text goes through document(), which lays it out once per size and string and hands the
 * kept layout to both paint() and measure(). The base class keeps the measured sizes, so measure()
 * runs for sizes not yet known.
 */
#include "players/playershealthdelegate.h"

#include "initiative/progressbarpainter.h"
#include "players/playersfont.h"
#include "players/playerslistmodel.h"

#include <QApplication>
#include <QPainter>
#include <QStaticText>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

namespace {

constexpr int Margin = 5;
// Far more than a fight's health texts at the fifteen font sizes; when reached, all are laid out
// anew.
constexpr int MaximumDocuments = 4000;

} // namespace

void PlayersHealthDelegate::setUpDocument(QTextDocument &document,
                                          const QStyleOptionViewItem &option, const QString &html)
{
    QFont font = option.font;
    // A 20 pixel table font gives 18 here and a 10 pixel one gives 14 - 2 = 12.
    font.setPixelSize(qMax(font.pixelSize(), PlayersFont::Smallest) - 2);
    document.setDefaultFont(font);
    document.setHtml(html);
    // A drawn block forgets its shaped glyphs unless told to keep them: keeping the document
    // alone would shape its text again at every paint.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

QTextDocument &PlayersHealthDelegate::document(const QStyleOptionViewItem &option,
                                               const QString &html) const
{
    // Must come before the lookup, since it may empty the hash; a document returned earlier is
    // gone then, so callers use the reference at once.
    keepFor(option, m_documentFont, m_documents, MaximumDocuments);
    const QString key = QString::number(option.font.pixelSize()) + QLatin1Char(' ') + html;
    QSharedPointer<QTextDocument> &kept = m_documents[key];
    if (!kept) {
        kept = QSharedPointer<QTextDocument>::create();
        setUpDocument(*kept, option, html);
    }
    return *kept;
}

void PlayersHealthDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    const QString html = panel.text;
    // The style would draw the HTML as plain text with its tags showing, so it gets the item
    // without text.
    panel.text.clear();
    const QStyle *style = panel.widget ? panel.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, panel.widget);

    const QVariant percent = index.data(PlayersListModel::HealthPercentRole);
    // Without a share neither the bar nor the text is drawn.
    if (!percent.isValid())
        return;
    const bool faded = index.data(PlayersListModel::FadedRole).toBool();
    painter->save();
    ProgressBarPainter::paintBar(painter, percent.toInt(), option.rect, Margin, Margin, faded,
                                 QStaticText(), QString());
    QTextDocument &text =
        document(option, faded ? QStringLiteral("<font color=gray>%1</font>").arg(html) : html);
    painter->translate(option.rect.left() + Margin, option.rect.top() + 1);
    text.drawContents(painter, QRectF(0, 0, option.rect.width(), option.rect.height()));
    painter->restore();
}

QSize PlayersHealthDelegate::measure(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const qreal width = document(item, item.text).idealWidth();
    const QSize base = PlayersCellDelegate::measure(option, index);
    // The width comes from the laid out HTML, as the base would count the tags: an ideal width of
    // 61.7 gives 61 + 10 = 71. The height is the base's.
    return {int(width) + 2 * Margin, base.height()};
}
