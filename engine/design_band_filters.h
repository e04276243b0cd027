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
//  - otherwise designs the band; when that changes the installed design (a
//    "design unchanged" or an equal design changes nothing: no bracket, no
//    fade), inside a bracket keeps the current design as the previous one
//    (count and states), installs the new one and, when the band has
//    filtered a block since Start (filteredSinceStart), sets crossfadePending.
void DesignBandFilters(CrossoverSettings& settings, int sampleRate, HostPort& host);

}  // namespace trivo
