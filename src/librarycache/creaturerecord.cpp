/*
 * Packs a creature's data into a run of bytes and reads it back. encodeCreatureRecord() and
 * decodeCreatureRecord() walk the same fields in the same order, with nothing stored to tell one
 * field from another, so the field tables, both functions and the paired put and read methods must
 * change together. RecordWriter appends to its bytes; RecordReader takes from the front and
 * remembers a failure, so a run of reads can be checked once at its end. With a RecordPowers,
 * creatures whose powers have equal bytes share one decoded power.
 */
#include "librarycache/creaturerecord.h"

#include "core/gamelimits.h"
#include "librarycache/littleendian.h"
#include "powers/powerpool.h"
#include "records/creaturedata.h"

#include <QStringList>
#include <QtEndian>

#include <cstring>
#include <initializer_list>

namespace {

// The record's numbers are 32-bit little-endian; a text is its length in UTF-16 code units, -1
// for a null text, and the code units as the text holds them (copied, not converted, both ways).
// Each power is its length in bytes and its bytes, so that equal powers are found by their bytes.
constexpr qint32 NullText = -1;

// Bits of the record's first number. AllFlags is their sum, 1 + 2 + 4 + 8 + 16 = 31; a bit added
// without raising it makes decoding refuse the records that carry it.
enum RecordFlag : qint32 {
    Linked = 1,
    Missing = 2,
    IsMonster = 4,
    IsTrap = 8,
    TextIsSource = 16,
    AllFlags = 31,
};

constexpr qint32 BaselineIsCurrent = 1;

using TextField = QString CreatureData::*;
using NumberField = int CreatureData::*;
using AbilityField = AbilityScore CreatureData::*;

const std::initializer_list<TextField> TextFields = {
    &CreatureData::className,  &CreatureData::group,        &CreatureData::subtitle,
    &CreatureData::type,       &CreatureData::race,         &CreatureData::role,
    &CreatureData::speed,      &CreatureData::vision,       &CreatureData::resist,
    &CreatureData::immune,     &CreatureData::detect,       &CreatureData::regeneration,
    &CreatureData::vulnerable, &CreatureData::savingThrows, &CreatureData::flavour,
    &CreatureData::alignment,  &CreatureData::languages,    &CreatureData::skills,
    &CreatureData::equipment,  &CreatureData::description,  &CreatureData::footer,
    &CreatureData::name,
};

const std::initializer_list<NumberField> NumberFields = {
    &CreatureData::level,           &CreatureData::xp,           &CreatureData::maxHitPoints,
    &CreatureData::healingSurges,   &CreatureData::surgeValue,   &CreatureData::initiativeBonus,
    &CreatureData::actionPoints,    &CreatureData::perception,   &CreatureData::insight,
    &CreatureData::armourClass,     &CreatureData::fortitude,    &CreatureData::reflex,
    &CreatureData::will,
};

const std::initializer_list<AbilityField> AbilityFields = {
    &CreatureData::strength,     &CreatureData::dexterity,    &CreatureData::wisdom,
    &CreatureData::constitution, &CreatureData::intelligence, &CreatureData::charisma,
};

class RecordWriter
{
public:
    void putNumber(qint32 value) { appendLittleEndian(m_bytes, value); }

    void putText(const QString &text)
    {
        if (text.isNull()) {
            putNumber(NullText);
            return;
        }
        // The length counts code units, not bytes: "ab" becomes the number 2 and four bytes, and
        // an empty text a lone 0, which keeps it apart from a null one.
        putNumber(qint32(text.size()));
        m_bytes.append(reinterpret_cast<const char *>(text.constData()),
                       text.size() * qsizetype(sizeof(QChar)));
    }

    void putTexts(const QStringList &texts)
    {
        putNumber(qint32(texts.size()));
        for (const QString &text : texts)
            putText(text);
    }

    void putRange(const TargetRange &range)
    {
        putNumber(range.who);
        putNumber(range.min);
        putNumber(range.max);
    }

    void putHeader(const PowerHeader &header)
    {
        putText(header.text);
        putText(header.flavor);
        putTexts(header.description);
        putNumber(header.attackType);
        putNumber(header.action);
        putNumber(header.usage);
        putRange(header.hit);
        putRange(header.miss);
        putRange(header.effect);
    }

    void putBytes(QByteArrayView bytes)
    {
        putNumber(qint32(bytes.size()));
        m_bytes.append(bytes);
    }

    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Every read checks what is left: a length or count past the bytes fails the record, and
// nothing is allocated for more than the bytes hold.
class RecordReader
{
public:
    explicit RecordReader(QByteArrayView bytes) : m_rest(bytes) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_rest.isEmpty(); }

    // The result is a view into the record, not a copy, so the record must outlive it. An empty
    // view can mean a stored length of 0 or a failure; ok() tells which.
    QByteArrayView bytes()
    {
        const qint32 length = number();
        if (!m_ok || length < 0 || length > m_rest.size()) {
            fail();
            return {};
        }
        const QByteArrayView bytes = m_rest.first(length);
        m_rest = m_rest.sliced(length);
        return bytes;
    }

    // Once a read has failed this returns 0 and takes nothing more, so callers may read on and
    // look at ok() later.
    qint32 number()
    {
        if (!m_ok || m_rest.size() < qsizetype(sizeof(qint32)))
            return fail();
        const qint32 value = qFromLittleEndian<qint32>(m_rest.data());
        m_rest = m_rest.sliced(sizeof(qint32));
        return value;
    }

    QString text()
    {
        const qint32 length = number();
        if (!m_ok || length == NullText)
            return QString();
        // Widened before multiplying: 2,000,000,000 code units are 4,000,000,000 bytes, and a
        // 32-bit product would overflow before the check below could refuse it.
        const qsizetype bytes = qsizetype(length) * qsizetype(sizeof(QChar));
        if (length < 0 || bytes > m_rest.size()) {
            fail();
            return QString();
        }
        QString text(length, Qt::Uninitialized);
        // The view may have no bytes left to point at, and memcpy() must not be given a null
        // pointer even for a length of 0.
        if (bytes > 0)
            std::memcpy(text.data(), m_rest.data(), size_t(bytes));
        m_rest = m_rest.sliced(bytes);
        return text;
    }

    QStringList texts()
    {
        const qint32 count = number();
        // Each text takes at least the four bytes of its length, so 40 bytes left can hold no more
        // than 10 texts; a larger count fails before the loop starts.
        if (count < 0 || count > m_rest.size() / qsizetype(sizeof(qint32))) {
            fail();
            return QStringList();
        }
        QStringList texts;
        for (qint32 i = 0; i < count && m_ok; ++i)
            texts.append(text());
        return texts;
    }

    // A code read as it is and kept within the widest range of the game's small numbers.
    int code() { return qBound(-GameLimit::Count, number(), GameLimit::Count); }

    TargetRange range()
    {
        TargetRange range;
        range.who = code();
        range.min = targetCount();
        range.max = targetCount();
        return range;
    }

    PowerHeader header()
    {
        PowerHeader header;
        header.text = text();
        header.flavor = text();
        header.description = texts();
        header.attackType = code();
        header.action = code();
        header.usage = code();
        header.hit = range();
        header.miss = range();
        header.effect = range();
        return header;
    }

private:
    int targetCount()
    {
        const qint32 value = number();
        return value == TargetRange::Many ? value
                                          : qBound(TargetRange::Unset, value, GameLimit::Count);
    }

    qint32 fail()
    {
        m_ok = false;
        return 0;
    }

    QByteArrayView m_rest;
    bool m_ok = true;
};

// The record has no place for a portrait, its file, an import path or the steps of a power's
// program. Data with any of these is not encoded at all, since decoding would give it back without
// them.
bool dependsOnBytesAlone(const CreatureData &data)
{
    if (!data.portraitFile.isEmpty() || !data.portrait.isNull() || !data.importPath.isEmpty())
        return false;
    for (int i = 0; i < data.powers.count(); ++i) {
        if (data.powers.at(i)->program.hasSteps())
            return false;
    }
    return true;
}

qint32 flagsOf(const CreatureData &data, const QString &sourceText)
{
    return (data.linked ? Linked : 0) | (data.missing ? Missing : 0)
        | (data.isMonster ? IsMonster : 0) | (data.isTrap ? IsTrap : 0)
        | (data.text == sourceText ? TextIsSource : 0);
}

void writePower(RecordWriter &writer, const CreaturePower &power)
{
    const bool baselineIsCurrent = power.baseline == power.current;
    writer.putNumber(power.status);
    writer.putNumber(power.usageState);
    writer.putText(power.name);
    writer.putNumber(baselineIsCurrent ? BaselineIsCurrent : 0);
    writer.putHeader(power.current);
    if (!baselineIsCurrent)
        writer.putHeader(power.baseline);
}

bool readPower(QByteArrayView bytes, CreaturePower &power)
{
    RecordReader reader(bytes);
    power.status = reader.number();
    power.usageState = qBound(0, reader.number(), GameLimit::Count);
    power.name = reader.text();
    const qint32 flags = reader.number();
    power.current = reader.header();
    power.baseline = flags == BaselineIsCurrent ? power.current : reader.header();
    // The checks wait until here, when a record cut short has been read as zeros and null texts.
    // Bytes left over, an unknown flag or a status other than the two listed refuse the power as
    // well.
    return reader.ok() && reader.atEnd() && (flags & ~BaselineIsCurrent) == 0
        && (power.status == CreaturePower::StatPower || power.status == CreaturePower::UserPower);
}

// A power's bytes met before give the power made of them then.
bool readSharedPower(QByteArrayView bytes, RecordPowers &shared, RecordPowers::Entry &entry)
{
    entry = shared.find(bytes);
    if (entry.power)
        return true;
    // Decoding runs without the lock, so two threads may both decode the same bytes. keep() then
    // gives both the entry that was filed first, which is why its answer replaces the power made
    // here.
    auto power = std::make_shared<CreaturePower>();
    if (!readPower(bytes, *power))
        return false;
    const size_t hash = PowerPool::hashOf(*power);
    entry = shared.keep(bytes, {std::move(power), hash});
    return true;
}

} // namespace

// An empty result means that the data cannot be stored; it cannot be taken for a record, which
// holds at least its flags.
QByteArray encodeCreatureRecord(const CreatureData &data, const QString &sourceText)
{
    if (!dependsOnBytesAlone(data))
        return QByteArray();
    RecordWriter writer;
    const qint32 flags = flagsOf(data, sourceText);
    writer.putNumber(flags);
    for (TextField field : TextFields)
        writer.putText(data.*field);
    for (NumberField field : NumberFields)
        writer.putNumber(data.*field);
    for (AbilityField field : AbilityFields) {
        writer.putNumber((data.*field).score);
        writer.putNumber((data.*field).modifier);
    }
    // Left out when it equals the source text, which the caller of decodeCreatureRecord() then has
    // to fill in.
    if (!(flags & TextIsSource))
        writer.putText(data.text);
    writer.putNumber(qint32(data.powers.count()));
    for (int i = 0; i < data.powers.count(); ++i) {
        // Each power gets a writer of its own, because its length stands before its bytes and is
        // known only once they are written.
        RecordWriter power;
        writePower(power, *data.powers.at(i));
        writer.putBytes(power.take());
    }
    return writer.take();
}

// Bytes not met before give a default entry, whose null power tells readSharedPower() to decode
// them. The key is built before the mutex is taken, so that other threads wait for the look-up
// alone.
RecordPowers::Entry RecordPowers::find(QByteArrayView bytes) const
{
    const Hashed<QByteArrayView> key(bytes);
    const QMutexLocker locker(&m_mutex);
    return m_entries.value(key);
}

RecordPowers::Entry RecordPowers::keep(QByteArrayView bytes, const Entry &entry)
{
    const Hashed<QByteArrayView> key(bytes);
    const QMutexLocker locker(&m_mutex);
    const auto kept = m_entries.constFind(key);
    if (kept != m_entries.cend())
        return kept.value();
    m_entries.insert(key, entry);
    return entry;
}

// On false, data may be partly filled and textIsSource may not have been set, so neither may be
// used. The hashes are appended in the order of the powers, and only when shared is given; the
// vector is not cleared first.
bool decodeCreatureRecord(QByteArrayView record, CreatureData &data, bool &textIsSource,
                          RecordPowers *shared, std::vector<size_t> *powerHashes)
{
    RecordReader reader(record);
    data = CreatureData();
    const qint32 flags = reader.number();
    if (flags & ~AllFlags)
        return false;
    data.linked = flags & Linked;
    data.missing = flags & Missing;
    data.isMonster = flags & IsMonster;
    data.isTrap = flags & IsTrap;
    for (TextField field : TextFields)
        data.*field = reader.text();
    for (NumberField field : NumberFields)
        data.*field = reader.number();
    for (AbilityField field : AbilityFields) {
        (data.*field).score = reader.number();
        (data.*field).modifier = reader.number();
    }
    // The numbers above were read as they stand, so they are bounded together here; those of the
    // powers are handled as each power is read.
    data.boundNumbers();
    textIsSource = flags & TextIsSource;
    if (!textIsSource)
        data.text = reader.text();
    const qint32 powers = reader.number();
    // Room for no more powers than the bytes can hold.
    const qint32 room = qBound(0, powers, qint32(record.size()));
    // A count of 1,000,000 in a record of 500 bytes reserves 500 places, and a negative one
    // reserves none.
    data.powers.reserve(room);
    if (powerHashes)
        powerHashes->reserve(size_t(room));
    for (qint32 i = 0; i < powers && reader.ok(); ++i) {
        const QByteArrayView bytes = reader.bytes();
        if (shared) {
            RecordPowers::Entry entry;
            if (!reader.ok() || !readSharedPower(bytes, *shared, entry))
                return false;
            data.powers.appendShared(entry.power);
            if (powerHashes)
                powerHashes->push_back(entry.hash);
            continue;
        }
        CreaturePower power;
        if (!reader.ok() || !readPower(bytes, power))
            return false;
        data.powers.append(power);
    }
    return reader.ok() && reader.atEnd();
}
