// Designs every band of both channels and installs the designs into the
// bands' running chains, keeping the previous design for the crossfade
// that the processing path runs on its next block.
//
// [user-interface or host thread; never the processing thread] Every write to
// the chains, the stored sections and the counts happens inside the host's
// critical-change bracket, one bracket per band; the coefficients are computed
// outside it. Allocates nothing; leaves the chains' memories alone.
#pragma once

#include "engine/host_port.h"
#include "engine/settings.h"

namespace trivo {

// For each channel 0, 1 and band 1..4:
//  - sampleRate <= 0: changes nothing (the current chain already runs the
//    stored sections: both are installed together), one empty bracket;
//  - redesignRequested 0: skips the band;
//  - otherwise designs the band; when that changes the installed design (a
//    "design unchanged" or an equal design changes nothing: no bracket, no
//    fade), inside a bracket keeps the current design as the previous one
//    (count and chain), installs the new one (taps, count and running chain)
//    and, when the band has filtered a block since Start (filteredSinceStart),
//    sets crossfadePending.
void DesignBandFilters(CrossoverSettings& settings, int sampleRate, HostPort& host);

}  // namespace trivo
