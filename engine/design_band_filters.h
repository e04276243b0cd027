// Designs every band of both channels and installs the designs into the
// bands' live filter states, keeping the previous design for the crossfade
// that the processing path runs on its next block.
//
// [user-interface or host thread; never the processing thread] Every write to
// the states, the stored sections and the counts happens inside the host's
// critical-change bracket, one bracket per band; the coefficients are computed
// outside it. Allocates nothing; leaves the states' delay lines alone.
#pragma once

#include "engine/host_port.h"
#include "engine/settings.h"

namespace trivo {

// For each channel 0, 1 and band 1..4:
//  - sampleRate <= 0: re-installs the stored sections into the current states
//    (inside a bracket) and does nothing else;
//  - redesignRequested 0: skips the band;
//  - otherwise designs the band, then inside a bracket keeps the current design
//    as the previous one (count and states), sets crossfadePending and installs
//    the new design unless it is "design unchanged".
void DesignBandFilters(CrossoverSettings& settings, int sampleRate, HostPort& host);

}  // namespace trivo
