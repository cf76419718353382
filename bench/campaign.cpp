/*
 * Plays an invented campaign into the program's history, and supplies the globals, libraries and
 * encounters it is played on. A caller makes a BenchGlobals, fills the libraries with
 * loadLibraries() or makeLibraries(), and then calls playCampaign(), with the BenchGlobals still
 * alive. Each event built here passes through Campaign::act(), which records nothing more once the
 * history holds the wanted number. Between events the code reads what they left in the creatures
 * and the encounter to choose the next one, so history and model advance together.
 */
#include "campaign.h"

#include "benchfolder.h"

#include "core/dice.h"
#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/creaturesetevents.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "history/settemphpevent.h"
#include "history/turnevents.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creatureinit.h"
#include "model/creaturelist.h"
#include "model/encounter.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "powers/creaturepower.h"

#include <functional>

namespace {

// The library needs at least this many characters: playBlows() takes the first five without
// wrapping round, and a smaller library would put the same hero into a party twice.
constexpr int PartySize = 5;
constexpr int BlowsMonsters = 25;
// Ends a fight in which both sides still stand after the eighth round.
constexpr int MaxRounds = 8;

CreaturePower power(const QString &name, int usage)
{
    CreaturePower power;
    power.name = name;
    power.current.usage = usage;
    power.setBaseline();
    return power;
}

// Records events the way the program's commands do, and stops recording once the history holds
// the number of events asked for.
class Campaign
{
public:
    // The seed goes to two generators: the one here, which decides what happens, and the program's
    // own, so that dice rolled by the program's code repeat as well.
    Campaign(int count, quint32 seed)
        : m_count(count),
          m_random(seed)
    {
        seedRandom(seed);
    }

    void playBlows();
    void playFights();

private:
    // Looks at the whole history, so events that were there before the campaign, or that the model
    // added by itself, count too.
    bool done() const { return Globals::history->count() >= m_count; }
    // Both ends can come up, and low must not be above high.
    int roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return roll(1, 100) <= percent; }
    // The list must not be empty, as roll(0, -1) has no defined result.
    template<typename T>
    T pick(const QList<T> &list) { return list.at(roll(0, int(list.size()) - 1)); }

    void act(const std::function<std::unique_ptr<Event>(ObjectStream *)> &build);
    QList<Creature *> party(int fight) const;
    QList<Creature *> monstersOf(const EncounterEntry &entry) const;
    void playFight(int fight);
    void playTurn(Creature *creature);
    void attack(Creature *attacker, const QList<Creature *> &foes);
    void endTurn(Creature *creature);
    void rest(const QList<Creature *> &party, bool extended);
    QList<Creature *> living(bool monsters) const;

    int m_count;
    std::mt19937 m_random;
};

// Calls build before returning, while the locals its lambda refers to still exist, and only when
// another event is wanted; dice inside the lambda are not rolled otherwise. The stream is fetched
// first because the event constructors take it. C++ fixes no order for several rolls within one
// argument list, so a seed repeats a campaign for one build, but another compiler may play a
// different one.
void Campaign::act(const std::function<std::unique_ptr<Event>(ObjectStream *)> &build)
{
    if (done())
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log)
        qFatal("The benchmark's history log cannot be written");
    Globals::history->add(build(log), true);
}

// Thirty creatures harm and heal each other at random, with no turns and no sides, so an attacker
// may be among its own targets.
void Campaign::playBlows()
{
    QList<Creature *> creatures;
    for (int i = 0; i < PartySize; ++i)
        creatures << Globals::characters->at(i);
    for (int i = 0; i < BlowsMonsters; ++i) {
        // Spreads the choice evenly over the library: with a count of 5000 the indices are 0, 200,
        // 400 and so on up to 4800. In a library of fewer than 25 a name comes up more than once,
        // and the id from 1 to 25 tells its bearers apart.
        QString group = benchMonsterName(i * Globals::monsters->count() / BlowsMonsters);
        creatures << Globals::monsters->findOrCreate(group, QString::number(i + 1), true);
    }
    // The creatures join the encounter directly, each at its end, and not through act().
    for (Creature *creature : std::as_const(creatures)) {
        creature->reset();
        Globals::encounter->insertCreature(Globals::encounter->count(), creature);
    }
    // One to three draws, in which the same creature may come up twice; attack() drops such
    // repeats, this does not.
    const auto some = [&] {
        QList<Creature *> targets;
        for (int n = roll(1, 3); n > 0; --n)
            targets << pick(creatures);
        return targets;
    };
    while (!done()) {
        // Three rolls in ten give plain damage that names neither a power nor a damage type; each
        // of the other seven kinds of event gets one roll in ten.
        switch (roll(1, 10)) {
        case 1:
        case 2:
        case 3:
            act([&](ObjectStream *log) {
                return std::make_unique<DamageEvent>(QString(), pick(creatures), some(),
                                                     roll(1, 12), QString(), log);
            });
            break;
        case 4:
            act([&](ObjectStream *log) {
                return std::make_unique<DamageEvent>(QStringLiteral("Flaming Sphere"),
                                                     pick(creatures), some(), roll(1, 20),
                                                     QStringLiteral("fire"), log);
            });
            break;
        case 5:
            act([&](ObjectStream *log) {
                return std::make_unique<OnGoingDamageEvent>(QStringLiteral("Ongoing Poison"),
                                                            pick(creatures), pick(creatures), 5,
                                                            QStringLiteral("poison"), log);
            });
            break;
        case 6:
            act([&](ObjectStream *log) {
                return std::make_unique<HealEvent>(QStringLiteral("Healing Word"), pick(creatures),
                                                   pick(creatures), 1, roll(5, 10), log);
            });
            break;
        case 7:
            act([&](ObjectStream *log) {
                return std::make_unique<SetTempHPEvent>(some(), roll(1, 10), log);
            });
            break;
        case 8:
            act([&](ObjectStream *log) {
                return std::make_unique<RegenerationEvent>(QStringLiteral("Regeneration"),
                                                           pick(creatures), 5, log);
            });
            break;
        case 9:
            act([&](ObjectStream *log) {
                return std::make_unique<SecondWindEvent>(pick(creatures), log);
            });
            break;
        default:
            act([&](ObjectStream *log) {
                return std::make_unique<GainHealingSurgeEvent>(pick(creatures), log);
            });
            break;
        }
    }
}

// The number of the fight settles the heroes, the encounter and the kind of rest; the dice settle
// what happens in between.
void Campaign::playFights()
{
    for (int fight = 0; !done(); ++fight)
        playFight(fight);
}

// A party of five that changes every fourth fight.
QList<Creature *> Campaign::party(int fight) const
{
    const int characters = Globals::characters->count();
    QList<Creature *> party;
    // The division drops the remainder: fights 0 to 3 take characters 0 to 4, fights 4 to 7 take 5
    // to 9, and with a hundred characters fight 80 begins at 0 again.
    for (int i = 0; i < PartySize; ++i)
        party << Globals::characters->at((fight / 4 * PartySize + i) % characters);
    return party;
}

QList<Creature *> Campaign::monstersOf(const EncounterEntry &entry) const
{
    QList<Creature *> monsters;
    // The result has one creature for each member, in the order of the entry.
    for (const EncounterMember &member : entry.members) {
        QString group = member.group;
        monsters << Globals::monsters->findOrCreate(group, member.id, true);
    }
    return monsters;
}

// Gathered anew for each choice, since any event may have changed who is dead. Only isDead(true)
// is asked here, not isDying().
QList<Creature *> Campaign::living(bool monsters) const
{
    QList<Creature *> creatures;
    for (int i = 0; i < Globals::encounter->count(); ++i) {
        Creature *creature = Globals::encounter->creatureAt(i);
        if (creature->data().isMonster == monsters && !creature->isDead(true))
            creatures << creature;
    }
    return creatures;
}

// Takes one fight from its set-up to the rest after it. Once the count is reached act() records
// nothing more, so the history may end in the middle of a fight.
void Campaign::playFight(int fight)
{
    const QList<Creature *> heroes = party(fight);
    const EncounterEntry entry = benchEncounter(fight, Globals::monsters->count());
    const QList<Creature *> monsters = monstersOf(entry);
    // A monster met in an earlier fight comes back fresh, as the game master would reset it.
    for (Creature *monster : monsters)
        monster->reset(Creature::ResetPart::Effects | Creature::ResetPart::PowerUses);

    // Matches party(), which keeps the same heroes for four fights: in the three fights between,
    // the party set earlier stays.
    if (fight % 4 == 0)
        act([&](ObjectStream *log) {
            return std::make_unique<SetPartyEvent>(listOf(heroes), false, CreatureItemList(), log);
        });
    act([&](ObjectStream *log) {
        return std::make_unique<SetEncounterEvent>(entry, listOf(monsters), false, log);
    });
    // Each hero and each monster gets a roll of its own, so a group of three gives three entries
    // under the same group name.
    act([&](ObjectStream *log) {
        QList<CreatureInit> heroRolls;
        for (const Creature *hero : heroes)
            heroRolls << CreatureInit{hero->displayName(), roll(1, 20), roll(0, 32767)};
        QList<CreatureInit> monsterRolls;
        for (const EncounterMember &member : entry.members)
            monsterRolls << CreatureInit{member.group, roll(1, 20), roll(0, 32767)};
        return std::make_unique<StartEncounterEvent>(heroRolls, monsterRolls, log);
    });

    // Asked before every turn, because a turn can end the fight in several ways: the count is
    // reached, the encounter stops, the rounds run out, or one side has nobody left.
    while (!done() && Globals::encounter->isRunning() && Globals::encounter->round() <= MaxRounds
           && !living(true).isEmpty() && !living(false).isEmpty()) {
        playTurn(Globals::encounter->currentCreature());
    }
    // The creatures are told while the encounter still holds them, before the event that stops it.
    if (Globals::encounter->isRunning()) {
        for (int i = 0; i < Globals::encounter->count(); ++i)
            Globals::encounter->creatureAt(i)->endOfEncounter();
        act([](ObjectStream *log) { return std::make_unique<StopEncounterEvent>(log, false); });
    }
    // Fights 2, 5, 8 and so on are followed by an extended rest, the others by a short one.
    rest(heroes, fight % 3 == 2);
}

// Ongoing damage and regeneration come first, as they can decide whether the creature is dying,
// dead or able to act when that is asked below.
void Campaign::playTurn(Creature *creature)
{
    creature->applyOngoingDamage();
    creature->applyRegeneration();
    // All creatures are told, because an effect on one of them can depend on the turn of another,
    // such as its origin.
    for (int i = 0; i < Globals::encounter->count(); ++i)
        Globals::encounter->creatureAt(i)->startOfTurn(creature);

    if (creature->isDying()) {
        // A dying creature does nothing else in its turn, and in the other 55 cases of a hundred
        // no event is recorded for it here.
        if (chance(45))
            act([&](ObjectStream *log) {
                return std::make_unique<FailedDeathSavingThrowEvent>(creature, log);
            });
    } else if (!creature->isDead(true)) {
        const bool isMonster = creature->data().isMonster;
        // One roll serves all the ranges. Up to 8 the creature defends; a hero heals on 9 to 20
        // and takes a second wind on 21 to 24; all else is an attack, which for a monster begins
        // at 9. From 95 on, an action point brings an additional attack before the usual one.
        const int action = roll(1, 100);
        if (action <= 8) {
            act([&](ObjectStream *log) {
                return std::make_unique<TotalDefenseEvent>(creature, log);
            });
        } else if (!isMonster && action <= 20) {
            // Cannot be empty, as pick() requires: the hero whose turn it is stands in the
            // encounter and is not dead.
            const QList<Creature *> friends = living(false);
            act([&](ObjectStream *log) {
                return std::make_unique<HealEvent>(QStringLiteral("Healing Word"), creature,
                                                   pick(friends), 1, roll(2, 12), log);
            });
        } else if (!isMonster && action <= 24) {
            act([&](ObjectStream *log) {
                return std::make_unique<SecondWindEvent>(creature, log);
            });
        } else {
            if (action >= 95) {
                act([&](ObjectStream *log) {
                    return std::make_unique<UseActionPointEvent>(creature, -1, log);
                });
                attack(creature, living(!isMonster));
            }
            if (chance(10))
                act([&](ObjectStream *log) {
                    return std::make_unique<SetTempHPEvent>(QList<Creature *>{creature}, roll(3, 8),
                                                            log);
                });
            // The foes are gathered again, as the additional attack may have killed some; attack()
            // does nothing when none are left.
            attack(creature, living(!isMonster));
        }
    }
    // Dying and dead creatures pass the turn on too; otherwise playFight() would be handed the
    // same creature again and again.
    endTurn(creature);
}

void Campaign::attack(Creature *attacker, const QList<Creature *> &foes)
{
    if (foes.isEmpty())
        return;
    QList<Creature *> targets;
    // Three times in four there is a single draw, otherwise two or three. A foe drawn twice is
    // kept once, so three draws may still leave one target.
    for (int n = chance(25) ? roll(2, 3) : 1; n > 0; --n) {
        Creature *target = pick(foes);
        if (!targets.contains(target))
            targets << target;
    }
    // A creature without powers still needs a name for the events below.
    const QString powerName = attacker->powers().count() > 0
        ? attacker->powers().at(roll(0, attacker->powers().count() - 1))->name
        : QStringLiteral("Basic Attack");
    if (chance(30))
        act([&](ObjectStream *log) {
            return std::make_unique<PowerUsageChangedEvent>(attacker, powerName, 0, log);
        });
    const bool fire = chance(20);
    act([&](ObjectStream *log) {
        return std::make_unique<DamageEvent>(powerName, attacker, targets, roll(4, 18),
                                             fire ? QStringLiteral("fire") : QString(), log);
    });
    // About a third of the attacks leave an effect, its kind and its duration drawn separately,
    // each with equal odds.
    if (chance(35)) {
        static const int kinds[] = {EffectKind::Slowed,      EffectKind::Dazed,
                                    EffectKind::Marked,      EffectKind::Weakened,
                                    EffectKind::Immobilized, EffectKind::OngoingDamage,
                                    EffectKind::Prone,       EffectKind::GrantsCombatAdvantage};
        static const int durations[] = {EffectDuration::SaveEnds, EffectDuration::EndOfOriginsNextTurn,
                                        EffectDuration::EndOfTargetsNextTurn,
                                        EffectDuration::StartOfOriginsNextTurn};
        EffectData data;
        data.origin = attacker;
        data.source = powerName;
        data.kind = kinds[roll(0, int(std::size(kinds)) - 1)];
        data.duration = durations[roll(0, int(std::size(durations)) - 1)];
        // Only ongoing damage is given an amount and a damage type; the other kinds keep what
        // EffectData starts with.
        if (data.kind == EffectKind::OngoingDamage) {
            data.amount = 5;
            data.text = QStringLiteral("fire");
        }
        act([&](ObjectStream *log) { return std::make_unique<EffectEvent>(data, targets, log); });
    }
    // checkDeath() is not called through act(), so the limit has to be asked here, before each
    // target. It follows the damage and the effect, whose outcome it judges.
    for (Creature *target : std::as_const(targets)) {
        if (!done())
            target->checkDeath(true);
    }
}

// The effects that end with the turn end, the creature saves against its save-ends effects, and
// the turn passes on.
void Campaign::endTurn(Creature *creature)
{
    // Goes through the whole encounter, since an effect on one creature may end with the turn of
    // another. For each creature the ending effects are gathered first and removed afterwards, so
    // no list changes while it is being walked.
    for (int i = 0; i < Globals::encounter->count(); ++i) {
        Creature *each = Globals::encounter->creatureAt(i);
        QList<EffectEntry> ending;
        each->effectEntriesEndingAtEndOfTurn(ending, creature, false);
        for (const EffectEntry &entry : std::as_const(ending)) {
            for (Effect *effect : entry.effects)
                act([&](ObjectStream *log) {
                    return std::make_unique<RemoveAtEndOfTurnEvent>(each, effect, log);
                });
        }
    }
    // A copy of the list, taken after the removals above: the events below take effects off the
    // creature, which must not disturb this loop.
    const QList<Effect *> effects = creature->effects();
    for (Effect *effect : effects) {
        // Eleven of the twenty results, 10 to 20, end the effect. The die is rolled only for an
        // effect that needs a save.
        if (effect->needsSavingThrow(creature) && roll(1, 20) >= 10)
            act([&](ObjectStream *log) {
                return std::make_unique<RemoveOnSaveEvent>(creature, effect, log);
            });
    }
    if (Globals::encounter->isRunning())
        act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });
}

// An extended rest is one event for the whole party; a short rest needs the surges each hero
// spends worked out first.
void Campaign::rest(const QList<Creature *> &party, bool extended)
{
    if (extended) {
        act([&](ObjectStream *log) { return std::make_unique<ExtendedRestEvent>(party, log); });
        return;
    }
    QList<RestedCreature> rests;
    for (Creature *hero : party) {
        const int missing = hero->data().maxHitPoints - hero->state().hitPoints;
        // Rounds up to the surges that cover the missing hit points, but takes no more than are
        // left. With 20 missing and a surge value of 7 that is (20 + 6) / 7 = 3 surges, worth 21;
        // a hero with only two left spends two, worth 14. qMax() keeps the divisor from being
        // zero.
        const int surges = qMin(hero->state().surgesLeft, (missing + hero->data().surgeValue - 1)
                                                              / qMax(1, hero->data().surgeValue));
        rests << RestedCreature{hero, surges, surges * hero->data().surgeValue, 0};
    }
    act([&](ObjectStream *log) { return std::make_unique<ShortRestEvent>(rests, log); });
}

} // namespace

// Inserting at count() keeps the order of the creatures.
CreatureList listOf(const QList<Creature *> &creatures)
{
    CreatureList list;
    for (Creature *creature : creatures)
        list.insert(list.count(), creature);
    return list;
}

const char *mixName(EventMix mix)
{
    return mix == EventMix::Blows ? "blows" : "fights";
}

// Only one may live at a time: the global pointers are overwritten here and null after the
// destructor, and what they held before does not come back. Filling the libraries is left to the
// caller.
BenchGlobals::BenchGlobals(const QString &dataFolder)
{
    Globals::encounter = new Encounter;
    Globals::history = new History;
    Globals::characters = new Characters;
    Globals::monsters = new Monsters;
    Globals::encounters = new Encounters;
    setDataPath(dataFolder);
}

// The history goes first: the effects its events own leave their creatures as they go.
BenchGlobals::~BenchGlobals()
{
    delete Globals::history;
    Globals::history = nullptr;
    // The encounter goes before the libraries, which were handed the creatures it refers to.
    delete Globals::encounter;
    Globals::encounter = nullptr;
    delete Globals::encounters;
    Globals::encounters = nullptr;
    delete Globals::monsters;
    Globals::monsters = nullptr;
    delete Globals::characters;
    Globals::characters = nullptr;
    setDataPath(QString());
}

// Makes creatures under the same names and levels as the files have, but with simpler numbers and
// fewer details, and without touching the disk. A BenchGlobals must exist, since the creatures go
// straight into its libraries.
void makeLibraries(int monsters, int characters)
{
    for (int i = 0; i < characters; ++i) {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.isMonster = false;
        data.name = benchCharacterName(i);
        data.level = 1 + i % 10;
        // From 28 to 57 hit points, which makes the surge value below 7 to 14.
        data.maxHitPoints = 28 + i % 30;
        data.healingSurges = 7 + i % 4;
        data.surgeValue = data.maxHitPoints / 4;
        data.actionPoints = 1;
        data.powers.append(power(QStringLiteral("Cleave"), CreaturePower::AtWill));
        data.powers.append(power(QStringLiteral("Brute Strike"), CreaturePower::Daily));
        creature->setData(data);
        Globals::characters->add(std::move(creature));
    }
    for (int i = 0; i < monsters; ++i) {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        // A monster is known by its group where a character has a name; firstMissingName()
        // compares the same two fields.
        data.group = benchMonsterName(i);
        data.level = 1 + i % 30;
        data.maxHitPoints = 20 + i % 80;
        data.powers.append(power(QStringLiteral("Claw"), CreaturePower::AtWill));
        creature->setData(data);
        Globals::monsters->add(std::move(creature));
    }
}

// Stops at the first library whose load does not end with GoOn. QuietProgress never cancels and
// answers each question with GoOn, so nobody has to be there to answer.
bool loadLibraries(const QString &dataFolder)
{
    QuietProgress progress;
    return Globals::characters->load(dataFolder, dataFolder, &progress) == FolderAnswer::GoOn
        && Globals::monsters->load(dataFolder, dataFolder, &progress) == FolderAnswer::GoOn
        && Globals::encounters->load(dataFolder, dataFolder, &progress) == FolderAnswer::GoOn;
}

// Returns an empty string when each name finds its creature. Finding one is not enough: an entry
// marked missing, or one whose own name differs from the name asked for, counts as not found.
QString firstMissingName(int monsters, int characters)
{
    for (int i = 0; i < monsters; ++i) {
        const QString name = benchMonsterName(i);
        const Creature *found = Globals::monsters->findByName(name);
        if (!found || found->data().missing || found->data().group != name)
            return name;
    }
    for (int i = 0; i < characters; ++i) {
        const QString name = benchCharacterName(i);
        const Creature *found = Globals::characters->findByName(name);
        if (!found || found->data().missing || found->name() != name)
            return name;
    }
    return QString();
}

// Counts the entries marked missing in both libraries; after a campaign that found all its
// creatures this is zero.
int placeholderCount()
{
    int count = 0;
    for (int i = 0; i < Globals::monsters->count(); ++i)
        count += Globals::monsters->at(i)->data().missing ? 1 : 0;
    for (int i = 0; i < Globals::characters->count(); ++i)
        count += Globals::characters->at(i)->data().missing ? 1 : 0;
    return count;
}

// Makes both the stored encounters and the fights of the campaign. Encounter 1 has 2 + 1 = 3
// groups, of monsters 4, 5 and 6, with 2, 3 and 1 members. Each index starts four monsters further
// on and has at most four groups, so neighbouring encounters share no monster until the index
// wraps at monsterCount, which must be above zero.
EncounterEntry benchEncounter(int index, int monsterCount)
{
    EncounterEntry entry;
    entry.name = QStringLiteral("Fight %1").arg(index + 1, 4, 10, QLatin1Char('0'));
    entry.fileName = QStringLiteral("fight-%1.txt").arg(index + 1, 4, 10, QLatin1Char('0'));
    entry.level = 1 + index % 30;
    entry.xp = 500 + 25 * (index % 100);
    const int groups = 2 + index % 3;
    for (int group = 0; group < groups; ++group) {
        const QString name = benchMonsterName((index * 4 + group) % monsterCount);
        const int size = 1 + (index + group) % 3;
        // The ids begin at 1 in each group, and the members of a group stay together, which
        // encounterText() relies on.
        for (int id = 1; id <= size; ++id)
            entry.members.append({name, QString::number(id), QString(), false});
    }
    return entry;
}

// Needs a living BenchGlobals and filled libraries. count is the total the history is to reach,
// not a number added to what it already holds.
void playCampaign(int count, EventMix mix, quint32 seed)
{
    Campaign campaign(count, seed);
    if (mix == EventMix::Blows)
        campaign.playBlows();
    else
        campaign.playFights();
    // Called once, when the last event is in.
    Globals::history->notifyChanged();
}
