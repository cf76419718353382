#include "powers/powerstepfactory.h"

#include "powers/powerstep.h"
#include "powers/verbatimstep.h"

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

// A kind whose step class is not part of this build is kept verbatim, with the keys that class
// reads, so that powers holding it survive being read and written again.
PowerStep *createPowerStep(int kind, [[maybe_unused]] PowerProgram *program,
                           [[maybe_unused]] int list)
{
    switch (kind) {
    case PowerStep::HealingKind:
        return new VerbatimStep(kind, {"healing-surges", "surge-usage", "hp", "temp-hp", "stabilize",
                                       "mass-heal"});
    case PowerStep::DamageKind:
        return new VerbatimStep(kind, {"dice-type", "dice-number", "dice-adjustment", "hp",
                                       "damage-types", "custom-text", "half-damage", "multi-damage"});
    case PowerStep::ConditionKind:
        return new VerbatimStep(kind, {"condition", "custom-text", "positive-effect"});
    case PowerStep::OnGoingKind:
        return new VerbatimStep(kind, {"damage", "damage-types", "custom-text", "prompt"});
    case PowerStep::BonusKind:
        return new VerbatimStep(kind, {"amount", "attributes", "damage-types", "custom-text"});
    case PowerStep::ResistanceKind:
        return new VerbatimStep(kind, {"amount", "damage-types", "custom-text"});
    case PowerStep::ResourceKind:
        return new VerbatimStep(kind, {"action-points", "second-wind"});
    case PowerStep::EndConditionKind:
        return new VerbatimStep(kind, {"end-condition", "sustainable"});
    default:
        return nullptr;
    }
}
