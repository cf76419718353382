#include "records/creaturedata.h"

void CreatureData::setDefaults()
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
