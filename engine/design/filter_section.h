// One IIR section of order 4, the unit of every band design.
//
//          b0 + b1 z^-1 + b2 z^-2 + b3 z^-3 + b4 z^-4
//   H(z) = ------------------------------------------
//          a0 + a1 z^-1 + a2 z^-2 + a3 z^-3 + a4 z^-4
//
// Ten doubles in the order b0..b4, a0..a4, stored as designed (not normalised);
// a section of lower order leaves its trailing taps 0. The layout is the tap
// layout IirInit and IirSetTaps take for order 4.
#pragma once

namespace trivo {

struct FilterSection {
  double b[5];
  double a[5];

  // b0 = a0 = 1, every other tap 0: passes the signal unchanged.
  static FilterSection Identity() { return FilterSection{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}; }
  const double* Taps() const { return b; }  // b0..b4 then a0..a4, contiguous
};

static_assert(sizeof(FilterSection) == 10 * sizeof(double), "ten contiguous doubles");

// A band holds at most this many sections.
constexpr int kMaxSections = 4;

}  // namespace trivo
