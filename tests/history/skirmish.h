#pragma once

#include "fightstate.h"

#include "history/event.h"
#include "powers/creaturepower.h"

#include <functional>
#include <memory>

// A fight in round 2, goblin 1's turn, in the order Brannoc, goblin 1, Ysolde, goblin 2. Brannoc
// is hurt and has temporary hit points, Ysolde is dying, goblin 1 is hurt and has used its
// recharge power. Mira and goblins 3 and 4 stand by outside the order. All of them have taken
// part in a fight before, and their values are the ones the log knows.
class Skirmish
{
public:
    Skirmish()
    {
        mira = addCharacter(QStringLiteral("Mira"));
        goblin3 = addMonster(QStringLiteral("3"));
        goblin4 = addMonster(QStringLiteral("4"));
        addPower(combat.fighter, QStringLiteral("Cleave"), CreaturePower::TwoPerEncounter, 0);
        addPower(combat.goblin1, QStringLiteral("Rending Claws"), 9, 1);

        setValues(combat.fighter, 12, 3, 5);
        setValues(combat.cleric, -3, 0, 2);
        setValues(combat.goblin1, 7, 0, 0);
        const QList<Creature *> creatures = all();
        for (int i = 0; i < creatures.size(); ++i)
            creatures.at(i)->setInitiative({creatures.at(i), 20 - i, i});
        for (Creature *creature : creatures) {
            creature->setTakenPart(true);
            creature->vitality().applyLogged();
            creature->setLoggedName(creature->name());
        }
        order({combat.fighter, combat.goblin1, combat.cleric, combat.goblin2});
        Globals::encounter->setTurnState({2, 1, {}});
    }

    QList<Creature *> all() const { return combat.creatures() + QList<Creature *>{mira, goblin3, goblin4}; }
    QStringList state() const { return fightState(all()); }
    ObjectStream *log() const { return combat.log(); }
    History *history() const { return combat.history(); }

    static void order(const QList<Creature *> &creatures)
    {
        Globals::encounter->setCreatureList(listOf(creatures));
    }

    // Values as the log would have recorded them.
    static void setValues(Creature *creature, int hitPoints, int temporaryHitPoints, int surgesLeft)
    {
        CreatureState state = creature->state();
        state.hitPoints = hitPoints;
        state.temporaryHitPoints = temporaryHitPoints;
        state.surgesLeft = surgesLeft;
        state.stable = hitPoints > 0;
        state.loggedHitPoints = hitPoints;
        state.loggedSurgesLeft = surgesLeft;
        creature->setState(state);
    }

    static Creature *addCharacter(const QString &name)
    {
        return Combat::addCharacter(name, 24, 7);
    }

    static Creature *addMonster(const QString &id)
    {
        QString group = QStringLiteral("Goblin Cutter");
        return Globals::monsters->findOrCreate(group, id, true);
    }

    static void addPower(Creature *creature, const QString &name, int usage, int usageState)
    {
        CreaturePower power;
        power.name = name;
        power.current.usage = usage;
        power.setBaseline();
        power.usageState = usageState;
        creature->powers().append(power);
    }

    Combat combat;
    Creature *mira = nullptr;
    Creature *goblin3 = nullptr;
    Creature *goblin4 = nullptr;
};

using SkirmishEvent = std::function<std::unique_ptr<Event>(Skirmish &, ObjectStream *)>;
Q_DECLARE_METATYPE(SkirmishEvent)

// The record tags the event that build makes writes into a fresh skirmish's log.
inline QList<int> recordedTags(const SkirmishEvent &build)
{
    Skirmish skirmish;
    ObjectStream *log = skirmish.log();
    const qint64 start = log->position();
    std::unique_ptr<Event> event(build(skirmish, log));
    return groupTags(log, start);
}

// Whether the event that build makes in a fresh skirmish is shown to the players.
inline bool isShownToPlayers(const SkirmishEvent &build)
{
    Skirmish skirmish;
    std::unique_ptr<Event> event(build(skirmish, skirmish.log()));
    return event->isShownToPlayers();
}
