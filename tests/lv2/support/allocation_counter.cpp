/*
 * Replaces the C allocation functions for the whole program and passes each call on to glibc's own
 * entry points, since calling malloc here would recurse. Each replacement first adds to a global
 * count, but only while counting is switched on. A counter object resets and starts the count when
 * built and stops it when destroyed. The two globals are shared by all counters, so only one may
 * be alive at a time.
 */
#include "support/allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_allocations{0};

void Note() {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  Note();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  Note();
  return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
  Note();
  return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  Note();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Note();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
  Note();
  void* p = __libc_memalign(alignment, size);
  // The error is the return value, and `*memory` stays untouched.
  if (p == nullptr) return ENOMEM;
  *memory = p;
  return 0;
}

}  // extern "C"

namespace trivo::lv2::testing {

AllocationCounter::AllocationCounter() {
  g_allocations = 0;
  g_counting = true;
}

AllocationCounter::~AllocationCounter() { g_counting = false; }

std::size_t AllocationCounter::count() const { return g_allocations.load(); }

}  // namespace trivo::lv2::testing
