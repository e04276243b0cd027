/*
 * One pass spaces the points evenly in log10 Hz and finds where half the sample rate cuts them
 * off; GridValueAt() later reads transform bins at the positions stored here.
 */
#include "display/grid_sample_rate.h"

#include <cmath>

namespace trivo {

void FillFrequencyGrid(FrequencyGrid& grid, double rate) {
  const double lower = std::log10(kGridLowestHz);
  const double top = std::log10(kGridHighestHz);
  const bool usable = rate > 0;
  const double upper = usable ? std::log10(rate / 2.0) : 0.0;
  grid.firstIndex = 0;
  grid.lastIndex = usable ? kGridPointCount - 1 : 0;
  grid.sampleRate = usable ? rate : 0.0;
  grid.responseCount = 0;
  // Without a usable rate this starts true, so lastIndex stays 0.
  bool above = !usable;
  for (int i = 0; i < kGridPointCount; ++i) {
    grid.frequencyGrid[i] = lower + i * (top - lower) / (kGridPointCount - 1);
    if (!above && grid.frequencyGrid[i] > upper) {
      above = true;
      grid.lastIndex = i - 1 > 0 ? i - 1 : 0;
    }
    grid.gridBins[i] =
        usable ? std::pow(10.0, grid.frequencyGrid[i]) * kResponseFftLength / rate : 0.0;
    if (usable && std::pow(10.0, grid.frequencyGrid[i]) < rate / 2.0) grid.responseCount = i + 1;
  }
}

int GridCurvePointCount(const FrequencyGrid& grid) {
  const int count = grid.lastIndex - grid.firstIndex;
  return count > 0 ? count : 0;
}

// Interpolates linearly between neighbouring bins: at position 10.25 the result is three quarters
// of values[10] plus one quarter of values[11]. The array must therefore reach one bin past the
// whole part.
double GridValueAt(const FrequencyGrid& grid, const double* values, int i) {
  const double p = grid.gridBins[i];
  const int j = static_cast<int>(p);
  return values[j] + (values[j + 1] - values[j]) * (p - j);
}

}  // namespace trivo
