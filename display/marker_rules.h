// Which crossover markers a channel's settings use and how they are labelled.
//
// Marker 2b (0-based, band b = 0..3) is the band's low frequency, marker
// 2b + 1 its high frequency. A low marker belongs to High Pass and Band Pass
// bands ("L<n>"), a high marker to Low Pass and Band Pass bands ("H<n>"),
// n = b + 1; an inactive band uses neither. Where a crossover lock joins two
// bands, only one marker stands for the shared point, labelled "X<n>" with
// the lower band's number: the upper band's low marker when the lower band's
// gain is at least the upper band's, else the lower band's high marker.
#pragma once

#include "engine/settings.h"

namespace trivo {

constexpr int kMarkerCount = 8;

struct MarkerRule {
  bool used = false;
  char label[8] = {};
};

// The rule for marker 0..7 of `channel`; unused outside that range.
MarkerRule RuleForMarker(const ChannelSettings& channel, int marker);

// Whether a band of `kind` has the edge of marker 0..7 at all.
bool KindUsesMarker(int kind, int marker);

}  // namespace trivo
