#pragma once

#include "powers/creaturepower.h"
#include "powers/powerpool.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A creature's powers, held by value: every entry is a separately allocated CreaturePower that
// the list owns, so a pointer to a power stays valid while other entries are inserted or
// removed. A copy shares the powers of the list it was made from until either of them is about
// to change them (a monster's instances keep their template's powers so until one is used or
// edited). The list they were shared from keeps its powers, so that the powers it handed out
// for changing stay its own; each copy takes a copy of its own. Any access that allows a change
// counts as one: ask a list that is only read through its const functions. A copy that changes
// single powers in place (marks one used) takes copies of those alone and goes on sharing the
// rest; one that inserts, removes or reorders takes a copy of them all. Lists read together may
// also hold single powers in common, shared through a pool; a list copies such a power before
// it hands it out for changing.
class PowerList
{
public:
    PowerList() = default;
    PowerList(const PowerList &other);
    PowerList &operator=(const PowerList &other);
    PowerList(PowerList &&other) noexcept;
    PowerList &operator=(PowerList &&other) noexcept;
    ~PowerList();

    int count() const { return m_shared ? int(m_shared->powers.size()) : 0; }
    bool isEmpty() const { return count() == 0; }
    // Null when the index is out of range.
    CreaturePower *at(int index);
    const CreaturePower *at(int index) const;

    // Inserts a copy of the power; an index beyond the end appends.
    void insert(int index, const CreaturePower &power);
    void append(const CreaturePower &power);
    // Appends the power itself, held with whatever else holds it until this list changes it.
    void appendShared(std::shared_ptr<CreaturePower> power);
    // Room for that many powers, for a reader that knows how many it appends.
    void reserve(int count) { ownPowers().reserve(size_t(qMax(count, 0))); }
    void removeAt(int index);
    void clear() { leave(); }
    // -1 when the power is not in the list.
    int indexOf(const CreaturePower *power) const;
    // Removes, in one pass, every power for which remove is true.
    void removeIf(const std::function<bool(const CreaturePower *)> &remove);
    // Orders the powers by before, keeping the order of those it does not tell apart.
    void sortStably(const std::function<bool(const CreaturePower &, const CreaturePower &)> &before);
    // Whether the two lists hold the very same powers, shared, none of them a copy of their own.
    bool isSharedWith(const PowerList &other) const
    {
        return m_shared && m_shared == other.m_shared && !m_own && !other.m_own;
    }
    // Each power equal to one the pool holds becomes that one; the pool keeps the others, each
    // first handed to keep (PowerPool::share). The hashes are PowerPool::hashOf of the powers in
    // list order, made beforehand, or empty to be made here. Only a list that holds its powers
    // alone, none of them shared with a copy, offers them: false for any other, left as it was.
    bool shareThrough(PowerPool &pool, const std::function<void(CreaturePower &)> &keep = {},
                      const std::vector<size_t> &hashes = {});

private:
    using Entries = std::vector<std::shared_ptr<CreaturePower>>;
    // Powers held by several lists: the one that may change them in place, null once it went,
    // and how many others read them until they change. The readers go unnamed: a monster's
    // thousands of instances share their template's powers, and copying a list only counts.
    struct Shared
    {
        Entries powers;
        PowerList *owner = nullptr;
        int readers = 0;
    };

    // The powers to change in place, this list's own.
    Entries &ownPowers();
    // The power at a valid index to change in place: a list that reads shared powers copies
    // that one alone.
    CreaturePower *ownPower(int index);
    // The list as read, the copies of its own taken out of m_own and the shared powers copied.
    Entries takeEntries();
    void leave();
    // Whether the list may change the shared powers in place: it owns them, or it is the last
    // of their readers and their owner went, when it takes them over.
    bool ownsShared();
    void moveFrom(PowerList &other);

    Shared *m_shared = nullptr;
    // Beside shared powers, the copies this list took of those it changed, at their indexes
    // (null where the shared power is read); absent while it has none. Inserting, removing or
    // reordering first makes every power the list's own.
    std::unique_ptr<Entries> m_own;
};

int powerCount(const PowerList &list);
CreaturePower *powerAt(PowerList &list, int index);
// The first power with exactly that name; null for an empty name.
CreaturePower *findPower(PowerList &list, const QString &name);
// The same for reading, which leaves a power shared with another list uncopied.
const CreaturePower *findPower(const PowerList &list, const QString &name);
bool removePower(PowerList &list, const QString &name);
bool anyPowerChanged(const PowerList &list);
// The list's own powers, optionally ordered by their lower-cased names.
QList<CreaturePower *> copyPowerList(PowerList &list, bool sorted);
// Keeps the list grouped by ascending action code, and within one action by name when byName is
// set; returns the index of the copy.
int insertPowerCopy(PowerList &list, const CreaturePower &power, bool byName);
// Puts a list that was in that order before powers were appended to it where insertPowerCopy
// would have put each of them.
void sortPowerList(PowerList &list, bool byName);
// Updates the power of that name in place when its action is unchanged; otherwise the old entry
// goes and the copy joins its new action group.
void replacePower(PowerList &list, const QString &name, const CreaturePower &power, bool byName);

// For a reader that adds many powers to one list. findPower and insertPowerCopy walk the list for
// every power read; here names are found through a hash, new powers are appended and the list
// is put in order once, when the reading is done. The results are theirs, provided the list
// changes only through this index while it is in use. A list that is out of order, and names
// held by several powers, are handled by the walking functions.
class PowerListIndex
{
public:
    PowerListIndex(PowerList &list, bool byName);
    ~PowerListIndex() { finish(); }
    PowerListIndex(const PowerListIndex &) = delete;
    PowerListIndex &operator=(const PowerListIndex &) = delete;

    // findPower.
    CreaturePower *find(const QString &name);
    // insertPowerCopy.
    void insertCopy(const CreaturePower &power);
    // replacePower, for a power that keeps its name.
    void replace(const CreaturePower &power);
    // Assigns to a power of the list in place, where it stays even when its action changes.
    void assign(CreaturePower &entry, const CreaturePower &power);
    // Puts the list in its final order; the index can go on being used.
    void finish();

private:
    void addName(const QString &name, CreaturePower *power);
    void recountName(const QString &name);
    bool inOrderAround(int index) const;

    PowerList &m_list;
    bool m_byName;
    // The list was in order and only this index changed it.
    bool m_inOrder = true;
    bool m_sortPending = false;
    QSet<const CreaturePower *> m_removed;
    // The names held by exactly one power, and those held by several.
    QHash<QString, CreaturePower *> m_single;
    QSet<QString> m_shared;
};
