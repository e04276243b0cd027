#include "display/response_computation.h"

#include <cmath>

#include "display/level_logarithm.h"
#include "engine/band_response.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {
namespace {

constexpr double kMagnitudeGuard = 1e-18;
constexpr double kDbPerNeper = 8.685889638065037;  // 20 / ln 10
const double kTwoPi = 2.0 * std::acos(-1.0);

// |h| + 1e-18 (no overflow or underflow to guard against: below 1e-150 the
// guard is all that counts).
double GuardedMagnitude(std::complex<double> h) {
  return std::sqrt(h.real() * h.real() + h.imag() * h.imag()) + kMagnitudeGuard;
}

// 20 log10 of each of count guarded magnitudes, in place.
void DbInPlace(double* values, int count) {
  LnLevelsInPlace(values, count);
  for (int i = 0; i < count; ++i) values[i] *= kDbPerNeper;
}

// e^(-j 2 pi f delay / fs), the turns reduced first so that long delays keep
// their phase exact.
std::complex<double> DelayPhase(double hz, double rate, int delay) {
  if (delay <= 0) return 1.0;
  const double turns = std::fmod(hz / rate * delay, 1.0);
  return std::polar(1.0, -kTwoPi * turns);
}

}  // namespace

void ResponseComputation::PrepareUnitCircle(const FrequencyGrid& grid) {
  if (preparedRate_ == grid.sampleRate) return;
  preparedRate_ = grid.sampleRate;
  for (int i = 0; i < grid.responseCount; ++i) {
    hz_[i] = std::pow(10.0, grid.frequencyGrid[i]);
    points_[i] = OneMinusZInverse(hz_[i], grid.sampleRate);
  }
}

std::complex<double> ResponseComputation::BandResponse(const BandSettings& band,
                                                       double masterGainLinear,
                                                       const FrequencyGrid& grid, int i) {
  PrepareUnitCircle(grid);
  return UndelayedResponse(band, masterGainLinear, i) *
         DelayPhase(hz_[i], grid.sampleRate, band.delaySamples);
}

std::complex<double> ResponseComputation::UndelayedResponse(const BandSettings& band,
                                                            double masterGainLinear, int i) const {
  return masterGainLinear * band.gainLinear * (band.invertPhase ? -1.0 : 1.0) *
         BandChainResponseAt(band.design, points_[i]);
}

void ResponseComputation::Run(const ChannelSettings& channel, const FrequencyGrid& grid,
                              bool withTotal, ResponseCurves& out) {
  PrepareUnitCircle(grid);
  out.count = grid.responseCount;
  out.totalComputed = false;
  for (int b = 0; b < kBandCount; ++b) {
    const BandSettings& band = channel.bands[b];
    out.bandComputed[b] = band.active != 0;
    if (!band.active) continue;
    for (int i = 0; i < out.count; ++i) {
      bands_[b][i] = UndelayedResponse(band, channel.masterGainLinear, i);
      out.band[b][i] = GuardedMagnitude(bands_[b][i]);
    }
    DbInPlace(out.band[b], out.count);
  }
  if (!withTotal) return;
  // The bands meet with their delays: only the total needs the phase terms.
  for (int i = 0; i < out.count; ++i) {
    std::complex<double> total = 0.0;
    for (int b = 0; b < kBandCount; ++b) {
      if (!out.bandComputed[b]) continue;
      total += bands_[b][i] * DelayPhase(hz_[i], grid.sampleRate, channel.bands[b].delaySamples);
    }
    out.total[i] = GuardedMagnitude(total);
  }
  DbInPlace(out.total, out.count);
  out.totalComputed = true;
}

}  // namespace trivo
