#pragma once

#include "players/playerswidget.h"

#include <QList>

class PlayersListModel;
class QLabel;

// "Last Kills": the portraits of the monsters the players saw fall, the most recent on the
// left, each over the short name of whoever felled it. As many of its ten slots show as its
// width holds.
class LastKillWidget : public PlayersWidget
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 10;

    explicit LastKillWidget(PlayersListModel *model, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {200, 90}; }

    void layoutKills();
    int visibleSlots() const { return m_visibleSlots; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onCreatureChanged();

    PlayersListModel *m_model = nullptr;
    int m_visibleSlots = 0;
    QList<QLabel *> m_portraits;
    QList<QLabel *> m_names;
};
