/*
 * Draws items through the application style, without the enabled state while the host shows a flat
 * dialog; with a null host the state is left alone.
 */
#include "creaturepanel/deselectedicon.h"

#include "creaturepanel/creaturepanelhost.h"

#include <QApplication>
#include <QStyle>

DeselectedIcon::DeselectedIcon(const CreaturePanelHost *host, QObject *parent)
    : QStyledItemDelegate(parent), m_host(host)
{
}

void DeselectedIcon::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    // The option arrives const, so the state is changed in a copy.
    QStyleOptionViewItem itemOption(option);
    if (m_host && m_host->hasFlatDialog())
        itemOption.state &= ~QStyle::State_Enabled;
    initStyleOption(&itemOption, index);
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &itemOption, painter, nullptr);
}
