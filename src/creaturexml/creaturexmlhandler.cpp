/*
 * Holds the steps both creature readers share: storing a finished power, closing the record, and
 * small text and code helpers. Powers must be stored before finishRecord runs, because it takes
 * the powers as they stand for the unchanged state and then lets the own section override them.
 */
#include "creaturexml/creaturexmlhandler.h"

#include "creaturesection/creaturesection.h"

CreatureXmlHandler::CreatureXmlHandler(bool isMonster, const QString &dataFolder)
    : isMonster(isMonster), dataFolder(dataFolder)
{
}

void CreatureXmlHandler::storePower(const CreaturePower &power)
{
    // A full list refuses only new names; a known name still replaces its power.
    if (data.powers.count() >= MaxCollectedPowers && !findPower(data.powers, power.name))
        return;
    replacePower(data.powers, power.name, power, !isMonster);
}

void CreatureXmlHandler::finishRecord()
{
    for (int i = 0; i < data.powers.count(); ++i)
        data.powers.at(i)->setBaseline();
    if (!ownSection.isEmpty())
        readCreatureKeyValues(isMonster, ownSection.toUtf8(), data, dataFolder, false);
}

QString joinText(const QString &first, const QString &second, const QString &separator)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    if (first.size() + separator.size() + second.size() > MaxCollectedText)
        return first.size() >= second.size() ? first : second;
    return first + separator + second;
}

int codeOfFirstWord(const QString &text, std::initializer_list<std::pair<const char *, int>> words,
                    int none, Qt::CaseSensitivity sensitivity)
{
    // The order of the list decides, not the position in the text.
    for (const auto &[word, code] : words) {
        if (text.contains(QLatin1String(word), sensitivity))
            return code;
    }
    return none;
}

int basicAttackType(int attackType)
{
    switch (attackType) {
    case CreaturePower::Melee:
    case CreaturePower::Ranged:
    case CreaturePower::Area:
    case CreaturePower::Close:
        return attackType - 1;
    default:
        return attackType;
    }
}
