// Running-chain memories for the engine tests: a recognisable non-zero
// filling, and comparisons.
#pragma once

#include "engine/primitives/section_cascade.h"

namespace trivo::test {

// d0[k] = 1 + 2k, d1[k] = 2 + 2k: every memory non-zero and distinct.
inline CascadeMemory NumberedMemory() {
  CascadeMemory m;
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    m.d0[k] = 1.0 + 2.0 * k;
    m.d1[k] = 2.0 + 2.0 * k;
  }
  return m;
}

inline bool SameMemory(const CascadeMemory& x, const CascadeMemory& y) {
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    if (x.d0[k] != y.d0[k] || x.d1[k] != y.d1[k]) return false;
  }
  return true;
}

inline bool MemoryIsZero(const CascadeMemory& m) { return SameMemory(m, CascadeMemory{}); }

}  // namespace trivo::test
