// An instance brought, through its setters, to values that differ from the
// construction defaults and between the two channels in every applied field,
// and a field-by-field comparison of two instances' applied settings.
#pragma once

#include "support/setup_rig.h"

namespace setups_test {

// At 48 kHz. Left: mute all on, master -3.5 dB, locks 1-2 and 2-3 on; right:
// master +9.5 dB, lock 1-2 on. Presets A (left), B (defaults), C (right);
// current channel 2, bypass on, spectrum floor -137 dB, link as given;
// display toggles 1,0,1,0,1; selected preset C; delay units 1,0,1,1.
void ApplyDistinctSettings(SetupRig& rig, int linkChannels);

// Every field that a setup file carries and loading applies or takes.
void ExpectSameAppliedSettings(const trivo::CrossoverSettings& expected,
                               const trivo::CrossoverSettings& actual);

}  // namespace setups_test
