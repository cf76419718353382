#pragma once

#include "powers/powerstep.h"

// The events each kind of power step records when a power is used, added to the history. The
// history installs it as the steps' applier when it is made.
class StepEvents : public PowerStepApplier
{
public:
    static StepEvents *instance();

    void apply(PowerStep &step, const QString &powerName, Creature *origin,
               const QList<Creature *> &targets, PowerStep *endCondition, int groupId,
               ObjectStream *log) override;
};
