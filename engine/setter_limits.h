// Clamping and index checks shared by the setters.
#pragma once

#include <algorithm>

#include "engine/settings.h"

namespace trivo {

template <typename T>
T ClampSetting(T value, T lowest, T highest) {
  return std::min(std::max(value, lowest), highest);
}

inline bool ValidChannel(int ch) { return ch >= 0 && ch < kChannelCount; }
inline bool ValidBand(int ch, int band) {
  return ValidChannel(ch) && band >= 0 && band < kBandCount;
}
// Locks count from 1, unlike channels and bands: lock 0 is refused and kLockCount itself is
// accepted, so array indexing needs lock - 1.
inline bool ValidLock(int ch, int lock) {
  return ValidChannel(ch) && lock >= 1 && lock <= kLockCount;
}

}  // namespace trivo
