// Counts the heap allocations of the whole process while a counter is alive:
// malloc, calloc, realloc and the aligned allocations are replaced in the
// test program (operator new goes through malloc).
#pragma once

#include <cstddef>

namespace trivo::lv2::testing {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  std::size_t count() const;
};

}  // namespace trivo::lv2::testing
