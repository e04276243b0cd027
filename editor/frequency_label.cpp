#include "editor/frequency_label.h"

#include <cmath>
#include <cstdio>

namespace trivo {
namespace {

// Truncation toward zero into an int, with values beyond its range (and NaN)
// held at a safe value instead of converting out of range.
int TruncatedInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(std::trunc(v));
}

}  // namespace

FrequencyLabel FormatFrequencyLabel(double hz) {
  FrequencyLabel label{};
  if (hz < 1000.0) {
    std::snprintf(label.text, sizeof label.text, "%d", TruncatedInt(hz));
  } else if (hz < 10000.0) {
    std::snprintf(label.text, sizeof label.text, "%.1fk", hz / 1000.0);
  } else {
    std::snprintf(label.text, sizeof label.text, "%dk", TruncatedInt(hz / 1000.0));
  }
  return label;
}

}  // namespace trivo
