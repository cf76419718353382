#pragma once

#include <QString>

class ObjectStream;

// A stored encounter's title data, as far as the running encounter and its log records use it.
struct EncounterEntry
{
    QString fileName;
    QString name;
    QString adventure;
    QString description;
    int level = 0;
    int xp = 0;

    void write(ObjectStream &stream) const;
    // The adventure is optional in the record: without it the field keeps its value.
    void read(ObjectStream &stream);
};
