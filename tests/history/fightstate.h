#pragma once

#include "historytestsupport.h"

#include "model/creaturenames.h"
#include "powers/creaturepower.h"

#include <QStringList>

#include <algorithm>

// Everything of a creature that an event may change, in one line, so that a comparison shows
// what differs. The kill order is left out: it comes from a counter that a replay cannot repeat.
// Without withAddedFlags, the hidden and taken-part flags are left out too: an event that
// brought the creature in sets them, and they stay when it is undone.
inline QString creatureStateText(const Creature *creature, bool withAddedFlags = true)
{
    if (!creature)
        return QStringLiteral("absent");
    const CreatureStats &data = creature->data();
    const CreatureVitality logged = creature->loggedVitality();
    const PowerList &owned = creature->powers();
    QStringList powers;
    for (int i = 0; i < owned.count(); ++i)
        powers << QStringLiteral("%1=%2").arg(owned.at(i)->name).arg(owned.at(i)->usageState);
    return QStringLiteral("%1 (logged '%2') hidden %3 alias '%4'/%5 part %6 missing %7 init %8/%9 "
                          "stats %10/%11/%12/%13/%14 logged %15/%16/%17/%18/%19/%20/%21/%22 "
                          "effects [%23] powers [%24] | %25")
        .arg(creature->displayName(), creature->loggedName())
        .arg(withAddedFlags ? int(creature->hidden()) : -1)
        .arg(creature->alias())
        .arg(creature->useAlias())
        .arg(withAddedFlags ? int(creature->takenPart()) : -1)
        .arg(data.missing)
        .arg(creature->initiativeRoll())
        .arg(creature->initiativeRandom())
        .arg(data.initiativeBonus)
        .arg(data.maxHitPoints)
        .arg(data.healingSurges)
        .arg(data.surgeValue)
        .arg(data.actionPoints)
        .arg(logged.initiativeBonus)
        .arg(logged.maxHitPoints)
        .arg(logged.hitPoints)
        .arg(logged.healingSurges)
        .arg(logged.surgesLeft)
        .arg(logged.surgeValue)
        .arg(logged.actionPoints)
        .arg(logged.actionPointsLeft)
        .arg(creature->effectsText(), powers.join(QLatin1Char(',')), stateText(creature, false));
}

inline QStringList encounterStateText()
{
    const Encounter *encounter = Globals::encounter;
    QStringList removed;
    for (const Creature *creature : encounter->removedDead())
        removed << creature->displayName();
    std::sort(removed.begin(), removed.end());
    return {QStringLiteral("encounter '%1' '%2' level %3 xp %4")
                .arg(encounter->name(), encounter->description())
                .arg(encounter->level())
                .arg(encounter->xp()),
            QStringLiteral("round %1 current %2").arg(encounter->round()).arg(encounter->currentIndex()),
            QStringLiteral("order: ") + encounter->creatures().namesText(),
            QStringLiteral("removed dead: ") + removed.join(QStringLiteral(", "))};
}

inline QStringList fightState(const QList<Creature *> &creatures)
{
    QStringList lines = encounterStateText();
    for (const Creature *creature : creatures)
        lines << creatureStateText(creature);
    return lines;
}

// The creatures found by their display names, as after a restart, where every creature is a
// new object.
inline QStringList fightState(const QStringList &displayNames, bool withAddedFlags = true)
{
    QStringList lines = encounterStateText();
    for (const QString &name : displayNames) {
        lines << name + QStringLiteral(": ")
                + creatureStateText(findCreatureByName(name, false), withAddedFlags);
    }
    return lines;
}
