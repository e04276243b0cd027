// A count of the memory allocations and releases that a thread makes while it
// has the counter armed, for proving that the live process callback never
// allocates. Every malloc-family call of the process goes through the count:
// the host program defines malloc, calloc, realloc, the aligned allocations
// and free over the C library's own allocator (so that the effect library
// and libstdc++'s operator new are counted too); sanitizer builds, whose
// runtime owns malloc, count through the runtime's allocation hooks instead
// (and ThreadSanitizer's aligned allocations, which skip them, through
// wrappers of its entries).
#pragma once

#include <cstdint>

namespace trivo {

// [any] Counting on for the calling thread until DisarmAllocationCounter.
// Neither allocates nor locks.
void ArmAllocationCounter();
void DisarmAllocationCounter();

// [any] Allocations (malloc, calloc, realloc, aligned allocations) and
// releases (free, realloc) made on armed threads since the program started.
std::uint64_t ArmedAllocations();
std::uint64_t ArmedReleases();

}  // namespace trivo
