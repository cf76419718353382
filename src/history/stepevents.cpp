#include "history/stepevents.h"

#include "core/globals.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/restevents.h"
#include "history/settemphpevent.h"
#include "model/creature.h"
#include "powers/bonusstep.h"
#include "powers/conditionstep.h"
#include "powers/damagestep.h"
#include "powers/healingstep.h"
#include "powers/ongoingstep.h"
#include "powers/resistancestep.h"
#include "powers/resourcestep.h"

#include <QMap>

#include <cstdlib>

namespace {

struct StepUse
{
    const QString &powerName;
    Creature *origin;
    const QList<Creature *> &targets;
    const PowerStep *endCondition;
    int groupId;
    ObjectStream *log;
};

void post(std::unique_ptr<Event> event)
{
    Globals::history->add(std::move(event), false);
}

// What every effect a power step puts on its targets shares: the power as its source, the
// origin, the group of the power's use, and how it ends, taken from the end-condition step that
// follows the step (special and not sustainable without one).
EffectData stepEffectData(const StepUse &use)
{
    EffectData data;
    data.source = use.powerName;
    data.origin = use.origin;
    data.groupId = use.groupId;
    if (use.endCondition) {
        data.duration = use.endCondition->endCondition();
        data.sustainable = use.endCondition->isSustainable();
    }
    return data;
}

// One effect event giving every target the effect.
void postEffect(const EffectData &data, const StepUse &use)
{
    post(std::make_unique<EffectEvent>(data, use.targets, use.log));
}

void applyBonus(const BonusStep &step, const StepUse &use)
{
    if (step.amount() == 0)
        return;
    EffectData data = stepEffectData(use);
    data.kind = step.amount() > 0 ? EffectKind::Bonus : EffectKind::Penalty;
    data.amount = std::abs(step.amount());
    data.stats = step.stats();
    data.text = step.damageType().text();
    postEffect(data, use);
}

void applyCondition(const ConditionStep &step, const StepUse &use)
{
    if (step.condition() == 0 && step.customText().isEmpty())
        return;
    EffectData data = stepEffectData(use);
    data.kind = step.condition();
    data.text = step.customText();
    data.mode = step.isPositive() ? EffectMode::Beneficial : EffectMode::Harmful;
    postEffect(data, use);
}

// The effect's text names the damage types the resistance or vulnerability is against.
void applyResistance(const ResistanceStep &step, const StepUse &use)
{
    if (step.amount() == 0)
        return;
    EffectData data = stepEffectData(use);
    data.kind = step.amount() > 0 ? EffectKind::Resist : EffectKind::Vulnerable;
    data.amount = std::abs(step.amount());
    data.text = step.damageType().text();
    postEffect(data, use);
}

void applyOnGoing(const OnGoingStep &step, const StepUse &use)
{
    if (step.amount() == 0)
        return;
    EffectData data = stepEffectData(use);
    data.kind = step.amount() < 0 ? EffectKind::OngoingDamage : EffectKind::Regeneration;
    data.amount = std::abs(step.amount());
    data.text = step.damageType().text();
    data.mode = step.prompt() ? EffectMode::AskAmount : EffectMode::ByKind;
    postEffect(data, use);
}

// Targets of a multi-damage step that have a value of
// their own take it; the others, and every target of a plain step, take the common damage; one
// event for each amount.
void applyDamage(const DamageStep &step, const StepUse &use)
{
    QMap<int, QList<Creature *>> byAmount;
    if (step.multiDamage()) {
        const QMap<Creature *, int> values = step.perTarget().values();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (use.targets.contains(it.key()))
                byAmount[it.value()].append(it.key());
        }
        for (Creature *target : use.targets) {
            if (!values.contains(target))
                byAmount[step.damage()].append(target);
        }
    } else {
        byAmount.insert(step.damage(), use.targets);
    }

    for (auto it = byAmount.cbegin(); it != byAmount.cend(); ++it) {
        if (it.key() <= 0 || it.value().isEmpty())
            continue;
        post(std::make_unique<DamageEvent>(use.powerName, use.origin, it.value(), it.key(),
                                           step.damageType().text(), use.log));
    }
}

void applyResource(const ResourceStep &step, const StepUse &use)
{
    for (Creature *target : use.targets) {
        if (step.actionPoints() != 0)
            post(std::make_unique<UseActionPointEvent>(target, step.actionPoints(), use.log));
        if (step.secondWind() == ResourceStep::LoseSecondWind)
            post(
                std::make_unique<UseSecondWindEvent>(target, ResourceStep::UseSecondWind, use.log));
        else if (step.secondWind() == ResourceStep::UseSecondWind)
            post(std::make_unique<SecondWindEvent>(target, use.log));
        else if (step.secondWind() != 0)
            post(std::make_unique<UseSecondWindEvent>(target, step.secondWind(), use.log));
    }
}

struct Healing
{
    int surges;
    int hitPoints;
};

int fixedSurges(int surgeUsage)
{
    switch (surgeUsage) {
    case HealingStep::Gain2:
        return -2;
    case HealingStep::Gain1:
        return -1;
    case HealingStep::Lose1:
        return 1;
    case HealingStep::Lose2:
        return 2;
    default:
        return 0;
    }
}

// What counts here is the target's own: its surge value, or the surges it has spent or left.
Healing targetHealing(const HealingStep &step, const Creature *target)
{
    const int surgeValue = target->data().surgeValue;
    const int hitPoints = step.hitPoints();
    switch (step.surgeUsage()) {
    case HealingStep::RestoreAll:
        return {target->state().surgesLeft - target->data().healingSurges, hitPoints};
    case HealingStep::Spend1:
        return {1, surgeValue + hitPoints};
    case HealingStep::Spend2:
        return {2, 2 * surgeValue + hitPoints};
    case HealingStep::AddAsIf1:
        return {0, surgeValue + hitPoints};
    case HealingStep::AddAsIf2:
        return {0, 2 * surgeValue + hitPoints};
    case HealingStep::LoseAll:
        return {target->state().surgesLeft, hitPoints};
    default:
        return {0, hitPoints};
    }
}

// Codes whose surges are the same for every target post one event for all of them; the others,
// one per target.
void postHealing(const HealingStep &step, const StepUse &use)
{
    const int usage = step.surgeUsage();
    switch (usage) {
    case HealingStep::Gain2:
    case HealingStep::Gain1:
    case HealingStep::NoChange:
    case HealingStep::Lose1:
    case HealingStep::Lose2:
        if (usage != HealingStep::NoChange || step.hitPoints() > 0)
            post(std::make_unique<HealEvent>(use.powerName, use.origin, use.targets,
                                             fixedSurges(usage), step.hitPoints(), use.log));
        return;
    case HealingStep::RestoreAll:
    case HealingStep::Spend1:
    case HealingStep::Spend2:
    case HealingStep::AddAsIf1:
    case HealingStep::AddAsIf2:
    case HealingStep::LoseAll:
        for (Creature *target : use.targets) {
            const Healing healing = targetHealing(step, target);
            if (healing.surges == 0 && healing.hitPoints == 0
                && (usage == HealingStep::RestoreAll || usage == HealingStep::LoseAll))
                continue;
            post(std::make_unique<HealEvent>(use.powerName, use.origin, target, healing.surges,
                                             healing.hitPoints, use.log));
        }
        return;
    default:
        return;
    }
}

// The heal events, then the temporary hit points, then one stabilising per target.
void applyHealing(const HealingStep &step, const StepUse &use)
{
    postHealing(step, use);
    if (step.temporaryHitPoints() != 0)
        post(std::make_unique<SetTempHPEvent>(use.targets, step.temporaryHitPoints(), use.log));
    if (step.stabilize()) {
        for (Creature *target : use.targets)
            post(std::make_unique<StabilizeEvent>(use.origin, target, use.log));
    }
}

} // namespace

StepEvents *StepEvents::instance()
{
    static StepEvents events;
    return &events;
}

// A damage roll still running is finished even without a history, which records nothing then.
// An end-condition step records nothing of its own: the effects of its program carry its ending.
void StepEvents::apply(PowerStep &step, const QString &powerName, Creature *origin,
                       const QList<Creature *> &targets, PowerStep *endCondition, int groupId,
                       ObjectStream *log)
{
    auto *damage = qobject_cast<DamageStep *>(&step);
    if (damage)
        damage->finishRoll();
    if (!Globals::history)
        return;
    const StepUse use{powerName, origin, targets, endCondition, groupId, log};
    if (damage)
        applyDamage(*damage, use);
    else if (auto *healing = qobject_cast<const HealingStep *>(&step))
        applyHealing(*healing, use);
    else if (auto *condition = qobject_cast<const ConditionStep *>(&step))
        applyCondition(*condition, use);
    else if (auto *onGoing = qobject_cast<const OnGoingStep *>(&step))
        applyOnGoing(*onGoing, use);
    else if (auto *bonus = qobject_cast<const BonusStep *>(&step))
        applyBonus(*bonus, use);
    else if (auto *resistance = qobject_cast<const ResistanceStep *>(&step))
        applyResistance(*resistance, use);
    else if (auto *resource = qobject_cast<const ResourceStep *>(&step))
        applyResource(*resource, use);
}
