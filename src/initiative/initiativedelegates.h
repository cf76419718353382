#pragma once

#include "initiative/initiativemodel.h"
#include "widgets/preparedtexts.h"

#include <QMap>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>

// The base of the initiative table's cell painters: the cell's background (the alternating row
// colour, or the model's background for a selected creature). No cell ever shows a focus frame:
// the table's selection is the encounter's, not the view's.
class InitiativeCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void paintPanel(QPainter *painter, const QStyleOptionViewItem &option,
                    const QModelIndex &index) const;
};

// Draws the text and icon cells: the row's marker scaled to the row, or the cell's rich text in
// the column's font size.
class InitiativeDelegate : public InitiativeCellDelegate
{
    Q_OBJECT

public:
    explicit InitiativeDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The marker as the icon column shows it, scaled to the row.
    QPixmap markerPixmap(InitiativeModel::Marker marker) const;

    // From this width on the init column shows the bonus beside the roll.
    static constexpr int WideInitWidth = 50;

private:
    void paintText(QPainter *painter, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const;
    const QStaticText &preparedText(const QString &html, const QFont &font) const;

    mutable QMap<InitiativeModel::Marker, QPixmap> m_markers;
    mutable PreparedTexts m_texts;
};

// Draws the health column: the creature's health bar with its hit points over it, pale for a
// faded row, framed in the selection colour when the creature is selected.
class HealthBarDelegate : public InitiativeCellDelegate
{
    Q_OBJECT

public:
    explicit HealthBarDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const QStaticText &preparedText(const QString &text, const QFont &font) const;

    mutable PreparedTexts m_texts;
    // The font m_texts are laid out in.
    mutable QFont m_textFont;
};
