#pragma once

#include "core/objecttracker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QtEndian>

#include <cstring>

class QIODevice;

// Record tags of the history log. Each record group of an event opens with ID_EVENT_TYPE and
// closes with the event's end tag; tag 0 is the end of data and never names a record.
enum ObjectTag : int {
    ID_HEADER_END = 1,
    ID_HEADER_MAJOR_VERSION = 2,
    ID_HEADER_MINOR_VERSION = 3,
    ID_HEADER_SKMH_VERSION = 4,
    ID_HEADER_CREATED = 5,
    ID_CREATURE_LIST_END = 101,
    ID_CREATURE_LIST_SIZE = 102,
    ID_CREATURE_NAME = 103,
    ID_CREATURE_END = 104,
    ID_RESTED_CREATURE_END = 120,
    ID_RESTED_CREATURE_USED_HS = 121,
    ID_RESTED_CREATURE_ADDED_HP = 122,
    ID_RESTED_CREATURE_ADDED_AP = 123,
    ID_ENCOUNTER_ENTRY_END = 140,
    ID_ENCOUNTER_ENTRY_FILE_NAME = 141,
    ID_ENCOUNTER_ENTRY_NAME = 142,
    ID_ENCOUNTER_ENTRY_DESC = 143,
    ID_ENCOUNTER_ENTRY_LEVEL = 144,
    ID_ENCOUNTER_ENTRY_XP = 145,
    ID_CREATURE_ITEM_END = 160,
    ID_CREATURE_ITEM_ROLL = 161,
    ID_CREATURE_ITEM_RANDOM = 162,
    ID_CREATURE_ITEM_LIST_END = 200,
    ID_CREATURE_ITEM_LIST_SIZE = 201,
    ID_EVENT_TYPE = 300,
    ID_START_ENCOUNTER_EVENT_END = 310,
    ID_NEXT_TURN_EVENT_END = 320,
    ID_STOP_ENCOUNTER_EVENT_END = 330,
    ID_DAMAGE_EVENT_END = 340,
    ID_DAMAGE_EVENT_DAMAGE = 341,
    ID_HEAL_EVENT_END = 350,
    ID_HEAL_EVENT_US = 351,
    ID_HEAL_EVENT_HP = 352,
    ID_SET_THP_RESOURCE_END = 360,
    ID_SET_THP_RESOURCE_AMOUNT = 361,
    ID_EFFECT_EVENT_END = 370,
    ID_EFFECT_EVENT_TYPE = 371,
    ID_EFFECT_EVENT_EC = 372,
    ID_EFFECT_EVENT_AMOUNT = 373,
    ID_DELAY_EVENT_END = 380,
    ID_JUMPIN_EVENT_END = 390,
    ID_READY_EVENT_END = 400,
    ID_END_READY_EVENT_END = 410,
    ID_DIED_EVENT_END = 420,
    ID_FAILED_DST_EVENT_END = 430,
    ID_ONGOING_EVENT_END = 440,
    ID_ONGOING_EVENT_EFFECT = 441,
    ID_USE_AP_EVENT_END = 450,
    ID_STABILIZE_EVENT_END = 460,
    ID_SR_ACTION_EVENT_END = 470,
    ID_SR_ACTION_EVENT_COUNT = 471,
    ID_EXT_REST_EVENT_END = 480,
    ID_SET_ENC_EVENT_END = 500,
    ID_SET_ENC_EVENT_HIDDEN = 501,
    ID_SET_ENC_EVENT_ROLLED = 502,
    ID_ADD_CREATURE_EVENT_END = 510,
    ID_ADD_CREATURE_EVENT_NAME = 511,
    ID_ADD_CREATURE_EVENT_HIDDEN = 512,
    ID_SHOW_HIDE_EVENT_END = 520,
    ID_SHOW_HIDE_EVENT_HIDE = 521,
    ID_EFFECTED_ATTR_END = 530,
    ID_EFFECTED_ATTR_FLAGS = 531,
    ID_CREATURE_INIT_LIST_END = 540,
    ID_CREATURE_INIT_NAME = 541,
    ID_CREATURE_INIT_ROLL = 542,
    ID_CREATURE_INIT_RANDOM = 543,
    ID_CREATURE_INIT_END = 544,
    ID_CREATURE_INIT_LIST_SIZE = 545,
    ID_CREATURE_VITALITY_LIST_END = 600,
    ID_CREATURE_VITALITY_LIST_SIZE = 601,
    ID_CREATURE_VITALITY_END = 610,
    ID_CREATURE_VITALITY_INIT_BONUS = 611,
    ID_CREATURE_VITALITY_MAX_HP = 612,
    ID_CREATURE_VITALITY_CURR_HP = 613,
    ID_CREATURE_VITALITY_MAX_HS = 614,
    ID_CREATURE_VITALITY_CURR_HS = 615,
    ID_CREATURE_VITALITY_HS_VALUE = 616,
    ID_CREATURE_VITALITY_INIT_AP = 617,
    ID_CREATURE_VITALITY_CURR_AP = 618,
    ID_SET_VITALITY_EVENT_END = 640,
    ID_REMOVE_CREATURE_EVENT_END = 660,
    ID_ADJUST_INITIATIVE_EVENT_END = 680,
    ID_ADJUST_INITIATIVE_ADJUSTMENT = 681,

    // These tags have no debug name: ObjectStream::tagName() gives their number.
    ID_ENCOUNTER_ENTRY_ADVENTURE = 146,
    ID_DAMAGE_EVENT_SOURCE = 342,
    ID_DAMAGE_EVENT_DAMAGE_TYPE = 343,
    ID_HEAL_EVENT_SOURCE = 353,
    ID_EFFECT_EVENT_TEXT = 374,
    ID_EFFECT_EVENT_SOURCE = 375,
    ID_EFFECT_EVENT_MODE = 376,
    ID_EFFECT_EVENT_GROUP = 377,
    ID_EFFECT_EVENT_SUSTAINABLE = 378,
    ID_USE_AP_EVENT_CHANGE = 451,
    ID_RENAME_EVENT_END = 700,
    ID_RENAME_EVENT_OLD_NAME = 701,
    ID_RENAME_EVENT_NEW_NAME = 702,
    ID_POWER_USAGE_EVENT_CREATURE = 711,
    ID_POWER_USAGE_EVENT_POWER = 712,
    ID_POWER_USAGE_EVENT_CHANGE = 713,
    ID_SET_ALIAS_EVENT_CREATURE = 721,
    ID_SET_ALIAS_EVENT_SHOWN = 722,
    ID_SET_ALIAS_EVENT_ALIAS = 723,
    ID_SECOND_WIND_EVENT_CHANGE = 730,
    // Shared end tag of the power usage, alias and second wind events.
    ID_EVENT_END = 800,
};

class ObjectStream;

// The values of record payloads.
namespace LogPayload {

// 0 unless the payload is exactly 4 bytes.
inline int intOf(QByteArrayView payload)
{
    return payload.size() == 4 ? qFromLittleEndian<qint32>(payload.data()) : 0;
}

// Whether one of the word's bytes is zero.
constexpr bool hasZeroByte(quint64 word)
{
    return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
}

// A text payload ends at its first zero byte. Most texts are names of 8 to 16 bytes, which two
// words read from its ends tell free of zero bytes, without a call.
inline QByteArrayView textOf(QByteArrayView payload)
{
    const qsizetype size = payload.size();
    if (size >= 8 && size <= 16) {
        quint64 first = 0;
        quint64 last = 0;
        std::memcpy(&first, payload.data(), sizeof first);
        std::memcpy(&last, payload.data() + size - 8, sizeof last);
        if (!hasZeroByte(first) && !hasZeroByte(last))
            return payload;
    }
    if (size == 0)
        return payload;
    const auto *zero = static_cast<const char *>(std::memchr(payload.data(), 0, size_t(size)));
    return zero ? payload.first(zero - payload.data()) : payload;
}

} // namespace LogPayload

// One record as read from the log. An end record (tag 0) stands for the end of data; its length
// is what reading it consumed, so that a reader can step back onto the end marker.
class ObjectRecord
{
public:
    ObjectRecord() = default;
    ObjectRecord(qint64 length, int tag)
        : m_length(length)
        , m_tag(tag)
    {
    }
    ObjectRecord(qint64 length, int tag, QByteArrayView payload);

    bool isEnd() const { return m_tag == 0; }
    qint64 length() const { return m_length; }
    int tag() const { return m_tag; }
    // 0 unless the payload is exactly 4 bytes.
    int intValue() const;
    // The payload as UTF-8, up to its first zero byte.
    QString stringValue() const;
    // The bytes of stringValue(), without decoding them; they live as long as the record.
    QByteArrayView textBytes() const;
    QByteArrayView payload() const
    {
        return QByteArrayView(m_payload.isNull() ? m_short : m_payload.constData(), m_size);
    }

private:
    // Most records are ints and short names: their payload is kept in the record itself, so
    // reading them costs no allocation. A longer payload is kept in m_payload.
    static constexpr qsizetype ShortSize = 24;
    qint64 m_length = 0;
    int m_tag = 0;
    qsizetype m_size = 0;
    char m_short[ShortSize] = {};
    QByteArray m_payload;
};

// The records of one group read in one go, by tag; a later record replaces one of the same tag.
class ObjectRecordGroup
{
public:
    int intValue(int tag) const;
    QString stringValue(int tag) const;

    // Reads records up to and including the one with endTag (true), or up to the end of data
    // or the next event's type record (false; the stream is left on it).
    bool read(ObjectStream *stream, int endTag);

private:
    // A group is mostly ints: an int is kept in its entry, any other payload apart.
    struct Entry
    {
        int tag = 0;
        int size = 0;
        // The int of a 4-byte payload, else the index of the payload in m_payloads; an empty
        // payload (most groups end with one) is not kept.
        int value = 0;
    };
    void add(int tag, QByteArrayView payload);
    const Entry *find(int tag) const;

    // A group holds a handful of records: they are kept in the order read, on the stack, and
    // searched from the latest.
    QVarLengthArray<Entry, 12> m_entries;
    QVarLengthArray<QByteArray, 1> m_payloads;
};

// The tagged binary record stream of the history log: little-endian records of a 2-byte tag, a
// 1-, 3- or 5-byte length and a payload (4-byte int, UTF-8 text or nothing). The stream counts
// the position itself; everything from the logical size on is not data, and the data always
// ends with an end marker (tag 0 alone) that the next record overwrites. A write also cuts off
// what the file held behind it, so the file ends with that marker.
//
// Writes report failure by returning false; a failed write advances neither position nor size,
// and the rest of its group is refused until the next mark(), so finishGroup() can report the
// group as lost instead of leaving half of it in the log.
class ObjectStream : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the open device; the destructor closes and deletes it.
    explicit ObjectStream(QIODevice *device, QObject *parent = nullptr);
    ~ObjectStream() override;

    // Writing, each at the position.
    void mark()
    {
        m_mark = m_position;
        m_groupFailed = false;
    }
    bool writeEmpty(int tag);
    bool writeInt(int tag, int value);
    bool writeString(int tag, const QString &text);
    // Returns to the mark, flushes the group to the device and gives the group's length in
    // bytes; -1 when a record of the group or the flush failed, in which case the group is no
    // longer data.
    qint64 finishGroup();
    // Returns to the mark after a group was read, and gives the group's length in bytes.
    qint64 rewindGroup()
    {
        const qint64 length = m_position - m_mark;
        seek(m_mark);
        return length;
    }
    // Cuts the log at the position.
    bool truncate();
    bool flush();

    // Reading. Past the data every read gives an end record, and the readers that skip to a
    // tag step back onto the end marker, ready for the next write. No group holds the type
    // record of another event: the readers that skip to a tag stop at one as at the end of data,
    // so that a group whose end tag was damaged does not swallow the events behind it.
    ObjectRecord nextRecord();
    ObjectRecord peekRecord();
    bool peekIs(int tag);
    int readInt(int tag) { return intOf(takeView(tag).payload); }
    QString readString(int tag);
    bool findTag(int tag) { return !takeView(tag).isEnd(); }
    // The next record of the tag within the group; an end record when the group holds none.
    ObjectRecord readRecord(int tag);
    // The text of the next record of the tag within the group, as readRecord(tag).textBytes()
    // gives it but where it lies, without copying it: valid until the next read. Null when the
    // group holds none.
    QByteArrayView readTextView(int tag);
    // Passes over records, across groups, up to the next one of the tag, as calling nextRecord()
    // until one has the tag would: true with its int value, the position behind it. At the end
    // of the data false, with the position on the end marker. Nothing is copied on the way.
    bool skipToInt(int tag, int *value)
    {
        if (const char *header = heldRecordOf(tag)) {
            *value = intOf(takeHeld(header));
            return true;
        }
        return skipToIntAnywhere(tag, value);
    }
    // The next record, as readTextView(tag) or readInt(tag) reads it, when it has the tag: true.
    // Otherwise false, with nothing read, as peekIs(tag) tells. One step for a field that the
    // writer leaves out when it holds nothing, where peeking and then reading takes two.
    bool readTextIfNext(int tag, QByteArrayView *text)
    {
        QByteArrayView payload;
        if (!readIfNext(tag, &payload))
            return false;
        *text = textOf(payload);
        return true;
    }
    bool readIntIfNext(int tag, int *value)
    {
        QByteArrayView payload;
        if (!readIfNext(tag, &payload))
            return false;
        *value = intOf(payload);
        return true;
    }
    // Int records of the tags, in this order, then the empty record of endTag, read in one step
    // when they stand at the position one after the other as the writer puts them (every int four
    // bytes, nothing between): true, with the values taken and the position behind the end
    // record. Otherwise false, with nothing read, and the caller reads them one by one, which
    // also finds them in another order or among other records. A record part read this way costs
    // a few comparisons instead of a search per field.
    // The run is checked here, in the caller, which knows the tags: the values are only taken
    // once every header matched.
    template<size_t N>
    bool readIntRun(const int (&tags)[N], int endTag, int (&values)[N])
    {
        constexpr qint64 RecordSize = 3 + 4;
        constexpr qint64 Bytes = qint64(N) * RecordSize + 3;
        const char *at = runBytes(Bytes);
        if (!at)
            return false;
        for (size_t i = 0; i < N; ++i) {
            const char *header = at + qint64(i) * RecordSize;
            if (tagAt(header) != tags[i] || header[2] != 4)
                return false;
        }
        const char *end = at + qint64(N) * RecordSize;
        if (tagAt(end) != endTag || end[2] != 0)
            return false;
        for (size_t i = 0; i < N; ++i)
            values[i] = qFromLittleEndian<qint32>(at + qint64(i) * RecordSize + 3);
        m_position += Bytes;
        return true;
    }
    // The ints of the tags, each as readInt() reads it, then findTag(endTag): whether the end
    // record was found. The run as written is read in one step.
    template<size_t N>
    bool readInts(const int (&tags)[N], int endTag, int (&values)[N])
    {
        return readIntRun(tags, endTag, values) || readIntsOneByOne(tags, int(N), endTag, values);
    }
    // A short text record of the tag followed at once by the empty record of endTag, as the
    // writer puts a creature reference: true, with the text as readTextView(tag) gives it (valid
    // until the next read) and the position behind the end record. Otherwise false, with nothing
    // read, and the caller reads the records as usual.
    // Both headers and the text are checked against the window at once.
    bool readTextRun(int tag, int endTag, QByteArrayView *text)
    {
        constexpr qint64 HeadersSize = 3 + 3;
        const qint64 position = m_position;
        const qint64 held = m_windowEnd - position;
        if (!m_lookAhead.isEnd() || held < HeadersSize)
            return readTextRunFromFile(tag, endTag, text);
        const char *header = m_windowData + (position - m_windowStart);
        const qint64 length = quint8(header[2]);
        if (tagAt(header) != tag || length > MaxShortLength || HeadersSize + length > held)
            return readTextRunFromFile(tag, endTag, text);
        const char *end = header + 3 + length;
        if (tagAt(end) != endTag || end[2] != 0)
            return false;
        *text = length == 0 ? QByteArrayView() : textOf(QByteArrayView(header + 3, length));
        m_position += 3 + length + 3;
        return true;
    }

    // Positioning.
    qint64 position() const { return m_position; }
    // The bytes of data, from the header to the end marker.
    qint64 size() const { return m_size; }
    // The device follows at the next read or write (syncDevice), where a failure can be told.
    // Replays seek twice an event, seldom holding a record.
    void seek(qint64 offset)
    {
        if (!m_lookAhead.isEnd())
            m_lookAhead = ObjectRecord();
        m_position = qBound<qint64>(0, offset, m_size);
        // Back before the window, the window no longer counts as holding anything: the readers
        // then look at its end alone.
        if (m_position < m_windowStart)
            m_windowEnd = 0;
    }
    void skipForward(qint64 n) { seek(m_position + n); }
    void skipBack(qint64 n) { seek(m_position - n); }
    QString created() const { return m_created; }
    // The furthest point at which the reading stopped at the end of the data or at another
    // event's type record: behind the end marker or the reserved length byte that ended the data,
    // at the end of the data when a record ran past it, or on the type record. -1 before any.
    qint64 readEnd() const { return m_readEnd; }

    // Checks the log's header, or writes one into an empty log. False when the log cannot be
    // used: written by a newer major version, or the header could not be written.
    bool openHeader(bool quiet);

    // Copies the whole log file beside it as "<name>.<kind>-<time stamp>.log" under a name not
    // yet taken, before anything overwrites bytes that could not be read; the copy's path, or
    // empty when it could not be made.
    QString keepCopy(const QString &kind);

    static QString tagName(int tag);

    // The longest payload whose length fits in a record's length byte itself.
    static constexpr qint64 MaxShortLength = 250;
    // The room to reserve for a list whose count the log gives: the count, but no more than
    // a crowded fight's worth, so that a damaged count cannot make a reader allocate much.
    static qsizetype roomFor(int count) { return qBound(0, count, 256); }

private:
    friend class ObjectRecordGroup;

    // A record as read, its payload left where it lies (in the read window or the held record):
    // the payload is valid until the next read. Readers that only want a value take it from
    // here, so most records are never copied.
    struct RecordView
    {
        qint64 length = 0;
        int tag = 0;
        QByteArrayView payload;
        bool isEnd() const { return tag == 0; }
    };

    // The count bytes at the position, unless a record is held before them or the data holds
    // fewer: from the window when it holds them all, else read into it.
    const char *runBytes(qint64 count)
    {
        return m_lookAhead.isEnd() ? windowBytes(count) : nullptr;
    }
    bool readIfNext(int tag, QByteArrayView *payload)
    {
        const char *header = m_lookAhead.isEnd() ? heldRecord() : nullptr;
        if (!header)
            return readIfNextFromFile(tag, payload);
        if (tagAt(header) != tag)
            return false;
        *payload = takeHeld(header);
        return true;
    }
    bool readIfNextFromFile(int tag, QByteArrayView *payload);
    bool skipToIntAnywhere(int tag, int *value);
    bool readTextRunFromFile(int tag, int endTag, QByteArrayView *text);
    bool readIntsOneByOne(const int *tags, int count, int endTag, int *values);
    bool writeRecord(int tag, const QByteArray &payload);
    bool cutBehind(qint64 writeEnd);
    bool writeEndMarker();
    bool writeHeader();
    static constexpr int AnyTag = -1;
    static constexpr int NoPayload = 0;
    // The record at the position. Its payload is kept only when its tag is payloadTag, or for
    // any tag with AnyTag: a reader looking for one tag passes over the payloads of the others.
    // Most records are a short header and a short payload that the window holds: taken here,
    // inline, and all else by parseAnyRecord().
    RecordView parseRecord(int payloadTag)
    {
        const char *header = heldRecord();
        if (!header)
            return parseAnyRecord(payloadTag);
        const int tag = tagAt(header);
        const qint64 length = quint8(header[2]);
        m_position += 3 + length;
        if (length == 0 || (payloadTag != AnyTag && tag != payloadTag))
            return {3 + length, tag, {}};
        return {3 + length, tag, QByteArrayView(header + 3, length)};
    }
    // Whether the window holds the count bytes at the position, all of them data.
    bool holds(qint64 count) const { return count <= m_windowEnd - m_position; }
    // The header of the record at the position when the window holds all of the record, its
    // length fits in the length byte and its tag is not the end marker's; null otherwise. The
    // members are read once, before any byte of the window, which the compiler must otherwise
    // take to alias them.
    const char *heldRecord() const
    {
        const qint64 position = m_position;
        const qint64 held = m_windowEnd - position;
        if (held < 3)
            return nullptr;
        const char *header = m_windowData + (position - m_windowStart);
        const qint64 length = quint8(header[2]);
        return tagAt(header) != 0 && length <= MaxShortLength && 3 + length <= held ? header
                                                                                    : nullptr;
    }
    // The same when the record has the tag and no record is held before it.
    const char *heldRecordOf(int tag) const
    {
        const char *header = m_lookAhead.isEnd() ? heldRecord() : nullptr;
        return header && tagAt(header) == tag ? header : nullptr;
    }
    static int tagAt(const char *header) { return quint8(header[0]) | quint8(header[1]) << 8; }
    // Moves past the held record: its payload where it lies, null when empty.
    QByteArrayView takeHeld(const char *header)
    {
        const qint64 length = quint8(header[2]);
        m_position += 3 + length;
        return length == 0 ? QByteArrayView() : QByteArrayView(header + 3, length);
    }
    static int intOf(QByteArrayView payload) { return LogPayload::intOf(payload); }
    static QByteArrayView textOf(QByteArrayView payload) { return LogPayload::textOf(payload); }
    RecordView parseAnyRecord(int payloadTag);
    RecordView nextView(int payloadTag)
    {
        return m_lookAhead.isEnd() ? parseRecord(payloadTag) : takeLookAhead();
    }
    RecordView takeLookAhead();
    // The next record of the group being read; at the end of the data or at another event's
    // type record an end record, with the position left there.
    RecordView nextGroupView()
    {
        const RecordView record = nextView(AnyTag);
        return endsGroup(record) ? stopAt(record) : record;
    }
    RecordView findView(int tag);
    // findView(tag) for a record that most often comes next, whole in the window: taken here,
    // inline, and all else by the search.
    RecordView takeView(int tag)
    {
        if (const char *header = heldRecordOf(tag)) {
            const qint64 length = 3 + quint8(header[2]);
            return {length, tag, takeHeld(header)};
        }
        return findView(tag);
    }
    // The count bytes at the position, from the window, which is read again from the file when
    // it does not hold them all; null when the data holds fewer. Checked before reading, so a
    // damaged length never makes the stream allocate more than the file holds.
    const char *windowBytes(qint64 count)
    {
        if (holds(count))
            return m_windowData + (m_position - m_windowStart);
        return fillWindow(count);
    }
    const char *fillWindow(qint64 count);
    void dropWindow();
    void endDataAt(qint64 size);
    bool syncDevice();
    RecordView corruptRecord(qint64 start);
    RecordView endRecord(qint64 start);
    static bool endsGroup(const RecordView &record)
    {
        return record.isEnd() || record.tag == ID_EVENT_TYPE;
    }
    RecordView stopAt(const RecordView &record);
    bool keepDamagedLogAside();

    QIODevice *m_device = nullptr;
    QString m_created;
    qint64 m_size = 0;
    // The bytes the file holds, data or not, as far as the stream knows: what it found and what
    // it wrote since.
    qint64 m_fileSize = 0;
    qint64 m_position = 0;
    qint64 m_mark = 0;
    qint64 m_readEnd = -1;
    ObjectRecord m_lookAhead;
    // The held record once a reader took it, for as long as its view is in use.
    ObjectRecord m_taken;
    // The bytes last read from the file, from m_windowStart on: a replay reads many small
    // records one after another, and takes them from here instead of the device.
    QByteArray m_window;
    qint64 m_windowStart = 0;
    // Where the window's bytes begin, and the position up to which it holds data: never past the
    // data's end, and 0 while the position is before the window's start.
    const char *m_windowData = nullptr;
    qint64 m_windowEnd = 0;
    bool m_groupFailed = false;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
