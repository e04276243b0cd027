// Process allocates nothing and takes no lock; buffer allocation leaves
// nothing half made when memory runs out.
//
// This file replaces the global operator new and delete for the whole test
// program (forwarding to malloc and free) and wraps malloc, calloc, realloc
// and pthread_mutex_lock, counting calls while a probe is armed.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "engine/block_processor.h"
#include "support/process_rig.h"

namespace {

std::atomic<bool> g_armed{false};
std::atomic<long> g_news{0};
std::atomic<long> g_deletes{0};
std::atomic<long> g_mallocs{0};
std::atomic<long> g_locks{0};
std::atomic<long> g_failAt{-1};  // the armed new that fails, counted from 0

// Returns false when this allocation is the one chosen to fail.
bool CountNew() {
  if (!g_armed.load(std::memory_order_relaxed)) return true;
  const long index = g_news.fetch_add(1, std::memory_order_relaxed);
  return index != g_failAt.load(std::memory_order_relaxed);
}

void* AllocateOrNull(std::size_t size) {
  if (!CountNew()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  void* p = AllocateOrNull(size);
  if (!p) throw std::bad_alloc();
  return p;
}

void Release(void* p) noexcept {
  if (p && g_armed.load(std::memory_order_relaxed)) g_deletes.fetch_add(1, std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

// The sanitizers intercept these themselves.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TRIVO_WRAPS_LIBC 1
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) {
  if (g_armed.load(std::memory_order_relaxed)) g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (g_armed.load(std::memory_order_relaxed)) g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  if (g_armed.load(std::memory_order_relaxed)) g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}

using MutexLock = int (*)(pthread_mutex_t*);
MutexLock g_nextMutexLock = nullptr;  // resolved on first use; a race would store the same value

int pthread_mutex_lock(pthread_mutex_t* mutex) {
  if (!g_nextMutexLock) g_nextMutexLock = reinterpret_cast<MutexLock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
  if (g_armed.load(std::memory_order_relaxed)) g_locks.fetch_add(1, std::memory_order_relaxed);
  return g_nextMutexLock(mutex);
}
}
#endif

namespace trivo::test {
namespace {

struct Probe {
  Probe() {
    g_news = g_deletes = g_mallocs = g_locks = 0;
    g_armed = true;
  }
  ~Probe() { g_armed = false; }
};

TEST(ProcessAllocationTest, ProbeSeesAllocationsAndLocks) {
  // The counters themselves must work, or the test below proves nothing.
  long news, mallocs, locks;
  {
    Probe probe;
    delete new int(1);
    void* p = std::malloc(8);
    std::free(p);
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    pthread_mutex_lock(&mutex);
    pthread_mutex_unlock(&mutex);
    news = g_news;
    mallocs = g_mallocs;
    locks = g_locks;
  }
  EXPECT_EQ(news, 1);
#ifdef TRIVO_WRAPS_LIBC
  EXPECT_GE(mallocs, 2);
  EXPECT_EQ(locks, 1);
#else
  (void)mallocs;
  (void)locks;
#endif
}

TEST(ProcessAllocationTest, ProcessBlockAllocatesNothingAndTakesNoLock) {
  constexpr int n = 256;
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);
  std::vector<double> x(n);
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = (i % 7) - 3.0;
  pins.SetInput(0, x);
  pins.SetInput(1, x);
  // Every path: filter with crossfade, gain, both delay cases, silence, capture.
  for (int b = 0; b < kBandCount; ++b) {
    rig.InstallPrevious(0, b, {Section({0.5, 0.2}, {1.0, -0.3})});
    rig.InstallCurrent(0, b, {Section({0.3, 0.1}, {1.0, -0.5}), Section({1.0}, {1.0, 0.2})});
    rig.band(0, b).design.crossfadePending = 1;
  }
  rig.SetDelay(0, 1, 10);
  rig.SetDelay(0, 2, 3 * n);
  rig.band(0, 3).invertPhase = 1;
  rig.settings().channels[1].muteAll = 1;

  long news, mallocs, locks;
  {
    Probe probe;
    for (int block = 0; block < 3; ++block) Process(rig, pins);
    rig.settings().bypass = 1;
    Process(rig, pins);
    news = g_news;
    mallocs = g_mallocs;
    locks = g_locks;
  }
  EXPECT_EQ(news, 0);
  EXPECT_EQ(mallocs, 0);
  EXPECT_EQ(locks, 0);
  EXPECT_EQ(rig.band(0, 0).design.crossfadePending, 0);  // the crossfade path did run
}

TEST(ProcessAllocationTest, AllocationFailureAtAnyStepLeavesEverythingAbsent) {
  // Input, left input, scratch, ramp, warm-start block, two input histories,
  // eight output blocks.
  constexpr int kAllocations = 5 + kChannelCount + kChannelCount * kBandCount;
  for (long failing = 0; failing < kAllocations; ++failing) {
    SCOPED_TRACE(failing);
    ProcessRig rig;
    rig.Allocate(16);  // the earlier set is released first: kAllocations deletes
    bool result;
    long balance;
    {
      Probe probe;
      g_failAt = failing;
      result = AllocateProcessingBuffers(rig.buffers(), rig.settings(), 64);
      g_failAt = -1;
      // Made: all but the failed one; freed: the earlier set and every one made.
      balance = (g_news - 1) - (g_deletes - kAllocations);
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(balance, 0) << "memory left behind";
    const ProcessingBuffers& buffers = rig.buffers();
    EXPECT_EQ(buffers.inputBlock, nullptr);
    EXPECT_EQ(buffers.leftInputBlock, nullptr);
    EXPECT_EQ(buffers.scratchBlock, nullptr);
    EXPECT_EQ(buffers.crossfadeRamp, nullptr);
    EXPECT_EQ(buffers.warmStartBlock, nullptr);
    EXPECT_EQ(buffers.inputHistory[0].samples, nullptr);
    EXPECT_EQ(buffers.inputHistory[1].samples, nullptr);
    EXPECT_EQ(buffers.blockLength, 0);
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) EXPECT_EQ(rig.band(c, b).outputBlock, nullptr);
    }
  }
}

TEST(ProcessAllocationTest, AllocationMakesExactlyFifteenBlocksAndReleaseFreesThem) {
  ProcessRig rig;
  long made, freed;
  {
    Probe probe;
    ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 64));
    made = g_news;
    ReleaseProcessingBuffers(rig.buffers(), rig.settings());
    ReleaseProcessingBuffers(rig.buffers(), rig.settings());  // absent ones are skipped
    freed = g_deletes;
  }
  EXPECT_EQ(made, 5 + kChannelCount + kChannelCount * kBandCount);
  EXPECT_EQ(freed, made);
}

}  // namespace
}  // namespace trivo::test
