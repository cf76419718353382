/*
 * Resets a creature's numbers and flags to their defaults, and forces numbers into the game's
 * limits in place.
 */
#include "records/creaturedata.h"

#include "core/gamelimits.h"

#include <QtGlobal>

namespace {

void bound(int &value, int low, int high)
{
    value = qBound(low, value, high);
}

void boundRating(int &value)
{
    // The mark 1000 for a number not given passes through here too, so GameLimit::Rating must not
    // be below it, or the mark would turn into a real value.
    bound(value, -GameLimit::Rating, GameLimit::Rating);
}

void boundAbility(AbilityScore &ability)
{
    boundRating(ability.score);
    // The mark for a modifier not given, -1000000, is skipped so that it outlasts the bounding
    // whatever the limit is.
    if (ability.modifier != Unset::Modifier)
        boundRating(ability.modifier);
}

} // namespace

void CreatureStats::setDefaults()
{
    linked = false;
    missing = false;
    isMonster = true;
    isTrap = false;
    level = 0;
    xp = 0;
    maxHitPoints = 0;
    healingSurges = 0;
    surgeValue = 0;
    initiativeBonus = Unset::Number;
    actionPoints = 0;
    perception = Unset::Number;
    insight = Unset::Number;
    armourClass = Unset::Number;
    fortitude = Unset::Number;
    reflex = Unset::Number;
    will = Unset::Number;
    strength = dexterity = wisdom = constitution = intelligence = charisma = AbilityScore();
}

void CreatureStats::boundNumbers()
{
    bound(level, -GameLimit::Rating, GameLimit::Rating);
    bound(xp, 0, GameLimit::Experience);
    bound(maxHitPoints, 0, GameLimit::Points);
    bound(healingSurges, 0, GameLimit::Count);
    bound(surgeValue, 0, GameLimit::Points);
    bound(actionPoints, 0, GameLimit::Count);
    // Going through pointers lets the loop change the members themselves and not copies of them.
    for (int *value : {&initiativeBonus, &perception, &insight, &armourClass, &fortitude, &reflex,
                       &will})
        boundRating(*value);
    for (AbilityScore *ability : {&strength, &dexterity, &wisdom, &constitution, &intelligence,
                                  &charisma})
        boundAbility(*ability);
}
