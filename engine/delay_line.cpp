#include "engine/delay_line.h"

#include <algorithm>
#include <new>

namespace trivo {

bool ResizeDelayLine(double*& line, std::int32_t& length, std::int32_t newLength, HostPort& host) {
  double* fresh = nullptr;
  if (newLength > 0) {
    fresh = new (std::nothrow) double[newLength]();
    if (!fresh) return false;
  }
  double* old = line;
  {
    CriticalChange bracket(host);
    const std::int32_t keep = (length > 0 && old) ? std::min(length, newLength) : 0;
    if (keep > 0) std::copy(old + (length - keep), old + length, fresh + (newLength - keep));
    line = fresh;
    length = newLength;
  }
  delete[] old;
  return true;
}

}  // namespace trivo
