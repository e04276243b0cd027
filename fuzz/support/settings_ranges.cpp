#include "support/settings_ranges.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>

#include "engine/primitives/section_cascade.h"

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

// Whether every section that runs passes the signal unchanged.
bool DesignedAsIdentity(const trivo::BandFilterDesign& design) {
  const trivo::SectionCascade& chain = design.currentChain;
  const int count = std::min(std::max(chain.count, 0), trivo::kMaxCascadeSections);
  for (int k = 0; k < count; ++k) {
    const trivo::CascadeSection& c = chain.sections[k];
    if (c.b0 != 1 || c.b1 != 0 || c.b2 != 0 || c.a1 != 0 || c.a2 != 0) return false;
  }
  return true;
}

// The orders each prototype has designs for, lowest first.
struct Orders {
  const int* list;
  int count;
};

Orders OrdersOf(int prototype, int kind) {
  static const int kLinkwitzRiley[] = {2, 4, 6, 8};
  static const int kButterworth[] = {1, 2, 3, 4, 5, 6, 7, 8};
  static const int kBessel[] = {1, 2, 3, 4};
  switch (prototype) {
    case trivo::kLinkwitzRiley:
      return {kLinkwitzRiley, 4};
    case trivo::kButterworth:
      return {kButterworth, 8};
    default:  // Bessel: a band pass from order 2
      return kind == trivo::kBandPass ? Orders{kBessel + 1, 3} : Orders{kBessel, 4};
  }
}

// The order a band must run at for the order it stores: the nearest one its
// prototype has, the steeper of two equally near, the lowest for 0 and below.
int ExpectedOrder(int prototype, int kind, int stored) {
  const Orders orders = OrdersOf(prototype, kind);
  if (stored <= 0) return orders.list[0];
  int best = orders.list[0];
  for (int i = 0; i < orders.count; ++i) {
    const int o = orders.list[i];
    if (std::abs(o - stored) <= std::abs(best - stored)) best = o;
  }
  return best;
}

// The order of the filter that runs: first-order sections count 1, others 2.
int RunningOrder(const trivo::SectionCascade& chain) {
  int order = 0;
  for (int k = 0; k < trivo::CascadeLength(chain); ++k) {
    const trivo::CascadeSection& c = chain.sections[k];
    order += c.b2 == 0 && c.a2 == 0 ? 1 : 2;
  }
  return order;
}

// For a Low, High or Band Pass of a known prototype at a usual rate (where
// the designs follow the settings): the filter that runs has the order its
// stored slope asks for (twice it for a band pass) and blocks what its kind
// excludes: a High or Band Pass passes nothing at 0 Hz, a Low or Band Pass
// nothing at half the rate (both transmission zeros of the designs).
void CheckRunningShape(const trivo::BandSettings& band, int sampleRate) {
  const int kind = band.filterKind;
  const int prototype = band.prototype;
  const bool filtering = kind == trivo::kLowPass || kind == trivo::kHighPass || kind == trivo::kBandPass;
  if (!filtering || prototype < trivo::kLinkwitzRiley || prototype > trivo::kBessel) return;
  if (sampleRate < 8000 || sampleRate > 768000) return;
  const trivo::SectionCascade& chain = band.design.currentChain;
  const int expected = ExpectedOrder(prototype, kind, band.slopeOrder) * (kind == trivo::kBandPass ? 2 : 1);
  if (RunningOrder(chain) != expected) {
    char what[160];
    std::snprintf(what, sizeof what,
                  "prototype %d kind %d slope %d runs a filter of order %d, not %d", prototype, kind,
                  static_cast<int>(band.slopeOrder), RunningOrder(chain), expected);
    Fail(what);
  }
  constexpr double kBlocked = 1e-3;
  if (kind != trivo::kLowPass && std::abs(trivo::CascadeResponse(chain, 0.0, sampleRate)) > kBlocked)
    Fail("a high or band pass band passes 0 Hz");
  if (kind != trivo::kHighPass &&
      std::abs(trivo::CascadeResponse(chain, sampleRate / 2.0, sampleRate)) > kBlocked)
    Fail("a low or band pass band passes half the sample rate");
}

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
  // Prototype, kind and slope are stored as set, whatever their value; what
  // must hold is what runs: a Low, High or Band Pass band filters.
  const bool filtering = band.filterKind == trivo::kLowPass || band.filterKind == trivo::kHighPass ||
                         band.filterKind == trivo::kBandPass;
  Expect(!filtering || !DesignedAsIdentity(band.design),
         "a low, high or band pass band designed as the identity (full range on its pin)");
  CheckRunningShape(band, sampleRate);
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
