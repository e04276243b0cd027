// The 140 frequencies at which the display's curves are drawn, shared by the
// response curves and the spectrum curves. The display fills it for its
// sample rate (SetDisplaySampleRate); the curves read it.
#pragma once

namespace trivo {

constexpr int kGridPointCount = 140;

struct FrequencyGrid {
  // log10 of grid frequency i: 1 + i (log10 20000 - 1) / 139.
  double frequencyGrid[kGridPointCount] = {};
  // Position of grid frequency i in the bins of an 8192-point transform at
  // the display rate: f_i 8192 / rate.
  double gridBins[kGridPointCount] = {};
  // Curves use grid points firstIndex .. lastIndex - 1. The last index is the
  // one before the first grid point above half the rate, at least 0, or 139
  // when none lies above.
  int firstIndex = 0;
  int lastIndex = 0;
  // The response curves use grid points 0 .. responseCount - 1: every one
  // below half the rate, so all 140 (to the plot's right edge, 20 kHz) at
  // rates above 40 kHz; 0 without a usable rate.
  int responseCount = 0;
  double sampleRate = 0;  // the rate the grid was filled for
};

}  // namespace trivo
