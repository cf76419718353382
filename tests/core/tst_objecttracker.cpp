/*
 * Checks the table in which ObjectTracker keeps live objects. A TrackerSlot enters its own address
 * when built and takes it out when released or destroyed; reportLeaks() logs the entries left, in
 * address order, and empties the table. The tracker speaks through Qt's message handler, so each
 * test holds a MessageCapture and compares the lines that take() returns. The table is shared by
 * the whole process, which is why init() clears it before each test.
 */
#include "core/objecttracker.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Stands outside MessageCapture because a Qt message handler is a plain function and cannot carry
// an object with it.
QStringList capturedLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLines.append(message);
}

// Collects the tracker's diagnostics while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        capturedLines.clear();
        m_previous = qInstallMessageHandler(captureMessage);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    // Leaves the list empty, so a second call returns only what came in between.
    QStringList take()
    {
        QStringList lines;
        lines.swap(capturedLines);
        return lines;
    }

private:
    QtMessageHandler m_previous;
};

struct LeakLine
{
    quintptr address = 0;
    int serial = -1;
    QString header;
    int line = -1;
};

std::optional<LeakLine> parseLeakLine(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^MM: 0x([0-9a-f]+) \\(#(\\d+)\\) (.+):(\\d+) Not free$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return LeakLine{quintptr(match.captured(1).toULongLong(nullptr, 16)), match.captured(2).toInt(),
                    match.captured(3), match.captured(4).toInt()};
}

QString notAllocatedLine(const void *address)
{
    return QString::asprintf("MM: %p Pointer not allocated", address);
}

const char TestHeader[] = "src/model/goblin.h";

} // namespace

class TestObjectTracker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void releasedObjectsLeaveNothing();
    void leaksReportedInAddressOrder();
    void growthKeepsOrder();
    void doubleReleaseIsSilent();
    void unknownAddressIsReported();
    void sameAddressTwice();
    void copiesRegisterThemselves();
    void threadsTrackAtOnce();
};

// Every test starts from an empty table whose serial numbers begin at 0.
void TestObjectTracker::init()
{
    // Used for its side effect of emptying the table. The capture swallows lines about objects
    // that a failed test left behind.
    MessageCapture capture;
    ObjectTracker::reportLeaks();
}

void TestObjectTracker::releasedObjectsLeaveNothing()
{
    MessageCapture capture;
    auto first = std::make_unique<TrackerSlot>(TestHeader, 10);
    auto second = std::make_unique<TrackerSlot>(TestHeader, 20);
    auto third = std::make_unique<TrackerSlot>(TestHeader, 30);
    QCOMPARE(ObjectTracker::count(), 3);
    QCOMPARE(first->address(), first.get());

    second.reset();
    first.reset();
    third.reset();
    QCOMPARE(ObjectTracker::count(), 0);
    ObjectTracker::reportLeaks();
    QCOMPARE(capture.take(), QStringList());
}

void TestObjectTracker::leaksReportedInAddressOrder()
{
    MessageCapture capture;
    // One array gives the objects rising addresses by index, whatever the order in which they are
    // built.
    auto objects = std::make_unique<std::optional<TrackerSlot>[]>(3);
    objects[2].emplace(TestHeader, 12);
    objects[0].emplace(TestHeader, 10);
    objects[1].emplace(nullptr, 11);

    ObjectTracker::reportLeaks();
    const QStringList lines = capture.take();
    QCOMPARE(lines.size(), 3);
    // Index 2 was built first and has serial 0, index 0 has 1 and index 1 has 2, which in address
    // order reads 1, 2, 0.
    const int expectedSerials[] = {1, 2, 0};
    const char *expectedHeaders[] = {TestHeader, "?", TestHeader};
    for (int i = 0; i < 3; ++i) {
        const std::optional<LeakLine> leak = parseLeakLine(lines.at(i));
        QVERIFY2(leak, qPrintable(lines.at(i)));
        QCOMPARE(leak->address, quintptr(&*objects[i]));
        QCOMPARE(leak->serial, expectedSerials[i]);
        QCOMPARE(leak->header, QLatin1String(expectedHeaders[i]));
        QCOMPARE(leak->line, 10 + i);
    }
    QCOMPARE(ObjectTracker::count(), 0);

    // The report empties the table, so objects destroyed afterwards are unknown to it.
    const void *released = &*objects[1];
    objects[1].reset();
    QCOMPARE(capture.take(), QStringList{notAllocatedLine(released)});

    // Their release leaves the objects tracked after the report alone.
    TrackerSlot later(TestHeader, 13);
    // Objects 0 and 2 are alive but no longer in the table, so destroying them logs two lines. The
    // entry made after the report must stay.
    objects.reset();
    QCOMPARE(capture.take().size(), 2);
    QCOMPARE(ObjectTracker::count(), 1);
    QCOMPARE(later.address(), &later);
}

void TestObjectTracker::growthKeepsOrder()
{
    MessageCapture capture;
    constexpr int Count = 9001;
    constexpr int Stride = 7919; // a prime, so the stride visits every index once
    auto objects = std::make_unique<std::optional<TrackerSlot>[]>(Count);
    std::vector<int> serialOf(Count);
    for (int serial = 0; serial < Count; ++serial) {
        // Builds the objects out of address order: serials 0, 1 and 2 go to indexes 0, 7919 and
        // 6837, the last being 15838 - 9001.
        const int index = int((qint64(serial) * Stride) % Count);
        objects[index].emplace(TestHeader, index);
        serialOf[index] = serial;
    }
    QCOMPARE(ObjectTracker::count(), Count);

    // Releasing some from the middle after growth keeps the rest findable.
    for (int index = 100; index < 200; ++index)
        objects[index].reset();
    QCOMPARE(capture.take(), QStringList());

    ObjectTracker::reportLeaks();
    const QStringList lines = capture.take();
    QCOMPARE(lines.size(), Count - 100);
    int line = 0;
    for (int index = 0; index < Count; ++index) {
        if (index >= 100 && index < 200)
            continue;
        // The line number moves on only for objects still tracked, so index 200 is matched with
        // the line at position 100.
        const std::optional<LeakLine> leak = parseLeakLine(lines.at(line++));
        QVERIFY(leak);
        QCOMPARE(leak->address, quintptr(&*objects[index]));
        QCOMPARE(leak->serial, serialOf[index]);
        QCOMPARE(leak->line, index);
    }
    objects.reset();
    capture.take();
}

void TestObjectTracker::doubleReleaseIsSilent()
{
    MessageCapture capture;
    {
        TrackerSlot slot(TestHeader, 1);
        // Clears the address, so the second call and the destructor find nothing to do and log
        // nothing.
        slot.release();
        QCOMPARE(slot.address(), nullptr);
        slot.release();
    }
    QCOMPARE(ObjectTracker::count(), 0);
    QCOMPARE(capture.take(), QStringList());
}

void TestObjectTracker::unknownAddressIsReported()
{
    MessageCapture capture;
    TrackerSlot slot(TestHeader, 1);
    int stranger = 0;

    // An address that is not in the table gives back an empty entry and logs a line, and the entry
    // of slot stays.
    const TrackerEntry entry = ObjectTracker::untrack(&stranger);
    QCOMPARE(entry.address, nullptr);
    QCOMPARE(entry.serial, 0);
    QCOMPARE(entry.header, nullptr);
    QCOMPARE(capture.take(), QStringList{notAllocatedLine(&stranger)});
    QCOMPARE(ObjectTracker::count(), 1);
}

void TestObjectTracker::sameAddressTwice()
{
    MessageCapture capture;
    TrackerSlot slot(TestHeader, 1);
    // A second entry under the same address is kept beside the first. release() takes out one of
    // them, and untrack() still finds the other.
    ObjectTracker::track(&slot, 2, "src/model/again.h");
    QCOMPARE(slot.address(), &slot);
    QCOMPARE(ObjectTracker::count(), 2);

    slot.release();
    QCOMPARE(ObjectTracker::count(), 1);
    const TrackerEntry remaining = ObjectTracker::untrack(&slot);
    QCOMPARE(remaining.address, &slot);
    QCOMPARE(ObjectTracker::count(), 0);
    QCOMPARE(capture.take(), QStringList());
}

void TestObjectTracker::copiesRegisterThemselves()
{
    MessageCapture capture;
    TrackerSlot original(TestHeader, 5);
    {
        // If the address were simply copied, the copy would hold that of original and take out the
        // wrong entry when destroyed.
        TrackerSlot copy(original);
        QCOMPARE(copy.address(), &copy);
        QCOMPARE(ObjectTracker::count(), 2);

        TrackerSlot assigned(TestHeader, 6);
        // Assignment must leave the object its own address and entry, so the count stays at 3.
        assigned = original;
        QCOMPARE(assigned.address(), &assigned);
        QCOMPARE(ObjectTracker::count(), 3);
    }
    QCOMPARE(ObjectTracker::count(), 1);
    QCOMPARE(original.address(), &original);

    ObjectTracker::reportLeaks();
    const QStringList lines = capture.take();
    QCOMPARE(lines.size(), 1);
    const std::optional<LeakLine> leak = parseLeakLine(lines.first());
    QVERIFY(leak);
    QCOMPARE(leak->address, quintptr(&original));
    QCOMPARE(leak->line, 5);
    QCOMPARE(leak->serial, 0);
}

// Libraries read their files on several threads, and each thread makes and frees tracked objects
// beside the others: their neighbours in the tracker come and go meanwhile.
void TestObjectTracker::threadsTrackAtOnce()
{
    MessageCapture capture;
    constexpr int Threads = 4;
    constexpr int Objects = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([t] {
            std::vector<std::unique_ptr<TrackerSlot>> owned;
            for (int i = 0; i < Objects; ++i) {
                owned.push_back(std::make_unique<TrackerSlot>(TestHeader, t));
                // Frees an object from among those made so far: steps 0, 3, 6 and 9 free objects
                // 0, 1, 3 and 4. i / 2 is never above i, so the object exists, and none is picked
                // twice. The rest go when owned is destroyed at the end of the thread.
                if (i % 3 == 0)
                    owned[size_t(i / 2)].reset();
            }
        });
    }
    // The count is final only when the threads have ended, and destroying a std::thread that was
    // not joined ends the program.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(ObjectTracker::count(), 0);
    ObjectTracker::reportLeaks();
    QCOMPARE(capture.take(), QStringList());
}

QTEST_GUILESS_MAIN(TestObjectTracker)
#include "tst_objecttracker.moc"
