/*
 * Checks the block allocator behind EventMemory: blocks must not overlap, a released block must
 * serve the next request of a like size, and the heap must get its memory back after the last
 * release. The size is passed again on release, so each test pairs the two calls with sizes of the
 * same step. The heap check runs only where glibc counts the heap.
 */
#include "history/eventmemory.h"

#include <QTest>

// glibc's count of the heap in use, which the address sanitizer's heap does not keep.
#if defined(__GLIBC__) && !defined(SKM_ADDRESS_SANITIZER)
#define SKM_HEAP_COUNT 1
#include <malloc.h>
#endif

#include <cstdint>
#include <cstring>
#include <vector>

class TestEventMemory : public QObject
{
    Q_OBJECT

private slots:
    void blocksAreApartAndAligned_data();
    void blocksAreApartAndAligned();
    void memoryOfAGoneEventIsTakenAgain();
    void heapTakesTheMemoryBackOnceNoEventIsLeft();
};

void TestEventMemory::blocksAreApartAndAligned_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("smallest") << 1;
    QTest::newRow("between steps") << 44;
    QTest::newRow("largest kept") << 512;
    QTest::newRow("from the heap") << 513;
    // Several slabs' worth.
    QTest::newRow("many") << 200;
}

// Each block filled with its own byte: a block that overlapped another would spoil it.
void TestEventMemory::blocksAreApartAndAligned()
{
    QFETCH(int, size);
    const int count = 1000;
    std::vector<void *> blocks;
    for (int i = 0; i < count; ++i) {
        void *block = EventMemory::allocate(size_t(size));
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % alignof(void *), std::uintptr_t(0));
        std::memset(block, i % 251, size_t(size));
        blocks.push_back(block);
    }
    for (int i = 0; i < count; ++i) {
        const auto *bytes = static_cast<const unsigned char *>(blocks.at(size_t(i)));
        for (int j = 0; j < size; ++j)
            QCOMPARE(int(bytes[j]), i % 251);
    }
    for (void *block : blocks)
        EventMemory::release(block, size_t(size));
}

void TestEventMemory::memoryOfAGoneEventIsTakenAgain()
{
    void *first = EventMemory::allocate(40);
    // Stays allocated while first is released, since the memory may go back to the heap once no
    // block is left. 36 and 40 bytes share a step, so first must come back.
    void *other = EventMemory::allocate(88);
    EventMemory::release(first, 40);
    QCOMPARE(EventMemory::allocate(36), first);
    EventMemory::release(first, 40);
    EventMemory::release(other, 88);
}

void TestEventMemory::heapTakesTheMemoryBackOnceNoEventIsLeft()
{
#ifdef SKM_HEAP_COUNT
    const auto heapInUse = [] { return qint64(mallinfo2().uordblks); };
    std::vector<void *> blocks;
    // Reserved before the baseline is taken, so that the vector's own storage does not count.
    blocks.reserve(5000);
    const qint64 before = heapInUse();
    for (int i = 0; i < 5000; ++i)
        blocks.push_back(EventMemory::allocate(96));
    QVERIFY(heapInUse() - before >= 5000 * 96);
    for (void *block : blocks)
        EventMemory::release(block, 96);
    // At least 480000 bytes were taken; up to 65536 may stay behind.
    QVERIFY(heapInUse() - before < 64 * 1024);
#else
    QSKIP("Needs glibc's count of the heap in use");
#endif
}

QTEST_GUILESS_MAIN(TestEventMemory)
#include "tst_eventmemory.moc"
