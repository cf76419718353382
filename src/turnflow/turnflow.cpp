/*
 * Carries the turn round the order of creatures: endTurn() settles what the current creature's
 * turn leaves behind, advanceTurn() moves the turn on, and startTurn() opens the next one. Answers
 * come from TurnQuestions, and the events built here go through recordEvent(), whose false makes a
 * method stop and leave the steps already recorded in place. Both questions of endTurn() come
 * before its first event, so a cancel finds nothing recorded yet. The two rests stand beside this
 * cycle and share resetUsedPowers().
 */
#include "turnflow/turnflow.h"

#include "core/dice.h"
#include "core/globals.h"
#include "history/effectevents.h"
#include "history/event.h"
#include "history/history.h"
#include "history/recordevent.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "powers/creaturepower.h"
#include "turnflow/turnquestions.h"

#include <utility>

namespace {

constexpr int FirstRechargeUsage = 7;
constexpr int LastRechargeUsage = 11;

// The change that a turn start makes to an expended power, or -1 for none: a power with several
// uses per encounter is usable again while uses remain, a recharge power rolls a six-sided die.
int recoveryChange(const CreaturePower &power)
{
    const int usage = power.current.usage;
    if (usage >= CreaturePower::TwoPerEncounter && usage <= CreaturePower::FourPerEncounter)
        return power.usesSpent() < power.usesPerEncounter() ? PowerUsageChangedEvent::Unused : -1;
    // The change is the roll plus one, so a 4 gives 5; a recharge power thus yields an event
    // whatever the roll.
    if (usage >= FirstRechargeUsage && usage <= LastRechargeUsage)
        return rollDie(6) + 1;
    return -1;
}

bool skipsItsTurn(const Creature *creature)
{
    return creature->isDead(false) || creature->initiativeBonus(false) == Unset::Number;
}

// Makes the creature's used powers usable again, its daily powers only with withDaily.
bool resetUsedPowers(Creature *creature, bool withDaily)
{
    const PowerList &powers = std::as_const(*creature).powers();
    for (int i = 0; i < powers.count(); ++i) {
        const CreaturePower *power = powers.at(i);
        // A power with no use spent gets no event, so a rest records only what it changes.
        if (power->usesSpent() == 0 || (!withDaily && power->current.usage == CreaturePower::Daily))
            continue;
        if (!recordEvent([creature, power](ObjectStream *log) {
                return std::make_unique<PowerUsageChangedEvent>(creature, power,
                                                                PowerUsageChangedEvent::Reset, log);
            }))
            return false;
    }
    return true;
}

} // namespace

TurnFlow::TurnFlow(TurnQuestions &questions)
    : m_questions(questions)
{
    // The callback captures this flow, which is why the destructor has to replace it with an empty
    // one.
    Effect::setAmountQuestion([this](Creature *creature, Effect *effect) {
        return m_questions.askAmount(creature, effect);
    });
}

TurnFlow::~TurnFlow()
{
    Effect::setAmountQuestion({});
}

void TurnFlow::nextTurn()
{
    if (endTurn(false, true))
        advanceTurn();
}

bool TurnFlow::endTurn(bool delaying, bool cancellable)
{
    Encounter *encounter = Globals::encounter;
    Creature *current = encounter ? encounter->currentCreature() : nullptr;
    // With nobody's turn to end there is nothing to ask, and true lets nextTurn() go on to
    // advanceTurn().
    if (!current)
        return true;
    // The whole order is searched, not just the current creature, because an effect bound to this
    // turn may sit on someone else.
    QList<EffectEntry> ending;
    for (int i = 0; i < encounter->count(); ++i)
        encounter->creatureAt(i)->effectEntriesEndingAtEndOfTurn(ending, current, delaying);
    if (!ending.isEmpty() && !m_questions.askSustain(ending, cancellable))
        return false;
    if (!delaying && !rollSavingThrows(current, cancellable))
        return false;
    // Removals come last: rollSavingThrows() can still be cancelled, and until then nothing may
    // have been recorded.
    for (const EffectEntry &entry : std::as_const(ending)) {
        for (Effect *effect : entry.effects) {
            if (!recordEvent([effect](ObjectStream *log) {
                    return std::make_unique<RemoveAtEndOfTurnEvent>(effect->target(), effect, log);
                }))
                return false;
        }
    }
    return true;
}

bool TurnFlow::rollSavingThrows(Creature *creature, bool cancellable)
{
    // Lives only for this call and represents the death saving throw in the question; its address
    // is how the answer is recognised below.
    DyingEffect dying(creature);
    if (!Globals::history || !Globals::history->logStream(false))
        return false;
    QList<EffectEntry> entries;
    for (int i = 0; i < creature->effectEntryCount(); ++i) {
        const EffectEntry *entry = creature->effectEntryAt(i);
        const Effect *effect = entry->firstEffect();
        if (!entry->isGroupMember() && effect && effect->needsSavingThrow(creature))
            entries.append(*entry);
    }
    bool deathSaveFailed = false;
    if (creature->isDying() && !creature->state().stable) {
        entries.append({EffectEntry::Single, 0, {&dying}});
        // The death save counts as failed until the answer contains the dying entry. If the
        // question lists one effect and the death save and only the effect comes back, that effect
        // is removed first and the failure recorded after it.
        deathSaveFailed = true;
    }
    if (entries.isEmpty())
        return true;
    const std::optional<QList<EffectEntry>> saved =
        m_questions.askSavingThrows(creature, entries, cancellable);
    if (!saved)
        return false;
    for (const EffectEntry &entry : *saved) {
        // A passed death save records nothing here, and its effect must not reach the removal
        // below, as it is a local object.
        if (entry.firstEffect() == &dying) {
            deathSaveFailed = false;
            continue;
        }
        // The effects of a group end together.
        for (Effect *effect : entry.effects) {
            if (!recordEvent([creature, effect](ObjectStream *log) {
                    return std::make_unique<RemoveOnSaveEvent>(creature, effect, log);
                }))
                return false;
        }
    }
    return !deathSaveFailed || recordEvent([creature](ObjectStream *log) {
        return std::make_unique<FailedDeathSavingThrowEvent>(creature, log);
    });
}

void TurnFlow::advanceTurn()
{
    Encounter *encounter = Globals::encounter;
    const int count = encounter ? encounter->count() : 0;
    // At most one pass per creature, so an order of four dead creatures ends the loop after four
    // passes instead of circling for ever.
    for (int passes = 0; passes < count; ++passes) {
        Creature *next = encounter->nextCreature();
        if (!next)
            return;
        if (next->state().delayed) {
            if (!recordEvent(
                    [next](ObjectStream *log) { return std::make_unique<JumpInEvent>(next, log); }))
                return;
            // The jump-in is already recorded, so the questions come without Cancel.
            endTurn(false, false);
        } else if (!recordEvent([](ObjectStream *log) {
                       return std::make_unique<NextTurnEvent>(log, false);
                   })) {
            return;
        }
        Creature *current = encounter->currentCreature();
        // The skip test follows the start, so a creature that dies from its ongoing damage is
        // passed over too. The loop goes on only when this turn was both started and ended here.
        if (!current || !startTurn(current) || !skipsItsTurn(current) || !endTurn(false, true))
            return;
    }
}

bool TurnFlow::startTurn(Creature *creature)
{
    Encounter *encounter = Globals::encounter;
    creature->applyOngoingDamage();
    creature->applyRegeneration();
    for (int i = 0; i < encounter->count(); ++i)
        encounter->creatureAt(i)->startOfTurn(creature);
    return recoverPowers(creature);
}

bool TurnFlow::recoverPowers(Creature *creature)
{
    const PowerList &powers = std::as_const(*creature).powers();
    for (int i = 0; i < powers.count(); ++i) {
        const CreaturePower *power = powers.at(i);
        // Only expended powers are looked at, so no die is rolled for one that is still usable.
        const int change = power->isExpended() ? recoveryChange(*power) : -1;
        if (change < 0)
            continue;
        if (!recordEvent([creature, power, change](ObjectStream *log) {
                return std::make_unique<PowerUsageChangedEvent>(creature, power, change, log);
            }))
            return false;
    }
    return true;
}

void TurnFlow::shortRest()
{
    const std::optional<QList<RestedCreature>> rests = m_questions.askShortRest();
    if (!rests || !recordEvent([&rests](ObjectStream *log) {
            return std::make_unique<ShortRestEvent>(*rests, log);
        }))
        return;
    for (const RestedCreature &rest : *rests) {
        // Daily powers stay spent after a short rest.
        if (!resetUsedPowers(rest.creature, false))
            return;
    }
}

void TurnFlow::extendedRest()
{
    if (!recordEvent([](ObjectStream *log) {
            return std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log);
        }))
        return;
    for (Creature *creature : livingCharacters()) {
        if (!resetUsedPowers(creature, true))
            return;
    }
}
