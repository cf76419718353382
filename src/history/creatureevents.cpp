#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "model/creature.h"
#include "model/effect.h"
#include "model/encounter.h"

// What creatures and effects record in the history themselves: their methods are declared with
// the model, and their events are made here, beside the events' own code.

namespace {

// Direct edits are recorded before the event that follows them. False when the log refused
// one of them, which closes the stream passed.
bool commitPendingEdits(ObjectStream *log)
{
    return !Globals::encounter || Globals::encounter->commitPendingChanges(log);
}


} // namespace

void Creature::checkDeath(bool noAdvance)
{
    if (!isDead(false) || !Globals::history || !Globals::encounter)
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log)
        return;
    const Creature *current = Globals::encounter->currentCreature();
    if (!commitPendingEdits(log))
        return;
    // A death the log refused left the creature in the order: nothing may follow from it.
    if (!Globals::history->add(std::make_unique<DiedEvent>(this, log), false))
        return;
    if (Globals::encounter->count() == 0)
        Globals::history->add(std::make_unique<StopEncounterEvent>(log, false), false);
    else if (!noAdvance && current == this && Globals::mainWindow)
        Globals::mainWindow->advanceTurn();
}

bool Creature::commitEdits(ObjectStream *log)
{
    if (data().isMonster || !Globals::history)
        return true;
    const bool inOrder = Globals::encounter && Globals::encounter->indexOf(this) >= 0;
    if (!m_takenPart && !inOrder)
        return true;
    if (!log)
        log = Globals::history->logStream(false);
    if (!log)
        return true;
    // The rename goes first: a replay then finds the creature under its new name when it reads
    // the vitality record, which names it so.
    if (m_name != m_loggedName
        && !Globals::history->add(
            std::make_unique<RenameCreatureEvent>(m_loggedName, m_name, log), false))
        return false;
    if (vitality() != loggedVitality())
        return Globals::history->add(std::make_unique<SetVitalityEvent>(vitality(), log), false);
    return true;
}

void Creature::startOfTurn(Creature *turnCreature)
{
    ObjectStream *log = Globals::history ? Globals::history->logStream(false) : nullptr;
    if (!log)
        return;
    const QList<Effect *> effects = m_effects;
    for (Effect *effect : effects) {
        if (!effect->endsAtStartOfTurn(turnCreature))
            continue;
        // A refused event closes the log the stream belongs to, so the scan stops there.
        if (!commitPendingEdits(log)
            || !Globals::history->add(std::make_unique<RemoveAtStartOfTurnEvent>(this, effect, log),
                                      false))
            return;
    }
}

void Creature::endOfEncounter()
{
    ObjectStream *log = Globals::history ? Globals::history->logStream(false) : nullptr;
    if (!log)
        return;
    const QList<Effect *> effects = m_effects;
    for (Effect *effect : effects) {
        if (!effect->hasDuration())
            continue;
        if (!commitPendingEdits(log)
            || !Globals::history->add(
                std::make_unique<RemoveAtEndOfEncounterEvent>(this, effect, log), false))
            return;
    }
}

void Effect::applyOngoingDamage(Creature *creature)
{
    if (m_data.kind != EffectKind::OngoingDamage)
        return;
    int amount = m_data.amount;
    // Immunities, resistances and vulnerabilities may change what one tick really deals.
    if (m_data.mode == EffectMode::AskAmount || !creature->resistancesHtml(false, true).isEmpty())
        amount = askAmount(creature);
    if (amount <= 0 || !Globals::history)
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log || !commitPendingEdits(log))
        return;
    Globals::history->add(std::make_unique<OnGoingDamageEvent>(m_data.source, m_data.origin,
                                                               creature, amount, m_data.text, log),
                          false);
}

void Effect::applyRegeneration(Creature *creature)
{
    if (m_data.kind != EffectKind::Regeneration)
        return;
    int amount = m_data.amount;
    if (m_data.mode == EffectMode::AskAmount
        && creature->state().hitPoints < creature->data().maxHitPoints)
        amount = askAmount(creature);
    if (amount <= 0 || !Globals::history)
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log || !commitPendingEdits(log))
        return;
    Globals::history->add(std::make_unique<RegenerationEvent>(m_data.source, creature, amount, log),
                          false);
}
