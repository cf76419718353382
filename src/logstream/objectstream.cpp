/*
 * Keeps a history log as a run of tagged records: a two-byte tag, a length, then the payload, with
 * an end marker behind the last one. Writing goes through writeRecord, which puts each record and
 * a fresh marker at the current position, so that a new group replaces what followed it. Reading
 * goes through parseAnyRecord, which hands out views into a window of the file, or through a
 * single record held as look-ahead. The position, the end of the readable data and the size of the
 * file are kept apart, because undone events and damage can lie behind the data. Damage ends the
 * data where it is met, and openHeader decides whether an existing log is continued, refused or
 * replaced.
 */
#include "logstream/objectstream.h"

#include "core/diagnostics.h"
#include "core/textutil.h"
#include "core/version.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// A length byte below this value is the length itself. This one says that the length follows in
// two bytes, the next one that it follows in four.
constexpr quint8 WordLength = 251;
constexpr quint8 LongLength = 252;
// Two bytes of tag, the length byte and at most four bytes of length.
constexpr qint64 MaxHeaderSize = 7;
// How much the reading takes from the file at a time.
constexpr qint64 ReadWindowSize = 64 * 1024;
// A log with another major version is refused by openHeader. The minor one must merely not be
// negative.
constexpr int MajorVersion = 1;
constexpr int MinorVersion = 0;
// Two zero bytes read as tag 0, which parseAnyRecord takes for the end of the data, so no real
// record can have that tag.
const QByteArray EndMarker(2, '\0');

struct TagName
{
    int tag;
    const char *name;
};

#define SKM_TAG_NAME(tag) {tag, #tag}
const TagName TagNames[] = {
    SKM_TAG_NAME(ID_HEADER_END),
    SKM_TAG_NAME(ID_HEADER_MAJOR_VERSION),
    SKM_TAG_NAME(ID_HEADER_MINOR_VERSION),
    SKM_TAG_NAME(ID_HEADER_SKMH_VERSION),
    SKM_TAG_NAME(ID_HEADER_CREATED),
    SKM_TAG_NAME(ID_CREATURE_LIST_END),
    SKM_TAG_NAME(ID_CREATURE_LIST_SIZE),
    SKM_TAG_NAME(ID_CREATURE_NAME),
    SKM_TAG_NAME(ID_CREATURE_END),
    SKM_TAG_NAME(ID_RESTED_CREATURE_END),
    SKM_TAG_NAME(ID_RESTED_CREATURE_USED_HS),
    SKM_TAG_NAME(ID_RESTED_CREATURE_ADDED_HP),
    SKM_TAG_NAME(ID_RESTED_CREATURE_ADDED_AP),
    SKM_TAG_NAME(ID_ENCOUNTER_ENTRY_END),
    SKM_TAG_NAME(ID_ENCOUNTER_ENTRY_FILE_NAME),
    SKM_TAG_NAME(ID_ENCOUNTER_ENTRY_NAME),
    SKM_TAG_NAME(ID_ENCOUNTER_ENTRY_DESC),
    SKM_TAG_NAME(ID_ENCOUNTER_ENTRY_LEVEL),
    SKM_TAG_NAME(ID_ENCOUNTER_ENTRY_XP),
    SKM_TAG_NAME(ID_CREATURE_ITEM_END),
    SKM_TAG_NAME(ID_CREATURE_ITEM_ROLL),
    SKM_TAG_NAME(ID_CREATURE_ITEM_RANDOM),
    SKM_TAG_NAME(ID_CREATURE_ITEM_LIST_END),
    SKM_TAG_NAME(ID_CREATURE_ITEM_LIST_SIZE),
    SKM_TAG_NAME(ID_EVENT_TYPE),
    SKM_TAG_NAME(ID_START_ENCOUNTER_EVENT_END),
    SKM_TAG_NAME(ID_NEXT_TURN_EVENT_END),
    SKM_TAG_NAME(ID_STOP_ENCOUNTER_EVENT_END),
    SKM_TAG_NAME(ID_DAMAGE_EVENT_END),
    SKM_TAG_NAME(ID_DAMAGE_EVENT_DAMAGE),
    SKM_TAG_NAME(ID_HEAL_EVENT_END),
    SKM_TAG_NAME(ID_HEAL_EVENT_US),
    SKM_TAG_NAME(ID_HEAL_EVENT_HP),
    SKM_TAG_NAME(ID_SET_THP_RESOURCE_END),
    SKM_TAG_NAME(ID_SET_THP_RESOURCE_AMOUNT),
    SKM_TAG_NAME(ID_EFFECT_EVENT_END),
    SKM_TAG_NAME(ID_EFFECT_EVENT_TYPE),
    SKM_TAG_NAME(ID_EFFECT_EVENT_EC),
    SKM_TAG_NAME(ID_EFFECT_EVENT_AMOUNT),
    SKM_TAG_NAME(ID_DELAY_EVENT_END),
    SKM_TAG_NAME(ID_JUMPIN_EVENT_END),
    SKM_TAG_NAME(ID_READY_EVENT_END),
    SKM_TAG_NAME(ID_END_READY_EVENT_END),
    SKM_TAG_NAME(ID_DIED_EVENT_END),
    SKM_TAG_NAME(ID_FAILED_DST_EVENT_END),
    SKM_TAG_NAME(ID_ONGOING_EVENT_END),
    SKM_TAG_NAME(ID_ONGOING_EVENT_EFFECT),
    SKM_TAG_NAME(ID_USE_AP_EVENT_END),
    SKM_TAG_NAME(ID_STABILIZE_EVENT_END),
    SKM_TAG_NAME(ID_SR_ACTION_EVENT_END),
    SKM_TAG_NAME(ID_SR_ACTION_EVENT_COUNT),
    SKM_TAG_NAME(ID_EXT_REST_EVENT_END),
    SKM_TAG_NAME(ID_SET_ENC_EVENT_END),
    SKM_TAG_NAME(ID_SET_ENC_EVENT_HIDDEN),
    SKM_TAG_NAME(ID_SET_ENC_EVENT_ROLLED),
    SKM_TAG_NAME(ID_ADD_CREATURE_EVENT_END),
    SKM_TAG_NAME(ID_ADD_CREATURE_EVENT_NAME),
    SKM_TAG_NAME(ID_ADD_CREATURE_EVENT_HIDDEN),
    SKM_TAG_NAME(ID_SHOW_HIDE_EVENT_END),
    SKM_TAG_NAME(ID_SHOW_HIDE_EVENT_HIDE),
    SKM_TAG_NAME(ID_EFFECTED_ATTR_END),
    SKM_TAG_NAME(ID_EFFECTED_ATTR_FLAGS),
    SKM_TAG_NAME(ID_CREATURE_INIT_LIST_END),
    SKM_TAG_NAME(ID_CREATURE_INIT_NAME),
    SKM_TAG_NAME(ID_CREATURE_INIT_ROLL),
    SKM_TAG_NAME(ID_CREATURE_INIT_RANDOM),
    SKM_TAG_NAME(ID_CREATURE_INIT_END),
    SKM_TAG_NAME(ID_CREATURE_INIT_LIST_SIZE),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_LIST_END),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_LIST_SIZE),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_END),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_INIT_BONUS),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_MAX_HP),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_CURR_HP),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_MAX_HS),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_CURR_HS),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_HS_VALUE),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_INIT_AP),
    SKM_TAG_NAME(ID_CREATURE_VITALITY_CURR_AP),
    SKM_TAG_NAME(ID_SET_VITALITY_EVENT_END),
    SKM_TAG_NAME(ID_REMOVE_CREATURE_EVENT_END),
    SKM_TAG_NAME(ID_ADJUST_INITIATIVE_EVENT_END),
    SKM_TAG_NAME(ID_ADJUST_INITIATIVE_ADJUSTMENT),
};
#undef SKM_TAG_NAME

// The type of the argument sets how many bytes are written, which is why the callers cast to the
// exact width.
template<typename T>
void appendLittleEndian(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

// The shortest form of the length that fits is chosen. A payload of 300 bytes, for example, gives
// the tag, the byte 251, the bytes 2C 01 and the payload, 305 bytes in all.
QByteArray recordBytes(int tag, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.reserve(7 + payload.size());
    appendLittleEndian(bytes, quint16(tag));
    if (payload.size() <= ObjectStream::MaxShortLength) {
        bytes.append(char(payload.size()));
    } else if (payload.size() <= 0xFFFF) {
        bytes.append(char(WordLength));
        appendLittleEndian(bytes, quint16(payload.size()));
    } else {
        bytes.append(char(LongLength));
        appendLittleEndian(bytes, quint32(payload.size()));
    }
    bytes.append(payload);
    return bytes;
}

QString deviceName(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFileDevice *>(device);
    return file ? file->fileName() : QStringLiteral("history log");
}

void showWarning(const QString &title, const QString &text)
{
    warnUser(title, text);
}

void warnTooNew(const QString &fileName, const QString &version)
{
    showWarning(ObjectStream::tr("History File too New"),
                ObjectStream::tr("The history file, <b>%1</b>, was created by Skelmarch version "
                                 "%2. You need to upgrade in order to read it.")
                    .arg(htmlPath(fileName), version.toHtmlEscaped()));
}

using LogPayload::intOf;
using LogPayload::textOf;

// Decoded as UTF-8. A missing or empty text reads as an empty text, never a null one.
QString textValue(QByteArrayView payload)
{
    const QByteArrayView text = textOf(payload);
    return QString::fromUtf8(text.isNull() ? QByteArrayView("", 0) : text);
}

} // namespace

// Copies the payload, so that the record outlives the window its view points into. Up to ShortSize
// bytes go into the record itself, without an allocation. An empty payload, whose pointer may be
// null, is not copied at all.
ObjectRecord::ObjectRecord(qint64 length, int tag, QByteArrayView payload)
    : m_length(length)
    , m_tag(tag)
    , m_size(payload.size())
{
    if (m_size > ShortSize)
        m_payload = payload.toByteArray();
    else if (m_size > 0)
        std::memcpy(m_short, payload.data(), size_t(m_size));
}

int ObjectRecord::intValue() const
{
    return intOf(payload());
}

QString ObjectRecord::stringValue() const
{
    return textValue(payload());
}

QByteArrayView ObjectRecord::textBytes() const
{
    return textOf(payload());
}

// Gives 0 for a tag the group lacks and for one whose payload is not four bytes long. In that
// second case the entry's value is an index into the payloads, not a number.
int ObjectRecordGroup::intValue(int tag) const
{
    const Entry *entry = find(tag);
    return entry && entry->size == 4 ? entry->value : 0;
}

QString ObjectRecordGroup::stringValue(int tag) const
{
    const Entry *entry = find(tag);
    if (!entry)
        return textValue({});
    // Must come before the look into the payloads: an empty entry has the value 0, which there
    // would be the index of another record's payload.
    if (entry->size == 0)
        return textValue({});
    if (entry->size != 4)
        return textValue(m_payloads.at(entry->value));
    // A payload of four bytes was stored as a number, though it may be a text. Writing the number
    // back as little-endian restores its bytes: "Bolt" was kept as 0x746C6F42 and becomes 42 6F 6C
    // 74 again.
    char bytes[4];
    qToLittleEndian(qint32(entry->value), bytes);
    return textValue(QByteArrayView(bytes, 4));
}

// The size tells what an entry's value means: the number itself for four bytes, the index of the
// kept payload for any other size but 0, and nothing for 0.
void ObjectRecordGroup::add(int tag, QByteArrayView payload)
{
    Entry entry{tag, int(payload.size()), 0};
    if (payload.size() == 4) {
        entry.value = intOf(payload);
    } else if (!payload.isEmpty()) {
        entry.value = int(m_payloads.size());
        m_payloads.append(payload.toByteArray());
    }
    m_entries.append(entry);
}

// Searches from the back, so that of several records with one tag the last one counts. The pointer
// holds until the next add.
const ObjectRecordGroup::Entry *ObjectRecordGroup::find(int tag) const
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).tag == tag)
            return &m_entries.at(i);
    }
    return nullptr;
}

// The end record is added too, so a payload it carries can be asked for. When the data ends first,
// the result is false and the records read until then stay in the group.
bool ObjectRecordGroup::read(ObjectStream *stream, int endTag)
{
    for (;;) {
        const ObjectStream::RecordView record = stream->nextGroupView();
        if (record.isEnd())
            return false;
        add(record.tag, record.payload);
        if (record.tag == endTag)
            return true;
    }
}

// The stream owns the device from here on and deletes it, so it must come from new. The end of the
// data and the size of the file start out equal. Damage or a step back to overwrite events sets
// them apart.
ObjectStream::ObjectStream(QIODevice *device, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_size(device->size())
    , m_fileSize(m_size)
{
}

ObjectStream::~ObjectStream()
{
    m_device->close();
    delete m_device;
}

bool ObjectStream::writeEmpty(int tag)
{
    return writeRecord(tag, QByteArray());
}

bool ObjectStream::writeInt(int tag, int value)
{
    QByteArray payload;
    appendLittleEndian(payload, qint32(value));
    return writeRecord(tag, payload);
}

bool ObjectStream::writeString(int tag, const QString &text)
{
    return writeRecord(tag, text.toUtf8());
}

// Gives the length of the group written since the mark and returns to its start, so that the group
// can be read from there. After a failed write or flush it gives -1. The seek must precede the end
// marker, which is written at the current position and so overwrites the group's first bytes.
qint64 ObjectStream::finishGroup()
{
    const qint64 length = m_position - m_mark;
    const bool written = !m_groupFailed && flush();
    seek(m_mark);
    if (written)
        return length;
    // Whatever part of the group reached the file must not be read back as an event.
    endDataAt(m_mark);
    writeEndMarker();
    return -1;
}

// Everything from the position on is dropped. When the file cannot be cut, the end of the data
// stays as it was. Cut at 100, the data ends at 100 while the file is 102 bytes long, as the
// marker is no part of the data.
bool ObjectStream::truncate()
{
    m_lookAhead = ObjectRecord();
    auto *file = qobject_cast<QFileDevice *>(m_device);
    if (file && !file->resize(m_position)) {
        qWarning().noquote() << QStringLiteral("Cannot cut the history log %1: %2")
                                    .arg(file->fileName(), file->errorString());
        return false;
    }
    endDataAt(m_position);
    m_fileSize = m_position;
    return writeEndMarker();
}

bool ObjectStream::flush()
{
    auto *file = qobject_cast<QFileDevice *>(m_device);
    if (!file || file->flush())
        return true;
    qWarning().noquote() << QStringLiteral("Cannot write the history log %1: %2")
                                .arg(file->fileName(), file->errorString());
    return false;
}

// A held record comes first: the position already lies behind it, so parsing at once would skip
// it.
ObjectRecord ObjectStream::nextRecord()
{
    if (!m_lookAhead.isEnd())
        return std::exchange(m_lookAhead, ObjectRecord());
    const RecordView record = parseRecord(AnyTag);
    return ObjectRecord(record.length, record.tag, record.payload);
}

// Reads the record at the position. Its payload is handed out just for payloadTag, or for every
// record with AnyTag; other payloads are stepped over unread. The length returned covers header
// and payload, so that a caller can step back over the record. The payload is a view into the
// window and is lost when the window is filled again or dropped.
ObjectStream::RecordView ObjectStream::parseAnyRecord(int payloadTag)
{
    const qint64 start = m_position;
    if (m_position >= m_size)
        return endRecord(start);

    // A header takes 2 to 7 bytes: what of them the data holds is taken at once, and each field
    // checked against it.
    const qint64 available = qMin<qint64>(MaxHeaderSize, m_size - m_position);
    const char *header = windowBytes(available);
    if (!header || available < 2)
        return corruptRecord(start);
    const int tag = qFromLittleEndian<quint16>(header);
    if (tag == 0) {
        // The marker is stepped over but counted in the record's length, so that callers who must
        // stay in front of it go back by that length.
        m_position += 2;
        return endRecord(start);
    }
    if (available < 3)
        return corruptRecord(start);
    // The bytes 05 00 FB 2C 01, for example, are tag 5 with the length byte 251 and so a length of
    // 300: the header takes 5 bytes and the whole record 305.
    const quint8 lengthByte = quint8(header[2]);
    qint64 headerSize = 3;
    qint64 length = lengthByte;
    if (lengthByte == WordLength) {
        headerSize = 5;
        if (available < headerSize)
            return corruptRecord(start);
        length = qFromLittleEndian<quint16>(header + 3);
    } else if (lengthByte == LongLength) {
        headerSize = 7;
        if (available < headerSize)
            return corruptRecord(start);
        length = qFromLittleEndian<quint32>(header + 3);
    } else if (lengthByte > LongLength) {
        // The length bytes 253 to 255 introduce no length. They end the data as a marker does,
        // without a warning.
        m_position += 3;
        return endRecord(start);
    }
    m_position += headerSize;

    // Checked for skipped payloads as well, since the position must not pass the end of the data.
    // Comparing with what is left also keeps a false length from asking the window for up to 4 GB.
    if (length > m_size - m_position)
        return corruptRecord(start);
    if (length == 0 || (payloadTag != AnyTag && tag != payloadTag)) {
        m_position += length;
        return {m_position - start, tag, {}};
    }
    // This may refill the window, after which the header pointer is dead. All its fields have been
    // taken by now.
    const char *payload = windowBytes(length);
    if (!payload)
        return corruptRecord(start);
    m_position += length;
    return {m_position - start, tag, QByteArrayView(payload, length)};
}

// The end of the data, met at start: the reading got as far as the position.
ObjectStream::RecordView ObjectStream::endRecord(qint64 start)
{
    m_readEnd = qMax(m_readEnd, m_position);
    return {m_position - start, 0, {}};
}

// The record moves to a member because the view returned points into it. The view holds until the
// next record is taken this way.
ObjectStream::RecordView ObjectStream::takeLookAhead()
{
    m_taken = std::exchange(m_lookAhead, ObjectRecord());
    return {m_taken.length(), m_taken.tag(), m_taken.payload()};
}

// After this the position lies behind a held record, but still in front of an end. Later calls
// return the same record until it is taken.
ObjectRecord ObjectStream::peekRecord()
{
    if (!m_lookAhead.isEnd())
        return m_lookAhead;
    const ObjectRecord record = nextRecord();
    // An end record is never held: the position stays on the end marker for the next write.
    if (record.isEnd())
        skipBack(record.length());
    else
        m_lookAhead = record;
    return record;
}

// Only the next record's tag is looked at: the stream steps back before the record, which is
// read again by whoever wants it.
bool ObjectStream::peekIs(int tag)
{
    if (!m_lookAhead.isEnd())
        return m_lookAhead.tag() == tag;
    const RecordView record = parseRecord(NoPayload);
    skipBack(record.length);
    return !record.isEnd() && record.tag == tag;
}

// Passes over the ends of groups too, unlike findView. When the data ends first, the value is left
// alone and the position stays in front of the end.
bool ObjectStream::skipToIntAnywhere(int tag, int *value)
{
    for (;;) {
        const RecordView record = nextView(tag);
        if (record.isEnd()) {
            skipBack(record.length);
            return false;
        }
        if (record.tag == tag) {
            *value = intOf(record.payload);
            return true;
        }
    }
}

// On another tag or the end of the data, nothing is consumed and the payload is left alone, so the
// caller can try a different tag.
bool ObjectStream::readIfNextFromFile(int tag, QByteArrayView *payload)
{
    if (!m_lookAhead.isEnd()) {
        if (m_lookAhead.tag() != tag)
            return false;
        *payload = takeLookAhead().payload;
        return true;
    }
    const RecordView record = parseRecord(tag);
    if (record.isEnd() || record.tag != tag) {
        skipBack(record.length);
        return false;
    }
    *payload = record.payload;
    return true;
}

QString ObjectStream::readString(int tag)
{
    return textValue(takeView(tag).payload);
}

// True when events can follow the header, be it an old one or one just written. The fields are
// read in the order writeHeader writes them.
bool ObjectStream::openHeader(bool quiet)
{
    if (m_size > 0) {
        const int major = readInt(ID_HEADER_MAJOR_VERSION);
        const int minor = readInt(ID_HEADER_MINOR_VERSION);
        const QString version = readString(ID_HEADER_SKMH_VERSION);
        m_created = readString(ID_HEADER_CREATED);
        // The search for the header's end comes first in the condition, so it runs whatever the
        // fields hold, and a sound log is left positioned at its first event.
        const bool sound = findTag(ID_HEADER_END) && !version.isEmpty() && !m_created.isEmpty()
                           && major > 0 && minor >= 0;
        if (sound && major == MajorVersion)
            return true;
        // The major version is above 0 and not 1 here, so it is at least 2: a later format. The
        // file is left untouched.
        if (sound) {
            if (!quiet)
                warnTooNew(deviceName(m_device), version);
            return false;
        }
        if (!keepDamagedLogAside())
            return false;
        // The file's size still counts the old bytes. Where they reach beyond the first new record
        // and its marker, that write cuts the file to nothing before it puts the record down.
        endDataAt(0);
        seek(0);
    }
    m_created = timestampText();
    return writeHeader();
}

// The flush comes first, since the copy is made from the file by name and would lack buffered
// bytes. For history.log and the kind "corrupt" the name is history.corrupt-, the time and .log.
// Empty when there is no file or the copy fails.
QString ObjectStream::keepCopy(const QString &kind)
{
    auto *file = qobject_cast<QFileDevice *>(m_device);
    if (!file || !flush())
        return QString();
    const QFileInfo info(file->fileName());
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + kind
                                             + QLatin1Char('-') + timestampText());
    QString copyName = stem + QStringLiteral(".log");
    // A link that points nowhere does not count as existing, so links are looked for separately. A
    // taken name gets -2, then -3 and so on.
    for (int n = 2; QFileInfo::exists(copyName) || QFileInfo(copyName).isSymLink(); ++n)
        copyName = stem + QStringLiteral("-%1.log").arg(n);
    return QFile::copy(file->fileName(), copyName) ? copyName : QString();
}

QString ObjectStream::tagName(int tag)
{
    const auto found = std::find_if(std::begin(TagNames), std::end(TagNames),
                                    [tag](const TagName &entry) { return entry.tag == tag; });
    if (found == std::end(TagNames))
        return QString::number(tag);
    return QString::fromLatin1(found->name);
}

// Writes at the position and ends the data behind the record, so events that followed are no
// longer read. An int record written at 100 takes 7 bytes: data and position go to 107, the file
// reaches at least 109, and the next record overwrites the marker at 107. After a failure, further
// records are refused while m_groupFailed is set, as a group with a gap would be misread.
bool ObjectStream::writeRecord(int tag, const QByteArray &payload)
{
    if (m_groupFailed)
        return false;
    // The window may hold bytes that this write replaces.
    dropWindow();
    const QByteArray record = recordBytes(tag, payload);
    // The end marker goes out with the record, so the data on disk always ends with one.
    const QByteArray bytes = record + EndMarker;
    const bool written = cutBehind(m_position + bytes.size()) && syncDevice()
                         && m_device->write(bytes) == bytes.size()
                         && m_device->seek(m_position + record.size());
    // Counted even after a failed write, part of which may have reached the file, so that a later
    // cut takes it into account.
    m_fileSize = qMax(m_fileSize, m_position + bytes.size());
    if (!written) {
        qWarning().noquote() << QStringLiteral("Cannot write to the history log %1: %2")
                                    .arg(deviceName(m_device), m_device->errorString());
        m_groupFailed = true;
        return false;
    }
    m_position += record.size();
    m_size = m_position;
    return true;
}

// Bytes that a write would leave behind its end marker are the groups of undone events that it
// replaces. They are cut off first, so that the file always ends with its end marker: then
// anything else behind the last event that a replay can read is damage, and is kept aside.
bool ObjectStream::cutBehind(qint64 writeEnd)
{
    auto *file = qobject_cast<QFileDevice *>(m_device);
    if (!file || m_fileSize <= writeEnd)
        return true;
    // Cut at the position, not at the end of the write, which fills the place again. With the
    // position at 100, a write up to 109 and a file of 500 bytes, the file shrinks to 100 and then
    // grows to 109.
    if (!file->resize(m_position))
        return false;
    m_fileSize = m_position;
    return true;
}

// Leaves the position in front of the marker, so that the next record overwrites it.
bool ObjectStream::writeEndMarker()
{
    dropWindow();
    const bool written = syncDevice() && m_device->write(EndMarker) == EndMarker.size();
    m_fileSize = qMax(m_fileSize, m_position + EndMarker.size());
    if (written && m_device->seek(m_position))
        return true;
    qWarning().noquote() << QStringLiteral("Cannot write to the history log %1: %2")
                                .arg(deviceName(m_device), m_device->errorString());
    return false;
}

bool ObjectStream::writeHeader()
{
    mark();
    return writeInt(ID_HEADER_MAJOR_VERSION, MajorVersion)
           && writeInt(ID_HEADER_MINOR_VERSION, MinorVersion)
           && writeString(ID_HEADER_SKMH_VERSION, versionNumber())
           && writeString(ID_HEADER_CREATED, m_created) && writeEmpty(ID_HEADER_END) && flush();
}

// Loads at least count bytes from the position on, or gives null when the data or the device has
// fewer. With 1000 bytes left, a request for 7 loads all 1000; a request for 100000 out of a
// megabyte loads just those. Earlier views into the window are dead afterwards.
const char *ObjectStream::fillWindow(qint64 count)
{
    if (count > m_size - m_position)
        return nullptr;
    dropWindow();
    if (!syncDevice())
        return nullptr;
    m_window = m_device->read(qMin(m_size - m_position, qMax(count, ReadWindowSize)));
    m_windowStart = m_position;
    m_windowData = m_window.constData();
    m_windowEnd = m_windowStart + m_window.size();
    return m_window.size() >= count ? m_windowData : nullptr;
}

// The data now ends at size: the window holds nothing beyond it.
void ObjectStream::endDataAt(qint64 size)
{
    // The bytes in the window stay where they are, so a view handed out before remains readable.
    m_size = size;
    m_windowEnd = qMin(m_windowEnd, size);
}

void ObjectStream::dropWindow()
{
    m_window.clear();
    m_windowData = nullptr;
    m_windowEnd = 0;
    m_windowStart = 0;
}

// Reading ahead leaves the device beyond the position, so every read or write of the stream has to
// bring it back first.
bool ObjectStream::syncDevice()
{
    return m_device->pos() == m_position || m_device->seek(m_position);
}

// Ends the data in front of the damaged record, in memory alone: the file keeps its bytes. Later
// reads there meet a plain end, without a second warning. How far the reading got is noted before
// the end moves, since it is taken from the old one.
ObjectStream::RecordView ObjectStream::corruptRecord(qint64 start)
{
    qWarning().noquote() << QStringLiteral("The history log %1 is damaged at byte %2; "
                                           "its data ends there.")
                                .arg(deviceName(m_device))
                                .arg(start);
    // The record runs past the end of the data: the reading met that end.
    m_readEnd = qMax(m_readEnd, m_size);
    m_position = start;
    endDataAt(start);
    return {};
}

ObjectRecord ObjectStream::readRecord(int tag)
{
    const RecordView record = takeView(tag);
    return ObjectRecord(record.length, record.tag, record.payload);
}

QByteArrayView ObjectStream::readTextView(int tag)
{
    return textOf(takeView(tag).payload);
}

// A short way for a text record followed directly by an empty end record. For a text of 5 bytes, 3
// + 5 + 3 = 11 bytes are checked and consumed together. Whatever does not fit gives false with the
// position unmoved, so the caller can read record by record instead.
bool ObjectStream::readTextRunFromFile(int tag, int endTag, QByteArrayView *text)
{
    constexpr qint64 HeaderSize = 3;
    const char *at = m_lookAhead.isEnd() ? windowBytes(HeaderSize) : nullptr;
    if (!at || qFromLittleEndian<quint16>(at) != tag)
        return false;
    const qint64 length = quint8(at[2]);
    const qint64 bytes = HeaderSize + length + HeaderSize;
    // The pointer is taken anew, as asking for more bytes may have replaced the window. A length
    // byte of 251 or more is no length and is turned away.
    if (length > MaxShortLength || !(at = windowBytes(bytes)))
        return false;
    const char *end = at + HeaderSize + length;
    if (qFromLittleEndian<quint16>(end) != endTag || end[2] != 0)
        return false;
    *text = length == 0 ? QByteArrayView() : textOf(QByteArrayView(at + HeaderSize, length));
    m_position += bytes;
    return true;
}

bool ObjectStream::readIntsOneByOne(const int *tags, int count, int endTag, int *values)
{
    for (int i = 0; i < count; ++i)
        values[i] = readInt(tags[i]);
    return findTag(endTag);
}

// The wanted tag is tested before the end of the group, so that an end tag can itself be looked
// for. Records passed on the way are lost to the caller.
ObjectStream::RecordView ObjectStream::findView(int tag)
{
    for (;;) {
        const RecordView record = nextView(tag);
        if (record.tag == tag)
            return record;
        if (endsGroup(record))
            return stopAt(record);
    }
}

// Back onto the record that ended the group, where the next group's reader or the next write
// begins.
ObjectStream::RecordView ObjectStream::stopAt(const RecordView &record)
{
    skipBack(record.length);
    if (!record.isEnd())
        m_readEnd = qMax(m_readEnd, m_position);
    return {};
}

// True means that the log may be overwritten: it held nothing, it has been copied, or it is no
// file that could be copied. False makes openHeader give up with the file unchanged.
bool ObjectStream::keepDamagedLogAside()
{
    // Only a file of nothing but zero bytes (an end marker, say) holds nothing to lose. Its bytes
    // are read from the device itself: the data may have ended at the damage already.
    if (!m_device->seek(0))
        return false;
    const QByteArray bytes = m_device->readAll();
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return byte == '\0'; }))
        return true;

    auto *file = qobject_cast<QFileDevice *>(m_device);
    if (!file) {
        showWarning(tr("Damaged History File"),
                    tr("The history file was damaged. A new history has been started."));
        return true;
    }
    const QString copyName = keepCopy(QStringLiteral("corrupt"));
    if (copyName.isEmpty()) {
        showWarning(tr("Damaged History File"),
                    tr("The history file, <b>%1</b>, is damaged and could not be kept aside. "
                       "It is left as it is, and no history is recorded.")
                        .arg(htmlPath(file->fileName())));
        return false;
    }
    showWarning(tr("Damaged History File"),
                tr("The history file, <b>%1</b>, was damaged. It has been kept as <b>%2</b>, and "
                   "a new history has been started.")
                    .arg(htmlPath(file->fileName()), htmlPath(copyName)));
    return true;
}
