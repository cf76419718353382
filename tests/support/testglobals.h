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
