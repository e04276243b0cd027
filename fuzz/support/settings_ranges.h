// The ranges the setters keep every setting in, checked after a fuzzed input
// has gone through them.
#pragma once

#include "engine/settings.h"

namespace trivo_fuzz {

// Aborts (through Fail) naming the first setting outside its range. The
// frequency limits follow the sample rate; below 12 Hz a rate leaves no
// room between them, and only the fixed limits are checked. Prototype, kind
// and slope may hold any value; what runs for them is checked: a Low, High
// or Band Pass is never the identity, and for a known prototype at a rate of
// 8 kHz..768 kHz it runs at the order its slope asks for (the nearest its
// prototype has) with the transmission zeros of its kind.
void CheckSettingsInRange(const trivo::CrossoverSettings& settings, int sampleRate);

}  // namespace trivo_fuzz
