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
// could not resolve are left out.
CreatureList creaturesOf(const CreatureItemList &items)
{
    CreatureList list;
    for (const CreatureItem &item : items) {
        if (item.creature)
            list.insert(list.count(), item.creature);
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
    m_vitalities = creatures.vitalities();
    startRecord(log, code);
    log->writeString(ID_ADD_CREATURE_EVENT_NAME, name);
    log->writeInt(ID_ADD_CREATURE_EVENT_HIDDEN, hidden ? 1 : 0);
    writeCreatureItems(creatures.creatureItems(), *log);
    writeCreatureVitalities(m_vitalities, *log);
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
    if (log->peekIs(ID_CREATURE_VITALITY_LIST_SIZE))
        readCreatureVitalities(m_vitalities, *log);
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
    for (const Creature *creature : std::as_const(m_creatures))
        m_newItems.append(creature->creatureItem());
    m_oldItems = oldItems;
    m_newOrder = newOrder;
    m_oldOrder = encounter()->creatureList();
    if (restoresVitalities)
        m_oldVitalities = m_oldOrder.vitalities();
    setCreatures(nullptr, m_creatures);
}

void AddCreaturesEvent::redo()
{
    joinEncounter(m_creatures, m_hidden);
    encounter()->setCreatureList(m_newOrder);
    applyCreatureVitalities(m_vitalities);
    applyCreatureItems(m_newItems);
    updateEncounterActions();
}

void AddCreaturesEvent::undo()
{
    applyCreatureVitalities(m_oldVitalities);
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
    newOrder.removeKind(false);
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
    : m_vitalities(creatures.vitalities())
{
    startRecord(log, EventCode::SetEncounter);
    entry.write(*log);
    writeCreatureItems(creatures.creatureItems(), *log);
    writeCreatureVitalities(m_vitalities, *log);
    log->writeInt(ID_SET_ENC_EVENT_HIDDEN, hidden ? 1 : 0);
    finishRecord(log, ID_SET_ENC_EVENT_END);
    setUp(entry, creatures, hidden);
}

SetEncounterEvent::SetEncounterEvent(ObjectStream *log)
{
    EncounterEntry entry;
    entry.read(*log);
    CreatureItemList items;
    readCreatureItems(items, *log);
    if (log->peekIs(ID_CREATURE_VITALITY_LIST_SIZE))
        readCreatureVitalities(m_vitalities, *log);
    const bool hidden = log->readInt(ID_SET_ENC_EVENT_HIDDEN) != 0;
    finishReading(log, ID_SET_ENC_EVENT_END);
    setUp(entry, creaturesOf(items), hidden);
}

// Every monster of the order gives way to the encounter's creatures, which go to its end.
void SetEncounterEvent::setUp(const EncounterEntry &entry, const CreatureList &creatures,
                              bool hidden)
{
    m_hidden = hidden;
    m_creatures = creatures.byKind(CreatureList::AllKinds);
    m_newEntry = entry;
    m_newOrder = encounter()->creatureList();
    m_newOrder.removeKind(true);
    m_newOrder.insertList(m_newOrder.count(), creatures);
    m_oldEntry = encounter()->entry();
    m_oldOrder = encounter()->creatureList();
    m_oldVitalities = m_oldOrder.vitalities();
    setCreatures(nullptr, m_creatures);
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
    applyCreatureVitalities(m_vitalities);
    updateEncounterActions();
}

void SetEncounterEvent::undo()
{
    applyCreatureVitalities(m_oldVitalities);
    ChangeStateEvent::undo();
    encounter()->setEntry(m_oldEntry);
    encounter()->setCreatureList(m_oldOrder);
    updateEncounterActions();
}
