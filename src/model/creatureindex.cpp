#include "model/creatureindex.h"

#include "model/creature.h"

#include <QChar>
#include <QStringView>

quint64 CreatureIndex::s_changes = 0;
const QString CreatureIndex::s_noId;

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

// A run of ASCII, as nearly every name is, folds without asking for the case of each character.
size_t foldedHash(QStringView text)
{
    size_t hash = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code >= 0x80)
            break;
        hash = hash * 31 + (unsigned(code - u'A') < 26 ? code + ('a' - 'A') : code);
    }
    while (i < text.size())
        hash = hash * 31 + nextFolded(text, i);
    return hash;
}

// Texts spelled alike, as a log mostly spells a name, are told equal by their code units at once.
bool foldedEqual(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (nextFolded(a, i) != nextFolded(b, j))
            return false;
    }
    return i == a.size() && j == b.size();
}

} // namespace

// The empty identifier hashes to 0: a key without one hashes as its name alone.
size_t CreatureIndex::withId(size_t hashWithoutId, const QString &id)
{
    return hashWithoutId ^ foldedHash(id);
}

size_t CreatureIndex::hashOf(const CreatureKey &key)
{
    return withId(foldedHash(key.name) * 1000003, key.id);
}

CreatureIndex::FoldedKey::FoldedKey(const CreatureKey *key)
    : key(key)
    , hash(hashOf(*key))
{
}

bool CreatureIndex::FoldedKey::operator==(const FoldedKey &other) const
{
    return hash == other.hash && foldedEqual(key->name, other.key->name)
        && foldedEqual(key->id, other.key->id);
}

size_t qHash(const CreatureIndex::FoldedKey &key, size_t seed)
{
    return qHash(quint64(key.hash), seed);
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


// A new key is filed under the creature's own filed key.
void CreatureIndex::insert(Creature *creature)
{
    creature->setFiledKey(m_key(creature).key());
    file(creature, hashOf(creature->filedKey()));
}

void CreatureIndex::insert(Creature *creature, size_t hash)
{
    creature->setFiledKey(m_key(creature).key());
    file(creature, hash);
}

// A second creature of a key goes to the others, under the first's filed key.
void CreatureIndex::file(Creature *creature, size_t hash)
{
    Creature *&first = m_creatures[FoldedKey(&creature->filedKey(), hash)];
    if (first)
        m_others[FoldedKey(&first->filedKey(), hash)].append(creature);
    else
        first = creature;
    if (m_filings == Filings::Counted)
        ++s_changes;
}

bool CreatureIndex::isFiled(const Creature *creature) const
{
    const FoldedKey key(&creature->filedKey());
    const auto first = m_creatures.constFind(key);
    if (first == m_creatures.cend())
        return false;
    if (*first == creature)
        return true;
    const auto others = m_others.constFind(key);
    return others != m_others.cend() && others->contains(creature);
}

// The first creature leaving its key takes the key's texts with it: the next one files the
// key, and the rest, under its own.
void CreatureIndex::remove(Creature *creature)
{
    const FoldedKey key(&creature->filedKey());
    const auto first = m_creatures.find(key);
    if (first == m_creatures.end())
        return;
    const auto others = m_others.find(key);
    if (*first != creature) {
        if (others == m_others.end() || !others->removeOne(creature))
            return;
        if (others->isEmpty())
            m_others.erase(others);
    } else if (others == m_others.end()) {
        m_creatures.erase(first);
    } else {
        QList<Creature *> rest = std::move(*others);
        m_others.erase(others);
        m_creatures.erase(first);
        Creature *next = rest.takeFirst();
        const FoldedKey nextKey{&next->filedKey(), key.hash};
        m_creatures.insert(nextKey, next);
        if (!rest.isEmpty())
            m_others.insert(nextKey, std::move(rest));
    }
    ++s_changes;
}

// Nearly every update follows a change that leaves the key as it is: told in a few steps, apart
// from the refiling.
void CreatureIndex::update(Creature *creature)
{
    if (!m_key(creature).isSameAs(creature->filedKey()))
        refile(creature);
}

// A change of case only leaves the creature where it is filed: the key it is filed under still
// equals the new one ignoring case.
void CreatureIndex::refile(Creature *creature)
{
    if (!isFiled(creature))
        return;
    const CreatureKey newKey = m_key(creature).key();
    if (FoldedKey(&creature->filedKey()) == FoldedKey(&newKey)) {
        creature->setFiledKey(newKey);
        return;
    }
    remove(creature);
    insert(creature);
}

void CreatureIndex::clear()
{
    m_creatures.clear();
    m_others.clear();
    ++s_changes;
}

Creature *CreatureIndex::find(const CreatureKey &key, const Creature *exclude) const
{
    return find(key, hashOf(key), exclude);
}

Creature *CreatureIndex::find(const CreatureKey &key, size_t hash, const Creature *exclude) const
{
    const FoldedKey folded(&key, hash);
    const auto first = m_creatures.constFind(folded);
    if (first == m_creatures.cend())
        return nullptr;
    if (*first != exclude)
        return *first;
    const auto others = m_others.constFind(folded);
    return others == m_others.cend() ? nullptr : others->first();
}
