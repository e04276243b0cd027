// Setters of a band's crossover frequencies and the rule that keeps them
// below the Nyquist limit when the sample rate changes.
//
// Limits, fs the sample rate: both frequencies stay within 5 Hz and
// min(fs/2, 22000) Hz and, except in a High Pass band (whose high frequency
// is unused), the low frequency stays at least 1 Hz below the high one.
// A locked crossover point makes the upper edge of band b and the lower edge
// of band b+1 move together.
#include <algorithm>
#include <cmath>

#include "engine/crossover.h"
#include "engine/setter_limits.h"

namespace trivo {
namespace {

constexpr double kLowestFrequency = 5;
constexpr double kHighestFrequency = 22000;
constexpr double kLowPassLowestHighFrequency = 6;

}  // namespace

int Crossover::SetLowFrequency(int ch, int band, double v, Propagation how) {
  // A NaN is no frequency: it would make the band's design unusable.
  if (!ValidBand(ch, band) || std::isnan(v)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.lowFreq) return 0;
  const double half = sampleRate_ / 2.0;
  const double upper = b.filterKind == kHighPass ? std::min(half, kHighestFrequency) - 1
                                                 : std::min(half - 1, b.highFreq - 1);
  v = std::max(std::min(v, upper), kLowestFrequency);
  b.lowFreq = v;
  b.design.redesignRequested = 1;
  if (IsCurrentBand(ch, band)) Notify(kParamLowFrequency);
  if (IsCurrentChannel(ch)) Show().ShowFrequency(band, BandEdge::kLow, v);
  // Only a High Pass band can get its low edge above its (unused) high one.
  if (b.highFreq < b.lowFreq) SetHighFrequency(ch, band, b.lowFreq + 1, kAlone);
  if ((how & kLockWalk) != 0 && band > 0 && settings_.channels[ch].crossoverLock[band - 1]) {
    SetHighFrequency(ch, band - 1, v, kAlone);
  }
  if (LinkApplies(how)) SetLowFrequency(1 - ch, band, v, kLockWalk);
  return 2;
}

int Crossover::SetHighFrequency(int ch, int band, double v, Propagation how) {
  if (!ValidBand(ch, band) || std::isnan(v)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.highFreq) return 0;
  const double half = sampleRate_ / 2.0;
  const double lower = b.filterKind == kLowPass ? kLowPassLowestHighFrequency
                                                : std::max(kLowestFrequency, b.lowFreq + 1);
  v = std::max(std::min(v, std::min(kHighestFrequency, half)), lower);
  b.highFreq = v;
  b.design.redesignRequested = 1;
  if (IsCurrentBand(ch, band)) Notify(kParamHighFrequency);
  if (IsCurrentChannel(ch)) Show().ShowFrequency(band, BandEdge::kHigh, v);
  // Only a Low Pass band can get its high edge onto or below its (unused) low
  // one; the low edge stays 1 Hz under it, as a later Band Pass needs.
  if (b.lowFreq > b.highFreq - 1) SetLowFrequency(ch, band, b.highFreq - 1, kAlone);
  if ((how & kLockWalk) != 0 && band < kBandCount - 1 &&
      settings_.channels[ch].crossoverLock[band]) {
    SetLowFrequency(ch, band + 1, v, kAlone);
  }
  if (LinkApplies(how)) SetHighFrequency(1 - ch, band, v, kLockWalk);
  return 2;
}

void Crossover::ChangeSampleRate(int rate) {
  {
    // Process reads the rate.
    CriticalChange bracket(host_);
    sampleRate_ = rate;
  }
  const double half = rate / 2.0;
  for (int ch = 0; ch < kChannelCount; ++ch) {
    for (int band = 0; band < kBandCount; ++band) {
      if (half - 1 < Band(ch, band).lowFreq) SetLowFrequency(ch, band, half - 1, kLockWalkAndLink);
      if (half < Band(ch, band).highFreq) SetHighFrequency(ch, band, half, kLockWalkAndLink);
    }
  }
  DesignBandFilters();
  Show().RefreshResponse();
}

}  // namespace trivo
