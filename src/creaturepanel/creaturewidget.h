#pragma once

#include "core/objecttracker.h"
#include "creaturepanel/creaturedisplay.h"
#include "model/creature.h"
#include "widgets/windowsanddialogs.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CreaturePanelHost;
class CreaturePower;
class EffectListModel;

// A dock panel of the main window: the stat block of one creature or of several selected ones.
// It follows the creatures it shows, and turns a press on a power title into taking back a use,
// marking a power that cannot be tracked as used, or using the power.
class CreatureWidget : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    CreatureWidget(CreaturePanelHost *host, bool withEffects, QWidget *parent = nullptr);

    // Also used by the dialogs, which show the creature they work for while they run.
    void showCreature(Creature *creature);
    // The effect list that follows the one selected creature.
    void setEffectList(EffectListModel *effectList) { m_effectList = effectList; }
    CreatureDisplay *display() { return &m_display; }

public slots:
    void creatureSelectionChanged();
    void currentCreatureChanged();
    void currentDetailsChanged(Creature *creature);
    void onPowerClicked(Creature *creature, CreaturePower *power);

private:
    void handOver();
    void usePower(Creature *creature, const QString &powerName);

    CreaturePanelHost *m_host;
    QPointer<Creature> m_creature;
    QList<QPointer<Creature>> m_creatures;
    CreatureDisplay m_display;
    EffectListModel *m_effectList = nullptr;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
