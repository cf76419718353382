/*
 * Fills in the data shared by a power step's effects and hands effects to the history as events.
 */
#include "powers/effectpost.h"

#include "core/globals.h"
#include "history/effectevents.h"
#include "history/history.h"
#include "powers/powerstep.h"

EffectData stepEffectData(const QString &powerName, Creature *origin,
                          const PowerStep *endCondition, int groupId)
{
    EffectData data;
    data.source = powerName;
    data.origin = origin;
    data.groupId = groupId;
    if (endCondition) {
        data.duration = endCondition->endCondition();
        data.sustainable = endCondition->isSustainable();
    }
    return data;
}

void postEffect(const EffectData &data, const QList<Creature *> &targets, ObjectStream *log)
{
    // Without a history no event is created, so the effect is dropped.
    if (Globals::history)
        Globals::history->add(new EffectEvent(data, targets, log), false);
}
