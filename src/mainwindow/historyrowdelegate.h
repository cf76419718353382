#pragma once

#include "widgets/itemlinepainter.h"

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
    ItemLinePainter m_lines;
};
