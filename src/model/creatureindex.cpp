#include "model/creatureindex.h"

quint64 CreatureIndex::s_changes = 0;

CreatureIndex::CreatureIndex(KeyFunction key)
    : m_key(key)
{
}

CreatureIndex::~CreatureIndex()
{
    ++s_changes;
}

void CreatureIndex::insert(Creature *creature)
{
    const CreatureKey key = m_key(creature);
    const CreatureKey foldedKey = key.folded();
    m_creatures[foldedKey].append(creature);
    m_filedUnder.insert(creature, {key, foldedKey});
    ++s_changes;
}

void CreatureIndex::remove(Creature *creature)
{
    const auto filed = m_filedUnder.constFind(creature);
    if (filed == m_filedUnder.cend())
        return;
    const auto bucket = m_creatures.find(filed->folded);
    bucket->removeOne(creature);
    if (bucket->isEmpty())
        m_creatures.erase(bucket);
    m_filedUnder.erase(filed);
    ++s_changes;
}

void CreatureIndex::update(Creature *creature)
{
    const auto filed = m_filedUnder.constFind(creature);
    if (filed == m_filedUnder.cend())
        return;
    const CreatureKey key = m_key(creature);
    if (filed->key == key)
        return;
    if (filed->folded == key.folded()) {
        m_filedUnder[creature].key = key;
        return;
    }
    remove(creature);
    insert(creature);
}

void CreatureIndex::clear()
{
    m_creatures.clear();
    m_filedUnder.clear();
    ++s_changes;
}

Creature *CreatureIndex::find(const CreatureKey &key, const Creature *exclude) const
{
    const auto candidates = m_creatures.constFind(key.folded());
    if (candidates == m_creatures.cend())
        return nullptr;
    for (Creature *creature : *candidates) {
        if (creature != exclude)
            return creature;
    }
    return nullptr;
}
