// The rows of a band's slope list, which depend on the band's prototype:
// Linkwitz-Riley offers orders 2, 4, 6, 8; Butterworth 1, 2, 3, 4, 6, 8;
// Bessel 2, 3, 4. Each row reads "<6 x order> dB/oct".
#pragma once

namespace trivo {

constexpr int kSlopeListRowHeight = 14;
constexpr int kSlopeListWidth = 60;  // the list's column 0
constexpr int kMaxSlopeRows = 6;

struct SlopeRow {
  const char* text;  // "24 dB/oct"
  int order;         // slopeOrder
};

struct SlopeRows {
  const SlopeRow* rows;  // null when the prototype offers none
  int count;             // 0 outside the enumeration
};

// The rows of the prototype, top to bottom.
SlopeRows SlopeRowsOf(int prototype);

// The slope order of a row, or -1 for any other prototype or row.
int SlopeOrderOfRow(int prototype, int row);

}  // namespace trivo
