#include "support/settings_ranges.h"

#include <algorithm>
#include <cmath>

#include "support/fuzz_host.h"

namespace trivo_fuzz {
namespace {

void Expect(bool holds, const char* what) {
  if (!holds) Fail(what);
}

bool Within(double v, double lowest, double highest) {
  return std::isfinite(v) && v >= lowest && v <= highest;
}

bool Within(int v, int lowest, int highest) { return v >= lowest && v <= highest; }

void CheckBand(const trivo::BandSettings& band, int sampleRate) {
  const double top = sampleRate >= 12 ? std::min(22000.0, sampleRate / 2.0) : 22000.0;
  Expect(Within(band.lowFreq, 5.0, top), "low frequency outside its range");
  Expect(Within(band.highFreq, 5.0, top), "high frequency outside its range");
  if (band.filterKind != trivo::kHighPass && sampleRate >= 12)
    Expect(band.lowFreq <= band.highFreq - 1, "low frequency not below the high one");
  Expect(Within(band.gainDb, -18.0, 18.0), "band gain outside its range");
  Expect(std::isfinite(band.gainLinear) && band.gainLinear > 0, "band gain factor not usable");
  Expect(Within(band.invertPhase, 0, 1), "invert phase not 0 or 1");
  Expect(Within(band.bandLock, 0, 1), "band lock not 0 or 1");
  Expect(Within(band.active, 0, 1), "band active not 0 or 1");
  Expect(Within(band.delaySamples, 0, trivo::kMaxDelaySamples), "delay outside its range");
  Expect(band.delaySamples == 0 || band.delayLine != nullptr, "delay without its line");
  Expect(Within(band.design.sectionCount, 0, trivo::kMaxSections), "section count out of range");
  Expect(Within(band.design.previousSectionCount, 0, trivo::kMaxSections),
         "previous section count out of range");
}

}  // namespace

void CheckSettingsInRange(const trivo::CrossoverSettings& s, int sampleRate) {
  Expect(Within(s.bypass, 0, 1), "bypass not 0 or 1");
  Expect(Within(s.mute, 0, 1), "mute not 0 or 1");
  Expect(Within(s.linkChannels, 0, 1), "link not 0 or 1");
  Expect(Within(s.currentChannel, 1, trivo::kChannelCount), "current channel out of range");
  Expect(Within(s.currentBand, 1, trivo::kBandCount), "current band out of range");
  Expect(Within(s.fftFloorDb, -200, -20), "spectrum floor out of range");
  for (const trivo::ChannelSettings& channel : s.channels) {
    Expect(Within(channel.muteAll, 0, 1), "mute all not 0 or 1");
    Expect(Within(channel.masterGainDb, -10.0, 10.0), "master gain outside its range");
    Expect(std::isfinite(channel.masterGainLinear) && channel.masterGainLinear > 0,
           "master gain factor not usable");
    for (int lock : channel.crossoverLock) Expect(Within(lock, 0, 1), "crossover lock not 0 or 1");
    for (const trivo::BandSettings& band : channel.bands) CheckBand(band, sampleRate);
  }
}

}  // namespace trivo_fuzz
