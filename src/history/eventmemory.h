#pragma once

#include <cstddef>

// Set when the address sanitizer builds the program: the memory of a gone event is then marked
// unusable for it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKM_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define SKM_ADDRESS_SANITIZER 1
#endif

// The memory of events. A long campaign keeps a hundred thousand of them, most of them a few
// dozen bytes, to which the heap would add a header each and round their sizes up to 16 bytes.
// Here they are cut from large slabs in steps of 8 bytes, and the memory of an event that goes
// is kept for the next event of its size, until no event is left; larger events come from the
// heap. Events live on the main thread, and so does their memory.
namespace EventMemory {

// For an object whose alignment is that of a pointer at most.
void *allocate(std::size_t size);
// Takes back what allocate(size) gave, with the same size.
void release(void *memory, std::size_t size);

} // namespace EventMemory
