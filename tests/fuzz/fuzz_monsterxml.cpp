/*
 * Loads arbitrary bytes as monster XML into a fresh creature record and ignores the result.
 */
#include "fuzzsupport.h"

#include "creaturexml/creaturexml.h"
#include "records/creaturedata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startQuietApplication();
    CreatureData read;
    loadMonsterXml(true, inputBytes(data, size), read, QString());
    return 0;
}
