/*
 * Translates between step kinds and the words of the power text, and builds the step object for a
 * kind. A word is matched exactly against each kind's word in turn, while the word of a kind is
 * fetched by the kind's number. Both lookups depend on KindWords standing in enum order.
 */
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

#include <iterator>

namespace {

// In the order of PowerStep::Kind.
const char *const KindWords[] = {"healing", "damage", "condition", "ongoing",
                                 "bonus", "resistance", "use-resource", "end-condition"};
constexpr PowerStep::Kind Kinds[] = {
    PowerStep::Kind::Healing, PowerStep::Kind::Damage,     PowerStep::Kind::Condition,
    PowerStep::Kind::OnGoing, PowerStep::Kind::Bonus,      PowerStep::Kind::Resistance,
    PowerStep::Kind::Resource, PowerStep::Kind::EndCondition};
// Checks the counts only: two words swapped would still compile, yet each would then stand for the
// other's kind.
static_assert(std::size(KindWords) == std::size(Kinds), "one word per step kind");

} // namespace

const char *stepKindWord(PowerStep::Kind kind)
{
    // The enum value is the index, so kind must be a named one: OnGoing is 3 and gives "ongoing".
    return KindWords[size_t(kind)];
}

std::optional<PowerStep::Kind> stepKindFromWord(const QString &word)
{
    for (PowerStep::Kind kind : Kinds) {
        if (word == QLatin1String(stepKindWord(kind)))
            return kind;
    }
    return std::nullopt;
}

std::unique_ptr<PowerStep> createPowerStep(PowerStep::Kind kind, PowerProgram *program,
                                           PowerProgram::List list)
{
    switch (kind) {
    case PowerStep::Kind::Healing:
        return std::make_unique<HealingStep>();
    case PowerStep::Kind::Damage:
        return std::make_unique<DamageStep>(program, list);
    case PowerStep::Kind::Condition:
        return std::make_unique<ConditionStep>();
    case PowerStep::Kind::OnGoing:
        return std::make_unique<OnGoingStep>();
    case PowerStep::Kind::Bonus:
        return std::make_unique<BonusStep>();
    case PowerStep::Kind::Resistance:
        return std::make_unique<ResistanceStep>();
    case PowerStep::Kind::Resource:
        return std::make_unique<ResourceStep>();
    case PowerStep::Kind::EndCondition:
        return std::make_unique<EndConditionStep>();
    }
    // Reached only by a number cast to Kind that matches no case; callers must be ready for null.
    return nullptr;
}
