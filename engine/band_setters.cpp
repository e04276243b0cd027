// Setters of a band's level and switches: gain (walked along locked crossover
// points), polarity, the editor's band lock and the band's activity.
#include <cmath>

#include "engine/crossover.h"
#include "engine/setter_limits.h"
#include "engine/setter_texts.h"

namespace trivo {
namespace {

constexpr double kBandGainLowestDb = -18;
constexpr double kBandGainHighestDb = 18;

}  // namespace

int Crossover::SetBandGain(int ch, int band, double v, Propagation how) {
  // A NaN is no gain: it would silence the band for good.
  if (!ValidBand(ch, band) || std::isnan(v)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.gainDb) return 0;
  v = ClampSetting(v, kBandGainLowestDb, kBandGainHighestDb);
  const double delta = v - b.gainDb;
  b.gainDb = v;
  b.gainLinear = std::pow(10.0, v / 20.0);
  if (IsCurrentBand(ch, band)) Notify(kParamBandGain);
  if (IsCurrentChannel(ch)) {
    char text[kSetterTextSize];
    FormatGainText(v, text);
    Show().ShowBandGain(band, v, text);
  }
  if ((how & kLockWalk) != 0) {
    // Bands joined through locked crossover points keep their gain steps:
    // each moves by the same delta (clamping on its own), below then above,
    // each chain ending at the first open lock. Every band moved is copied
    // to the other channel when linked.
    const int* locks = settings_.channels[ch].crossoverLock;
    for (int j = band - 1; j >= 0 && locks[j]; --j) {
      SetBandGain(ch, j, Band(ch, j).gainDb + delta, kLinked);
    }
    for (int j = band + 1; j < kBandCount && locks[j - 1]; ++j) {
      SetBandGain(ch, j, Band(ch, j).gainDb + delta, kLinked);
    }
  }
  if (LinkApplies(how)) SetBandGain(1 - ch, band, v, kAlone);
  return 1;
}

int Crossover::SetInvertPhase(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.invertPhase) return 0;
  b.invertPhase = ClampSetting(v, 0, 1);
  if (IsCurrentBand(ch, band)) Notify(kParamInvertPhase);
  if (IsCurrentChannel(ch)) Show().ShowInvertPhase(band, b.invertPhase);
  if (LinkApplies(how)) SetInvertPhase(1 - ch, band, b.invertPhase, kAlone);
  return 1;
}

int Crossover::SetBandLock(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.bandLock) return 0;
  b.bandLock = ClampSetting(v, 0, 1);
  if (IsCurrentBand(ch, band)) Notify(kParamBandLock);
  if (IsCurrentChannel(ch)) Show().ShowBandLock(band, b.bandLock);
  if (LinkApplies(how)) SetBandLock(1 - ch, band, b.bandLock, kAlone);
  return 0;
}

int Crossover::SetBandActive(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.active) return 0;
  const int old = b.active;
  b.active = ClampSetting(v, 0, 1);
  if (IsCurrentBand(ch, band)) Notify(kParamBandActive);
  if (IsCurrentChannel(ch)) Show().ShowBandActive(band, b.active);
  if (old == 0 && b.active == 1) {
    // The band sounds again: from silence, not from where it stopped.
    ResetBandMemories(ch, ch, band, band, true);
  } else if (old == 1 && b.active == 0) {
    // A silent band cannot share a crossover point.
    ReleaseLocksOf(ch, band, true, true);
  }
  if (LinkApplies(how)) SetBandActive(1 - ch, band, b.active, kAlone);
  return 1;
}

}  // namespace trivo
