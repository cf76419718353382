#pragma once

#include "core/globals.h"
#include "history/history.h"
#include "model/characters.h"
#include "model/encounter.h"
#include "model/monsters.h"

// One global object, made for a test and deleted with it.
template <typename T>
class ScopedGlobal
{
public:
    explicit ScopedGlobal(T *&global)
        : m_global(global)
    {
        m_global = new T;
    }
    ~ScopedGlobal()
    {
        delete m_global;
        m_global = nullptr;
    }
    ScopedGlobal(const ScopedGlobal &) = delete;
    ScopedGlobal &operator=(const ScopedGlobal &) = delete;

private:
    T *&m_global;
};

// The global libraries and encounter that the model reaches. Members go in reverse order: the
// encounter before the libraries that hold its creatures.
class ModelGlobals
{
    ScopedGlobal<Characters> m_characters{Globals::characters};
    ScopedGlobal<Monsters> m_monsters{Globals::monsters};
    ScopedGlobal<Encounter> m_encounter{Globals::encounter};
};

// The model's globals and the history. The history goes first: the effects its events own leave
// their creatures as they go.
class HistoryGlobals
{
    ModelGlobals m_model;
    ScopedGlobal<History> m_history{Globals::history};
};

// The globals as they are now, put back when it goes.
class SavedGlobals
{
public:
    SavedGlobals() = default;
    ~SavedGlobals()
    {
        Globals::mainWindow = m_window;
        Globals::encounter = m_encounter;
        Globals::characters = m_characters;
        Globals::monsters = m_monsters;
        Globals::history = m_history;
    }
    SavedGlobals(const SavedGlobals &) = delete;
    SavedGlobals &operator=(const SavedGlobals &) = delete;

private:
    MainWindowInterface *m_window = Globals::mainWindow;
    Encounter *m_encounter = Globals::encounter;
    Characters *m_characters = Globals::characters;
    Monsters *m_monsters = Globals::monsters;
    History *m_history = Globals::history;
};

// A second set of the program's objects beside the test's own, as a restarted program has them,
// reporting to the given window; the test's own come back when it goes.
class SecondProgramGlobals
{
public:
    explicit SecondProgramGlobals(MainWindowInterface *window) { Globals::mainWindow = window; }

private:
    SavedGlobals m_saved;
    HistoryGlobals m_globals;
};
