#pragma once

#include <QStyledItemDelegate>

class CreaturePanelHost;

// Draws the effect list's remove buttons, greyed while a dialog is shown in the window (when the
// buttons do nothing).
class DeselectedIcon : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DeselectedIcon(const CreaturePanelHost *host, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const CreaturePanelHost *m_host;
};
