// Numbers from the delay fields as sample counts, held inside the int range
// so that no conversion overflows (the setter clamps them further).
#pragma once

#include <cmath>

namespace trivo {

// The number truncated toward zero (a delay typed in samples).
inline int TruncatedSampleCount(double number) {
  if (!(number == number)) return 0;
  const double t = std::trunc(number);
  if (t >= 2147483647.0) return 2147483647;
  if (t <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(t);
}

// ⌊ms ÷ 1000 × rate + 0.5⌋ (a delay typed or kept in milliseconds).
inline int SampleCountOfMilliseconds(double milliseconds, double rate) {
  return TruncatedSampleCount(std::floor(milliseconds / 1000.0 * rate + 0.5));
}

}  // namespace trivo
