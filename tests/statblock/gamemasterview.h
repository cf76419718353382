#pragma once

#include "powers/creaturepower.h"
#include "records/creaturedata.h"

#include <QFile>
#include <QStringList>

// "name|action|attack type|usage"
inline QStringList powerCodes(const CreatureData &data)
{
    QStringList codes;
    for (int i = 0; i < data.powers.count(); ++i) {
        const CreaturePower *p = data.powers.at(i);
        codes << QStringLiteral("%1|%2|%3|%4")
                     .arg(p->name)
                     .arg(p->current.action)
                     .arg(p->current.attackType)
                     .arg(p->current.usage);
    }
    return codes;
}

inline QString shownNumber(int value)
{
    return value == Unset::Number ? QStringLiteral("-") : QString::number(value);
}

// What a game master reads off a monster at the table, one field a row, and then the number of
// powers and each power as "name|action|attack type|usage".
inline QStringList statsView(const CreatureData &d)
{
    return QStringList{
        "name " + d.group,
        "level " + QString::number(d.level),
        "role " + d.role,
        "XP " + QString::number(d.xp),
        "HP " + QString::number(d.maxHitPoints),
        "AC " + shownNumber(d.armourClass),
        "Fortitude " + shownNumber(d.fortitude),
        "Reflex " + shownNumber(d.reflex),
        "Will " + shownNumber(d.will),
        "initiative " + shownNumber(d.initiativeBonus),
        "perception " + shownNumber(d.perception),
        "speed " + d.speed,
        "saving throws " + d.savingThrows,
        "action points " + QString::number(d.actionPoints),
    };
}

inline QStringList withPowers(QStringList stats, const QStringList &powers)
{
    return stats << QStringLiteral("powers %1").arg(powers.size()) << powers;
}

inline QStringList gameMasterView(const CreatureData &d)
{
    return withPowers(statsView(d), powerCodes(d));
}

// One of the stat blocks of the "pasted" folder, as a web page put it on the clipboard.
inline QByteArray pastedBlock(const QString &name)
{
    QFile file(QStringLiteral(SKELMARCH_PASTED_BLOCKS "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
