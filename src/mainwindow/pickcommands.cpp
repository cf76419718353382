// The commands that bring creatures into the encounter: a monster from the library, the party,
// and a stored encounter's monsters with their aliases and hidden flags.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "history/creaturesetevents.h"
#include "history/history.h"
#include "history/recordevent.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "mainwindow/initiativedialog.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "pickdialogs/pickcharactersdialog.h"
#include "pickdialogs/pickencounterdialog.h"
#include "pickdialogs/pickmonsterdialog.h"
#include "powers/creaturepower.h"
#include "widgets/messagedialog.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// Creatures joining a running fight take their place by initiative; the rolls they had before go
// to the event, so that undo gives them back. Nothing when the game master cancels.
std::optional<CreatureItemList> rollNewcomers(CreatureList &newcomers)
{
    // An empty list is a value and tells the caller to go on without rolls, while std::nullopt
    // tells it to stop; callers must therefore test the optional and not whether the list is
    // empty.
    if (!Globals::encounter->isRunning())
        return CreatureItemList();
    InitiativeDialog dialog(newcomers);
    if (dialog.exec() == 0)
        return std::nullopt;
    return newcomers.rollInitiative(InitiativeRolls(dialog.heroRolls()),
                                    InitiativeRolls(dialog.monsterRolls()));
}

// Creatures that have fought before come back fresh when the game master agrees: an extended
// rest for all of them and every spent power given back. False when the log refused an event.
bool offerReset(const CreatureList &creatures, const QString &encounterName)
{
    const QList<Creature *> list = creatures.toList();
    // True means that the load may go on. An empty list also ends here, since std::none_of holds
    // for an empty range.
    if (std::none_of(list.cbegin(), list.cend(), [](const Creature *c) { return c->needsReset(); }))
        return true;
    MessageDialog question;
    // Declining is no reason to stop: the creatures then join with the damage they have, so the
    // answer is true here as well.
    if (!question.confirmAlert(
            QCoreApplication::translate("Encounters", "Reset %1").arg(encounterName),
            QCoreApplication::translate(
                "Encounters",
                "The monsters in this encounter have been in combat, and have taken damage.<p>Do "
                "you wish to reset the encounter before loading?<p>Resetting will restore all "
                "monsters to full health."),
            QCoreApplication::translate("Encounters", "Reset")))
        return true;
    if (!recordEvent(
            [&list](ObjectStream *log) { return std::make_unique<ExtendedRestEvent>(list, log); }))
        return false;
    for (Creature *creature : list) {
        const PowerList &powers = creature->powers();
        for (int i = 0; i < powers.count(); ++i) {
            const CreaturePower *power = powers.at(i);
            if (power->usesSpent() <= 0)
                continue;
            // The first refused event ends both loops; the false makes onLoadEncounter stop before
            // it asks for initiative.
            if (!recordEvent([creature, power](ObjectStream *log) {
                    return std::make_unique<PowerUsageChangedEvent>(
                        creature, power, PowerUsageChangedEvent::Reset, log);
                }))
                return false;
        }
    }
    return true;
}

} // namespace

// Adds the chosen monster in up to two events, first the monster itself and then its alias. The
// checks for a usable monster and an open log come before rollNewcomers, so that no one is asked
// for initiative in vain.
void MainWindow::onAddMonster()
{
    Creature *monster = nullptr;
    QString alias;
    bool hidden = false;
    {
        // The inner block destroys the pick dialog before the initiative dialog can open; what is
        // needed later is kept in the variables outside it.
        PickMonsterDialog dialog;
        const int result = dialog.exec();
        if (result == PickMonsterDialog::Cancelled)
            return;
        hidden = result == PickMonsterDialog::AddedHidden;
        monster = dialog.selectedMonster(alias);
    }
    // A monster can stand in the encounter once, so one that indexOf finds there is not added
    // again.
    if (!monster || Globals::encounter->indexOf(monster) >= 0 || !Globals::history->logStream(false))
        return;
    CreatureList list;
    list.insertSorted(monster);
    const std::optional<CreatureItemList> rolls = rollNewcomers(list);
    if (!rolls)
        return;
    if (!recordEvent([&](ObjectStream *log) {
            return std::make_unique<AddMonsterEvent>(list, hidden, *rolls, log);
        }))
        return;
    // The alias is set on a creature already in the encounter, hence after the add event. Nothing
    // follows that depends on it, so the result is not looked at.
    if (!alias.isEmpty())
        recordEvent([&](ObjectStream *log) {
            return std::make_unique<SetAliasEvent>(monster, true, alias, log);
        });
}

void MainWindow::onPickParty()
{
    std::optional<CreatureList> party;
    bool addMode = false;
    {
        PickCharactersDialog dialog;
        connect(&dialog, &PickCharactersDialog::doShowCreature, this,
                &MainWindow::showCreatureAtWork);
        if (dialog.exec() == 0)
            return;
        party = dialog.chosenParty(addMode);
    }
    if (!party || !Globals::history->logStream(false))
        return;
    const std::optional<CreatureItemList> rolls = rollNewcomers(*party);
    if (!rolls)
        return;
    // The return type is spelled out because the two branches make different event classes, from
    // which a lambda cannot deduce one type.
    recordEvent([&](ObjectStream *log) -> std::unique_ptr<Event> {
        if (addMode)
            return std::make_unique<AddCharactersEvent>(*party, false, *rolls, log);
        return std::make_unique<SetPartyEvent>(*party, false, *rolls, log);
    });
}

void MainWindow::onLoadEncounter()
{
    Encounters *library = Globals::encounters;
    EncounterEntry *entry = nullptr;
    int result = PickEncounterDialog::Cancelled;
    {
        PickEncounterDialog dialog(library->lastAdventure());
        result = dialog.exec();
        if (result == PickEncounterDialog::Cancelled)
            return;
        QString adventure;
        entry = dialog.selectedEncounter(adventure);
        // Kept as soon as the dialog is accepted, even when the checks below end the command, so
        // that the next dialog is given this adventure.
        library->setLastAdventure(adventure);
    }
    if (!entry || entry->name.isEmpty() || !Globals::history->logStream(false))
        return;
    // The dialog result carries two answers. AddedHidden sets both adding and hidden, Added only
    // the first, SetHidden only the second.
    const bool adding = result == PickEncounterDialog::Added
        || result == PickEncounterDialog::AddedHidden;
    const bool hidden = result == PickEncounterDialog::AddedHidden
        || result == PickEncounterDialog::SetHidden;
    // The entry may change in the manager while the questions below are open.
    const EncounterEntry stored = *entry;
    CreatureList creatures = stored.creatures();
    // When adding, creatures already in the encounter drop out of the list. The loop runs from the
    // end because removeAt moves later positions down: taking out 2 of 0 to 3 leaves 1 and 0 still
    // to be visited in place. When the encounter is replaced, the loop does not run.
    for (int i = creatures.count() - 1; adding && i >= 0; --i) {
        if (Globals::encounter->indexOf(creatures.at(i)) >= 0)
            creatures.removeAt(i);
    }
    if (creatures.isEmpty() || !offerReset(creatures, stored.name))
        return;
    const std::optional<CreatureItemList> rolls = rollNewcomers(creatures);
    if (!rolls)
        return;
    if (!recordEvent([&](ObjectStream *log) -> std::unique_ptr<Event> {
            if (adding)
                return std::make_unique<AddMonstersEvent>(stored.name, creatures, hidden, *rolls,
                                                          log);
            return std::make_unique<SetEncounterEvent>(stored, creatures, hidden, *rolls, log);
        }))
        return;
    for (const EncounterMember &member : stored.members) {
        Creature *creature = EncounterEntry::instanceOf(member);
        if (!member.alias.isEmpty() && !recordEvent([&](ObjectStream *log) {
                return std::make_unique<SetAliasEvent>(creature, true, member.alias, log);
            }))
            return;
        // A member stored as visible gets no event, so the hidden choice made in the dialog still
        // holds for it.
        if (member.hidden && !recordEvent([&](ObjectStream *log) {
                return std::make_unique<ShowHideEvent>(creature, true, log);
            }))
            return;
    }
}
