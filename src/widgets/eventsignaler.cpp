/*
 * Reports the object of a filtered event and returns the base filter's answer unchanged.
 */
#include "widgets/eventsignaler.h"

EventSignaler::EventSignaler() = default;

bool EventSignaler::eventFilter(QObject *watched, QEvent *event)
{
    const bool filtered = QObject::eventFilter(watched, event);
    emit doEventReceived(watched);
    return filtered;
}
