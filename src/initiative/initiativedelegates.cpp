#include "initiative/initiativedelegates.h"

#include "initiative/progressbarpainter.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int MarkerHeight = 18;
constexpr int TextPadding = 1;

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

void InitiativeCellDelegate::paintPanel(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    panel.icon = QIcon();
    panel.features &= ~QStyleOptionViewItem::HasDisplay & ~QStyleOptionViewItem::HasDecoration;
    panel.state &= ~QStyle::State_HasFocus;
    const QStyle *style = panel.widget ? panel.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, panel.widget);
}

InitiativeDelegate::InitiativeDelegate(QObject *parent)
    : InitiativeCellDelegate(parent)
{
    using Marker = InitiativeModel::Marker;
    const std::pair<Marker, const char *> images[] = {
        {Marker::None, ":/images/no-icon.png"},
        {Marker::Turn, ":/images/arrow-right-green128.png"},
        {Marker::Delayed, ":/images/delay-turn16.png"},
        {Marker::Readied, ":/images/ready-action16.png"},
        {Marker::Hidden, ":/images/faided-eye128.png"},
        {Marker::Dead, ":/images/skull-xbones16.png"},
    };
    for (const auto &[marker, path] : images) {
        m_markers.insert(marker, QPixmap(QString::fromLatin1(path))
                                     .scaledToHeight(MarkerHeight, Qt::SmoothTransformation));
    }
}

QPixmap InitiativeDelegate::markerPixmap(InitiativeModel::Marker marker) const
{
    return m_markers.value(marker);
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
    const bool narrowInit = index.column() == InitiativeModel::InitColumn
        && option.rect.width() < WideInitWidth;
    const int role = narrowInit ? int(InitiativeModel::ShortTextRole) : int(Qt::DisplayRole);
    const QString html = index.data(role).toString();
    if (html.isEmpty())
        return;

    QTextDocument document;
    QFont font = option.font;
    if (const int size = fontPixelSize(index.column()))
        font.setPixelSize(size);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    const QRect area = option.rect.adjusted(TextPadding, 0, 0, 0);
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    if (alignment & Qt::AlignHCenter) {
        QTextOption textOption = document.defaultTextOption();
        textOption.setAlignment(Qt::AlignHCenter);
        document.setDefaultTextOption(textOption);
        document.setTextWidth(area.width());
    }
    document.setHtml(html);

    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    const int top = area.top() + (area.height() - int(document.size().height())) / 2;
    painter->translate(area.left(), top);
    document.drawContents(painter);
    painter->restore();
}

void HealthBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    paintPanel(painter, option, index);
    const QVariant percent = index.data(InitiativeModel::HealthPercentRole);
    if (!percent.isValid())
        return;
    const bool selected = index.data(InitiativeModel::SelectedRole).toBool();
    ProgressBarPainter::paintBar(painter, percent.toInt(), option.rect, 5, 4,
                                 index.data(InitiativeModel::FadedRole).toBool(),
                                 index.data().toString(),
                                 selected ? SelectedColour.name() : QString());
}
