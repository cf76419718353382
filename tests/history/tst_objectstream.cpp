/*
 * Checks the binary record log of ObjectStream against real files: the bytes it writes, what its
 * readers give back, and what happens at an undone group, a foreign or damaged header, a cut-off
 * record or a failed write. Most tests write through one stream and then compare either the raw
 * file bytes or the answers of a second stream on the same path. The combined readers are each run
 * against the plain record-by-record way and must agree in values and position. Before each test
 * row, init supplies an empty directory and turns unannounced warnings into failures, so expected
 * warnings must be announced before the call that causes them.
 */
#include "logstream/objectstream.h"

#include "core/globals.h"

#include "../support/recordingmainwindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <iterator>
#include <limits>
#include <memory>

namespace {

// Goes through the test table as an int column and picks the write function in recordBytes.
enum PayloadKind { IntPayload, EmptyPayload, TextPayload };

// The data ends with a tag of zero, two bytes with no length byte behind them. A stream puts this
// marker behind what it writes but does not count it in its position, hence the many "+ 2" in the
// file size checks.
QByteArray endMarker()
{
    return QByteArray(2, '\0');
}

// Reads through a handle of its own, so it sees just what the stream under test has already passed
// on to the file. A file that cannot be opened looks like an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in here returns from this helper alone. The test is marked as failed, but its
// caller runs on.
void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::unique_ptr<ObjectStream> openStream(const QString &path,
                                         QIODevice::OpenMode mode = QIODevice::ReadWrite)
{
    // In read-write mode QFile creates a missing file, so tests can start from a path where
    // nothing exists yet. Once open, the file is handed to the stream and not deleted here; if
    // opening fails it is deleted at once and the caller gets null.
    auto *file = new QFile(path);
    if (!file->open(mode)) {
        delete file;
        return nullptr;
    }
    return std::make_unique<ObjectStream>(file);
}

// The logical size is only visible through seek, which clamps to it.
qint64 dataSize(ObjectStream *stream)
{
    // The position is put back so that a test can go on where it was. A record held by an earlier
    // peek is lost all the same, because seeking drops it.
    const qint64 position = stream->position();
    stream->seek(std::numeric_limits<qint64>::max());
    const qint64 size = stream->position();
    stream->seek(position);
    return size;
}

QByteArray shortRecord(int tag, const QByteArray &payload)
{
    // The tag takes two bytes, low byte first, then comes one length byte: tag 300 is 0x012c and
    // gives 2c 01, and a four-byte payload adds 04. The payload must stay at 250 bytes or less,
    // since larger values of the length byte do not stand for a length themselves.
    return QByteArray(1, char(tag & 0xff)) + char(tag >> 8) + char(payload.size()) + payload;
}

QByteArray intPayload(qint32 value)
{
    QByteArray bytes(4, '\0');
    // Fixes the byte order whatever machine the test runs on: 2 becomes 02 00 00 00 and -2 becomes
    // fe ff ff ff.
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A header as the log's first records, without the end marker behind it.
QByteArray headerBytes(int major, int minor, const QByteArray &version)
{
    // The order matches what a stream writes itself. The closing record has no payload and so is
    // three bytes long, which the "no end tag" row relies on when it cuts three bytes off the end.
    return shortRecord(ID_HEADER_MAJOR_VERSION, intPayload(major))
        + shortRecord(ID_HEADER_MINOR_VERSION, intPayload(minor))
        + shortRecord(ID_HEADER_SKMH_VERSION, version)
        + shortRecord(ID_HEADER_CREATED, "2014-03-03-07-05-09") + shortRecord(ID_HEADER_END, {});
}

// Collects warnings instead of letting them reach the test log, for code paths whose
// warnings come partly from Qt itself.
class WarningCatcher
{
public:
    // Installing this handler replaces the one of Qt Test for as long as the object lives, so the
    // failOnWarning rule from init does not see the warnings collected here.
    WarningCatcher()
        : m_previous(qInstallMessageHandler(catchMessage))
    {
        s_warnings.clear();
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    QStringList warnings() const { return s_warnings; }

private:
    // Messages of other types are dropped without a trace while the catcher is installed.
    static void catchMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            s_warnings.append(text);
    }

    QtMessageHandler m_previous;
    // Static because a Qt message handler is a plain function pointer and gets no object passed
    // in. Catchers therefore share one list, which each new one empties.
    static QStringList s_warnings;
};

QStringList WarningCatcher::s_warnings;

// Tells how much the stream asked of the device at once.
class ReadRecordingBuffer : public QBuffer
{
public:
    qint64 largestRead() const { return m_largestRead; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Records the size asked for, not the size delivered. A reader that believed a damaged
        // length field would show up here even though the buffer could hand it just a few bytes.
        m_largestRead = qMax(m_largestRead, maxSize);
        return QBuffer::readData(data, maxSize);
    }

private:
    qint64 m_largestRead = 0;
};

qint64 writeDamageGroup(ObjectStream *stream, const QString &target, int damage)
{
    // finishGroup returns the group's length in bytes and moves the stream back to this mark, so
    // callers use skipForward with the result to get behind the group. For "Orc (1)" the length is
    // 7 + 10 + 3 + 7 + 3 = 30. If writing fails the result is -1.
    stream->mark();
    stream->writeInt(ID_EVENT_TYPE, 4);
    stream->writeString(ID_CREATURE_NAME, target);
    stream->writeEmpty(ID_CREATURE_END);
    stream->writeInt(ID_DAMAGE_EVENT_DAMAGE, damage);
    stream->writeEmpty(ID_DAMAGE_EVENT_END);
    return stream->finishGroup();
}

} // namespace

class TestObjectStream : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void recordBytes_data();
    void recordBytes();
    void lengthForms_data();
    void lengthForms();
    void recordValues_data();
    void recordValues();
    void groupIsFlushedAndReadBack();
    void missingTagStopsOnEndMarker();
    void lookAheadAndRewind();
    void recordGroupSkipsUnknownTags();
    void intsReadAsOneByOne_data();
    void intsReadAsOneByOne();
    void textRunReadAsOneByOne_data();
    void textRunReadAsOneByOne();
    void fieldIfNextReadAsPeekThenRead_data();
    void skipToIntReadsAsRecordByRecord_data();
    void skipToIntReadsAsRecordByRecord();
    void fieldIfNextReadAsPeekThenRead();
    void newGroupHidesUndoneRecords();
    void readAfterOverwriteSeesNewRecords();
    void readersAcrossTheReadWindow();
    void truncateCutsTheFile();

    void headerWrittenToEmptyLog();
    void headerVersionCheck_data();
    void headerVersionCheck();
    void damagedHeaderIsKeptAside_data();
    void damagedHeaderIsKeptAside();

    void truncatedLogYieldsValidPrefix();
    void damagedRecordEndsData_data();
    void damagedRecordEndsData();
    void writeFailureIsReported_data();
    void writeFailureIsReported();

    void tagNames_data();
    void tagNames();

private:
    // The same name serves all rows, because init puts a new directory underneath it. The file
    // does not exist until a test writes or opens it.
    QString logPath() const { return m_dir->filePath(QStringLiteral("history.log")); }
    // The records as the log, read twice, one way and another, by a stream of its own each
    // time; both readings meet the damage when there is some.
    void prepareTwoReadings(const QByteArray &records, bool damaged);
    // A stream for one of the readings, its first record looked at when lookedAhead is set.
    std::unique_ptr<ObjectStream> openForReading(bool lookedAhead) const;

    // Replacing the pointer in init destroys the previous QTemporaryDir, which removes that row's
    // files with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestObjectStream::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Every warning a test expects is announced with ignoreMessage; any other one is a fault.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestObjectStream::prepareTwoReadings(const QByteArray &records, bool damaged)
{
    writeFileBytes(logPath(), records);
    // An announcement covers one message, so two readings need two. This also fixes that a stream
    // warns once about a damaged place, however often its readers run into it: a third warning
    // would fail the test, and so would a missing one.
    for (int reading = 0; damaged && reading < 2; ++reading)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged at byte")));
}

std::unique_ptr<ObjectStream> TestObjectStream::openForReading(bool lookedAhead) const
{
    // A new stream for each reading keeps the second from profiting from bytes the first has
    // already loaded. The peek leaves a record held in the stream, a state the combined readers
    // have to take into account.
    auto stream = openStream(logPath());
    if (lookedAhead)
        stream->peekRecord();
    return stream;
}

void TestObjectStream::recordBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    // 300 is 0x012c, so the tag reads 2c 01, followed by the length 04 and the value 02 00 00 00.
    QTest::newRow("int") << int(IntPayload) << 300 << 2 << QString()
                         << QByteArray::fromHex("2c010402000000");
    QTest::newRow("negative int") << int(IntPayload) << 341 << -2 << QString()
                                  << QByteArray::fromHex("550104feffffff");
    QTest::newRow("empty") << int(EmptyPayload) << 320 << 0 << QString()
                           << QByteArray::fromHex("400100");
    // The length counts UTF-8 bytes, not characters: eight ASCII bytes and two for the é make 0a.
    QTest::newRow("utf-8 text") << int(TextPayload) << 103 << 0 << QStringLiteral("Orc (1) é")
                                << QByteArray::fromHex("67000a") + QByteArray("Orc (1) \xc3\xa9");
    QTest::newRow("empty text") << int(TextPayload) << 103 << 0 << QString()
                                << QByteArray::fromHex("670000");
}

void TestObjectStream::recordBytes()
{
    QFETCH(int, kind);
    QFETCH(int, tag);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    auto stream = openStream(logPath());
    const bool written = kind == IntPayload ? stream->writeInt(tag, number)
        : kind == EmptyPayload              ? stream->writeEmpty(tag)
                                            : stream->writeString(tag, text);
    QVERIFY(written);
    // The position stands behind the record and before the end marker, which is why the file is
    // two bytes longer. The file is compared while the stream is still open, so a record written
    // outside a group must reach it at once too.
    QCOMPARE(stream->position(), expected.size());
    QCOMPARE(fileBytes(logPath()), expected + endMarker());

    stream->seek(0);
    const ObjectRecord record = stream->nextRecord();
    QCOMPARE(record.tag(), tag);
    // A record's length covers its tag and length field as well as the payload, which makes it
    // usable with skipBack.
    QCOMPARE(record.length(), expected.size());
    QCOMPARE(record.intValue(), kind == IntPayload ? number : 0);
    if (kind == TextPayload)
        QCOMPARE(record.stringValue(), text);
}

void TestObjectStream::lengthForms_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("lengthField");

    QTest::newRow("0") << 0 << QByteArray::fromHex("00");
    // A record keeps a payload of up to 24 bytes in itself, a longer one apart.
    QTest::newRow("24") << 24 << QByteArray::fromHex("18");
    QTest::newRow("25") << 25 << QByteArray::fromHex("19");
    QTest::newRow("250") << 250 << QByteArray::fromHex("fa");
    // Up to 250 the length byte is the length. From 251 on it announces a wider little-endian
    // field: fb for two bytes, fc for four. So 251 becomes fb fb 00, and 65536, the first that two
    // bytes cannot hold, becomes fc 00 00 01 00.
    QTest::newRow("251") << 251 << QByteArray::fromHex("fbfb00");
    QTest::newRow("65535") << 65535 << QByteArray::fromHex("fbffff");
    QTest::newRow("65536") << 65536 << QByteArray::fromHex("fc00000100");
}

void TestObjectStream::lengthForms()
{
    QFETCH(int, length);
    QFETCH(QByteArray, lengthField);

    const QString text(length, QLatin1Char('x'));
    auto stream = openStream(logPath());
    QVERIFY(stream->writeString(ID_CREATURE_NAME, text));
    QVERIFY(stream->writeInt(ID_DAMAGE_EVENT_DAMAGE, 7));

    // For 251 characters this is 2 + 3 + 251 = 256. The int record written behind adds 7 bytes and
    // the end marker 2; reading that int back at the end shows that the reader stepped over the
    // long payload exactly.
    const qint64 recordLength = 2 + lengthField.size() + length;
    const QByteArray bytes = fileBytes(logPath());
    QCOMPARE(bytes.mid(2, lengthField.size()), lengthField);
    QCOMPARE(bytes.size(), recordLength + 7 + 2);

    stream->seek(0);
    const ObjectRecord record = stream->nextRecord();
    QCOMPARE(record.length(), recordLength);
    QCOMPARE(record.stringValue(), text);
    QCOMPARE(stream->readInt(ID_DAMAGE_EVENT_DAMAGE), 7);
}

void TestObjectStream::recordValues_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<QString>("stringValue");

    // The same payload is read both ways: 0x2a is 42 as an int and "*" as text, where the
    // following zero byte ends it. The next two rows show that a payload of three or five bytes
    // gives 0 instead of a partial int.
    QTest::newRow("4 bytes") << QByteArray::fromHex("2a000000") << 42 << QStringLiteral("*");
    QTest::newRow("3 bytes") << QByteArray::fromHex("2a0000") << 0 << QStringLiteral("*");
    QTest::newRow("5 bytes") << QByteArray::fromHex("2a00000000") << 0 << QStringLiteral("*");
    QTest::newRow("text up to zero byte") << QByteArray("ab\0cd", 5) << 0 << QStringLiteral("ab");
    QTest::newRow("long text up to zero byte")
        << QByteArray(30, 'y').append('\0').append("cd") << 0 << QString(30, QLatin1Char('y'));
    // Names of 8 to 16 bytes are looked at a word at a time: a zero byte anywhere in them ends
    // the text there.
    for (const int size : {8, 9, 12, 15, 16, 17}) {
        // A zero position equal to the size means there is no zero byte, and the whole text must
        // come back. For size 8 the positions are 0, 1, 4, 6, 7 and 8, so both edges and the
        // middle of the bytes are tried.
        for (const int zero : {0, 1, size / 2, size - 2, size - 1, size}) {
            QByteArray text(size, 'n');
            if (zero < size)
                text[zero] = '\0';
            const QByteArray name = "text of " + QByteArray::number(size) + " bytes, zero at "
                                    + QByteArray::number(zero);
            QTest::newRow(name.constData()) << text << 0
                                            << QString(zero, QLatin1Char('n'));
        }
    }
}

void TestObjectStream::recordValues()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, intValue);
    QFETCH(QString, stringValue);

    // Built without a stream, so the record's length has to be passed in. The 3 stands for the tag
    // and a one-byte length field, which suffices because the longest payload in the table has 33
    // bytes.
    const ObjectRecord record(3 + payload.size(), ID_DAMAGE_EVENT_DAMAGE, payload);
    QCOMPARE(record.intValue(), intValue);
    QCOMPARE(record.stringValue(), stringValue);
}

void TestObjectStream::groupIsFlushedAndReadBack()
{
    auto stream = openStream(logPath());
    const qint64 length = writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12);
    QCOMPARE(stream->position(), 0);
    QCOMPARE(length, fileBytes(logPath()).size() - 2);

    // A reader of the same file sees the group while the stream is still open.
    auto reader = openStream(logPath(), QIODevice::ReadOnly);
    // Mark and finishGroup work on the reading side as well: the length is the distance read since
    // the mark, and the position returns to it. For that length to match the writer's, the group
    // must be read through its end tag, which findTag does here.
    reader->mark();
    QCOMPARE(reader->readInt(ID_EVENT_TYPE), 4);
    QCOMPARE(reader->readString(ID_CREATURE_NAME), QStringLiteral("Orc (1)"));
    QCOMPARE(reader->readInt(ID_DAMAGE_EVENT_DAMAGE), 12);
    QVERIFY(reader->findTag(ID_DAMAGE_EVENT_END));
    QCOMPARE(reader->finishGroup(), length);
    QCOMPARE(reader->position(), 0);
}

void TestObjectStream::missingTagStopsOnEndMarker()
{
    auto stream = openStream(logPath());
    const qint64 length = writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12);
    stream->skipForward(length);

    // Inside the group, behind its type record, as an event's reader looks for its fields.
    stream->seek(0);
    QCOMPARE(stream->nextRecord().tag(), int(ID_EVENT_TYPE));
    // A missing tag gives 0, and the search runs forward to the end of the data. It stops before
    // the end marker, not behind it, so that a following write lands on the marker and does not
    // leave it between two records.
    QCOMPARE(stream->readInt(ID_HEAL_EVENT_HP), 0);
    QCOMPARE(stream->position(), length);
    // The name does exist further back, but readers search forward from the current position, so
    // nothing is found from here.
    QCOMPARE(stream->readString(ID_CREATURE_NAME), QString());
    QVERIFY(!stream->findTag(ID_HEAL_EVENT_END));
    QCOMPARE(stream->position(), length);

    // The next record takes the end marker's place.
    QVERIFY(stream->writeEmpty(ID_NEXT_TURN_EVENT_END));
    const QByteArray bytes = fileBytes(logPath());
    QCOMPARE(bytes.size(), length + 3 + 2);
    // 320 is 0x0140, so the new record is 40 01 00. The last two bytes are the end marker, moved
    // behind it.
    QCOMPARE(bytes.mid(length), QByteArray::fromHex("4001000000"));
}

void TestObjectStream::lookAheadAndRewind()
{
    auto stream = openStream(logPath());
    const qint64 length = writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12);

    QCOMPARE(stream->nextRecord().tag(), int(ID_EVENT_TYPE));
    const qint64 behindType = stream->position();
    QVERIFY(stream->peekIs(ID_CREATURE_NAME));
    QVERIFY(!stream->peekIs(ID_CREATURE_END));
    QCOMPARE(stream->peekRecord().stringValue(), QStringLiteral("Orc (1)"));
    const ObjectRecord held = stream->nextRecord();
    QCOMPARE(held.tag(), int(ID_CREATURE_NAME));
    // The position has moved by one record in spite of three looks ahead, so peeking neither moves
    // it nor uses the record up, whether the tag asked for matches or not.
    QCOMPARE(stream->position(), behindType + held.length());
    QCOMPARE(stream->nextRecord().tag(), int(ID_CREATURE_END));

    // Seeking drops a held record.
    QVERIFY(stream->peekIs(ID_DAMAGE_EVENT_DAMAGE));
    stream->seek(behindType);
    QCOMPARE(stream->nextRecord().tag(), int(ID_CREATURE_NAME));

    // Targets outside the data are brought to the nearest valid position, 0 at the front and the
    // end of the data at the back. The end marker is not part of the range here, because this
    // stream wrote it itself.
    stream->seek(-5);
    QCOMPARE(stream->position(), 0);
    stream->seek(length + 100);
    QCOMPARE(stream->position(), length);
    // Offsets are plain bytes and need not fall on a record: from 30, going back 27 gives 3, and
    // going forward 2 gives 5.
    stream->skipBack(length - 3);
    QCOMPARE(stream->position(), 3);
    stream->skipForward(2);
    QCOMPARE(stream->position(), 5);

    // Reopened, the end marker lies within the file; looking at it must not step over it.
    stream = openStream(logPath());
    stream->seek(length);
    QVERIFY(stream->peekRecord().isEnd());
    QCOMPARE(stream->position(), length);
    QVERIFY(!stream->peekIs(ID_EVENT_TYPE));
    // Unlike the peek before it, nextRecord consumes the marker, hence a length of 2. A caller
    // that wants to stand before the marker again must skip back by that length.
    QCOMPARE(stream->nextRecord().length(), qint64(2));
}

void TestObjectStream::recordGroupSkipsUnknownTags()
{
    auto stream = openStream(logPath());
    stream->writeInt(ID_CREATURE_VITALITY_MAX_HP, 30);
    stream->writeString(999, QStringLiteral("from a newer version"));
    stream->writeInt(ID_CREATURE_VITALITY_CURR_HP, 25);
    // The tag is repeated on purpose: of the values 25 and 20 the group keeps the later one.
    stream->writeInt(ID_CREATURE_VITALITY_CURR_HP, 20);
    stream->writeEmpty(ID_CREATURE_VITALITY_END);
    const qint64 nextEvent = stream->position();
    stream->writeInt(ID_EVENT_TYPE, 9);

    stream->seek(0);
    ObjectRecordGroup group;
    QVERIFY(group.read(stream.get(), ID_CREATURE_VITALITY_END));
    QCOMPARE(group.intValue(ID_CREATURE_VITALITY_MAX_HP), 30);
    QCOMPARE(group.intValue(ID_CREATURE_VITALITY_CURR_HP), 20);
    QCOMPARE(group.stringValue(999), QStringLiteral("from a newer version"));
    QCOMPARE(group.intValue(ID_CREATURE_VITALITY_HS_VALUE), 0);
    QCOMPARE(group.stringValue(ID_CREATURE_NAME), QString());
    // The group has consumed its end tag, so the next record read is the type of the following
    // event.
    QCOMPARE(stream->nextRecord().intValue(), 9);

    // A group without its end tag ends where the next event begins, which it leaves alone.
    ObjectRecordGroup unfinished;
    stream->seek(0);
    // The search is for a tag that was not written. It passes the other end tag and stops at the
    // event type record, which is neither consumed nor taken into the group; without that stop the
    // fields of the next event would be mixed into this one.
    QVERIFY(!unfinished.read(stream.get(), ID_CREATURE_VITALITY_LIST_END));
    QCOMPARE(stream->position(), nextEvent);
    QCOMPARE(unfinished.intValue(ID_EVENT_TYPE), 0);
    QCOMPARE(stream->readEnd(), nextEvent);
}

void TestObjectStream::intsReadAsOneByOne_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("lookedAhead");
    QTest::addColumn<bool>("damaged");

    const QByteArray roll = shortRecord(ID_CREATURE_ITEM_ROLL, intPayload(17));
    const QByteArray random = shortRecord(ID_CREATURE_ITEM_RANDOM, intPayload(-301));
    const QByteArray end = shortRecord(ID_CREATURE_ITEM_END, {});
    const QByteArray nextEvent = shortRecord(ID_EVENT_TYPE, intPayload(2));
    // This row has the records in the order the run expects. The following ones change the order,
    // put something in between, repeat a record or leave one out, and the answers must still match
    // those of the single readers.
    QTest::newRow("as written") << roll + random + end + nextEvent << false << false;
    QTest::newRow("as written, first looked at") << roll + random + end + nextEvent << true << false;
    QTest::newRow("other order") << random + roll + end + nextEvent << false << false;
    QTest::newRow("record between")
        << roll + shortRecord(999, "newer") + random + end + nextEvent << false << false;
    QTest::newRow("repeated") << roll + roll + random + end << false << false;
    QTest::newRow("short int") << roll + shortRecord(ID_CREATURE_ITEM_RANDOM, "\x05\x00") + end
                               << false << false;
    QTest::newRow("end with payload")
        << roll + random + shortRecord(ID_CREATURE_ITEM_END, "x") + nextEvent << false << false;
    QTest::newRow("no end before the next event") << roll + random + nextEvent << false << false;
    QTest::newRow("no random") << roll + end + nextEvent << false << false;
    // No end marker follows the records here. Data that stops exactly between two records counts
    // as ended, not as damaged, so no warning is expected; the next row leaves a tag without its
    // length byte, and there one is.
    QTest::newRow("data ends") << roll + random << false << false;
    QTest::newRow("cut inside") << roll + random + end.left(2) << false << true;
}

// Reading a run of ints in one step gives what reading them one by one gives, in values,
// position and the point where the reading met the end of the data.
void TestObjectStream::intsReadAsOneByOne()
{
    QFETCH(QByteArray, records);
    QFETCH(bool, lookedAhead);
    QFETCH(bool, damaged);

    prepareTwoReadings(records, damaged);
    const auto read = [&](bool oneByOne) {
        const auto stream = openForReading(lookedAhead);
        static constexpr int Tags[] = {ID_CREATURE_ITEM_ROLL, ID_CREATURE_ITEM_RANDOM};
        // The values start at 0 because that is what readInt gives for a missing tag, so a value
        // left untouched compares equal.
        int values[std::size(Tags)] = {};
        bool found = false;
        if (oneByOne) {
            values[0] = stream->readInt(ID_CREATURE_ITEM_ROLL);
            values[1] = stream->readInt(ID_CREATURE_ITEM_RANDOM);
            found = stream->findTag(ID_CREATURE_ITEM_END);
        } else {
            // A run not read in one step leaves nothing read, for the reader one by one.
            found = stream->readIntRun(Tags, ID_CREATURE_ITEM_END, values)
                    || stream->readInts(Tags, ID_CREATURE_ITEM_END, values);
        }
        // A braced list is evaluated from left to right, and this relies on it: position and
        // readEnd must be taken before nextRecord moves the stream. The tag of the next record
        // shows that both ways leave the stream ready to go on at the same place.
        return QList<qint64>{values[0], values[1], found, stream->position(), stream->readEnd(),
                             stream->nextRecord().tag()};
    };
    QCOMPARE(read(false), read(true));
}

void TestObjectStream::textRunReadAsOneByOne_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("lookedAhead");
    QTest::addColumn<bool>("oneStep");
    QTest::addColumn<bool>("behindLead");

    const QByteArray name = shortRecord(ID_CREATURE_NAME, "Orc (3)");
    const QByteArray end = shortRecord(ID_CREATURE_END, {});
    const QByteArray nextEvent = shortRecord(ID_EVENT_TYPE, intPayload(2));
    for (const bool behindLead : {false, true}) {
        const char *place = behindLead ? ", behind a record" : "";
        // Each case is added twice, first as the start of the file and then behind another record,
        // with the place added to the row name so that names stay distinct.
        const auto row = [place](const char *label) -> QTestData & {
            return QTest::addRow("%s%s", label, place);
        };
        row("as written") << name + end + nextEvent << false << true << behindLead;
        // Same records as in the row above, but a record held by peeking rules out the single
        // step, so oneStep is false and the single readers must take over from there.
        row("as written, first looked at") << name + end + nextEvent << true << false << behindLead;
        row("empty name") << shortRecord(ID_CREATURE_NAME, {}) + end << false << true << behindLead;
        // The explicit size keeps the bytes behind the zero; a plain literal would stop at it. The
        // text must end at the zero byte, while the position has to move over all eight bytes.
        row("name with zero byte")
            << shortRecord(ID_CREATURE_NAME, QByteArray("Orc\0junk", 8)) + end << false << true << behindLead;
        row("record between") << name + shortRecord(999, "newer") + end << false << false << behindLead;
        row("end with payload")
            << name + shortRecord(ID_CREATURE_END, "x") + nextEvent << false << false << behindLead;
        row("no name") << end + nextEvent << false << false << behindLead;
        row("no end before the next event") << name + nextEvent << false << false << behindLead;
        row("data ends") << name << false << false << behindLead;
    }
}

// A creature reference read in one step gives what reading its records one by one gives.
void TestObjectStream::textRunReadAsOneByOne()
{
    QFETCH(QByteArray, records);
    QFETCH(bool, lookedAhead);
    QFETCH(bool, oneStep);

    // Read from a stream just opened, and behind a record read first, whose reading took the
    // reference's bytes into the stream's window already.
    const QByteArray lead = shortRecord(999, "lead");
    QFETCH(bool, behindLead);
    prepareTwoReadings(behindLead ? lead + records : records, false);
    bool inOneStep = false;
    const auto read = [&](bool oneByOne) {
        const auto stream = openStream(logPath());
        if (behindLead)
            stream->nextRecord();
        if (lookedAhead)
            stream->peekRecord();
        QByteArrayView view;
        inOneStep = !oneByOne && stream->readTextRun(ID_CREATURE_NAME, ID_CREATURE_END, &view);
        if (!inOneStep)
            view = stream->readTextView(ID_CREATURE_NAME);
        // The view does not own its bytes, so they are copied before the stream reads on. Whether
        // the view is null is compared too, since the copied bytes alone would not tell a missing
        // name from an empty one.
        const QVariantList text{view.toByteArray(), view.isNull()};
        // A successful single step has already consumed the end record. Searching for it again
        // would run on into whatever follows.
        const bool found = inOneStep || stream->findTag(ID_CREATURE_END);
        return text + QVariantList{found, stream->position(), stream->readEnd(),
                                   stream->nextRecord().tag()};
    };
    // This reading must come first. Both readings set inOneStep, and the last check wants the
    // value left by the one that tried the single step.
    const QVariantList oneByOne = read(true);
    QCOMPARE(read(false), oneByOne);
    QCOMPARE(inOneStep, oneStep);
}

void TestObjectStream::fieldIfNextReadAsPeekThenRead_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("lookedAhead");
    QTest::addColumn<bool>("damaged");

    const QByteArray source = shortRecord(ID_DAMAGE_EVENT_SOURCE, "Fireball");
    const QByteArray mode = shortRecord(ID_EFFECT_EVENT_MODE, intPayload(-3));
    const QByteArray end = shortRecord(ID_DAMAGE_EVENT_END, {});
    QTest::newRow("text next") << source + end << false << false;
    QTest::newRow("text next, looked at") << source + end << true << false;
    QTest::newRow("empty text") << shortRecord(ID_DAMAGE_EVENT_SOURCE, {}) + end << false << false;
    QTest::newRow("int next") << mode + end << false << false;
    QTest::newRow("int next, looked at") << mode + end << true << false;
    QTest::newRow("int of three bytes")
        << shortRecord(ID_EFFECT_EVENT_MODE, "abc") + end << false << false;
    // The wanted field lies behind another record. Being next is the condition, so neither way may
    // search forward to it.
    QTest::newRow("other record next") << end + source << false << false;
    QTest::newRow("other record next, looked at") << end + source << true << false;
    QTest::newRow("next event")
        << shortRecord(ID_EVENT_TYPE, intPayload(2)) + source << false << false;
    QTest::newRow("data ends") << QByteArray() << false << false;
    // Five bytes are the three of tag and length and two of the eight payload bytes.
    QTest::newRow("record cut short") << source.left(5) << false << true;
}

// A field read in one step when it comes next gives what peeking and then reading it gives.
void TestObjectStream::fieldIfNextReadAsPeekThenRead()
{
    QFETCH(QByteArray, records);
    QFETCH(bool, lookedAhead);
    QFETCH(bool, damaged);

    prepareTwoReadings(records, damaged);
    const auto read = [&](bool peekFirst) {
        const auto stream = openForReading(lookedAhead);
        QByteArrayView text;
        const bool hasText = peekFirst ? stream->peekIs(ID_DAMAGE_EVENT_SOURCE)
                                       : stream->readTextIfNext(ID_DAMAGE_EVENT_SOURCE, &text);
        if (peekFirst && hasText)
            text = stream->readTextView(ID_DAMAGE_EVENT_SOURCE);
        // No row writes a 7, so the comparison shows if a reader changes the value without having
        // found the tag.
        int value = 7;
        const bool hasInt = peekFirst ? stream->peekIs(ID_EFFECT_EVENT_MODE)
                                      : stream->readIntIfNext(ID_EFFECT_EVENT_MODE, &value);
        if (peekFirst && hasInt)
            value = stream->readInt(ID_EFFECT_EVENT_MODE);
        return QVariantList{hasText,           text.toByteArray(), hasInt,
                            value,             stream->position(), stream->readEnd(),
                            stream->nextRecord().tag()};
    };
    QCOMPARE(read(false), read(true));
}

void TestObjectStream::skipToIntReadsAsRecordByRecord_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("lookedAhead");
    QTest::addColumn<bool>("damaged");

    const QByteArray type = shortRecord(ID_EVENT_TYPE, intPayload(4));
    const QByteArray name = shortRecord(ID_CREATURE_NAME, "Orc (3)");
    const QByteArray longText = shortRecord(ID_DAMAGE_EVENT_SOURCE, QByteArray(200, 'x'));
    QTest::newRow("at once") << type + name << false << false;
    QTest::newRow("at once, looked at") << type + name << true << false;
    QTest::newRow("behind other records") << name + longText + type << false << false;
    QTest::newRow("behind others, looked at") << name + type << true << false;
    // The tag counts as found even though the payload is no int, and both ways must then agree on
    // the value.
    QTest::newRow("type of three bytes")
        << shortRecord(ID_EVENT_TYPE, "abc") + name << false << false;
    QTest::newRow("none before the end") << name + longText << false << false;
    QTest::newRow("empty data") << QByteArray() << false << false;
    QTest::newRow("damaged record") << name + type.left(4) << false << true;
}

// The next event's type found in one pass gives what reading record after record gives.
void TestObjectStream::skipToIntReadsAsRecordByRecord()
{
    QFETCH(QByteArray, records);
    QFETCH(bool, lookedAhead);
    QFETCH(bool, damaged);

    prepareTwoReadings(records, damaged);
    const auto read = [&](bool byRecord) {
        const auto stream = openForReading(lookedAhead);
        int value = -1;
        bool found = false;
        if (byRecord) {
            ObjectRecord record = stream->nextRecord();
            while (!record.isEnd() && record.tag() != ID_EVENT_TYPE)
                record = stream->nextRecord();
            found = !record.isEnd();
            // When the data ends, the end record is stepped back over, so that the stream stands
            // before an end marker as skipToInt leaves it. Where there is no marker its length is
            // 0 and nothing moves.
            if (found)
                value = record.intValue();
            else
                stream->skipBack(record.length());
        } else {
            found = stream->skipToInt(ID_EVENT_TYPE, &value);
        }
        return QVariantList{found, value, stream->position(), stream->readEnd(),
                            stream->nextRecord().tag()};
    };
    QCOMPARE(read(false), read(true));
}

void TestObjectStream::newGroupHidesUndoneRecords()
{
    qint64 first = 0;
    qint64 third = 0;
    {
        auto stream = openStream(logPath());
        first = writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12);
        stream->skipForward(first);
        const qint64 second = writeDamageGroup(stream.get(), QStringLiteral("Orc (2)"), 30);
        stream->skipForward(second);
        stream->skipBack(second);
        // The new group has 7 + 3 = 10 bytes and is written over one of 30. The last 20 bytes of
        // the undone group must not be read as records again, in this stream or after reopening.
        stream->mark();
        stream->writeInt(ID_EVENT_TYPE, 2);
        stream->writeEmpty(ID_NEXT_TURN_EVENT_END);
        third = stream->finishGroup();
        stream->skipForward(third);
    }
    // The undone group's bytes are cut off: the file ends with the new end marker.
    const QByteArray bytes = fileBytes(logPath());
    QCOMPARE(bytes.size(), first + third + 2);
    QVERIFY(bytes.endsWith(endMarker()));

    auto stream = openStream(logPath());
    QCOMPARE(stream->readInt(ID_EVENT_TYPE), 4);
    QVERIFY(stream->findTag(ID_DAMAGE_EVENT_END));
    QCOMPARE(stream->position(), first);
    QCOMPARE(stream->readInt(ID_EVENT_TYPE), 2);
    QVERIFY(stream->findTag(ID_NEXT_TURN_EVENT_END));
    const qint64 end = stream->position();
    // "Orc (2)" was written behind this point, so finding a name here would mean the undone group
    // has come back.
    QVERIFY(!stream->findTag(ID_CREATURE_NAME));
    QCOMPARE(stream->position(), end);
}

// The stream reads ahead of the records it gives; what it wrote over since must not come back
// from what it read before.
void TestObjectStream::readAfterOverwriteSeesNewRecords()
{
    auto stream = openStream(logPath());
    const qint64 first = writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12);
    stream->skipForward(first);
    stream->skipForward(writeDamageGroup(stream.get(), QStringLiteral("Orc (2)"), 30));
    stream->seek(0);
    QCOMPARE(stream->readInt(ID_EVENT_TYPE), 4);
    QVERIFY(stream->findTag(ID_DAMAGE_EVENT_END));
    // Reading into the second group makes the stream load its bytes. The groups that follow are
    // then written over the very place just read.
    QCOMPARE(stream->readInt(ID_EVENT_TYPE), 4);
    QCOMPARE(stream->readString(ID_CREATURE_NAME), QStringLiteral("Orc (2)"));

    stream->seek(first);
    stream->mark();
    stream->writeInt(ID_EVENT_TYPE, 2);
    stream->writeEmpty(ID_NEXT_TURN_EVENT_END);
    QVERIFY(stream->finishGroup() > 0);

    // finishGroup has returned to the mark, so this reads the new group from its start. A 4 here
    // would be the old type record out of the bytes read before.
    QCOMPARE(stream->readInt(ID_EVENT_TYPE), 2);
    QVERIFY(stream->findTag(ID_NEXT_TURN_EVENT_END));
    QVERIFY(stream->nextRecord().isEnd());
}

// The stream reads the file 64 KiB at a time: records of every reader, some of them lying
// across the edge of what was read, come back whole; cut inside the record across the first
// edge, the data ends at that record.
void TestObjectStream::readersAcrossTheReadWindow()
{
    constexpr qint64 Edge = 64 * 1024;
    // The names run from 1 to 37 characters, so a group takes 21 to 57 bytes and the edges do not
    // meet the same place of a group each time. Type and damage hold the group number and its
    // negative, which ties each record to its group.
    const auto nameOf = [](int i) { return QString(1 + i % 37, QLatin1Char('a' + i % 26)); };
    int groups = 0;
    qint64 acrossStart = -1;
    qint64 beforeAcrossStart = -1;
    int acrossGroup = -1;
    {
        auto stream = openStream(logPath());
        qint64 previousStart = -1;
        while (stream->position() < 3 * Edge) {
            const qint64 start = stream->position();
            stream->writeInt(ID_EVENT_TYPE, groups);
            stream->writeString(ID_CREATURE_NAME, nameOf(groups));
            stream->writeEmpty(ID_CREATURE_END);
            stream->writeInt(ID_DAMAGE_EVENT_DAMAGE, -groups);
            // Picks the group that begins before the first edge and ends behind it. With these
            // sizes it is group 1684, from byte 65505 to 65545, with the edge at 65536.
            if (start < Edge && stream->position() > Edge) {
                acrossStart = start;
                beforeAcrossStart = previousStart;
                acrossGroup = groups;
            }
            previousStart = start;
            ++groups;
        }
    }
    // The calls must follow the order in which the records were written, as each one searches
    // forward. Four different readers are used, so that an edge is met by more than one of them
    // over the whole file.
    const auto readGroup = [nameOf](ObjectStream *stream, int i) {
        return stream->readInt(ID_EVENT_TYPE) == i && stream->readString(ID_CREATURE_NAME) == nameOf(i)
               && stream->findTag(ID_CREATURE_END)
               && stream->readRecord(ID_DAMAGE_EVENT_DAMAGE).intValue() == -i;
    };
    // Returns the number of the first group that does not read back, or the count of groups when
    // all do. A result of i thus says that groups 0 to i - 1 are whole.
    const auto readAll = [groups, readGroup](ObjectStream *stream) {
        for (int i = 0; i < groups; ++i) {
            if (!readGroup(stream, i))
                return i;
        }
        return groups;
    };
    auto stream = openStream(logPath());
    QCOMPARE(readAll(stream.get()), groups);

    // Read again from a point before what the stream read last, as a replay rewinds to a group's
    // start, the groups read the same.
    stream = openStream(logPath());
    stream->seek(acrossStart);
    QVERIFY(readGroup(stream.get(), acrossGroup));
    stream->seek(beforeAcrossStart);
    QVERIFY(readGroup(stream.get(), acrossGroup - 1));
    QVERIFY(readGroup(stream.get(), acrossGroup));

    // Cut one byte behind the edge: the group that lies across it is no longer whole.
    writeFileBytes(logPath(), fileBytes(logPath()).left(Edge + 1));
    stream = openStream(logPath());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged at byte")));
    QCOMPARE(readAll(stream.get()), acrossGroup);
    // In numbers: group 1684 has its type at 65505, its name at 65512 and the creature's end
    // record at 65535. The cut keeps two of that record's three bytes, so type and name are still
    // read and the stream stops at 65535.
    QVERIFY(stream->position() >= acrossStart && stream->position() <= Edge);
    QVERIFY(stream->nextRecord().isEnd());
}

void TestObjectStream::truncateCutsTheFile()
{
    auto stream = openStream(logPath());
    const qint64 first = writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12);
    stream->skipForward(first);
    stream->skipForward(writeDamageGroup(stream.get(), QStringLiteral("Orc (2)"), 30));

    stream->seek(first);
    QVERIFY(stream->truncate());
    QCOMPARE(stream->position(), first);
    // The logical size leaves the end marker out, while the file size checked next includes it: 30
    // and 32 bytes here.
    QCOMPARE(dataSize(stream.get()), first);
    QCOMPARE(fileBytes(logPath()).size(), first + 2);
    QVERIFY(fileBytes(logPath()).endsWith(endMarker()));
    QVERIFY(stream->nextRecord().isEnd());
}

void TestObjectStream::headerWrittenToEmptyLog()
{
    QString created;
    qint64 headerEnd = 0;
    {
        auto stream = openStream(logPath());
        QVERIFY(stream->openHeader(false));
        created = stream->created();
        QVERIFY(
            QRegularExpression(QStringLiteral("^\\d{4}(-\\d{2}){5}$")).match(created).hasMatch());
        headerEnd = stream->position();
        QCOMPARE(headerEnd, fileBytes(logPath()).size() - 2);
    }
    const QByteArray bytes = fileBytes(logPath());
    // Version 1.0 as it lies in the file: tag 2 with the int 1, then tag 3 with the int 0. The
    // final 04 is the first byte of the third record.
    QVERIFY(bytes.startsWith(QByteArray::fromHex("020004010000000300040000000004")));

    auto stream = openStream(logPath());
    QVERIFY(stream->openHeader(false));
    QCOMPARE(stream->created(), created);
    QCOMPARE(stream->position(), headerEnd);
    // The header has been consumed by openHeader, so searching for one of its tags from here gives
    // 0.
    QCOMPARE(stream->readInt(ID_HEADER_MAJOR_VERSION), 0);
}

void TestObjectStream::headerVersionCheck_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("1.0") << 1 << 0 << false << true;
    // A higher minor version is still accepted; the next row shows that a higher major version is
    // not.
    QTest::newRow("1.7") << 1 << 7 << false << true;
    QTest::newRow("2.0") << 2 << 0 << false << false;
    QTest::newRow("2.0 quiet") << 2 << 0 << true << false;
}

void TestObjectStream::headerVersionCheck()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, quiet);
    QFETCH(bool, accepted);

    const QByteArray header = headerBytes(major, minor, "3.1.4");
    // Behind the header come an event type of 2, an empty record with tag 320 and the end marker.
    // The whole log is compared at the end, because opening it must not change a byte, whether it
    // is accepted or refused.
    const QByteArray log = header + QByteArray::fromHex("2c0104020000004001000000");
    writeFileBytes(logPath(), log);

    if (!accepted && !quiet) {
        // The path becomes part of a regular expression, so characters such as its dots have to be
        // escaped.
        const QString pattern = QStringLiteral("History File too New.*<b>%1</b>.*version 3\\.1\\.4")
                                    .arg(QRegularExpression::escape(logPath()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
    }
    // Stands in for the main window during the openHeader call and notes the messages shown there.
    // It lives on this function's stack, so the global pointer is set back to null once the call
    // is done.
    RecordingMainWindow window;
    Globals::mainWindow = &window;
    auto stream = openStream(logPath());
    QCOMPARE(stream->openHeader(quiet), accepted);
    Globals::mainWindow = nullptr;
    QCOMPARE(window.messages, !accepted && !quiet ? QStringList{"History File too New"} : QStringList());
    if (accepted) {
        QCOMPARE(stream->position(), qint64(header.size()));
        QCOMPARE(stream->created(), QStringLiteral("2014-03-03-07-05-09"));
        QCOMPARE(stream->readInt(ID_EVENT_TYPE), 2);
    }
    QCOMPARE(fileBytes(logPath()), log);
}

void TestObjectStream::damagedHeaderIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("keptAside");
    QTest::addColumn<bool>("damagedRecord");

    const QByteArray sound = headerBytes(1, 0, "2.0.12");
    const QByteArray noVersion = shortRecord(ID_HEADER_SKMH_VERSION, {});

    // A log with nothing but an end marker counts as empty: it gets a new header, and no copy is
    // made.
    QTest::newRow("only an end marker") << endMarker() << false << false;
    // With its first byte zeroed the leading tag 2 reads as 0, which is the end marker. The log
    // then looks ended at once, without a damaged record, but it still holds data and must be
    // kept.
    QTest::newRow("first byte damaged")
        << QByteArray(1, '\0') + sound.mid(1) + QByteArray::fromHex("4001000000") << true << false;
    // The third byte is read as a length of 17, with three bytes left behind it, so the record
    // itself is damaged at byte 0 and a second warning is due.
    QTest::newRow("random bytes") << QByteArray::fromHex("5b9a11e0c4d3") << true << true;
    QTest::newRow("no end tag") << sound.left(sound.size() - 3) + endMarker() << true << false;
    QTest::newRow("empty version")
        << QByteArray(sound).replace(shortRecord(ID_HEADER_SKMH_VERSION, "2.0.12"), noVersion)
            + endMarker()
        << true << false;
    QTest::newRow("major 0") << headerBytes(0, 0, "2.0.12") + endMarker() << true << false;
    QTest::newRow("negative minor") << headerBytes(1, -1, "2.0.12") + endMarker() << true << false;
}

void TestObjectStream::damagedHeaderIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, keptAside);
    QFETCH(bool, damagedRecord);

    writeFileBytes(logPath(), content);
    if (damagedRecord)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged at byte 0")));
    if (keptAside)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Damaged History File")));
    auto stream = openStream(logPath());
    // A damaged header does not make opening fail: the old content is copied to a file of its own
    // and the log starts again with a new header.
    QVERIFY(stream->openHeader(false));
    const qint64 headerEnd = stream->position();
    QVERIFY(!stream->created().isEmpty());
    // Nothing of the damaged header is left behind the new one.
    QCOMPARE(fileBytes(logPath()).size(), headerEnd + 2);

    const QStringList copies = QDir(m_dir->path()).entryList({QStringLiteral("history.corrupt-*")});
    QCOMPARE(copies.size(), keptAside ? 1 : 0);
    if (keptAside) {
        QVERIFY(QRegularExpression(QStringLiteral("^history\\.corrupt-\\d{4}(-\\d{2}){5}\\.log$"))
                    .match(copies.first())
                    .hasMatch());
        QCOMPARE(fileBytes(m_dir->filePath(copies.first())), content);
    }

    // The announced warnings are used up by now, so this opening also shows that the new header is
    // read without complaint.
    stream = openStream(logPath());
    QVERIFY(stream->openHeader(false));
    QCOMPARE(stream->position(), headerEnd);
}

void TestObjectStream::truncatedLogYieldsValidPrefix()
{
    {
        auto stream = openStream(logPath());
        QVERIFY(stream->openHeader(true));
        stream->skipForward(writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12));
        stream->mark();
        stream->writeInt(ID_EVENT_TYPE, 39);
        // 300 characters need the two-byte length form, so some of the cuts below fall inside a
        // wide length field and many inside a long payload.
        stream->writeString(ID_RENAME_EVENT_OLD_NAME, QString(300, QLatin1Char('o')));
        stream->writeString(ID_RENAME_EVENT_NEW_NAME, QStringLiteral("Grub"));
        stream->writeEmpty(ID_RENAME_EVENT_END);
        stream->skipForward(stream->finishGroup());
    }
    const QByteArray full = fileBytes(logPath());
    const qint64 dataEnd = full.size() - 2;

    // Entry n is the offset behind the first n records, with 0 for none, so there is one entry
    // more than there are tags.
    QList<qint64> boundaries{0};
    QList<int> tags;
    {
        auto stream = openStream(logPath());
        for (ObjectRecord record = stream->nextRecord(); !record.isEnd();
             record = stream->nextRecord()) {
            tags.append(record.tag());
            boundaries.append(stream->position());
        }
        QCOMPARE(boundaries.last(), dataEnd);
    }

    const QString cutPath = m_dir->filePath(QStringLiteral("cut.log"));
    // Tries each possible file length from empty to complete. None of the cut files has an end
    // marker.
    for (qint64 cut = 0; cut <= dataEnd; ++cut) {
        writeFileBytes(cutPath, full.left(cut));
        const bool insideRecord = !boundaries.contains(cut);
        if (insideRecord)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("damaged at byte")));

        auto stream = openStream(cutPath);
        QList<int> readTags;
        for (ObjectRecord record = stream->nextRecord(); !record.isEnd();
             record = stream->nextRecord())
            readTags.append(record.tag());
        QCOMPARE(readTags, tags.mid(0, readTags.size()));
        // With n records read, the n-th boundary must not lie behind the cut and the next one
        // must, so the reader gives back all whole records and nothing more. For the uncut data
        // there is no next boundary, and dataEnd + 1 takes its place.
        const qint64 validEnd = boundaries.at(readTags.size());
        QVERIFY2(validEnd <= cut && boundaries.value(readTags.size() + 1, dataEnd + 1) > cut,
                 qPrintable(QStringLiteral("cut at %1").arg(cut)));

        // What follows the valid prefix is where the next record goes.
        stream->seek(0);
        // This second pass meets the same damaged place, but just one warning was announced: the
        // stream must not repeat it.
        ObjectRecord end = stream->nextRecord();
        while (!end.isEnd())
            end = stream->nextRecord();
        stream->skipBack(end.length());
        QCOMPARE(stream->position(), validEnd);
    }
}

void TestObjectStream::damagedRecordEndsData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("endLength");
    QTest::addColumn<bool>("warned");

    // The length field says 0xfffffff0, about 4 GiB, with five bytes left in the file. An end
    // length of 0 means that nothing of the broken record counts as read.
    QTest::newRow("4-byte length beyond the file")
        << QByteArray::fromHex("2c01fcf0ffffff0200000000") << qint64(0) << true;
    QTest::newRow("2-byte length beyond the file")
        << QByteArray::fromHex("6700fbffff41424344") << qint64(0) << true;
    QTest::newRow("1-byte length beyond the file")
        << QByteArray::fromHex("6700fa414243") << qint64(0) << true;
    QTest::newRow("cut-off tag") << QByteArray::fromHex("67") << qint64(0) << true;
    // 253 and 255 introduce no length form. Reading ends there without a warning, and the end
    // record covers the three bytes of tag and length byte already taken.
    QTest::newRow("reserved length 253")
        << QByteArray::fromHex("6700fd41424344") << qint64(3) << false;
    QTest::newRow("reserved length 255") << QByteArray::fromHex("6700ff") << qint64(3) << false;
}

void TestObjectStream::damagedRecordEndsData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, endLength);
    QFETCH(bool, warned);

    // Seven intact bytes come first, which is why the warnings name byte 7.
    const QByteArray goodRecord = QByteArray::fromHex("2c010402000000");
    const QByteArray content = goodRecord + bytes;
    auto *buffer = new ReadRecordingBuffer;
    buffer->setData(content);
    // Unbuffered keeps QIODevice's own buffer from getting between the two, so that the recorded
    // sizes are the ones the stream asked for.
    QVERIFY(buffer->open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    ObjectStream stream(buffer);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged at byte 7")));

    QCOMPARE(stream.nextRecord().intValue(), 2);
    const ObjectRecord end = stream.nextRecord();
    QVERIFY(end.isEnd());
    QCOMPARE(end.length(), endLength);
    // The stream must hold a length field against what is left in the device before it asks for
    // that many bytes.
    QVERIFY(buffer->largestRead() <= content.size());
    stream.skipBack(end.length());
    QCOMPARE(stream.position(), goodRecord.size());

    QVERIFY(stream.writeEmpty(ID_NEXT_TURN_EVENT_END));
    // Twelve bytes are compared: the intact record, the new three-byte record in place of the
    // damaged one, and the end marker. Remains of the damaged record may follow, but the marker
    // keeps readers from getting there.
    QCOMPARE(buffer->data().left(goodRecord.size() + 5),
             goodRecord + QByteArray::fromHex("4001000000"));

    // A reader looking for another tag passes over the damaged record's payload unread: it
    // stops at the record all the same.
    auto *again = new ReadRecordingBuffer;
    again->setData(content);
    QVERIFY(again->open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    ObjectStream skipping(again);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged at byte 7")));
    QCOMPARE(skipping.nextRecord().intValue(), 2);
    QVERIFY(!skipping.findTag(ID_EVENT_END));
    QVERIFY(again->largestRead() <= content.size());
    // findTag goes back to the start of the damaged record by itself; no skipBack is needed as
    // after nextRecord.
    QCOMPARE(skipping.position(), goodRecord.size());
}

void TestObjectStream::writeFailureIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readOnly");

    // On Linux this device can be opened for writing, but each write to it fails as if the disk
    // were full.
    QTest::newRow("full device") << QStringLiteral("/dev/full") << false;
    QTest::newRow("read-only file") << QString() << true;
}

void TestObjectStream::writeFailureIsReported()
{
    QFETCH(QString, path);
    QFETCH(bool, readOnly);

    if (path.isEmpty()) {
        path = logPath();
        writeFileBytes(path, QByteArray::fromHex("2c010402000000") + endMarker());
    }
    if (!QFileInfo::exists(path))
        QSKIP("The device is not available here.");

    WarningCatcher catcher;
    auto stream = openStream(path, readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    QVERIFY(stream);
    // The read-only log holds one record of seven bytes, and the seek goes right behind it. On the
    // full device there is no log to start from, and writing the header is already the first
    // failure.
    if (readOnly)
        stream->seek(7);
    else
        QVERIFY(!stream->openHeader(true));
    const qint64 start = stream->position();

    QCOMPARE(writeDamageGroup(stream.get(), QStringLiteral("Orc (1)"), 12), qint64(-1));
    // A failed group leaves no trace: the stream is back at the mark, and its logical size ends
    // there too. If the lost bytes were counted, later reads would look for records that are not
    // in the file.
    QCOMPARE(stream->position(), start);
    QCOMPARE(dataSize(stream.get()), start);
    QVERIFY(!stream->writeInt(ID_EVENT_TYPE, 4));
    QCOMPARE(stream->position(), start);
    // Qt may add warnings of its own, so it is enough that one of those collected comes from the
    // failed write.
    QVERIFY(!catcher.warnings().filter(QStringLiteral("Cannot write")).isEmpty());
}

void TestObjectStream::tagNames_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("name");

    QTest::newRow("header end") << 1 << QStringLiteral("ID_HEADER_END");
    QTest::newRow("event type") << 300 << QStringLiteral("ID_EVENT_TYPE");
    QTest::newRow("stat flags") << 531 << QStringLiteral("ID_EFFECTED_ATTR_FLAGS");
    QTest::newRow("last named") << 681 << QStringLiteral("ID_ADJUST_INITIATIVE_ADJUSTMENT");
    // Numbers without a name come back as their decimal digits, and so does the 0 of the end
    // marker.
    QTest::newRow("without name") << 146 << QStringLiteral("146");
    QTest::newRow("shared end") << 800 << QStringLiteral("800");
    QTest::newRow("end of data") << 0 << QStringLiteral("0");
}

void TestObjectStream::tagNames()
{
    QFETCH(int, tag);
    QFETCH(QString, name);
    QCOMPARE(ObjectStream::tagName(tag), name);
}

// Starts a QCoreApplication, so nothing used by these tests may need a GUI application. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestObjectStream)
#include "tst_objectstream.moc"
