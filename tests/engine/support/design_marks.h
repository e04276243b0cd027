// Telling whether a redesign ran: every band's installed design is marked
// stale (a section count no design has), and afterwards each band must hold
// the design of its settings again.
#pragma once

#include <cstring>

#include "engine/crossover.h"
#include "engine/design/band_design.h"

namespace trivo::crossover_test {

inline void MarkDesignsStale(Crossover& c) {
  for (ChannelSettings& channel : c.settings().channels) {
    for (BandSettings& band : channel.bands) band.design.sectionCount = -1;
  }
}

inline bool DesignFollowsSettings(const BandSettings& band, int sampleRate) {
  const BandDesign next = DesignBand(band.filterKind, band.prototype, band.slopeOrder, band.lowFreq,
                                     band.highFreq, static_cast<double>(sampleRate));
  // "Design unchanged" keeps what was installed, the stale mark included.
  if (next.unchanged) return true;
  if (band.design.sectionCount != next.sectionCount) return false;
  for (int i = 0; i < next.installedSlots; ++i) {
    if (std::memcmp(&band.design.sectionTaps[i], &next.sections[i], sizeof(FilterSection)) != 0) return false;
  }
  return true;
}

// Every band of both channels holds the design of its settings.
inline bool AllDesignsFollowSettings(const Crossover& c) {
  for (const ChannelSettings& channel : c.settings().channels) {
    for (const BandSettings& band : channel.bands) {
      if (!DesignFollowsSettings(band, c.sampleRate())) return false;
    }
  }
  return true;
}

}  // namespace trivo::crossover_test
