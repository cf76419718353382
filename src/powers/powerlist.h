#pragma once

#include "powers/creaturepower.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// A creature's powers, held by value: every entry is a separately allocated CreaturePower that
// the list owns, so a pointer to a power stays valid while other entries are inserted or
// removed. Copying a list copies its powers.
class PowerList
{
public:
    PowerList() = default;
    PowerList(const PowerList &other);
    PowerList &operator=(const PowerList &other);
    PowerList(PowerList &&) noexcept = default;
    PowerList &operator=(PowerList &&) noexcept = default;
    ~PowerList() = default;

    int count() const { return int(m_powers.size()); }
    bool isEmpty() const { return m_powers.empty(); }
    // Null when the index is out of range.
    CreaturePower *at(int index);
    const CreaturePower *at(int index) const;

    // Inserts a copy of the power; an index beyond the end appends.
    void insert(int index, const CreaturePower &power);
    void append(const CreaturePower &power);
    void removeAt(int index);
    void clear() { m_powers.clear(); }

private:
    std::vector<std::unique_ptr<CreaturePower>> m_powers;
};

int powerCount(const PowerList &list);
CreaturePower *powerAt(PowerList &list, int index);
// The first power with exactly that name; null for an empty name.
CreaturePower *findPower(PowerList &list, const QString &name);
bool removePower(PowerList &list, const QString &name);
bool anyPowerChanged(const PowerList &list);
// The list's own powers, optionally ordered by their lower-cased names.
QList<CreaturePower *> copyPowerList(PowerList &list, bool sorted);
// Keeps the list grouped by ascending action code, and within one action by name when byName is
// set; returns the index of the copy.
int insertPowerCopy(PowerList &list, const CreaturePower &power, bool byName);
// Updates the power of that name in place when its action is unchanged; otherwise the old entry
// goes and the copy joins its new action group.
void replacePower(PowerList &list, const QString &name, const CreaturePower &power, bool byName);
