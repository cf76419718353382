#pragma once

#include <QHashFunctions>

#include <utility>

// A value with its hash, made once: a hash table of them grows without hashing its values again,
// and tells most unequal values apart by their hashes alone. The hash can be made on another
// thread than the table's.
template<typename Value>
struct Hashed
{
    explicit Hashed(Value value)
        : value(std::move(value)), hash(qHash(this->value, QHashSeed::globalSeed()))
    {
    }
    // With the hash made before, on whichever thread.
    Hashed(Value value, size_t hash) : value(std::move(value)), hash(hash) {}

    bool operator==(const Hashed &other) const { return hash == other.hash && value == other.value; }
    friend size_t qHash(const Hashed &hashed, size_t seed) { return hashed.hash ^ seed; }

    Value value;
    size_t hash;
};
