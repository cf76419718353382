#pragma once

#include "records/hashed.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

class CreaturePower;
struct CreatureData;

// The powers of the records decoded together, one copy of each: a power whose bytes a record
// holds as another record did is not decoded again, and the two creatures share it. Safe on any
// thread; the records' bytes must outlive it. A power it hands out is not read again on the
// threads that decode, since the loading thread shares its texts through its pools: the hash
// those find it by (PowerPool::hashOf) comes with it.
class RecordPowers
{
public:
    struct Entry
    {
        std::shared_ptr<CreaturePower> power;
        size_t hash = 0;
    };

    // The entry kept for those bytes; none when there is none.
    Entry find(QByteArrayView bytes) const;
    // Keeps the entry for those bytes, unless another thread kept one first: the kept one.
    Entry keep(QByteArrayView bytes, const Entry &entry);

private:
    // The bytes are hashed before the lock is taken.
    mutable QMutex m_mutex;
    QHash<Hashed<QByteArrayView>, Entry> m_entries;
};

// A creature read from a library file, as the library cache keeps it: every field that reading
// the file's bytes gives. Only a creature that the bytes alone make has a record: one with a
// portrait or an "import" line depends on other files, and power steps are not kept.

// The record, or empty when the creature has none. The text is kept apart only where it is not
// the file's own text (sourceText).
QByteArray encodeCreatureRecord(const CreatureData &data, const QString &sourceText);
// The creature back from a record; false, with the data left undefined, for a record that does
// not decode whole. Numbers come back bounded to their ranges, as a read bounds them. Of a record
// whose text is the file's own the text is left empty, textIsSource set: the caller has the file.
// With shared powers, each power is taken from them, or decoded and kept there, and its hash is
// appended to powerHashes.
bool decodeCreatureRecord(QByteArrayView record, CreatureData &data, bool &textIsSource,
                          RecordPowers *shared = nullptr,
                          std::vector<size_t> *powerHashes = nullptr);
