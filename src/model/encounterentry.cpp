#include "model/encounterentry.h"

#include "history/objectstream.h"

void EncounterEntry::write(ObjectStream &stream) const
{
    stream.writeString(ID_ENCOUNTER_ENTRY_FILE_NAME, fileName);
    stream.writeString(ID_ENCOUNTER_ENTRY_NAME, name);
    stream.writeString(ID_ENCOUNTER_ENTRY_DESC, description);
    stream.writeInt(ID_ENCOUNTER_ENTRY_LEVEL, level);
    stream.writeInt(ID_ENCOUNTER_ENTRY_XP, xp);
    stream.writeString(ID_ENCOUNTER_ENTRY_ADVENTURE, adventure);
    stream.writeEmpty(ID_ENCOUNTER_ENTRY_END);
}

void EncounterEntry::read(ObjectStream &stream)
{
    fileName = stream.readString(ID_ENCOUNTER_ENTRY_FILE_NAME);
    name = stream.readString(ID_ENCOUNTER_ENTRY_NAME);
    description = stream.readString(ID_ENCOUNTER_ENTRY_DESC);
    level = stream.readInt(ID_ENCOUNTER_ENTRY_LEVEL);
    xp = stream.readInt(ID_ENCOUNTER_ENTRY_XP);
    if (stream.peekIs(ID_ENCOUNTER_ENTRY_ADVENTURE))
        adventure = stream.readString(ID_ENCOUNTER_ENTRY_ADVENTURE);
    stream.findTag(ID_ENCOUNTER_ENTRY_END);
}
