#include "fuzzsupport.h"

#include "creaturesection/creaturesection.h"
#include "powers/actions.h"
#include "powers/keyvalue.h"
#include "powers/powertext.h"
#include "records/creaturedata.h"

// The program's own key=value text: a creature with its power records, read and written again,
// and the same text read as a list of saved actions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startQuietApplication();
    const QByteArray bytes = inputBytes(data, size);
    for (const bool isMonster : {false, true}) {
        CreatureData creature;
        readCreatureKeyValues(isMonster, bytes, creature, QString(), false);
        creature.isMonster = isMonster;
        creatureKeyValueSection(creature);
    }
    Actions actions;
    KeyValueReader reader(bytes);
    actions.parse(reader);
    for (CreaturePower *power : actions.list(true))
        power->toText("\n", false);
    return 0;
}
