#include "creaturefiles/revertcreatures.h"

#include "model/creature.h"
#include "records/creaturedata.h"

// Every creature lets go of its name before any is read back, so that each saved name is free
// when it is given back. A tab put after the name does it: no name a library takes holds one,
// and the name sorts where it did, so that the list stays in order for each creature put back.
void revertCreatures(const QList<Creature *> &creatures,
                     const std::function<void(Creature *)> &reverted)
{
    const CreatureUpdateScope updates;
    for (Creature *creature : creatures) {
        CreatureData data = creature->dataCopy();
        (data.isMonster ? data.group : data.name) += QLatin1Char('\t');
        creature->setData(std::move(data));
    }
    for (Creature *creature : creatures) {
        creature->revert();
        if (reverted)
            reverted(creature);
    }
}
