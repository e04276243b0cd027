// The magnitude responses the graph shows, computed from the live filters:
// an impulse (1 then 8191 zeros) runs through each active band's current
// chain of sections, is scaled by master gain x band gain, negated for an
// inverted band and shifted right by the band's delay; it is summed into the
// total impulse response and transformed with an 8192-point real FFT. The dB
// magnitudes, 20 log10(|X[k]| + 1e-18) for bins 0..4095, are read at the grid
// points firstIndex .. lastIndex - 1 by linear interpolation between bins.
//
// Each section's delay line is saved, zeroed for the impulse and restored
// exactly, all inside the host's critical-change bracket, so Process never
// sees the zeroed memories and continues as if nothing had run. The run
// flushes denormal results to zero (the caller's MXCSR is restored).
//
// [user-interface thread] Allocates only at construction.
#pragma once

#include <cstdint>
#include <vector>

#include "display/frequency_grid.h"
#include "engine/host_port.h"
#include "engine/settings.h"

namespace trivo {

struct FftSpecReal;

// One run's results for one channel, indexed from 0 for grid point
// firstIndex; `count` values each.
struct ResponseCurves {
  double band[kBandCount][kGridPointCount] = {};
  bool bandComputed[kBandCount] = {};  // false for an inactive band
  double total[kGridPointCount] = {};
  bool totalComputed = false;
  int count = 0;
};

class ResponseComputation {
 public:
  // `spec` is an order-13 real FFT with the unscaled forward transform and
  // `work` its work buffer (null: each transform allocates); neither is
  // owned, both must outlive this object.
  ResponseComputation(const FftSpecReal* spec, std::uint8_t* work);

  // Runs every active band of `channel` and, when `withTotal` is set, the sum
  // of them, inside one bracket of `host`.
  void Run(ChannelSettings& channel, HostPort& host, const FrequencyGrid& grid, bool withTotal,
           ResponseCurves& out);

  // The band's impulse response over 8192 samples into `out`: its current
  // sections (memories saved, zeroed and restored), gain, polarity and delay.
  // Call it inside the host bracket.
  static void BandImpulseResponse(BandSettings& band, double masterGainLinear, double* out);

 private:
  // Transforms `signal` in place and writes the dB magnitudes of bins
  // 0..4095 over its first half.
  void MagnitudesInPlace(double* signal) const;
  void ReadAtGrid(const double* magnitudes, const FrequencyGrid& grid, double* values) const;

  const FftSpecReal* spec_;
  std::uint8_t* work_;
  std::vector<double> totalImpulse_;
  std::vector<double> bandImpulse_;
};

}  // namespace trivo
