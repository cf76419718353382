#pragma once

#include <QObject>

class Creature;

// The application-wide signal hub. Senders feed it by connecting their own signals to these
// signals, receivers connect to it; neither side knows the other.
class SwitchBoard : public QObject
{
    Q_OBJECT

public:
    static SwitchBoard *instance();

signals:
    void doCreatureUpdated(Creature *creature);
    void doCreatureEffectsChanged(Creature *creature);
    void doRefreshTimer();
    void doMultiDamageRequiresResize();
    void doCancelFlatDialog();
};
