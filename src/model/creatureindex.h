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
    CreatureKey folded() const { return {name.toCaseFolded(), id.toCaseFolded()}; }
};

inline size_t qHash(const CreatureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.id);
}

// A library's look-up of creatures by their key, ignoring case, so that resolving the names of a
// long history log does not scan the library once per reference. The library keeps it current:
// it inserts and removes its creatures and calls update() whenever one may have been renamed.
class CreatureIndex
{
public:
    using KeyFunction = CreatureKey (*)(const Creature *creature);

    explicit CreatureIndex(KeyFunction key);
    ~CreatureIndex();
    CreatureIndex(const CreatureIndex &) = delete;
    CreatureIndex &operator=(const CreatureIndex &) = delete;

    void insert(Creature *creature);
    void remove(Creature *creature);
    // Files the creature under its key again when the key changed.
    void update(Creature *creature);
    void clear();

    // The first creature other than exclude, in the order they were filed, whose key equals the
    // given one ignoring case.
    Creature *find(const CreatureKey &key, const Creature *exclude = nullptr) const;

    // Counts every change of what any index finds, so that a look-up kept aside knows when it
    // may have gone stale.
    static quint64 changes() { return s_changes; }

private:
    // The key as the creature gave it, and folded: most updates follow a change of hit points
    // or effects, and the unfolded key tells without folding that nothing moved. The key's
    // texts are the creature's own, shared, so taking it copies nothing.
    struct Filing
    {
        CreatureKey key;
        CreatureKey folded;
    };

    KeyFunction m_key;
    QHash<CreatureKey, QList<Creature *>> m_creatures;
    QHash<const Creature *, Filing> m_filedUnder;
    static quint64 s_changes;
};
