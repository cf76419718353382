/*
 * Holds a power's origin and its hit, missed and effected creatures, and works out the single
 * target, the power's owner and the healing previews from them. Access by result list goes through
 * member(), so targets(), addToList() and removeFromList() share one mapping. previewHealing()
 * starts from values without the present preview and passes only differences to setPreview().
 */
#include "powerapply/effectcreatures.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"

#include <algorithm>

EffectCreatures::EffectCreatures(bool editOnly, Creature *origin)
    : m_editOnly(editOnly), m_origin(origin)
{
}

// Returns a pointer to member, which the callers apply to their own object with this->*. The hit
// list is also the result for a value outside the enumerators.
QList<Creature *> EffectCreatures::*EffectCreatures::member(PowerProgram::List list)
{
    switch (list) {
    case PowerProgram::List::Hit:
        break;
    case PowerProgram::List::Miss:
        return &EffectCreatures::m_missedTargets;
    case PowerProgram::List::Effect:
        return &EffectCreatures::m_effectedCreatures;
    }
    return &EffectCreatures::m_hitTargets;
}

QList<Creature *> EffectCreatures::targets(PowerProgram::List list) const
{
    return this->*member(list);
}

Creature *EffectCreatures::singleTarget() const
{
    // Hit and missed creatures count together, so one creature that is in both lists also gives
    // null.
    if (m_hitTargets.size() + m_missedTargets.size() >= 2 || m_effectedCreatures.size() >= 2)
        return nullptr;
    Creature *attacked = nullptr;
    if (!m_hitTargets.isEmpty())
        attacked = m_hitTargets.first();
    if (!m_missedTargets.isEmpty())
        attacked = m_missedTargets.first();
    Creature *effected = m_effectedCreatures.isEmpty() ? nullptr : m_effectedCreatures.first();
    if (!attacked)
        return effected;
    // The attacked and the effected creature may be the same one, or either may be absent; two
    // different ones give null.
    if (!effected || attacked == effected)
        return attacked;
    return nullptr;
}

Creature *EffectCreatures::powerOwner() const
{
    if (!m_origin || !m_origin->data().isMonster)
        return m_origin;
    return Globals::monsters ? Globals::monsters->findByName(m_origin->data().group) : nullptr;
}

void EffectCreatures::addToList(PowerProgram::List list, Creature *creature)
{
    QList<Creature *> &creatures = this->*member(list);
    if (!creatures.contains(creature))
        creatures.append(creature);
}

void EffectCreatures::removeFromList(PowerProgram::List list, Creature *creature)
{
    (this->*member(list)).removeAll(creature);
}

namespace {

// A creature's values without the preview it shows.
struct BaseValues
{
    // With 25 hit points in the state and a preview of +5 the base is 20. Without the subtraction,
    // each new preview would build on the last.
    explicit BaseValues(const Creature &creature)
        : hitPoints(creature.state().hitPoints - creature.hitPointPreview())
        , temporaryHitPoints(creature.state().temporaryHitPoints
                             - creature.temporaryHitPointPreview())
        , surgesLeft(creature.state().surgesLeft - creature.surgePreview())
    {
    }

    int hitPoints;
    int temporaryHitPoints;
    int surgesLeft;
};

} // namespace

void EffectCreatures::previewHealing(int damage, int surges, int surgeValue,
                                     int temporaryHitPoints, int healing,
                                     SpecialAction action) const
{
    // OwnSurgeValue is a marker, not an amount: it counts as one surge spent.
    const int surgeChange = surges == OwnSurgeValue ? -1 : surges;
    if (m_origin)
        m_origin->setActionPointPreview(0);
    for (Creature *target : m_hitTargets) {
        const BaseValues base(*target);
        const int ownValue = target->data().surgeValue;
        const int value = surges == OwnSurgeValue ? ownValue : surgeValue;
        int hitPoints = base.hitPoints;
        // Damage of 8 against 5 temporary hit points leaves -3, so the hit points drop by 3 and
        // the temporary ones end at 0.
        int temporaryLeft = base.temporaryHitPoints - damage;
        if (temporaryLeft < 0) {
            hitPoints += temporaryLeft;
            temporaryLeft = 0;
        }
        // Only spent surges heal: two surges of value 7 and healing of 3 make 17. Gained surges
        // change surgesLeft alone.
        const int healed = surgeChange < 0 ? healing + value * -surgeChange : healing;
        // From -4, healing of 10 ends at 10, not 6. The test for 0 keeps negative hit points as
        // they are when nothing heals.
        if (healed != 0)
            hitPoints = hitPoints < 0 ? healed : hitPoints + healed;
        int surgesLeft = base.surgesLeft + surgeChange;
        const bool isOrigin = target == m_origin;
        const bool spendsOwnSurge = (action == SpecialAction::SecondWind && isOrigin)
                                    || action == SpecialAction::AdministerFirstAid;
        // surgesLeft already includes surgeChange, so when that took the last surge, the action
        // has none to spend and adds no hit points.
        if (spendsOwnSurge && surgesLeft > 0) {
            --surgesLeft;
            hitPoints += ownValue;
        } else if (action == SpecialAction::GainHealingSurge && isOrigin) {
            ++surgesLeft;
        } else if (action == SpecialAction::UseActionPoint && isOrigin) {
            target->setActionPointPreview(-1);
        }
        // With 5 temporary hit points, damage of 2 and 6 new ones, the larger of 3 and 6 counts,
        // and the preview is +1.
        target->setPreview(hitPoints - base.hitPoints,
                           std::max(temporaryLeft, temporaryHitPoints) - base.temporaryHitPoints,
                           surgesLeft - base.surgesLeft);
    }
    // An origin among the hit targets got its preview in the loop, and the calls below would
    // replace it.
    if (!m_origin || m_hitTargets.contains(m_origin))
        return;
    // The origin's own action; any other action takes back what an earlier one showed.
    const BaseValues base(*m_origin);
    if (action == SpecialAction::SecondWind && base.surgesLeft > 0)
        m_origin->setPreview(m_origin->data().surgeValue, 0, -1);
    else if (action == SpecialAction::GainHealingSurge)
        m_origin->setPreview(0, 0, 1);
    else
        m_origin->setPreview(0, 0, 0);
    if (action == SpecialAction::UseActionPoint)
        m_origin->setActionPointPreview(-1);
}
