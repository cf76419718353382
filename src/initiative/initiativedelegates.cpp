#include "initiative/initiativedelegates.h"

#include "initiative/progressbarpainter.h"

#include <QPainter>
#include <QStaticText>

namespace {

constexpr int MarkerHeight = 18;
constexpr int TextPadding = 1;
// Some rows' worth of texts a hundred times over; a fight never comes near it.
constexpr int MaximumPreparedTexts = 4000;

const QColor SelectedColour(0x99, 0xcc, 0xff);

// Pixel sizes of the text columns; the others keep the table's font.
int fontPixelSize(int column)
{
    switch (column) {
    case InitiativeModel::NameColumn:
    case InitiativeModel::EffectsColumn:
        return 12;
    case InitiativeModel::InitColumn:
    case InitiativeModel::DefensesColumn:
        return 10;
    default:
        return 0;
    }
}

} // namespace

// The view has drawn the row's alternating colour already.
void InitiativeCellDelegate::paintPanel(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());
}

InitiativeDelegate::InitiativeDelegate(QObject *parent)
    : InitiativeCellDelegate(parent)
    , m_texts(MaximumPreparedTexts)
{
}

// Each marker is read and scaled when a row first shows it: the table is built before the
// window is mapped, its rows are painted only after.
QPixmap InitiativeDelegate::markerPixmap(InitiativeModel::Marker marker) const
{
    using Marker = InitiativeModel::Marker;
    static const std::pair<Marker, const char *> images[] = {
        {Marker::None, ":/images/no-icon.png"},
        {Marker::Turn, ":/images/arrow-right-green128.png"},
        {Marker::Delayed, ":/images/delay-turn16.png"},
        {Marker::Readied, ":/images/ready-action16.png"},
        {Marker::Hidden, ":/images/faided-eye128.png"},
        {Marker::Dead, ":/images/skull-xbones16.png"},
    };
    auto found = m_markers.find(marker);
    if (found != m_markers.end())
        return *found;
    for (const auto &[each, path] : images) {
        if (each != marker)
            continue;
        const QPixmap scaled = QPixmap(QString::fromLatin1(path))
                                   .scaledToHeight(MarkerHeight, Qt::SmoothTransformation);
        return *m_markers.insert(marker, scaled);
    }
    return QPixmap();
}

void InitiativeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    paintPanel(painter, option, index);
    if (index.column() != InitiativeModel::IconColumn) {
        paintText(painter, option, index);
        return;
    }
    const QVariant marker = index.data(InitiativeModel::MarkerRole);
    if (!marker.isValid())
        return;
    const QPixmap pixmap = markerPixmap(marker.value<InitiativeModel::Marker>());
    QRect target(QPoint(), pixmap.size());
    target.moveCenter(option.rect.center());
    painter->drawPixmap(target, pixmap);
}

void InitiativeDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const bool narrowInit
        = index.column() == InitiativeModel::InitColumn && option.rect.width() < WideInitWidth;
    const int role = narrowInit ? int(InitiativeModel::ShortTextRole) : int(Qt::DisplayRole);
    const QString html = index.data(role).toString();
    if (html.isEmpty())
        return;

    QFont font = option.font;
    if (const int size = fontPixelSize(index.column()))
        font.setPixelSize(size);
    const QStaticText &text = preparedText(html, font);
    const QSizeF size = text.size();
    const QRect area = option.rect.adjusted(TextPadding, 0, 0, 0);
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const qreal left = alignment & Qt::AlignHCenter
        ? area.left() + (area.width() - size.width()) / 2
        : area.left();
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setFont(font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawStaticText(QPointF(left, area.top() + (area.height() - size.height()) / 2), text);
    painter->restore();
}

// The rows' texts change far less often than they are painted, so their layouts are kept.
const QStaticText &InitiativeDelegate::preparedText(const QString &html, const QFont &font) const
{
    const QString key = QString::number(font.pixelSize()) + QLatin1Char(' ') + html;
    return m_texts.find(key, [&] { return PreparedTexts::oneLine(html, Qt::RichText, font); });
}

HealthBarDelegate::HealthBarDelegate(QObject *parent)
    : InitiativeCellDelegate(parent)
    , m_texts(MaximumPreparedTexts)
{
}

// A bar is painted when its creature changed, so its picture would seldom be seen twice; its
// text, one of a few hit point counts, is kept laid out.
void HealthBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    paintPanel(painter, option, index);
    const QVariant percent = index.data(InitiativeModel::HealthPercentRole);
    if (!percent.isValid())
        return;
    const bool faded = index.data(InitiativeModel::FadedRole).toBool();
    const QString background
        = index.data(InitiativeModel::SelectedRole).toBool() ? SelectedColour.name() : QString();
    painter->save();
    painter->setFont(option.font);
    ProgressBarPainter::paintBar(painter, percent.toInt(), option.rect, 5, 4, faded,
                                 preparedText(index.data().toString(), option.font), background);
    painter->restore();
}

const QStaticText &HealthBarDelegate::preparedText(const QString &text, const QFont &font) const
{
    if (font != m_textFont) {
        m_texts = PreparedTexts(MaximumPreparedTexts);
        m_textFont = font;
    }
    return m_texts.find(text, [&] { return PreparedTexts::oneLine(text, Qt::PlainText, font); });
}
