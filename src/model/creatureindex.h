#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Creature;

// What a creature is found by: a name, and for a monster instance the identifier within the
// group its template's name names.
struct CreatureKey
{
    QString name;
    QString id;

    bool operator==(const CreatureKey &other) const
    {
        return name == other.name && id == other.id;
    }
};

// Where a creature's key is, in the creature's own texts: a key function hands it out without
// copying them. A key without an identifier points to an empty text.
struct CreatureKeyRef
{
    const QString *name;
    const QString *id;

    CreatureKey key() const { return {*name, *id}; }
    // The texts' own data are tried first: a creature filed under its key shares its texts.
    bool isSameAs(const CreatureKey &key) const
    {
        return sameText(*name, key.name) && sameText(*id, key.id);
    }

private:
    static bool sameText(const QString &a, const QString &b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
};

// A library's look-up of creatures by their key, ignoring case, so that resolving the names of a
// long history log does not scan the library once per reference. The library keeps it current:
// it inserts and removes its creatures and calls update() whenever one may have been renamed.
// A creature is filed in one index at a time, and keeps the key it is filed under itself
// (Creature::filedKey()): most updates follow a change of hit points or effects, and comparing
// with it tells that nothing moved, without a look-up.
class CreatureIndex
{
public:
    using KeyFunction = CreatureKeyRef (*)(const Creature *creature);
    // The empty identifier of the keys that have none. A constant, made before any code runs:
    // every update of a creature asks for it, without the guard of a function's static.
    static const QString &noId() { return s_noId; }
    // Whether filing a creature counts among the changes (see changes()). Filed behind the
    // creatures of its key, a new one is never found in their place: only a look-up that found
    // none finds it. That counts where such a look-up goes into another answer.
    enum class Filings { Counted, NotCounted };

    explicit CreatureIndex(KeyFunction key, Filings filings = Filings::Counted);
    ~CreatureIndex();
    CreatureIndex(const CreatureIndex &) = delete;
    CreatureIndex &operator=(const CreatureIndex &) = delete;

    void insert(Creature *creature);
    // Filing under the hash a look-up of the creature's key worked out (hashOf()), so that a
    // creature made after a look-up missed does not hash its key again.
    void insert(Creature *creature, size_t hash);
    void remove(Creature *creature);
    // Files the creature under its key again when the key changed.
    void update(Creature *creature);
    void clear();

    // The first creature other than exclude, in the order they were filed, whose key equals the
    // given one ignoring case.
    Creature *find(const CreatureKey &key, const Creature *exclude = nullptr) const;
    Creature *find(const CreatureKey &key, size_t hash, const Creature *exclude = nullptr) const;

    // The hash a key is filed under, ignoring case. A monster instance's key is its template's
    // name and its identifier: the hash of the template's key without an identifier gives it,
    // with the identifier hashed alone (withId()).
    static size_t hashOf(const CreatureKey &key);
    static size_t withId(size_t hashWithoutId, const QString &id);

    // Counts every change of what any index finds, but the filings not counted, so that a
    // look-up kept aside knows when it may have gone stale.
    static quint64 changes() { return s_changes; }

private:
    // A key compared and hashed ignoring case, code point by code point, without making a
    // case-folded copy of its texts: look-ups are many, and folding a text allocates. Filed, it
    // points at the filed key of the first creature filed under it, which lives as long as that
    // creature is filed and changes in case only: the index keeps no copy of the texts. The
    // folded texts' hash is kept with it, so that growing the index hashes no text again and a
    // look-up compares texts only where the hashes agree.
    struct FoldedKey
    {
        explicit FoldedKey(const CreatureKey *key);
        FoldedKey(const CreatureKey *key, size_t hash) : key(key), hash(hash) {}

        const CreatureKey *key;
        size_t hash;

        bool operator==(const FoldedKey &other) const;
    };
    friend size_t qHash(const FoldedKey &key, size_t seed);

    KeyFunction m_key;
    Filings m_filings;
    // Whether the creature is filed here.
    bool isFiled(const Creature *creature) const;
    // Files the creature under its filed key, of that hash.
    void file(Creature *creature, size_t hash);
    // Files the creature under its new key, when it is filed here. Apart from update(), which
    // stays small enough to cost a few steps where nothing changed.
    Q_NEVER_INLINE void refile(Creature *creature);

    // The creatures filed under one key, in the order they were filed. Nearly every key has one
    // creature: the first is held by the key alone, and the others, where there are any, in a
    // list apart under the same key.
    QHash<FoldedKey, Creature *> m_creatures;
    QHash<FoldedKey, QList<Creature *>> m_others;
    static quint64 s_changes;
    static const QString s_noId;
};
