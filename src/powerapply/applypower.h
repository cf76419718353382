#pragma once

#include "powers/powerprogram.h"

#include <QList>
#include <QString>

class Creature;
class CreaturePower;
class ObjectStream;
class PowerStep;

// Applies the steps of one result list of the power to the targets.
// A list of one step is applied once to all targets. A longer list is applied target by target,
// every step once per target; each step is paired with the first end-condition step after it,
// and the steps up to the same end-condition step share a group id, the log position at the
// start plus the index of that end-condition step.
void applyPowerResult(const CreaturePower &power, Creature *origin,
                      const QList<Creature *> &targets, PowerProgram::List list,
                      ObjectStream *log);

// The step applied to a single target, the other arguments passed on.
void applyStepToTarget(PowerStep *step, const QString &powerName, Creature *origin,
                       Creature *target, PowerStep *endCondition, int groupId, ObjectStream *log);

// Records the pending direct edits of the creatures first, then applies the hit list to the
// creatures hit, the miss list to those missed and the effect list to those the effect reaches,
// skipping empty creature lists. Nothing is applied without a log, or when the log refused an
// edit.
void applyPowerResults(const CreaturePower &power, Creature *origin,
                       const QList<Creature *> &hit, const QList<Creature *> &missed,
                       const QList<Creature *> &effected, ObjectStream *log);
