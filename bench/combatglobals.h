#pragma once

#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/history.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include <QTemporaryDir>

// What a benchmark's fight stands on: the global objects of the combat, with a data folder of
// their own for the history log, torn down in order.
class CombatGlobals
{
public:
    CombatGlobals()
    {
        Globals::encounter = new Encounter;
        Globals::characters = new Characters;
        Globals::monsters = new Monsters;
        Globals::history = new History;
        setDataPath(m_folder.path());
    }

    // The history first: the effects its events own leave their creatures as they go.
    ~CombatGlobals()
    {
        delete Globals::history;
        delete Globals::encounter;
        delete Globals::monsters;
        delete Globals::characters;
        Globals::history = nullptr;
        Globals::encounter = nullptr;
        Globals::monsters = nullptr;
        Globals::characters = nullptr;
        setDataPath(QString());
    }

    CombatGlobals(const CombatGlobals &) = delete;
    CombatGlobals &operator=(const CombatGlobals &) = delete;

    // A character of the library, made as the library makes it: the log knows its values and
    // its name.
    static Creature *addCharacter(const QString &name, int initiativeBonus)
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.isMonster = false;
        data.name = name;
        data.maxHitPoints = 45;
        data.healingSurges = 9;
        data.surgeValue = 11;
        data.actionPoints = 1;
        data.initiativeBonus = initiativeBonus;
        creature->setData(data);
        creature->reset();
        creature->vitality().applyLogged();
        creature->setLoggedName(name);
        return Globals::characters->add(std::move(creature));
    }

private:
    QTemporaryDir m_folder;
};
