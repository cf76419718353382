#include "model/creature.h"

bool Creature::loadFile(const QString &, bool, const QString &, Monsters *, Characters *)
{
    return false;
}

void Creature::initNewMonster(const QString &)
{
}

void Creature::revert()
{
}

bool Creature::refreshFromLinkedFile(const QString &, bool)
{
    return false;
}

void Creature::autoImport()
{
}

bool Creature::save()
{
    return false;
}

bool Creature::deleteFile()
{
    return false;
}

bool Creature::matchesFile(const QString &) const
{
    return false;
}
