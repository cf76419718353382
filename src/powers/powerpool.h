#pragma once

#include "powers/creaturepower.h"

#include <QSet>

#include <memory>

// One copy of each power among many power lists read together. The monsters of one family in a
// library repeat each other's powers word for word; each list read on its own holds its own copy
// of them. Meant to live as long as one load: it keeps what it has seen alive.
//
// Powers are told apart by their numbers and by where their texts' characters are, for powers
// whose texts were shared first (a TextPool shares them), so that no text is read character by
// character: equal texts held apart count as different, and leave their powers apart.
class PowerPool
{
public:
    // The pool's power equal to this one when it holds one; otherwise this one, which the pool
    // holds from then on. A power with steps stays apart: it is rare, and costly to compare.
    std::shared_ptr<CreaturePower> share(const std::shared_ptr<CreaturePower> &power);

private:
    struct Entry
    {
        std::shared_ptr<CreaturePower> power;

        bool operator==(const Entry &other) const;
        size_t hash(size_t seed) const;
        friend size_t qHash(const Entry &entry, size_t seed) { return entry.hash(seed); }
    };

    QSet<Entry> m_powers;
};
