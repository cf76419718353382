#pragma once

#include "widgets/preparedtexts.h"

#include <QStyledItemDelegate>

// Paints a row of the history list as the style's item delegate does, but keeps each row's
// text laid out: an event's text is long (an attack names all its targets), and eliding and
// shaping it again for every row in sight after every command was most of what a command cost
// with the main window up.
class HistoryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit HistoryRowDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // The text as it fits the width, elided at its end.
    const QStaticText &preparedText(const QString &text, const QFont &font, int width) const;

    mutable PreparedTexts m_texts;
};
