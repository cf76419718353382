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

// A library's look-up of creatures by their key, ignoring case, so that resolving the names of a
// long history log does not scan the library once per reference. The library keeps it current:
// it inserts and removes its creatures and calls update() whenever one may have been renamed.
class CreatureIndex
{
public:
    using KeyFunction = CreatureKey (*)(const Creature *creature);
    // Whether filing a creature counts among the changes (see changes()). Filed behind the
    // creatures of its key, a new one is never found in their place: only a look-up that found
    // none finds it. That counts where such a look-up goes into another answer.
    enum class Filings { Counted, NotCounted };

    explicit CreatureIndex(KeyFunction key, Filings filings = Filings::Counted);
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

    // Counts every change of what any index finds, but the filings not counted, so that a
    // look-up kept aside knows when it may have gone stale.
    static quint64 changes() { return s_changes; }

private:
    // A key compared and hashed ignoring case, code point by code point, without making a
    // case-folded copy of its texts: look-ups are many, and folding a text allocates.
    struct FoldedKey
    {
        CreatureKey key;

        bool operator==(const FoldedKey &other) const;
    };
    friend size_t qHash(const FoldedKey &key, size_t seed);

    KeyFunction m_key;
    Filings m_filings;
    QHash<FoldedKey, QList<Creature *>> m_creatures;
    // The key each creature is filed under, as it gave it. Its texts are the creature's own,
    // shared, so keeping it copies nothing; most updates follow a change of hit points or
    // effects, and comparing with it tells that nothing moved.
    QHash<const Creature *, CreatureKey> m_filedUnder;
    static quint64 s_changes;
};
