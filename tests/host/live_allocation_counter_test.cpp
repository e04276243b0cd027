// The allocation counter of the live callback counts what an armed thread
// allocates and frees, through every malloc-family entry, and nothing of
// other threads.
#include "host/live_allocation_counter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace trivo {
namespace {

// Hands a pointer to the optimiser as used, so that an optimised build keeps
// every allocation and release below (GCC at -O2 may otherwise fold them away).
void KeepPointer(void* pointer) { asm volatile("" : : "r"(pointer) : "memory"); }

TEST(LiveAllocationCounterTest, CountsTheArmedThreadOnly) {
  const std::uint64_t allocations = ArmedAllocations();
  const std::uint64_t releases = ArmedReleases();
  // Unarmed: nothing counted.
  { auto unarmed = std::make_unique<std::vector<int>>(100); }
  EXPECT_EQ(ArmedAllocations(), allocations);

  ArmAllocationCounter();
  auto* vector = new std::vector<int>(1000);  // two allocations: the object and its storage
  void* raw = std::malloc(64);
  KeepPointer(raw);
  void* grown = std::realloc(raw, 4096);     // one allocation and one release
  void* zeroed = std::calloc(8, 8);
  void* aligned = nullptr;
  const int aligned_status = posix_memalign(&aligned, 64, 256);
  for (void* pointer : {static_cast<void*>(vector), grown, zeroed, aligned}) KeepPointer(pointer);
  // Another thread's allocations are not counted while this one is armed.
  std::uint64_t duringThread = 0;
  DisarmAllocationCounter();
  std::thread other([] { auto unarmed = std::make_unique<int>(5); });
  other.join();
  duringThread = ArmedAllocations();
  ArmAllocationCounter();
  std::free(grown);
  std::free(zeroed);
  std::free(aligned);
  delete vector;  // two releases
  DisarmAllocationCounter();

  EXPECT_EQ(aligned_status, 0);
  EXPECT_EQ(duringThread - allocations, 6u);
  EXPECT_EQ(ArmedAllocations() - allocations, 6u);
  EXPECT_EQ(ArmedReleases() - releases, 6u);
}

}  // namespace
}  // namespace trivo
