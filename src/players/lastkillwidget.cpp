/*
 * Shows the latest kills as a row of portraits with names below. All slots are made once; the
 * model's doCurrentChanged signal refills them through onCreatureChanged(), while a resize decides
 * through layoutKills() how many are visible. Filling covers the hidden slots too, so widening the
 * window needs no new data.
 */
#include "players/lastkillwidget.h"

#include "players/playerslistmodel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

LastKillWidget::LastKillWidget(PlayersListModel *model, QWidget *parent)
    : PlayersWidget(parent)
    , m_model(model)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    for (int slot = 0; slot < SlotCount; ++slot) {
        QLabel *portrait = PlayersPanel::portraitLabel(84);
        QLabel *name = PlayersPanel::richLabel();
        name->setAlignment(Qt::AlignHCenter);
        grid->addWidget(portrait, 0, slot);
        grid->addWidget(name, 1, slot);
        // Both lists run by slot, so one index gives a portrait and the name below it.
        m_portraits.append(portrait);
        m_names.append(name);
    }
    // The area holds the slots without scrolling them: the slots that do not fit are hidden.
    auto *area = new QScrollArea;
    area->setContentsMargins(0, 0, 0, 0);
    area->setLayout(grid);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    setFontSize(14);
    layoutKills();
    connect(m_model, &PlayersListModel::doCurrentChanged, this, &LastKillWidget::onCreatureChanged);
    // The model was filled before: kills made before this widget show at once.
    onCreatureChanged();
}

void LastKillWidget::layoutKills()
{
    // In a widget 200 wide and 90 high, a portrait 84 high keeps side 84 and (200 - 5) / 89 gives
    // 2 slots; at height 60 the side becomes 45 and 195 / 50 gives 3.
    int side = m_portraits.first()->height();
    if (side > height())
        side = height() * 3 / 4;
    m_visibleSlots = qMin((width() - 5) / (side + 5), int(SlotCount));
    for (int slot = 0; slot < SlotCount; ++slot) {
        const bool visible = slot < m_visibleSlots;
        m_portraits.at(slot)->setVisible(visible);
        m_names.at(slot)->setVisible(visible);
        m_portraits.at(slot)->setFixedWidth(side);
    }
}

void LastKillWidget::resizeEvent(QResizeEvent *event)
{
    PlayersWidget::resizeEvent(event);
    setFontSize(height() / 10);
    layoutKills();
}

void LastKillWidget::onCreatureChanged()
{
    const QList<PlayersListModel::Kill> kills = m_model->kills();
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (slot < kills.size()) {
            const PlayersListModel::Kill &kill = kills.at(slot);
            PlayersPanel::showPixmap(m_portraits.at(slot),
                                     PlayersPanel::portraitOf(kill.creature));
            // Escaped because the name goes inside markup; an empty killer gives an empty label.
            PlayersPanel::showText(m_names.at(slot),
                                   kill.killer.isEmpty()
                                       ? QString()
                                       : QStringLiteral("<b>%1</b>").arg(kill.killer.toHtmlEscaped()));
        } else {
            // Slots past the last kill are blanked, or they would keep earlier portraits when the
            // list gets shorter.
            PlayersPanel::showPixmap(m_portraits.at(slot), PlayersPanel::blankPortrait());
            PlayersPanel::showText(m_names.at(slot), QString());
        }
    }
}
