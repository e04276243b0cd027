// The first block after the effect is created makes no one-time choice: the
// choices of kernel variant behind the compiler's one-time guards are all
// made when the effect is created, so that the audio thread never waits on a
// guard another thread holds.
//
// This file wraps the guard's acquire for the whole test program, counting
// calls while armed. The check runs in a fresh process (the choices are
// made once per process, and other tests make them first).
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crossover.h"
#include "support/quiet_host.h"

// ThreadSanitizer intercepts the guard itself.
#if !defined(__SANITIZE_THREAD__)
namespace {
std::atomic<bool> g_armed{false};
std::atomic<int> g_acquires{0};
using GuardAcquire = int (*)(void*);
// Resolved on first use (not a guarded static: that would call this again);
// a race would store the same value.
GuardAcquire g_nextAcquire = nullptr;
}  // namespace

extern "C" int __cxa_guard_acquire(void* guard) {
  if (!g_nextAcquire) g_nextAcquire = reinterpret_cast<GuardAcquire>(dlsym(RTLD_NEXT, "__cxa_guard_acquire"));
  if (g_armed.load(std::memory_order_relaxed)) g_acquires.fetch_add(1, std::memory_order_relaxed);
  return g_nextAcquire(guard);
}

namespace trivo::test {
namespace {

// Exit status: the guards the first blocks acquired.
[[noreturn]] void RunFirstBlocks(bool probeOnly) {
  QuietHost host;
  Crossover effect(host, 48000, 32768.0);
  constexpr int n = 256;
  effect.Start(n);
  std::vector<double> in(n, 0.25);
  std::vector<std::vector<double>> out(8, std::vector<double>(n));
  SampleBlock inputs[2] = {{in.data(), kSampleFloat64, n}, {in.data(), kSampleFloat64, n}};
  SampleBlock outputs[8];
  for (int o = 0; o < 8; ++o) outputs[o] = {out[static_cast<std::size_t>(o)].data(), kSampleFloat32, n};
  g_armed = true;
  if (probeOnly) {
    // A choice made for the first time here, as a first block would.
    static const int once = static_cast<int>(in.size());
    (void)once;
  } else {
    effect.Process(inputs, outputs);  // a redesign's fade and warm start on the first block
    effect.Process(inputs, outputs);
  }
  g_armed = false;
  _exit(g_acquires.load());
}

TEST(FirstBlockGuard, ProbeCountsAOneTimeChoice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunFirstBlocks(true), ::testing::ExitedWithCode(1), "");
}

TEST(FirstBlockGuard, TheFirstBlocksMakeNoOneTimeChoice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunFirstBlocks(false), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace trivo::test
#endif
