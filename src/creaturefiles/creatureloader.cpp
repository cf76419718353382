#include "creaturefiles/creatureloader.h"

#include "model/creaturedata.h"

bool readFileData(const QString &, QByteArray &)
{
    return false;
}

bool loadCreatureData(bool, const QByteArray &, CreatureData &, const QString &, const QString &,
                      bool)
{
    return false;
}

bool loadCreatureFile(bool, const QString &, CreatureData &, const QString &, bool)
{
    return false;
}

bool loadCreatureText(bool, const QString &, CreatureData &, const QString &, const QString &,
                      bool)
{
    return false;
}

bool validateCreatureData(CreatureData &, bool, const QString &)
{
    return false;
}
