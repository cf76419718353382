#pragma once

#include "model/effect.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;
class PowerStep;

// What every effect a power step puts on its targets shares: the power as its source, the
// origin, the group of the power's use, and how it ends, taken from the end-condition step that
// follows the step (special and not sustainable without one).
EffectData stepEffectData(const QString &powerName, Creature *origin,
                          const PowerStep *endCondition, int groupId);

// One effect event giving every target the effect, added to the history.
void postEffect(const EffectData &data, const QList<Creature *> &targets, ObjectStream *log);
