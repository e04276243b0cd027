/*
 * Decides from a channel's band settings whether a marker is used and what it is called, choosing
 * one marker for a locked crossover.
 */
#include "display/marker_rules.h"

#include <cstdio>

namespace trivo {
namespace {

bool IsLowMarker(int marker) { return marker % 2 == 0; }

// Lock k (1..3) joins bands k - 1 and k (0-based); crossoverLock[k - 1].
bool LockedWithUpper(const ChannelSettings& channel, int band) {
  // The bound comes first because the last band has no lock entry to read.
  return band < kBandCount - 1 && channel.crossoverLock[band] != 0;
}

}  // namespace

bool KindUsesMarker(int kind, int marker) {
  if (IsLowMarker(marker)) return kind == kHighPass || kind == kBandPass;
  return kind == kLowPass || kind == kBandPass;
}

MarkerRule RuleForMarker(const ChannelSettings& channel, int marker) {
  MarkerRule rule;
  if (marker < 0 || marker >= kMarkerCount) return rule;
  const int band = marker / 2;
  const BandSettings& own = channel.bands[band];
  if (!own.active || !KindUsesMarker(own.filterKind, marker)) return rule;
  if (IsLowMarker(marker)) {
    std::snprintf(rule.label, sizeof rule.label, "L%d", band + 1);
    if (band > 0 && LockedWithUpper(channel, band - 1)) {
      // This test and the one for high markers are complements: with gains of -3 and -6 dB, marker
      // 2 shows X1 and marker 1 stays unused. The label is already filled on this return, so go by
      // used.
      if (channel.bands[band - 1].gainDb < own.gainDb) return rule;
      std::snprintf(rule.label, sizeof rule.label, "X%d", band);
    }
  } else {
    std::snprintf(rule.label, sizeof rule.label, "H%d", band + 1);
    if (LockedWithUpper(channel, band)) {
      if (!(channel.bands[band + 1].gainDb > own.gainDb)) return rule;
      std::snprintf(rule.label, sizeof rule.label, "X%d", band + 1);
    }
  }
  rule.used = true;
  return rule;
}

}  // namespace trivo
