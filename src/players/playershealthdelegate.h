#pragma once

#include "players/playerscelldelegate.h"

#include <QHash>
#include <QSharedPointer>
#include <QTextDocument>

// Draws the players' health cells: the health bar across the cell and the creature's health
// text over it, in the table's font size, grey for a faded row. The share, the faded flag and
// the text come in roles of their own; a cell without a share draws no bar.
class PlayersHealthDelegate : public PlayersCellDelegate
{
    Q_OBJECT

public:
    using PlayersCellDelegate::PlayersCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    QSize measure(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The health text in a font two pixels smaller than the table's, at least 12.
    static void setUpDocument(QTextDocument &document, const QStyleOptionViewItem &option,
                              const QString &html);
    // The text laid out in the option's font, kept for the next paint: laying it out again at
    // every paint was most of what a repaint of the table cost.
    QTextDocument &document(const QStyleOptionViewItem &option, const QString &html) const;

    mutable QHash<QString, QSharedPointer<QTextDocument>> m_documents;
    // The font the documents were laid out in, but for its size, which is in their keys.
    mutable QFont m_documentFont;
};
