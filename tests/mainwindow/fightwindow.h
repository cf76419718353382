#pragma once

#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/creaturesetevents.h"
#include "history/event.h"
#include "history/history.h"
#include "history/turnevents.h"
#include "mainwindow/mainwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creatureinit.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// A main window over a data folder of its own. Creatures join the fight through events recorded
// in the history, as the window's commands record them.
class FightWindow
{
public:
    FightWindow()
    {
        setDataPath(m_folder.path());
        window = std::make_unique<MainWindow>();
    }

    ~FightWindow()
    {
        window->shutdown();
        window.reset();
        setDataPath(QString());
    }

    FightWindow(const FightWindow &) = delete;
    FightWindow &operator=(const FightWindow &) = delete;

    static Creature *addCharacter(const QString &name, int maxHitPoints, int initiativeBonus)
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.isMonster = false;
        data.name = name;
        data.maxHitPoints = maxHitPoints;
        data.healingSurges = 6;
        data.surgeValue = maxHitPoints / 4;
        data.initiativeBonus = initiativeBonus;
        data.armourClass = 17;
        data.fortitude = 15;
        data.reflex = 14;
        data.will = 13;
        creature->setData(data);
        creature->reset();
        return Globals::characters->add(std::move(creature));
    }

    // A monster of the group, made from the group's template, which is made when missing.
    static Creature *addMonster(const QString &group, const QString &id, int maxHitPoints,
                                bool trap = false)
    {
        if (!Globals::monsters->findByName(group)) {
            auto monster = std::make_unique<Creature>();
            CreatureData data;
            data.group = group;
            data.maxHitPoints = maxHitPoints;
            data.initiativeBonus = 3;
            data.isTrap = trap;
            data.armourClass = 16;
            data.fortitude = 14;
            data.reflex = 15;
            data.will = 12;
            monster->setData(data);
            Globals::monsters->add(std::move(monster));
        }
        QString name = group;
        Creature *creature = Globals::monsters->findOrCreate(name, id, true);
        creature->reset();
        return creature;
    }

    // Quits and starts again on the same data folder, as the program does: the libraries are
    // read (by the caller), then the history plays the fight again from the log.
    void restart(const std::function<void()> &openLibraries)
    {
        window->shutdown();
        window = std::make_unique<MainWindow>();
        openLibraries();
        QVERIFY(Globals::history->load());
    }

    static ObjectStream *log() { return Globals::history->logStream(true); }
    static bool record(std::unique_ptr<Event> event)
    {
        return Globals::history->add(std::move(event), false);
    }

    static CreatureList listOf(const QList<Creature *> &creatures)
    {
        CreatureList list;
        for (Creature *creature : creatures)
            list.insert(list.count(), creature);
        return list;
    }

    static void join(const QList<Creature *> &characters)
    {
        record(std::make_unique<AddCharactersEvent>(listOf(characters), false, CreatureItemList(),
                                                    log()));
    }

    static void addMonsters(const QList<Creature *> &monsters, bool hidden = false)
    {
        record(
            std::make_unique<AddMonsterEvent>(listOf(monsters), hidden, CreatureItemList(), log()));
    }

    // Everyone rolls the given initiative; the order follows the rolls.
    static void start(const QList<std::pair<Creature *, int>> &rolls)
    {
        QList<CreatureInit> characters;
        QList<CreatureInit> monsters;
        for (const auto &[creature, roll] : rolls)
            (creature->data().isMonster ? monsters : characters) << CreatureInit{creature->displayName(), roll, 0};
        record(std::make_unique<StartEncounterEvent>(characters, monsters, log()));
    }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_folder;
};
