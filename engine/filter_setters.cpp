// Setters of a band's filter shape: prototype, filter kind and slope order.
// Each asks for a redesign; the installation of the new design hands the
// running filter and its memories to the crossfade as the outgoing one. The values are stored as given, also outside
// their enumerations; nothing here indexes by them.
#include "engine/crossover.h"
#include "engine/setter_limits.h"
#include "engine/setter_texts.h"

namespace trivo {
namespace {

// The level below the passband at which a band's crossover markers sit,
// by the prototype's response at its cutoff.
constexpr double kLinkwitzRileyMarkerDb = -6.0;
constexpr double kButterworthMarkerDb = -3.0;

// A Bessel band's marker level after a prototype change (order 2, 3, other).
double BesselMarkerAfterPrototype(int order) {
  return order == 2 ? -2.5 : order == 3 ? -6.24 : -7.58;
}

// A Bessel band's marker level after a slope change (order 2, 3, other).
double BesselMarkerAfterSlope(int order) { return order == 2 ? -2.5 : order == 3 ? -6.0 : -7.5; }

}  // namespace

int Crossover::SetPrototype(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.prototype) return 0;
  b.prototype = v;
  b.design.redesignRequested = 1;
  if (IsCurrentBand(ch, band)) {
    // The host's slope list must match the prototype before it hears of it.
    host_.SlopeListChanged(v);
    Notify(kParamPrototype);
  }
  if (IsCurrentChannel(ch)) Show().ShowPrototype(band, v);
  // Each prototype offers its own orders; an order it lacks moves to the
  // nearest one it has.
  switch (v) {
    case kLinkwitzRiley:
      if (b.slopeOrder == 1) SetSlopeOrder(ch, band, 2, kLinked);
      if (b.slopeOrder == 3) SetSlopeOrder(ch, band, 4, kLinked);
      b.markerLevelDb = kLinkwitzRileyMarkerDb;
      break;
    case kButterworth:
      b.markerLevelDb = kButterworthMarkerDb;
      break;
    case kBessel:
      if (b.slopeOrder < 2) SetSlopeOrder(ch, band, 2, kLinked);
      if (b.slopeOrder > 4) SetSlopeOrder(ch, band, 4, kLinked);
      b.markerLevelDb = BesselMarkerAfterPrototype(b.slopeOrder);
      break;
    default:
      break;
  }
  if (LinkApplies(how)) SetPrototype(1 - ch, band, v, kAlone);
  return 2;
}

int Crossover::SetFilterKind(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.filterKind) return 0;
  b.filterKind = v;
  b.design.redesignRequested = 1;
  // A band no longer reaching up (High Pass) or down (Low Pass) to its
  // neighbour cannot share that crossover point.
  ReleaseLocksOf(ch, band, v == kLowPass || v == kAllPass, v == kHighPass || v == kAllPass);
  if (IsCurrentBand(ch, band)) Notify(kParamFilterKind);
  if (IsCurrentChannel(ch)) {
    Show().ShowFilterKind(band, v);
    Show().HideMarkersByKind(ch, band, v);
    Show().RedrawGraph();
  }
  if (LinkApplies(how)) SetFilterKind(1 - ch, band, v, kAlone);
  return 2;
}

int Crossover::SetSlopeOrder(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.slopeOrder) return 0;
  b.slopeOrder = v;
  b.design.redesignRequested = 1;
  if (IsCurrentBand(ch, band)) Notify(kParamSlope);
  if (IsCurrentChannel(ch)) {
    char text[kSetterTextSize];
    FormatSlopeText(v, text);
    Show().ShowSlope(band, text);
  }
  if (LinkApplies(how)) SetSlopeOrder(1 - ch, band, v, kAlone);
  if (b.prototype == kBessel) b.markerLevelDb = BesselMarkerAfterSlope(b.slopeOrder);
  return 2;
}

// Lock k joins bands k-1 and k (counted from 0): the lock below band b is
// lock number b, the one above it lock number b + 1.
void Crossover::ReleaseLocksOf(int ch, int band, bool releaseBelow, bool releaseAbove) {
  if (releaseBelow && band >= 1) SetCrossoverLock(ch, band, 0, kLinked);
  if (releaseAbove && band + 1 <= kLockCount) SetCrossoverLock(ch, band + 1, 0, kLinked);
}

}  // namespace trivo
