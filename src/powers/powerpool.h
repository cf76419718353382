#pragma once

#include "powers/creaturepower.h"

#include <QHash>

#include <functional>
#include <memory>

// One copy of each power among many power lists read together. The monsters of one family in a
// library repeat each other's powers word for word; each list read on its own holds its own copy
// of them. Meant to live as long as one load: it keeps what it has seen alive.
//
// Powers are told apart by all they hold but their steps, and found by a hash of it that the
// thread which read them can make beforehand: a power met again is found with one look-up.
class PowerPool
{
public:
    // The hash the pool finds a power by; the same on every thread.
    static size_t hashOf(const CreaturePower &power);

    // The pool's power equal to this one when it holds one; otherwise this one, which keep may
    // change in what it holds but not in what it equals (it shares its texts), and which the pool
    // holds from then on. A power with steps is only kept, not pooled: it is rare, and costly to
    // compare. The hash is hashOf(*power).
    std::shared_ptr<CreaturePower> share(const std::shared_ptr<CreaturePower> &power, size_t hash,
                                         const std::function<void(CreaturePower &)> &keep = {});

private:
    struct Key
    {
        const CreaturePower *power;
        size_t hash;

        bool operator==(const Key &other) const;
        friend size_t qHash(const Key &key, size_t seed) { return key.hash ^ seed; }
    };

    QHash<Key, std::shared_ptr<CreaturePower>> m_powers;
};
