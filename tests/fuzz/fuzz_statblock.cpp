#include "fuzzsupport.h"

#include "core/textutil.h"
#include "model/creature.h"
#include "records/creaturedata.h"
#include "statblock/statblockparser.h"

// A pasted stat block, read as a monster and as a character, and the creature shown from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startQuietApplication();
    const QByteArray bytes = inputBytes(data, size);
    for (const bool isMonster : {true, false}) {
        CreatureData read;
        parseStatBlockText(isMonster, read, bytes, textUntilNul(bytes), QString());
        read.boundNumbers();
        Creature creature;
        creature.setData(read);
        creature.hitPointsHtml(false);
        creature.defensesHtml(false);
        creature.savingThrowsHtml(false, nullptr, nullptr);
        creature.renderText(false);
    }
    return 0;
}
