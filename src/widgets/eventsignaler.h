#pragma once

#include "core/objecttracker.h"

#include <QObject>

// An event filter that reports every event of the objects it watches as a signal and lets each
// event through.
class EventSignaler : public QObject
{
    Q_OBJECT

public:
    EventSignaler();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void doEventReceived(QObject *watched);

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
