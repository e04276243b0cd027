// The ranges the setters keep every setting in, checked after a fuzzed input
// has gone through them.
#pragma once

#include "engine/settings.h"

namespace trivo_fuzz {

// Aborts (through Fail) naming the first setting outside its range. The
// frequency limits follow the sample rate; below 12 Hz a rate leaves no
// room between them, and only the fixed limits are checked.
void CheckSettingsInRange(const trivo::CrossoverSettings& settings, int sampleRate);

}  // namespace trivo_fuzz
