#include "history/eventmemory.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

#ifdef SKM_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace {

constexpr std::size_t Step = alignof(void *);
constexpr std::size_t Largest = 512;
constexpr std::size_t SlabSize = 64 * 1024;

struct FreeBlock
{
    FreeBlock *next;
};

class Pool
{
public:
    void *allocate(std::size_t size)
    {
        const std::size_t steps = (size + Step - 1) / Step;
        void *memory = m_free[steps];
        ++m_live;
        if (memory) {
            ASAN_UNPOISON_MEMORY_REGION(memory, steps * Step);
            m_free[steps] = m_free[steps]->next;
            return memory;
        }
        const std::size_t bytes = steps * Step;
        if (std::size_t(m_end - m_next) < bytes)
            addSlab();
        memory = m_next;
        m_next += bytes;
        return memory;
    }

    // Memory that another event takes again: an event used after it went is still told apart
    // by the address sanitizer.
    void release(void *memory, std::size_t size)
    {
        const std::size_t steps = (size + Step - 1) / Step;
        auto *block = static_cast<FreeBlock *>(memory);
        block->next = m_free[steps];
        m_free[steps] = block;
        ASAN_POISON_MEMORY_REGION(memory, steps * Step);
        if (--m_live == 0)
            releaseSlabs();
    }

private:
    // What the last slab had left, less than the largest event, is not used.
    void addSlab()
    {
        m_slabs.push_back(::operator new(SlabSize));
        m_next = static_cast<char *>(m_slabs.back());
        m_end = m_next + SlabSize;
    }

    // Once no event is left (the history was cleared), the heap takes the slabs back.
    void releaseSlabs()
    {
        for (void *slab : m_slabs) {
            ASAN_UNPOISON_MEMORY_REGION(slab, SlabSize);
            ::operator delete(slab);
        }
        m_slabs.clear();
        std::fill(std::begin(m_free), std::end(m_free), nullptr);
        m_next = nullptr;
        m_end = nullptr;
    }

    FreeBlock *m_free[Largest / Step + 1] = {};
    char *m_next = nullptr;
    char *m_end = nullptr;
    std::vector<void *> m_slabs;
    std::size_t m_live = 0;
};

// Never destroyed: an event may go after the program's static objects have. Made at the first
// event, on the main thread where events live, so no guard is needed for the threads.
Pool *thePool = nullptr;

Q_DECL_COLD_FUNCTION Pool *makePool()
{
    thePool = new Pool;
    return thePool;
}

Pool &pool()
{
    return *(thePool ? thePool : makePool());
}

} // namespace

void *EventMemory::allocate(std::size_t size)
{
    return size > Largest ? ::operator new(size) : pool().allocate(size);
}

void EventMemory::release(void *memory, std::size_t size)
{
    if (size > Largest)
        ::operator delete(memory);
    else
        pool().release(memory, size);
}
