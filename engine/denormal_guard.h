// Flush-to-zero and denormals-are-zero for the lifetime of the guard.
//
// Filter tails decay into the denormal range after a loud passage; on the
// SSE unit every operation on such a value is many times slower. While the
// guard lives, results below the smallest normal become zero (FTZ, MXCSR bit
// 0x8000) and denormal operands are read as zero (DAZ, bit 0x0040). The
// caller's MXCSR is restored when the guard ends.
//
// [audio thread] Process holds one for the duration of a block.
#pragma once

#include <xmmintrin.h>

namespace trivo {

class DenormalGuard {
 public:
  static constexpr unsigned kFlushToZero = 0x8000;
  static constexpr unsigned kDenormalsAreZero = 0x0040;

  DenormalGuard() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | kFlushToZero | kDenormalsAreZero); }
  ~DenormalGuard() { _mm_setcsr(saved_); }
  DenormalGuard(const DenormalGuard&) = delete;
  DenormalGuard& operator=(const DenormalGuard&) = delete;

 private:
  unsigned saved_;
};

}  // namespace trivo
