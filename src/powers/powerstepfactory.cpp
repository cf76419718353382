#include "powers/powerstepfactory.h"

#include "powers/bonusstep.h"
#include "powers/conditionstep.h"
#include "powers/damagestep.h"
#include "powers/endconditionstep.h"
#include "powers/healingstep.h"
#include "powers/ongoingstep.h"
#include "powers/powerstep.h"
#include "powers/resistancestep.h"
#include "powers/resourcestep.h"

namespace {

const char *const KindWords[] = {"healing", "damage", "condition", "ongoing",
                                 "bonus", "resistance", "use-resource", "end-condition"};
constexpr int KindCount = int(sizeof(KindWords) / sizeof(KindWords[0]));

} // namespace

const char *stepKindWord(int kind)
{
    return kind >= 1 && kind <= KindCount ? KindWords[kind - 1] : nullptr;
}

int stepKindFromWord(const QString &word)
{
    for (int kind = 1; kind <= KindCount; ++kind) {
        if (word == QLatin1String(KindWords[kind - 1]))
            return kind;
    }
    return 0;
}

PowerStep *createPowerStep(int kind, PowerProgram *program, int list)
{
    switch (kind) {
    case PowerStep::HealingKind:
        return new HealingStep;
    case PowerStep::DamageKind:
        return new DamageStep(program, list);
    case PowerStep::ConditionKind:
        return new ConditionStep;
    case PowerStep::OnGoingKind:
        return new OnGoingStep;
    case PowerStep::BonusKind:
        return new BonusStep;
    case PowerStep::ResistanceKind:
        return new ResistanceStep;
    case PowerStep::ResourceKind:
        return new ResourceStep;
    case PowerStep::EndConditionKind:
        return new EndConditionStep;
    default:
        return nullptr;
    }
}
