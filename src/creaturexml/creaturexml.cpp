#include "creaturexml/creaturexml.h"

#include "model/creaturedata.h"

void loadMonsterXml(bool, const QByteArray &, CreatureData &, const QString &)
{
}

void loadCharacterBuilderXml(bool, const QByteArray &, CreatureData &, const QString &)
{
}
