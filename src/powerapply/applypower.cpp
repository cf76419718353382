/*
 * Turns a power's result lists into calls of PowerStep::apply() that share one log.
 * applyPowerResults() lets the encounter commit its pending changes and then calls
 * applyPowerResult() for each list that has creatures. That function applies a lone step to all
 * targets together, and a longer list through applyStepToTarget().
 */
#include "powerapply/applypower.h"

#include "core/globals.h"
#include "logstream/objectstream.h"
#include "model/encounter.h"
#include "powers/creaturepower.h"
#include "powers/powerstep.h"

void applyPowerResult(const CreaturePower &power, Creature *origin,
                      const QList<Creature *> &targets, PowerProgram::List list,
                      ObjectStream *log)
{
    const PowerStepList &steps = power.program.stepList(list);
    if (!log || steps.isEmpty())
        return;
    if (steps.count() == 1) {
        steps.at(0)->apply(power.name, origin, targets, nullptr, 0, log);
        return;
    }

    QList<PowerStep *> endConditions;
    for (int i = 0; i < steps.count(); ++i) {
        if (steps.at(i)->isEndCondition())
            endConditions.append(steps.at(i));
    }
    // Read once before any step runs, so a group of steps has the same id for each target.
    const int base = int(log->position());
    for (Creature *target : targets) {
        int index = 0;
        for (int i = 0; i < steps.count(); ++i) {
            PowerStep *step = steps.at(i);
            if (step->isEndCondition()) {
                ++index;
                continue;
            }
            // For steps A, E1, B, E2, C with base 40, A gets E1 and id 40, B gets E2 and 41, and C
            // gets null and 42, since value() returns null past the end. E1 and E2 only advance
            // the index.
            applyStepToTarget(step, power.name, origin, target, endConditions.value(index), base + index,
                              log);
        }
    }
}

void applyStepToTarget(PowerStep *step, const QString &powerName, Creature *origin,
                       Creature *target, PowerStep *endCondition, int groupId, ObjectStream *log)
{
    step->apply(powerName, origin, {target}, endCondition, groupId, log);
}

void applyPowerResults(const CreaturePower &power, Creature *origin,
                       const QList<Creature *> &hit, const QList<Creature *> &missed,
                       const QList<Creature *> &effected, ObjectStream *log)
{
    if (!log || (Globals::encounter && !Globals::encounter->commitPendingChanges(log)))
        return;
    // Indexed by the list's numeric value, so the order here has to follow the enumerators.
    const QList<Creature *> *targets[] = {&hit, &missed, &effected};
    for (PowerProgram::List list : PowerProgram::Lists) {
        const QList<Creature *> &creatures = *targets[size_t(list)];
        if (!creatures.isEmpty())
            applyPowerResult(power, origin, creatures, list, log);
    }
}
