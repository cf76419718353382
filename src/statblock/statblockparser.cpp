#include "statblock/statblockparser.h"

#include "model/creature.h"
#include "model/creaturedata.h"

void parseStatBlockText(bool, CreatureData &, const QByteArray &, const QString &)
{
}

QString newMonsterStatBlock(const Creature &creature)
{
    return creature.data().group + QLatin1Char('\n');
}

bool isUsableName(const QString &name)
{
    return !name.isEmpty() && name.size() <= 70;
}
