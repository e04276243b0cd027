// The crossover lock setter: lock k joins band k's upper edge with band
// k+1's lower edge (bands counted from 1), so that they move together.
#include "engine/crossover.h"
#include "engine/setter_limits.h"

namespace trivo {
namespace {

bool ReachesUp(const BandSettings& band) {
  return band.filterKind == kLowPass || band.filterKind == kBandPass;
}

bool ReachesDown(const BandSettings& band) {
  return band.filterKind == kHighPass || band.filterKind == kBandPass;
}

}  // namespace

int Crossover::SetCrossoverLock(int ch, int lock, int v, Propagation how) {
  if (!ValidLock(ch, lock)) return 0;
  std::int32_t& stored = settings_.channels[ch].crossoverLock[lock - 1];
  if (v == stored) return 0;
  const int lowerBand = lock - 1;  // band indices from 0
  const int upperBand = lock;
  const BandSettings& lower = Band(ch, lowerBand);
  const BandSettings& upper = Band(ch, upperBand);
  // Two bands share a crossover point only when both are sounding and the
  // lower one has an upper edge and the upper one a lower edge.
  const bool joinable = ReachesUp(lower) && ReachesDown(upper) && lower.active && upper.active;
  stored = (ClampSetting(v, 0, 1) == 1 && joinable) ? 1 : 0;
  if (IsCurrentChannel(ch)) {
    Notify(kParamCrossoverLocks);
    Show().ShowCrossoverLock(lock, stored);
    Show().RedrawGraph();
  }
  // The two edges meet at the lower band's upper edge.
  if (stored == 1) SetLowFrequency(ch, upperBand, lower.highFreq, kLockWalkAndLink);
  if (LinkApplies(how)) SetCrossoverLock(1 - ch, lock, stored, kAlone);
  return 2;
}

}  // namespace trivo
