#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct CreatureData;

// A creature read from a library file, as the library cache keeps it: every field that reading
// the file's bytes gives. Only a creature that the bytes alone make has a record: one with a
// portrait or an "import" line depends on other files, and power steps are not kept.

// The record, or empty when the creature has none. The text is kept apart only where it is not
// the file's own text (sourceText).
QByteArray encodeCreatureRecord(const CreatureData &data, const QString &sourceText);
// The creature back from a record; false, with the data left undefined, for a record that does
// not decode whole. Numbers come back bounded to their ranges, as a read bounds them. Of a record
// whose text is the file's own the text is left empty, textIsSource set: the caller has the file.
bool decodeCreatureRecord(QByteArrayView record, CreatureData &data, bool &textIsSource);
