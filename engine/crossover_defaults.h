// The settings of a new instance for a sample rate: every band's crossover
// frequencies and filter kind by its position, everything else at its
// construction value (0 dB, Linkwitz-Riley 24 dB/oct, active, nothing locked,
// no delay, presets empty, channel 1 and band 1 current, floor -80 dB).
#pragma once

#include "engine/settings.h"

namespace trivo {

// Writes the construction values into the setting fields of `settings`.
// The delay (which goes with its delay line) and the band records' run-time
// parts (running chains, delay lines, output blocks, histories) are not touched:
// a new record already has no delay, and the caller owns the rest.
void SetConstructionDefaults(CrossoverSettings& settings, int sampleRate);

}  // namespace trivo
