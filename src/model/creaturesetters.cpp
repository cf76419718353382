/*
 * Changes single stored stats of a creature and brings its text up to date. A setter reaches the
 * stats through editData(), stores the value as given, without a range check here, and finishes
 * with refreshText(), which only a quiet setLinked() leaves out. The ability setters share
 * setAbility(), and the power edits work on m_powers instead of the stats.
 */
#include "model/creature.h"

#include "datafiles/portraits.h"

// The one-field edits of the stored stats, as the editors make them.

void Creature::setAbility(AbilityScore &ability, int score)
{
    ability.score = score;
    // Clearing the modifier makes abilityHtml() work it out from the new score and the level: 18
    // at level 5 gives 9 + 2 - 5, shown as "18 (+6)". A modifier kept from the old score would be
    // shown beside the new one.
    ability.modifier = Unset::Modifier;
    refreshText();
}

void Creature::setStrength(int score)
{
    setAbility(editData().strength, score);
}

void Creature::setDexterity(int score)
{
    setAbility(editData().dexterity, score);
}

void Creature::setWisdom(int score)
{
    setAbility(editData().wisdom, score);
}

void Creature::setConstitution(int score)
{
    setAbility(editData().constitution, score);
}

void Creature::setIntelligence(int score)
{
    setAbility(editData().intelligence, score);
}

void Creature::setCharisma(int score)
{
    setAbility(editData().charisma, score);
}

void Creature::setArmourClass(int value)
{
    editData().armourClass = value;
    refreshText();
}

void Creature::setFortitude(int value)
{
    editData().fortitude = value;
    refreshText();
}

void Creature::setReflex(int value)
{
    editData().reflex = value;
    refreshText();
}

void Creature::setWill(int value)
{
    editData().will = value;
    refreshText();
}

void Creature::setPerception(int value)
{
    editData().perception = value;
    refreshText();
}

void Creature::setInsight(int value)
{
    editData().insight = value;
    refreshText();
}

void Creature::setLevel(int level)
{
    // The level also feeds the ability modifiers that are unset: a score of 16 shows +3 at level 1
    // and +4 at level 2.
    editData().level = level;
    refreshText();
}

void Creature::setHitPoints(int maxHitPoints)
{
    // Only the stored maximum changes here; the current hit points belong to the creature's state
    // and are not touched.
    editData().maxHitPoints = maxHitPoints;
    refreshText();
}

void Creature::setSurgeValue(int surgeValue)
{
    editData().surgeValue = surgeValue;
    refreshText();
}

void Creature::setHealingSurges(int healingSurges)
{
    editData().healingSurges = healingSurges;
    refreshText();
}

void Creature::setActionPoints(int actionPoints)
{
    editData().actionPoints = actionPoints;
    refreshText();
}

void Creature::setInitiativeBonus(int bonus)
{
    editData().initiativeBonus = bonus;
    refreshText();
}

void Creature::setSpeed(const QString &speed)
{
    editData().speed = speed;
    refreshText();
}

void Creature::setLanguages(const QString &languages)
{
    editData().languages = languages;
    refreshText();
}

void Creature::setAlignment(const QString &alignment)
{
    editData().alignment = alignment;
    refreshText();
}

void Creature::setClass(const QString &className)
{
    editData().className = className;
    refreshText();
}

void Creature::setRace(const QString &race)
{
    editData().race = race;
    refreshText();
}

void Creature::setRole(const QString &role)
{
    editData().role = role;
    refreshText();
}

void Creature::setImportPath(const QString &path)
{
    editData().importPath = path;
    refreshText();
}

void Creature::setPortrait(const QString &fileName)
{
    CreatureStats &stats = editData();
    stats.portraitFile = fileName;
    // The image is loaded along with the name, so that the two stored fields keep describing the
    // same portrait.
    stats.portrait = loadPortrait(fileName, QString());
    refreshText();
}

void Creature::setLinked(bool linked, bool quiet)
{
    editData().linked = linked;
    if (!quiet)
        refreshText();
}

void Creature::setPower(const QString &name, const CreaturePower &power)
{
    // The last argument is true for a character and false for a monster.
    replacePower(m_powers, name, power, !data().isMonster);
    refreshText();
}

// The leading :: on the call is needed: without it the lookup would stop at this member function
// and not reach the free function that takes the list.
void Creature::removePower(const QString &name)
{
    ::removePower(m_powers, name);
    refreshText();
}
