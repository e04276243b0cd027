/*
 * Fills in the settings of a new instance. A table gives each band position its frequencies and
 * filter kind, and a helper limits the frequencies to half the sample rate and sets the values
 * that all bands share. Each band is left with a redesign requested, so the caller has to run the
 * filter design afterwards.
 */
#include "engine/crossover_defaults.h"

#include <algorithm>
#include <iterator>

namespace trivo {
namespace {

struct BandDefault {
  double lowFreq;
  double highFreq;
  std::int32_t filterKind;
};

// Bands 1..4 of a channel; the frequencies are limited by the Nyquist rate.
constexpr BandDefault kBandDefaults[kBandCount] = {
    {15, 400, kLowPass},
    {600, 3000, kBandPass},
    {5000, 9000, kBandPass},
    {15000, 20000, kHighPass},
};

void SetBandDefaults(BandSettings& band, const BandDefault& position, double half) {
  // The low edge stops 1 Hz short of the limit, so it stays below the high edge even when both are
  // cut: at 8000 Hz the top band becomes 3999 to 4000.
  band.lowFreq = std::min(half - 1.0, position.lowFreq);
  band.highFreq = std::min(half, position.highFreq);
  band.filterKind = position.filterKind;
  band.slopeOrder = 4;
  band.prototype = kLinkwitzRiley;
  band.markerLevelDb = -6;
  band.gainDb = 0;
  band.gainLinear = 1;
  band.invertPhase = 0;
  band.bandLock = 0;
  band.active = 1;
  band.design.redesignRequested = 1;
  band.design.crossfadePending = 0;
}

}  // namespace

void SetConstructionDefaults(CrossoverSettings& settings, int sampleRate) {
  // Converted before dividing, so an odd rate keeps its half: 11025 gives 5512.5.
  const double half = static_cast<double>(sampleRate) / 2.0;
  for (ChannelSettings& channel : settings.channels) {
    for (int b = 0; b < kBandCount; ++b) SetBandDefaults(channel.bands[b], kBandDefaults[b], half);
    channel.masterGainDb = 0;
    channel.masterGainLinear = 1;
    channel.muteAll = 0;
    std::fill(std::begin(channel.crossoverLock), std::end(channel.crossoverLock), 0);
  }
  for (PresetRecord& preset : settings.presets) preset = PresetRecord{};
  settings.mute = 0;
  settings.bypass = 0;
  settings.currentChannel = 1;
  settings.currentBand = 1;
  settings.linkChannels = 0;
  settings.fftFloorDb = -80;
}

}  // namespace trivo
