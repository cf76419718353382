#include "model/creatureindex.h"

CreatureIndex::CreatureIndex(KeyFunction key)
    : m_key(key)
{
}

void CreatureIndex::insert(Creature *creature)
{
    const QString key = folded(m_key(creature));
    m_creatures[key].append(creature);
    m_filedUnder.insert(creature, key);
}

void CreatureIndex::remove(Creature *creature)
{
    const auto filed = m_filedUnder.constFind(creature);
    if (filed == m_filedUnder.cend())
        return;
    const auto bucket = m_creatures.find(*filed);
    bucket->removeOne(creature);
    if (bucket->isEmpty())
        m_creatures.erase(bucket);
    m_filedUnder.erase(filed);
}

void CreatureIndex::update(Creature *creature)
{
    const auto filed = m_filedUnder.constFind(creature);
    if (filed == m_filedUnder.cend() || *filed == folded(m_key(creature)))
        return;
    remove(creature);
    insert(creature);
}

void CreatureIndex::clear()
{
    m_creatures.clear();
    m_filedUnder.clear();
}

Creature *CreatureIndex::find(const QString &key, const Creature *exclude) const
{
    const QList<Creature *> candidates = m_creatures.value(folded(key));
    for (Creature *creature : candidates) {
        if (creature != exclude)
            return creature;
    }
    return nullptr;
}
