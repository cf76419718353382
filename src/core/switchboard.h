#pragma once

#include <QObject>

class Creature;

// The application-wide signal hub. Senders feed it by connecting their own signals to these
// signals, or by emitting them (creatures do, since thousands of them would each carry the
// connections); receivers connect to it. Neither side knows the other.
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
