// Filling the display's frequency grid for a sample rate, and reading a
// spectrum at a grid point.
//
//   log10 f_i = 1 + i (log10 20000 - 1) / 139,  i = 0..139
//   bin_i     = f_i x 8192 / rate
//
// lastIndex becomes the index before the first grid point above rate / 2 (at
// least 0), or 139 when none lies above; firstIndex is 0. Curves use the
// points firstIndex .. lastIndex - 1.
#pragma once

#include "display/frequency_grid.h"

namespace trivo {

constexpr int kResponseFftLength = 8192;
constexpr double kGridLowestHz = 10.0;
constexpr double kGridHighestHz = 20000.0;

// A rate that is not positive (or not a number) gives lastIndex 0 and bins 0:
// no curve points, and no bin that could lie outside a spectrum.
void FillFrequencyGrid(FrequencyGrid& grid, double rate);

// The number of points a curve gets: lastIndex - firstIndex, at least 0.
int GridCurvePointCount(const FrequencyGrid& grid);

// Spectrum `values` (indexed by bin) at grid point i, linearly interpolated
// between the bins j = floor(bin_i) and j + 1.
double GridValueAt(const FrequencyGrid& grid, const double* values, int i);

}  // namespace trivo
