// The instance's table of the values that the host's list parameters point
// at: each list entry carries the address of one of these ints.
#pragma once

#include <cstdint>

namespace trivo {

struct ValueTable {
  // Slots, in order: filter kinds for "Low Pass", "High Pass", "All Pass",
  // "Band Pass"; the prototypes Linkwitz-Riley, Butterworth, Bessel; the slope
  // orders for 6, 12, 18, 24, 36 and 48 dB/oct.
  enum Slot : int {
    kLowPassSlot,
    kHighPassSlot,
    kAllPassSlot,
    kBandPassSlot,
    kLinkwitzRileySlot,
    kButterworthSlot,
    kBesselSlot,
    kOrder1Slot,
    kOrder2Slot,
    kOrder3Slot,
    kOrder4Slot,
    kOrder6Slot,
    kOrder8Slot,
    kSlotCount
  };
  std::int32_t values[kSlotCount] = {2, 1, 4, 3, 0, 1, 2, 1, 2, 3, 4, 6, 8};

  const std::int32_t* At(Slot slot) const { return &values[slot]; }
};

}  // namespace trivo
