#include "engine/delay_line.h"

#include <algorithm>
#include <new>

namespace trivo {

bool ResizeDelayLine(double*& line, std::int32_t& length, std::int32_t& oldest, std::int32_t newLength,
                     HostPort& host) {
  double* fresh = nullptr;
  if (newLength > 0) {
    fresh = new (std::nothrow) double[newLength]();
    if (!fresh) return false;
  }
  double* old = line;
  {
    CriticalChange bracket(host);
    const std::int32_t keep = (length > 0 && old) ? std::min(length, newLength) : 0;
    if (keep > 0) {
      // Unrolled from the ring: the newest `keep` samples start `keep` before
      // the oldest one (which follows the newest), wrapping at the line's end.
      const std::int32_t start = (oldest >= 0 && oldest < length ? oldest : 0);
      std::int32_t from = start - keep;
      if (from < 0) from += length;
      double* to = fresh + (newLength - keep);
      const std::int32_t firstRun = std::min(keep, length - from);
      std::copy(old + from, old + from + firstRun, to);
      std::copy(old, old + (keep - firstRun), to + firstRun);
    }
    line = fresh;
    length = newLength;
    oldest = 0;
  }
  delete[] old;
  return true;
}

}  // namespace trivo
