#include "history/creaturesetevents.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/encounter.h"

namespace {

Encounter *encounter()
{
    return Globals::encounter;
}

void updateEncounterActions()
{
    if (Globals::mainWindow)
        Globals::mainWindow->updateEncounterActions();
}

// The recorded creatures in the order they were recorded, which is the order the live event
// inserted them in, so that a replay rebuilds the order that was played. Items a damaged log
// could not resolve are left out. The events keep the list: it is made no longer than it needs.
CreatureList creaturesOf(const CreatureItemList &items)
{
    CreatureList list;
    list.reserve(int(items.size()));
    for (const CreatureItem &item : items) {
        if (item.creature)
            list.append(item.creature);
    }
    return list;
}

void joinEncounter(const QList<Creature *> &creatures, bool hidden)
{
    for (Creature *creature : creatures) {
        creature->setHidden(hidden);
        creature->setTakenPart(true);
    }
}

} // namespace

void AddCreaturesEvent::init(int code, const QString &name, const CreatureList &creatures,
                             bool hidden, const CreatureItemList &oldItems, ObjectStream *log)
{
    const CreatureVitalityList vitalities = creatures.vitalities();
    startRecord(log, code);
    log->writeString(ID_ADD_CREATURE_EVENT_NAME, name);
    log->writeInt(ID_ADD_CREATURE_EVENT_HIDDEN, hidden ? 1 : 0);
    writeCreatureItems(creatures.creatureItems(), *log);
    writeCreatureVitalities(vitalities, *log);
    m_vitalities = PackedVitalityList(vitalities);
    finishRecord(log, ID_ADD_CREATURE_EVENT_END);
    setUp(code, name, creatures, hidden, oldItems);
}

void AddCreaturesEvent::read(int code, ObjectStream *log)
{
    const QString name = log->readString(ID_ADD_CREATURE_EVENT_NAME);
    const bool hidden = log->readInt(ID_ADD_CREATURE_EVENT_HIDDEN) != 0;
    CreatureItemList items;
    if (log->peekIs(ID_CREATURE_ITEM_LIST_SIZE))
        readCreatureItems(items, *log);
    m_vitalities = PackedVitalityList::readIfNext(*log);
    finishReading(log, ID_ADD_CREATURE_EVENT_END);
    const CreatureList creatures = creaturesOf(items);
    const CreatureItemList oldItems = creatures.creatureItems();
    // An event cut short in the log never enters the history and must leave the rolls alone.
    if (isRecorded())
        applyCreatureItems(items);
    setUp(code, name, creatures, hidden, oldItems);
}

// Monsters go to the end of the order and characters to its front before the encounter starts;
// while it runs, both come right after the current creature.
void AddCreaturesEvent::setUp(int code, const QString &name, const CreatureList &creatures,
                              bool hidden, const CreatureItemList &oldItems)
{
    int position = 0;
    if (encounter()->isRunning())
        position = encounter()->currentIndex() + 1;
    else if (code != EventCode::AddCharacters)
        position = encounter()->count();
    CreatureList newOrder = encounter()->creatureList();
    newOrder.insertList(position, creatures);
    keep(name, creatures, hidden, oldItems, newOrder, true);
}

void AddCreaturesEvent::keep(const QString &name, const CreatureList &creatures, bool hidden,
                             const CreatureItemList &oldItems, const CreatureList &newOrder,
                             bool restoresVitalities)
{
    m_name = name;
    m_hidden = hidden;
    m_creatures = creatures.byKind(CreatureList::AllKinds);
    m_newItems = creatures.creatureItems();
    m_oldItems = oldItems;
    m_newOrder = newOrder;
    m_oldOrder = encounter()->creatureList();
    if (restoresVitalities)
        m_oldVitalities = OrderVitalities(m_oldOrder);
    setCreatures(nullptr, m_creatures);
}

void AddCreaturesEvent::redo()
{
    joinEncounter(m_creatures, m_hidden);
    encounter()->setCreatureList(m_newOrder);
    m_vitalities.apply();
    applyCreatureItems(m_newItems);
    updateEncounterActions();
}

void AddCreaturesEvent::undo()
{
    m_oldVitalities.apply(m_oldOrder);
    applyCreatureItems(m_oldItems);
    ChangeStateEvent::undo();
    encounter()->setCreatureList(m_oldOrder);
    updateEncounterActions();
}

AddMonsterEvent::AddMonsterEvent(const CreatureList &creatures, bool hidden,
                                 const CreatureItemList &oldItems, ObjectStream *log)
{
    const Creature *first = creatures.at(0);
    init(EventCode::AddMonster, first ? first->displayName() : QString(), creatures, hidden,
         oldItems, log);
}

AddMonsterEvent::AddMonsterEvent(ObjectStream *log)
{
    read(EventCode::AddMonster, log);
}

QString AddMonsterEvent::text(bool) const
{
    return tr("Add Monster: %1%2").arg(name(), isHidden() ? tr(" (Hidden)") : QString());
}

AddMonstersEvent::AddMonstersEvent(const QString &name, const CreatureList &creatures,
                                   bool hidden, const CreatureItemList &oldItems,
                                   ObjectStream *log)
{
    init(EventCode::AddMonsters, name, creatures, hidden, oldItems, log);
}

AddMonstersEvent::AddMonstersEvent(ObjectStream *log)
{
    read(EventCode::AddMonsters, log);
}

QString AddMonstersEvent::text(bool) const
{
    return tr("Add Encounter: %1%2").arg(name(), isHidden() ? tr(" (Hidden)") : QString());
}

SetPartyEvent::SetPartyEvent(const CreatureList &creatures, bool hidden,
                             const CreatureItemList &oldItems, ObjectStream *log)
{
    init(EventCode::SetParty, creatures.namesText(), creatures, hidden, oldItems, log);
}

SetPartyEvent::SetPartyEvent(ObjectStream *log)
{
    read(EventCode::SetParty, log);
}

// The characters of the order give way to the party, which comes in after the current
// creature (at the front before the encounter starts).
void SetPartyEvent::setUp(int, const QString &name, const CreatureList &creatures, bool hidden,
                          const CreatureItemList &oldItems)
{
    CreatureList newOrder = encounter()->creatureList();
    newOrder.removeKind(false, creatures.count());
    newOrder.insertList(encounter()->currentIndex() + 1, creatures);
    keep(name, creatures, hidden, oldItems, newOrder, false);
}

QString SetPartyEvent::text(bool) const
{
    return tr("Set Party: %1%2").arg(name(), isHidden() ? tr(" (Hidden)") : QString());
}

bool SetPartyEvent::isShownToPlayers() const
{
    return true;
}

AddCharactersEvent::AddCharactersEvent(const CreatureList &creatures, bool hidden,
                                       const CreatureItemList &oldItems, ObjectStream *log)
{
    init(EventCode::AddCharacters, creatures.namesText(), creatures, hidden, oldItems, log);
}

AddCharactersEvent::AddCharactersEvent(ObjectStream *log)
{
    read(EventCode::AddCharacters, log);
}

QString AddCharactersEvent::text(bool) const
{
    return tr("Add Characters: %1%2").arg(name(), isHidden() ? tr(" (Hidden)") : QString());
}

bool AddCharactersEvent::isShownToPlayers() const
{
    return true;
}

SetEncounterEvent::SetEncounterEvent(const EncounterEntry &entry, const CreatureList &creatures,
                                     bool hidden, ObjectStream *log)
{
    write(entry, creatures, hidden, std::nullopt, log);
}

SetEncounterEvent::SetEncounterEvent(const EncounterEntry &entry, const CreatureList &creatures,
                                     bool hidden, const CreatureItemList &oldItems,
                                     ObjectStream *log)
{
    write(entry, creatures, hidden, oldItems.isEmpty() ? OldRolls() : OldRolls(oldItems), log);
}

SetEncounterEvent::SetEncounterEvent(ObjectStream *log)
{
    EncounterEntry entry;
    entry.read(*log);
    CreatureItemList items;
    readCreatureItems(items, *log);
    m_vitalities = PackedVitalityList::readIfNext(*log);
    const bool hidden = log->readInt(ID_SET_ENC_EVENT_HIDDEN) != 0;
    int rolledFlag = 0;
    const bool rolled = log->readIntIfNext(ID_SET_ENC_EVENT_ROLLED, &rolledFlag) && rolledFlag != 0;
    finishReading(log, ID_SET_ENC_EVENT_END);
    const CreatureList creatures = creaturesOf(items);
    OldRolls oldRolls;
    if (rolled) {
        oldRolls = creatures.creatureItems();
        // An event cut short in the log never enters the history and must leave the rolls alone.
        if (isRecorded())
            applyCreatureItems(items);
    }
    setUp(entry, creatures, hidden, oldRolls);
}

void SetEncounterEvent::write(const EncounterEntry &entry, const CreatureList &creatures,
                              bool hidden, const OldRolls &oldRolls, ObjectStream *log)
{
    const CreatureVitalityList vitalities = creatures.vitalities();
    startRecord(log, EventCode::SetEncounter);
    entry.write(*log);
    writeCreatureItems(creatures.creatureItems(), *log);
    writeCreatureVitalities(vitalities, *log);
    m_vitalities = PackedVitalityList(vitalities);
    log->writeInt(ID_SET_ENC_EVENT_HIDDEN, hidden ? 1 : 0);
    if (oldRolls)
        log->writeInt(ID_SET_ENC_EVENT_ROLLED, 1);
    finishRecord(log, ID_SET_ENC_EVENT_END);
    setUp(entry, creatures, hidden, oldRolls);
}

// Every monster of the order gives way to the encounter's creatures.
void SetEncounterEvent::setUp(const EncounterEntry &entry, const CreatureList &creatures,
                              bool hidden, const OldRolls &oldRolls)
{
    m_hidden = hidden;
    m_creatures = creatures.byKind(CreatureList::AllKinds);
    m_newEntry = entry;
    m_newOrder = encounter()->creatureList();
    m_newOrder.removeKind(true, creatures.count());
    m_rolled = oldRolls.has_value();
    if (m_rolled) {
        m_oldItems = *oldRolls;
        m_newItems = creatures.creatureItems();
        m_oldTurn = encounter()->turnState();
        m_newTurn = m_oldTurn;
        m_newOrder.insertList(joiningPlace(m_newOrder, creatures.count()), creatures);
    } else {
        m_newOrder.insertList(m_newOrder.count(), creatures);
    }
    m_oldEntry = encounter()->entry();
    m_oldOrder = encounter()->creatureList();
    m_oldVitalities = OrderVitalities(m_oldOrder);
    setCreatures(nullptr, m_creatures);
}

// Where the joining creatures stand among those that stay in the running fight: right after
// the current creature, which stays current. When the current creature is a monster that gives
// way, the turn goes back to the creature before it, as when the current creature is removed,
// and the newcomers stand where it stood; before the first creature that is the last one of
// the round before.
int SetEncounterEvent::joiningPlace(const CreatureList &survivors, int joining)
{
    const Creature *current = encounter()->currentCreature();
    if (!current)
        return survivors.count();
    int before = 0;
    for (int i = 0; i < encounter()->currentIndex(); ++i)
        before += encounter()->creatureAt(i)->data().isMonster ? 0 : 1;
    if (!current->data().isMonster) {
        m_newTurn.currentIndex = before;
        return before + 1;
    }
    if (before == 0) {
        m_newTurn.currentIndex = survivors.count() + joining - 1;
        --m_newTurn.round;
    } else {
        m_newTurn.currentIndex = before - 1;
    }
    return before;
}

QString SetEncounterEvent::text(bool) const
{
    return tr("Set Encounter: %1%2").arg(m_newEntry.name, m_hidden ? tr(" (Hidden)") : QString());
}

void SetEncounterEvent::redo()
{
    joinEncounter(m_creatures, m_hidden);
    encounter()->setEntry(m_newEntry);
    encounter()->setCreatureList(m_newOrder);
    m_vitalities.apply();
    if (m_rolled) {
        applyCreatureItems(m_newItems);
        encounter()->setTurnState(m_newTurn);
    }
    updateEncounterActions();
}

void SetEncounterEvent::undo()
{
    m_oldVitalities.apply(m_oldOrder);
    if (m_rolled)
        applyCreatureItems(m_oldItems);
    ChangeStateEvent::undo();
    encounter()->setEntry(m_oldEntry);
    encounter()->setCreatureList(m_oldOrder);
    if (m_rolled)
        encounter()->setTurnState(m_oldTurn);
    updateEncounterActions();
}
