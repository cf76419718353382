#pragma once

#include "model/creaturelist.h"

#include <QList>
#include <QString>

#include <random>

class Creature;
class Event;
class ObjectStream;
struct EncounterEntry;

// What a recorded history is made of.
enum class EventMix {
    // Damage, ongoing damage, healing, temporary hit points and second winds among thirty
    // creatures that stand in the order, without turns.
    Blows,
    // Whole fights: party and encounter set, initiative, turns with ongoing damage, effects that
    // end at the start or end of a turn or are saved against, deaths, and rests between fights.
    Fights,
};

const char *mixName(EventMix mix);

// The creatures in the order given, as the roster events take them.
CreatureList listOf(const QList<Creature *> &creatures);

// The application-wide objects the combat code works on, made empty; the destructor deletes
// them. The data folder is set to the given one.
class BenchGlobals
{
public:
    explicit BenchGlobals(const QString &dataFolder);
    ~BenchGlobals();

    BenchGlobals(const BenchGlobals &) = delete;
    BenchGlobals &operator=(const BenchGlobals &) = delete;
};

// The libraries in memory, named as the benchmark's files name them.
void makeLibraries(int monsters, int characters);
// The libraries read from the folder's files; false when one did not load.
bool loadLibraries(const QString &dataFolder);

// The first name of the benchmark's libraries that the libraries loaded from its files do not
// hold as a template of their own; empty when they hold them all.
QString firstMissingName(int monsters, int characters);
// The library creatures made as placeholders for names no file gave.
int placeholderCount();

// The stored encounter of that number, made of groups of the library's first monsters.
EncounterEntry benchEncounter(int index, int monsterCount);

// Plays into the history, through the program's own events, until it holds count events.
void playCampaign(int count, EventMix mix, quint32 seed);
