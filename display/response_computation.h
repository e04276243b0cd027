// The magnitude responses the graph shows, evaluated in closed form from the
// sections each active band runs: at every grid frequency f below half the
// sample rate fs, with z = e^(j 2 pi f / fs),
//
//   H_b(f) = (+-) masterGain x gain x C_b(z) x z^-delay
//   band b: 20 log10(|H_b(f)| + 1e-18)      total: 20 log10(|sum_b H_b(f)| + 1e-18)
//
// (C_b the response of the chain the band runs, the engine's
// BandChainResponse; the sign for an inverted band). A delay is a phase
// term, exact for every length up to the longest line (65,536 samples); it
// leaves a band's own magnitude alone and shapes the total. The curves reach the plot's right edge (20 kHz)
// wherever half the rate lies above it, else the last grid point below it.
//
// Nothing of the running filters is touched (no memory saved, zeroed or
// restored), so the computation takes no critical-change bracket and never
// holds up Process.
//
// [user-interface thread] Allocates nothing.
#pragma once

#include <complex>

#include "display/frequency_grid.h"
#include "engine/settings.h"

namespace trivo {

// One run's results for one channel, indexed by grid point from 0; `count`
// values each.
struct ResponseCurves {
  double band[kBandCount][kGridPointCount] = {};
  bool bandComputed[kBandCount] = {};  // false for an inactive band
  double total[kGridPointCount] = {};
  bool totalComputed = false;
  int count = 0;
};

class ResponseComputation {
 public:
  // Every active band of `channel` and, when `withTotal` is set, their sum,
  // at the grid points 0 .. grid.responseCount - 1.
  void Run(const ChannelSettings& channel, const FrequencyGrid& grid, bool withTotal,
           ResponseCurves& out);

  // The band's complex response at grid point i: its current sections,
  // master gain x gain, polarity and delay.
  std::complex<double> BandResponse(const BandSettings& band, double masterGainLinear,
                                    const FrequencyGrid& grid, int i);

 private:
  // 1 - z^-1 and the frequency in Hz of every grid point, for the grid's rate.
  void PrepareUnitCircle(const FrequencyGrid& grid);
  // The band at grid point i without its delay.
  std::complex<double> UndelayedResponse(const BandSettings& band, double masterGainLinear,
                                         int i) const;

  double preparedRate_ = 0;
  std::complex<double> points_[kGridPointCount] = {};
  double hz_[kGridPointCount] = {};
  std::complex<double> bands_[kBandCount][kGridPointCount] = {};
};

}  // namespace trivo
