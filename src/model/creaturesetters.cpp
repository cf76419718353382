#include "model/creature.h"

#include "datafiles/portraits.h"

// The one-field edits of the stored stats, as the editors make them.

void Creature::setAbility(AbilityScore &ability, int score)
{
    ability.score = score;
    ability.modifier = Unset::Modifier;
    refreshText();
}

void Creature::setStrength(int score)
{
    setAbility(m_data.strength, score);
}

void Creature::setDexterity(int score)
{
    setAbility(m_data.dexterity, score);
}

void Creature::setWisdom(int score)
{
    setAbility(m_data.wisdom, score);
}

void Creature::setConstitution(int score)
{
    setAbility(m_data.constitution, score);
}

void Creature::setIntelligence(int score)
{
    setAbility(m_data.intelligence, score);
}

void Creature::setCharisma(int score)
{
    setAbility(m_data.charisma, score);
}

void Creature::setArmourClass(int value)
{
    m_data.armourClass = value;
    refreshText();
}

void Creature::setFortitude(int value)
{
    m_data.fortitude = value;
    refreshText();
}

void Creature::setReflex(int value)
{
    m_data.reflex = value;
    refreshText();
}

void Creature::setWill(int value)
{
    m_data.will = value;
    refreshText();
}

void Creature::setPerception(int value)
{
    m_data.perception = value;
    refreshText();
}

void Creature::setInsight(int value)
{
    m_data.insight = value;
    refreshText();
}

void Creature::setLevel(int level)
{
    m_data.level = level;
    refreshText();
}

void Creature::setHitPoints(int maxHitPoints)
{
    m_data.maxHitPoints = maxHitPoints;
    refreshText();
}

void Creature::setSurgeValue(int surgeValue)
{
    m_data.surgeValue = surgeValue;
    refreshText();
}

void Creature::setHealingSurges(int healingSurges)
{
    m_data.healingSurges = healingSurges;
    refreshText();
}

void Creature::setActionPoints(int actionPoints)
{
    m_data.actionPoints = actionPoints;
    refreshText();
}

void Creature::setInitiativeBonus(int bonus)
{
    m_data.initiativeBonus = bonus;
    refreshText();
}

void Creature::setSpeed(const QString &speed)
{
    m_data.speed = speed;
    refreshText();
}

void Creature::setLanguages(const QString &languages)
{
    m_data.languages = languages;
    refreshText();
}

void Creature::setAlignment(const QString &alignment)
{
    m_data.alignment = alignment;
    refreshText();
}

void Creature::setClass(const QString &className)
{
    m_data.className = className;
    refreshText();
}

void Creature::setRace(const QString &race)
{
    m_data.race = race;
    refreshText();
}

void Creature::setRole(const QString &role)
{
    m_data.role = role;
    refreshText();
}

void Creature::setImportPath(const QString &path)
{
    m_data.importPath = path;
    refreshText();
}

void Creature::setPortrait(const QString &fileName)
{
    m_data.portraitFile = fileName;
    m_data.portrait = loadPortrait(fileName, QString());
    refreshText();
}

void Creature::setLinked(bool linked, bool quiet)
{
    m_data.linked = linked;
    if (!quiet)
        refreshText();
}

void Creature::setPower(const QString &name, const CreaturePower &power)
{
    replacePower(m_data.powers, name, power, !m_data.isMonster);
    refreshText();
}

void Creature::removePower(const QString &name)
{
    ::removePower(m_data.powers, name);
    refreshText();
}
