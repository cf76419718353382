/*
 * Changes who is in the encounter and how creatures are named, shown and valued, down to their
 * power usage. An event is either built from a command, writing its record at once, or read back
 * from the log in the same field order. Most events copy the state they are about to change while
 * they are constructed, so construction has to come before the change, and undo() puts that copy
 * back. A rename instead finds its creature by name in redo() and notes there what undo() has to
 * reverse.
 */
#include "history/rosterevents.h"

#include "core/gamelimits.h"
#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "logstream/objectstream.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creaturenames.h"
#include "model/monsters.h"
#include "powers/creaturepower.h"
#include "powers/powerlist.h"

namespace {

// Removals and initiative shifts use the result without a check, so an encounter must exist while
// they are built, redone or undone.
Encounter *encounter()
{
    return Globals::encounter;
}

bool isInOrder(const Creature *creature)
{
    // Also false for a null creature or without an encounter, which redo() of a rename relies on
    // when a name finds nobody.
    return creature && encounter() && encounter()->indexOf(creature) >= 0;
}

QString nameOf(const Creature *creature, bool forPlayers)
{
    return creature ? creature->historyName(forPlayers) : QString();
}

// The name a creature takes from a display name: a monster's is the text in the final
// parentheses (its identifier within its group).
QString nameFor(const Creature *creature, const QString &displayName)
{
    // From "Goblin (3)" a monster takes "3", while a character takes the whole text.
    if (!creature->data().isMonster)
        return displayName;
    QString inner;
    QString outer;
    splitDisplayName(displayName, inner, outer);
    return inner;
}

// The library keeps a creature that leaves it, so that putting it back undoes the leaving.
void leaveLibrary(Creature *creature)
{
    if (creature->data().isMonster) {
        if (Globals::monsters)
            Globals::monsters->detachInstance(creature);
    } else if (Globals::characters) {
        Globals::characters->remove(creature);
    }
}

void returnToLibrary(Creature *creature)
{
    if (creature->data().isMonster) {
        if (Globals::monsters)
            Globals::monsters->restoreInstance(creature);
    } else if (Globals::characters) {
        Globals::characters->restore(creature);
    }
}

void updateEncounterActions()
{
    if (Globals::mainWindow)
        Globals::mainWindow->updateEncounterActions();
}

void updateJumpInAction()
{
    if (Globals::mainWindow)
        Globals::mainWindow->updateJumpInAction();
}

} // namespace

RemoveCreaturesEvent::RemoveCreaturesEvent(const QList<Creature *> &creatures, ObjectStream *log)
{
    write(EventCode::RemoveCreatures, creatures, log);
}

RemoveCreaturesEvent::RemoveCreaturesEvent(Creature *creature, ObjectStream *log)
{
    write(EventCode::RemoveCreatures, {creature}, log);
}

RemoveCreaturesEvent::RemoveCreaturesEvent(ObjectStream *log)
{
    const QList<Creature *> creatures = readCreatures(log);
    finishReading(log, ID_REMOVE_CREATURE_EVENT_END);
    setUp(creatures);
}

// Also writes the record of RemoveCurrentEvent: only the code differs, which is why that class can
// read its record through this class's reading constructor.
void RemoveCreaturesEvent::write(int code, const QList<Creature *> &creatures, ObjectStream *log)
{
    startRecord(log, code);
    writeCreatureRefList(creatures, *log);
    finishRecord(log, ID_REMOVE_CREATURE_EVENT_END);
    setUp(creatures);
}

void RemoveCreaturesEvent::setUp(const QList<Creature *> &creatures)
{
    m_creatures = creatures;
    m_creatures.removeAll(nullptr);
    // The turn and the order are copied before redo() takes anyone out, since undo() restores both
    // as a whole.
    m_before = encounter()->turnState();
    m_orderBefore = encounter()->creatureList();
    showIfAllCharacters(m_creatures);
}

QString RemoveCreaturesEvent::text(bool forPlayers) const
{
    return tr("Removed: %1").arg(historyNames(m_creatures, forPlayers));
}

void RemoveCreaturesEvent::redo()
{
    encounter()->removeCreatures(m_creatures);
    updateEncounterActions();
    updateJumpInAction();
}

void RemoveCreaturesEvent::undo()
{
    // Bringing back the whole order returns the creatures to their old places. The turn state goes
    // in last, so that it holds whatever replacing the list did to the turn.
    encounter()->setCreatureList(m_orderBefore);
    encounter()->setTurnState(m_before);
    updateEncounterActions();
    updateJumpInAction();
}

RemoveCurrentEvent::RemoveCurrentEvent(Creature *creature, ObjectStream *log)
{
    write(EventCode::RemoveCurrent, {creature}, log);
}

RemoveCurrentEvent::RemoveCurrentEvent(ObjectStream *log)
    : RemoveCreaturesEvent(log)
{
}

QString RemoveCurrentEvent::text(bool forPlayers) const
{
    return tr("Removed Current: %1").arg(historyNames(creatures(), forPlayers));
}

AdjustInitiativeEvent::AdjustInitiativeEvent(const QList<Creature *> &creatures, int offset,
                                             ObjectStream *log)
{
    startRecord(log, EventCode::AdjustInitiative);
    writeCreatureRefList(creatures, *log);
    log->writeInt(ID_ADJUST_INITIATIVE_ADJUSTMENT, offset);
    finishRecord(log, ID_ADJUST_INITIATIVE_EVENT_END);
    setUp(creatures, offset);
}

AdjustInitiativeEvent::AdjustInitiativeEvent(ObjectStream *log)
{
    const QList<Creature *> creatures = readCreatures(log);
    const int offset = qBound(-GameLimit::Points, log->readInt(ID_ADJUST_INITIATIVE_ADJUSTMENT),
                              GameLimit::Points);
    finishReading(log, ID_ADJUST_INITIATIVE_EVENT_END);
    setUp(creatures, offset);
}

void AdjustInitiativeEvent::setUp(const QList<Creature *> &creatures, int offset)
{
    m_creatures = creatures;
    m_creatures.removeAll(nullptr);
    m_offset = offset;
    m_before = encounter()->turnState();
    m_orderBefore = encounter()->creatureList();
    showIfAllCharacters(m_creatures);
}

QString AdjustInitiativeEvent::text(bool forPlayers) const
{
    const QString names = historyNames(m_creatures, forPlayers);
    const QString offset = QString::number(m_offset);
    // Only a positive offset needs a sign added: 2 gives "Initiative +2", while -2 brings its own
    // minus.
    return m_offset > 0 ? tr("Initiative +%1: %2").arg(offset, names)
                        : tr("Initiative %1: %2").arg(offset, names);
}

void AdjustInitiativeEvent::redo()
{
    encounter()->moveCreatures(m_creatures, m_offset);
}

void AdjustInitiativeEvent::undo()
{
    // Puts the kept order back instead of moving by -m_offset, so undoing does not depend on a
    // move being reversible.
    encounter()->setCreatureList(m_orderBefore);
    encounter()->setTurnState(m_before);
}

ShowHideEvent::ShowHideEvent(Creature *creature, bool hide, ObjectStream *log)
    : m_creature(creature)
    , m_hide(hide)
{
    startRecord(log, EventCode::ShowHide);
    writeCreatureRef(creature, *log);
    log->writeInt(ID_SHOW_HIDE_EVENT_HIDE, hide ? 1 : 0);
    finishRecord(log, ID_SHOW_HIDE_EVENT_END);
}

// The initialisers read from the log, and members are initialised in the order the class declares
// them: m_creature has to be declared before m_hide, or the fields would be read in the wrong
// order.
ShowHideEvent::ShowHideEvent(ObjectStream *log)
    : m_creature(readCreatureRef(*log))
    , m_hide(log->readInt(ID_SHOW_HIDE_EVENT_HIDE) != 0)
{
    finishReading(log, ID_SHOW_HIDE_EVENT_END);
}

QString ShowHideEvent::text(bool forPlayers) const
{
    const QString name = nameOf(m_creature, forPlayers);
    return m_hide ? tr("Hide %1").arg(name) : tr("Show %1").arg(name);
}

void ShowHideEvent::redo()
{
    if (m_creature)
        m_creature->setHidden(m_hide);
}

void ShowHideEvent::undo()
{
    // The state before is not kept but taken to be the opposite, so the event is meant for a
    // creature whose visibility it does change.
    if (m_creature)
        m_creature->setHidden(!m_hide);
}

// The live event acts on the creature it was given; a replay finds it by its display name.
SetAliasEvent::SetAliasEvent(Creature *creature, bool shown, const QString &alias,
                             ObjectStream *log)
{
    startRecord(log, EventCode::SetAlias);
    log->writeString(ID_SET_ALIAS_EVENT_CREATURE, creature ? creature->displayName() : QString());
    log->writeInt(ID_SET_ALIAS_EVENT_SHOWN, shown ? 1 : 0);
    log->writeString(ID_SET_ALIAS_EVENT_ALIAS, alias);
    finishRecord(log, ID_EVENT_END);
    setUp(creature, shown, alias);
}

SetAliasEvent::SetAliasEvent(ObjectStream *log)
{
    const ObjectRecord name = log->readRecord(ID_SET_ALIAS_EVENT_CREATURE);
    const bool shown = log->readInt(ID_SET_ALIAS_EVENT_SHOWN) != 0;
    const QString alias = log->readString(ID_SET_ALIAS_EVENT_ALIAS);
    finishReading(log, ID_EVENT_END);
    setUp(findCreatureByUtf8Name(name.textBytes(), true), shown, alias);
}

void SetAliasEvent::setUp(Creature *creature, bool shown, const QString &alias)
{
    m_creature = creature;
    m_shown = shown;
    m_alias = alias;
    if (creature) {
        m_shownBefore = creature->useAlias();
        m_aliasBefore = creature->alias();
    }
}

QString SetAliasEvent::text(bool forPlayers) const
{
    const QString name = nameOf(m_creature, forPlayers);
    // The order of the tests matters: an empty alias counts as removed whatever the shown flag
    // says. A hidden alias is named only when it also changed: from "X" to "Y" gives "Hide Alias:
    // Y", from "Y" to "Y" just "Hide Alias".
    if (m_alias.isEmpty())
        return tr("%1: Remove Alias").arg(name);
    if (m_shown)
        return tr("%1: Show Alias: %2").arg(name, m_alias);
    if (m_alias == m_aliasBefore)
        return tr("%1: Hide Alias").arg(name);
    return tr("%1: Hide Alias: %2").arg(name, m_alias);
}

void SetAliasEvent::redo()
{
    if (!m_creature)
        return;
    m_creature->setUseAlias(m_shown);
    m_creature->setAlias(m_alias);
}

void SetAliasEvent::undo()
{
    if (!m_creature)
        return;
    m_creature->setUseAlias(m_shownBefore);
    m_creature->setAlias(m_aliasBefore);
}

RenameCreatureEvent::RenameCreatureEvent(const QString &oldName, const QString &newName,
                                         ObjectStream *log)
{
    startRecord(log, EventCode::RenameCreature);
    log->writeString(ID_RENAME_EVENT_OLD_NAME, oldName);
    log->writeString(ID_RENAME_EVENT_NEW_NAME, newName);
    finishRecord(log, ID_RENAME_EVENT_END);
    setUp(oldName, newName);
}

RenameCreatureEvent::RenameCreatureEvent(ObjectStream *log)
{
    const QString oldName = log->readString(ID_RENAME_EVENT_OLD_NAME);
    const QString newName = log->readString(ID_RENAME_EVENT_NEW_NAME);
    finishReading(log, ID_RENAME_EVENT_END);
    setUp(oldName, newName);
}

void RenameCreatureEvent::setUp(const QString &oldName, const QString &newName)
{
    m_oldName = oldName;
    m_newName = newName;
    QString inner;
    QString outer;
    setShownToPlayers(splitDisplayName(oldName, inner, outer));
}

QString RenameCreatureEvent::text(bool) const
{
    return tr("Rename %1 -> %2").arg(m_oldName, m_newName);
}

bool RenameCreatureEvent::isShownToPlayers() const
{
    // The text gives both real names, so it is kept from players while the creature goes by an
    // alias. This is worked out at each call, as the alias can be switched on or off later;
    // m_subject is known once redo() has found the creature.
    return Event::isShownToPlayers() && !(m_subject && m_subject->useAlias());
}

void RenameCreatureEvent::redo()
{
    // Reset first, so that an early return leaves undo() nothing to reverse, even after an earlier
    // redo that did something.
    m_outcome = Outcome::Nothing;
    // subject is whoever answers to the old name and holder whoever answers to the new one; either
    // can be null. Who exists, and who is in the order, decides which outcome applies.
    Creature *subject = findCreatureByName(m_oldName, false);
    Creature *holder = findCreatureByName(m_newName, false);
    // Renamed directly, the creature already carries the new name and no longer answers to the
    // old one: only the logged name follows, so that the next commit does not record it again.
    if (holder && holder->loggedName() == nameFor(holder, m_oldName)) {
        subject = holder;
        m_outcome = Outcome::LoggedName;
    } else if (!isInOrder(subject)) {
        return;
    } else if (!holder) {
        // The new name is free. For a monster only the part in parentheses is set: "Goblin (1)" to
        // "Goblin (2)" sets "2".
        subject->setName(nameFor(subject, m_newName));
        m_outcome = Outcome::Renamed;
    } else {
        // The new name is already borne, so the subject keeps its own, unless takeOver() below
        // replaces its data.
        m_outcome = Outcome::LoggedName;
    }
    m_subject = subject;
    // Taking over needs a holder outside the order and a subject marked as missing; a creature
    // found under its new name is itself the holder and is left alone.
    if (holder && holder != subject && !isInOrder(holder) && subject->data().missing)
        takeOver(holder);
    // Comes after setName() and takeOver(), so that name() below is the new name. The logged name
    // it replaces is kept for undo().
    m_loggedNameBefore = subject->loggedName();
    subject->setLoggedName(subject->name());
}

// A placeholder made for the old name while the log was replayed becomes the library creature
// that now bears the new name.
void RenameCreatureEvent::takeOver(Creature *holder)
{
    m_outcome = Outcome::TookOver;
    // Everything giveBack() needs is kept before the subject is overwritten: first the holder,
    // then the subject's own file name, data, saved text and modified mark.
    m_takeOver = {holder, m_subject->fileName(), m_subject->dataCopy(), m_subject->savedText(),
                  m_subject->isModified()};
    m_subject->setFileName(holder->fileName());
    m_subject->setData(holder->dataCopy());
    leaveLibrary(holder);
    // Taken after the new data is in, so that the saved text matches what the creature now holds.
    m_subject->setSavedText(m_subject->text());
    m_subject->updateModified();
}

void RenameCreatureEvent::giveBack()
{
    m_subject->setFileName(m_takeOver.fileName);
    m_subject->setData(m_takeOver.data);
    m_subject->setSavedText(m_takeOver.savedText);
    m_subject->setModified(m_takeOver.modified);
    returnToLibrary(m_takeOver.holder);
    m_takeOver = {};
}

void RenameCreatureEvent::undo()
{
    switch (m_outcome) {
    case Outcome::Nothing:
        // m_subject may be unset here, or left from an earlier redo(), so it is not touched.
        return;
    case Outcome::Renamed:
        m_subject->setName(nameFor(m_subject, m_oldName));
        break;
    case Outcome::TookOver:
        giveBack();
        break;
    case Outcome::LoggedName:
        break;
    }
    m_subject->setLoggedName(m_loggedNameBefore);
}

SetVitalityEvent::SetVitalityEvent(const CreatureVitality &values, ObjectStream *log)
    : m_values(values)
{
    startRecord(log, EventCode::SetVitality);
    values.write(*log);
    finishRecord(log, ID_SET_VITALITY_EVENT_END);
    setUp();
}

SetVitalityEvent::SetVitalityEvent(ObjectStream *log)
{
    m_values.read(*log);
    finishReading(log, ID_SET_VITALITY_EVENT_END);
    setUp();
}

void SetVitalityEvent::setUp()
{
    if (!m_values.creature)
        return;
    // Current and logged values are kept apart because a direct edit changes the first before the
    // log knows of it. With hit points edited from 20 to 15, the logged copy still says 20, and
    // text() reports "Curr HP 15".
    m_valuesBefore = m_values.creature->vitality();
    m_loggedBefore = m_values.creature->loggedVitality();
    showIfCharacter(m_values.creature);
}

// Lists the values that differ from what the log knew before.
QString SetVitalityEvent::text(bool forPlayers) const
{
    const CreatureVitality &now = m_values;
    const CreatureVitality &before = m_loggedBefore;
    QString text = tr("Changed %1:").arg(nameOf(now.creature, forPlayers));
    if (now.initiativeBonus != before.initiativeBonus) {
        text += now.initiativeBonus == Unset::Number ? tr(" Init -;")
                                                     : tr(" Init +%1;").arg(now.initiativeBonus);
    }
    if (now.maxHitPoints != before.maxHitPoints)
        text += tr(" Max HP %1;").arg(now.maxHitPoints);
    if (now.hitPoints != before.hitPoints)
        text += tr(" Curr HP %1;").arg(now.hitPoints);
    if (now.healingSurges != before.healingSurges)
        text += tr(" MAX HS %1;").arg(now.healingSurges);
    if (now.surgesLeft != before.surgesLeft)
        text += tr(" Curr HS %1;").arg(now.surgesLeft);
    if (now.surgeValue != before.surgeValue)
        text += tr(" HS Value %1;").arg(now.surgeValue);
    if (now.actionPoints != before.actionPoints)
        text += tr(" Init AP %1;").arg(now.actionPoints);
    if (now.actionPointsLeft != before.actionPointsLeft)
        text += tr(" AP %1;").arg(now.actionPointsLeft);
    // Drops the last semicolon, or the colon when no value differs.
    text.chop(1);
    return text;
}

void SetVitalityEvent::redo()
{
    m_values.apply();
    m_values.applyLogged();
}

void SetVitalityEvent::undo()
{
    m_valuesBefore.apply();
    m_loggedBefore.applyLogged();
}

PowerUsageChangedEvent::PowerUsageChangedEvent(Creature *creature, const QString &powerName,
                                               int change, ObjectStream *log)
{
    write(creature, powerName, change, log);
}

PowerUsageChangedEvent::PowerUsageChangedEvent(Creature *creature, const CreaturePower *power,
                                               int change, ObjectStream *log)
{
    write(creature, power ? power->name : QString(), change, log);
}

PowerUsageChangedEvent::PowerUsageChangedEvent(ObjectStream *log)
{
    // The name is looked up where it lies, before the next read moves on.
    Creature *creature =
        findCreatureByUtf8Name(log->readTextView(ID_POWER_USAGE_EVENT_CREATURE), true);
    const SharedText powerName =
        SharedText::fromUtf8(log->readTextView(ID_POWER_USAGE_EVENT_POWER));
    const int change = log->readInt(ID_POWER_USAGE_EVENT_CHANGE);
    finishReading(log, ID_EVENT_END);
    setUp(creature, powerName, change);
}

void PowerUsageChangedEvent::write(Creature *creature, const QString &powerName, int change,
                                   ObjectStream *log)
{
    startRecord(log, EventCode::PowerUsageChanged);
    log->writeString(ID_POWER_USAGE_EVENT_CREATURE, creature ? creature->displayName() : QString());
    log->writeString(ID_POWER_USAGE_EVENT_POWER, powerName);
    log->writeInt(ID_POWER_USAGE_EVENT_CHANGE, change);
    finishRecord(log, ID_EVENT_END);
    setUp(creature, SharedText(powerName), change);
}

void PowerUsageChangedEvent::setUp(Creature *creature, const SharedText &powerName, int change)
{
    m_creature = creature;
    m_powerName = powerName;
    m_change = change;
    // These values are filled in only when the creature has the power now. They are kept so that
    // text() stays the same when the power changes later; usage code 9 gives a recharge number of
    // 4.
    if (const CreaturePower *found = power()) {
        setFlag(true);
        m_stateBefore = found->usageState;
        m_usesPerEncounter = found->usesPerEncounter();
        m_rechargeNumber = found->current.usage - 5;
    }
}

// Looked up each time: the power list may have changed since the event was built. Read only, so
// that a power the creature shares with its template is not copied.
const CreaturePower *PowerUsageChangedEvent::power() const
{
    return m_creature ? findPower(std::as_const(*m_creature).powers(), m_powerName.text())
                      : nullptr;
}

// A recharge power of usage code u recharges on a roll of u - 5 or more.
int PowerUsageChangedEvent::stateAfter(const CreaturePower &power) const
{
    switch (m_change) {
    case Used:
        return power.usageStateAfter(true);
    case Unused:
        return power.usageStateAfter(false);
    case Reset:
        return 0;
    default:
        // A recharge roll is stored as the roll plus 1. With usage code 9 a change of 5 is a roll
        // of 4: 4 < 4 is false, so the power ends up as after Unused; a change of 4 is a roll of 3
        // and leaves it as after Used.
        if (m_change >= FirstRoll && m_change <= LastRoll)
            return power.usageStateAfter(m_change - 1 < power.current.usage - 5);
        return power.usageState;
    }
}

// The creature takes a copy of a power it shares only when its state changes: an at-will power
// used, say, stays shared.
void PowerUsageChangedEvent::setState(const CreaturePower &found, int state) const
{
    // Looks the power up again through the list that may be changed, and relies on the same name
    // being found there. found may refer to the shared power, so it is not used after this.
    if (found.usageState != state)
        findPower(m_creature->powers(), m_powerName.text())->usageState = state;
    m_creature->notifyUpdated();
}

QString PowerUsageChangedEvent::text(bool forPlayers) const
{
    const QString name = nameOf(m_creature, forPlayers);
    const QString powerName = m_powerName.text();
    QString text;
    switch (m_change) {
    case Used:
        text = tr("%1: Used %2").arg(name, powerName);
        break;
    case Unused:
        text = tr("%1: Unused %2").arg(name, powerName);
        break;
    case Reset:
        return tr("%1: Reset Usage %2").arg(name, powerName);
    default:
        if (m_change < FirstRoll || m_change > LastRoll)
            return QString();
        const int roll = m_change - 1;
        const QString rolled = QString::number(roll);
        // A minus marks a roll that was too low, a plus one that recharged: with a recharge number
        // of 4, 3 gives the minus and 4 the plus.
        return roll < m_rechargeNumber ? tr("Recharge %1: %2 - %3").arg(rolled, name, powerName)
                                       : tr("Recharge %1: %2 + %3").arg(rolled, name, powerName);
    }
    if (hadPower() && m_usesPerEncounter > 1) {
        // Counts from the state before the event, so the text does not change once redo() has run:
        // with 1 of 2 uses spent before, Used gives "(2/2)".
        const int spent =
            CreaturePower::usesSpentForState(m_stateBefore) + (m_change == Used ? 1 : 0);
        text += QStringLiteral(" (%1/%2)").arg(spent).arg(m_usesPerEncounter);
    }
    return text;
}

void PowerUsageChangedEvent::redo()
{
    // The new state is worked out from the power as it is now, while undo() puts back the state
    // kept at construction. Both do nothing when the creature no longer has the power.
    if (const CreaturePower *found = power())
        setState(*found, stateAfter(*found));
}

void PowerUsageChangedEvent::undo()
{
    if (const CreaturePower *found = power())
        setState(*found, m_stateBefore);
}
