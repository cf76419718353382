/*
 * Connects a step to its editor through a signal and to the history through one applier shared by
 * all steps, which setApplier stores without taking ownership of it.
 */
#include "powers/powerstep.h"

namespace {

PowerStepApplier *stepApplier = nullptr;

} // namespace

PowerStep::PowerStep(Kind kind)
    : m_kind(kind)
{
}

void PowerStep::refresh(bool roll)
{
    emit doRefresh(roll);
}

void PowerStep::setApplier(PowerStepApplier *applier)
{
    stepApplier = applier;
}

void PowerStep::apply(const QString &powerName, Creature *origin, const QList<Creature *> &targets,
                      PowerStep *endCondition, int groupId, ObjectStream *log)
{
    if (stepApplier)
        stepApplier->apply(*this, powerName, origin, targets, endCondition, groupId, log);
}
