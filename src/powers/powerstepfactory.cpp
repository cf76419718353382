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

std::unique_ptr<PowerStep> createPowerStep(int kind, PowerProgram *program, int list)
{
    switch (kind) {
    case PowerStep::HealingKind:
        return std::make_unique<HealingStep>();
    case PowerStep::DamageKind:
        return std::make_unique<DamageStep>(program, list);
    case PowerStep::ConditionKind:
        return std::make_unique<ConditionStep>();
    case PowerStep::OnGoingKind:
        return std::make_unique<OnGoingStep>();
    case PowerStep::BonusKind:
        return std::make_unique<BonusStep>();
    case PowerStep::ResistanceKind:
        return std::make_unique<ResistanceStep>();
    case PowerStep::ResourceKind:
        return std::make_unique<ResourceStep>();
    case PowerStep::EndConditionKind:
        return std::make_unique<EndConditionStep>();
    default:
        return nullptr;
    }
}
