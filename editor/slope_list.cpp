#include "editor/slope_list.h"

namespace trivo {
namespace {

constexpr SlopeRow kLinkwitzRileyRows[] = {
    {"12 dB/oct", 2}, {"24 dB/oct", 4}, {"36 dB/oct", 6}, {"48 dB/oct", 8}};
constexpr SlopeRow kButterworthRows[] = {{"6 dB/oct", 1},  {"12 dB/oct", 2}, {"18 dB/oct", 3},
                                         {"24 dB/oct", 4}, {"36 dB/oct", 6}, {"48 dB/oct", 8}};
constexpr SlopeRow kBesselRows[] = {{"12 dB/oct", 2}, {"18 dB/oct", 3}, {"24 dB/oct", 4}};

template <int N>
constexpr SlopeRows RowsOf(const SlopeRow (&rows)[N]) {
  return SlopeRows{rows, N};
}

}  // namespace

SlopeRows SlopeRowsOf(int prototype) {
  switch (prototype) {
    case 0:
      return RowsOf(kLinkwitzRileyRows);
    case 1:
      return RowsOf(kButterworthRows);
    case 2:
      return RowsOf(kBesselRows);
    default:
      return SlopeRows{nullptr, 0};
  }
}

int SlopeOrderOfRow(int prototype, int row) {
  const SlopeRows rows = SlopeRowsOf(prototype);
  if (row < 0 || row >= rows.count) return -1;
  return rows.rows[row].order;
}

}  // namespace trivo
