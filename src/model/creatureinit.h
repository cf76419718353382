#pragma once

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// One initiative result entered or rolled in the initiative dialog. The name is a creature's
// display name, or a monster group's name when the whole group shares one roll.
struct CreatureInit
{
    QString name;
    int roll = 0;
    int random = 0;
};

void writeCreatureInitList(const QList<CreatureInit> &records, ObjectStream &stream);
// Replaces the records by those read; reading stops where the data ends.
void readCreatureInitList(QList<CreatureInit> &records, ObjectStream &stream);
// The first record for the creature's display name or its group; an empty record with roll 0
// when there is none.
CreatureInit findCreatureInit(const QList<CreatureInit> &records, const Creature *creature);
