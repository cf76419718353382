#include "model/creatureindex.h"

#include "model/creature.h"

#include <QChar>
#include <QStringView>

quint64 CreatureIndex::s_changes = 0;

namespace {

// The code point at i, case-folded, with i moved behind it; a lone surrogate stands for itself.
char32_t nextFolded(QStringView text, qsizetype &i)
{
    char32_t code = text[i++].unicode();
    if (code < 0x80)
        return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    if (QChar::isHighSurrogate(code) && i < text.size() && text[i].isLowSurrogate())
        code = QChar::surrogateToUcs4(char16_t(code), text[i++].unicode());
    return QChar::toCaseFolded(code);
}

size_t foldedHash(QStringView text, size_t seed)
{
    size_t hash = 0;
    for (qsizetype i = 0; i < text.size();)
        hash = hash * 31 + nextFolded(text, i);
    return qHash(quint64(hash), seed);
}

bool foldedEqual(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (nextFolded(a, i) != nextFolded(b, j))
            return false;
    }
    return i == a.size() && j == b.size();
}

} // namespace

bool CreatureIndex::FoldedKey::operator==(const FoldedKey &other) const
{
    return foldedEqual(key.name, other.key.name) && foldedEqual(key.id, other.key.id);
}

size_t qHash(const CreatureIndex::FoldedKey &key, size_t seed)
{
    return foldedHash(key.key.id, foldedHash(key.key.name, seed));
}

CreatureIndex::CreatureIndex(KeyFunction key, Filings filings)
    : m_key(key)
    , m_filings(filings)
{
}

CreatureIndex::~CreatureIndex()
{
    ++s_changes;
}

const QString &CreatureIndex::noId()
{
    static const QString none;
    return none;
}

void CreatureIndex::insert(Creature *creature)
{
    CreatureKey key = m_key(creature).key();
    m_creatures[{key}].append(creature);
    creature->setFiledKey(std::move(key));
    if (m_filings == Filings::Counted)
        ++s_changes;
}

QList<Creature *> *CreatureIndex::bucketOf(Creature *creature)
{
    const auto bucket = m_creatures.find({creature->filedKey()});
    if (bucket == m_creatures.end() || !bucket->contains(creature))
        return nullptr;
    return &*bucket;
}

void CreatureIndex::remove(Creature *creature)
{
    const auto bucket = m_creatures.find({creature->filedKey()});
    if (bucket == m_creatures.end() || !bucket->removeOne(creature))
        return;
    if (bucket->isEmpty())
        m_creatures.erase(bucket);
    ++s_changes;
}

// A change of case only leaves the creature where it is filed: the bucket's key still equals
// the new one ignoring case.
void CreatureIndex::update(Creature *creature)
{
    const CreatureKeyRef key = m_key(creature);
    if (key.isSameAs(creature->filedKey()) || !bucketOf(creature))
        return;
    if (FoldedKey{creature->filedKey()} == FoldedKey{key.key()}) {
        creature->setFiledKey(key.key());
        return;
    }
    remove(creature);
    insert(creature);
}

void CreatureIndex::clear()
{
    m_creatures.clear();
    ++s_changes;
}

Creature *CreatureIndex::find(const CreatureKey &key, const Creature *exclude) const
{
    const auto candidates = m_creatures.constFind({key});
    if (candidates == m_creatures.cend())
        return nullptr;
    for (Creature *creature : *candidates) {
        if (creature != exclude)
            return creature;
    }
    return nullptr;
}
