#include "model/creaturelist.h"

#include "model/creature.h"
#include "model/creaturenames.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Descending by roll, then by initiative bonus, then by the tie-break number. An unset bonus
// counts as 0, so that a creature without one does not win every tie.
bool ranksBelow(const Creature *creature, const Creature *other)
{
    if (creature->initiativeRoll() != other->initiativeRoll())
        return creature->initiativeRoll() < other->initiativeRoll();
    if (creature->initiativeBonus(true) != other->initiativeBonus(true))
        return creature->initiativeBonus(true) < other->initiativeBonus(true);
    return creature->initiativeRandom() < other->initiativeRandom();
}

} // namespace

int CreatureList::indexOf(const Creature *creature) const
{
    return int(m_creatures.indexOf(const_cast<Creature *>(creature)));
}

int CreatureList::monsterCount() const
{
    return int(std::count_if(m_creatures.cbegin(), m_creatures.cend(),
                             [](const Creature *creature) { return creature->data().isMonster; }));
}

QList<Creature *> CreatureList::byKind(int kinds) const
{
    // Shared, not copied: events keep the list for as long as the history lasts.
    if (kinds == AllKinds)
        return m_creatures;
    QList<Creature *> creatures;
    for (Creature *creature : m_creatures) {
        if (kinds & (creature->data().isMonster ? MonsterKind : CharacterKind))
            creatures.append(creature);
    }
    return creatures;
}

bool CreatureList::hasLivingCharacter() const
{
    return std::any_of(m_creatures.cbegin(), m_creatures.cend(), [](const Creature *creature) {
        return !creature->data().isMonster && !creature->isDead(false);
    });
}

QString CreatureList::namesText() const
{
    QStringList names;
    names.reserve(m_creatures.size());
    for (const Creature *creature : m_creatures)
        names.append(creature->displayName());
    return names.join(QStringLiteral(", "));
}

CreatureItemList CreatureList::creatureItems() const
{
    CreatureItemList items;
    items.reserve(m_creatures.size());
    for (const Creature *creature : m_creatures)
        items.append(creature->creatureItem());
    return items;
}

CreatureVitalityList CreatureList::vitalities() const
{
    CreatureVitalityList records;
    records.reserve(m_creatures.size());
    for (const Creature *creature : m_creatures)
        records.append(creature->vitality());
    return records;
}

void CreatureList::setHidden(bool hidden)
{
    for (Creature *creature : m_creatures)
        creature->setHidden(hidden);
}

bool CreatureList::commitEdits(ObjectStream *log)
{
    return std::all_of(m_creatures.cbegin(), m_creatures.cend(),
                       [log](Creature *creature) { return creature->commitEdits(log); });
}

void CreatureList::insert(int index, Creature *creature)
{
    m_creatures.insert(qBound(0, index, count()), creature);
}

// Made room for at once, at the size the lists need: events keep the orders made so. The
// creatures after the place move up within that room, so that an insertion at the front does
// not make the list grow again.
void CreatureList::insertList(int index, const CreatureList &other)
{
    const QList<Creature *> added = other.m_creatures;
    const qsizetype at = qBound(0, index, count());
    const qsizetype size = m_creatures.size();
    m_creatures.reserve(size + added.size());
    m_creatures.resize(size + added.size());
    const auto begin = m_creatures.begin();
    std::move_backward(begin + at, begin + size, begin + size + added.size());
    std::copy(added.cbegin(), added.cend(), begin + at);
}

// Creatures that compare equal to the new one stay before it.
void CreatureList::insertSorted(Creature *creature)
{
    int index = 0;
    while (index < count() && compareCreatures(*m_creatures.at(index), *creature) <= 0)
        ++index;
    m_creatures.insert(index, creature);
}

void CreatureList::insertByInitiative(Creature *creature)
{
    int index = 0;
    while (index < count() && !ranksBelow(m_creatures.at(index), creature))
        ++index;
    m_creatures.insert(index, creature);
}

// Each creature in turn is moved before the first of those ahead of it that ranks below it, as
// insertByInitiative() would insert it, in a list made at its size: the events keep the order,
// and a list grown by insertions or copied from a longer one would hold room it never uses.
CreatureItemList CreatureList::rollInitiative(const InitiativeRolls &characterRolls,
                                              const InitiativeRolls &monsterRolls)
{
    CreatureItemList previous;
    previous.reserve(m_creatures.size());
    for (Creature *creature : std::as_const(m_creatures)) {
        const InitiativeRolls::Roll init =
            findCreatureInit(creature->data().isMonster ? monsterRolls : characterRolls, creature);
        previous.append(creature->creatureItem());
        creature->setInitiative({creature, init.roll, init.random});
    }
    const auto ranksAbove = [](const Creature *creature, const Creature *other) {
        return ranksBelow(other, creature);
    };
    QList<Creature *> order(m_creatures.cbegin(), m_creatures.cend());
    for (auto next = order.begin(); next != order.end(); ++next)
        std::rotate(std::upper_bound(order.begin(), next, *next, ranksAbove), next, next + 1);
    m_creatures = std::move(order);
    return previous;
}

// The creatures that stay go to a list of their number: the lists are mostly shared with events
// that keep them, and a copy made to change one keeps the room of the list it came from.
void CreatureList::removeKind(bool isMonster, int room)
{
    const auto stays = [isMonster](const Creature *creature) {
        return creature->data().isMonster != isMonster;
    };
    QList<Creature *> kept;
    kept.reserve(std::count_if(m_creatures.cbegin(), m_creatures.cend(), stays) + room);
    std::copy_if(m_creatures.cbegin(), m_creatures.cend(), std::back_inserter(kept), stays);
    m_creatures = std::move(kept);
}

void CreatureList::removeAt(int index)
{
    if (index >= 0 && index < count())
        m_creatures.removeAt(index);
}

void CreatureList::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= count() || from == to)
        return;
    Creature *creature = m_creatures.takeAt(from);
    insert(to, creature);
}

void CreatureList::swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= count() || b >= count() || a == b)
        return;
    m_creatures.swapItemsAt(a, b);
}

// Records read from a damaged log may name no creature; those are left out.
CreatureList CreatureList::fromCreatureItems(const CreatureItemList &items)
{
    CreatureList list;
    for (const CreatureItem &item : items) {
        if (item.creature)
            list.insertSorted(item.creature);
    }
    return list;
}

CreatureList CreatureList::fromVitalities(const CreatureVitalityList &records)
{
    CreatureList list;
    for (const CreatureVitality &record : records) {
        if (record.creature)
            list.insertSorted(record.creature);
    }
    return list;
}
