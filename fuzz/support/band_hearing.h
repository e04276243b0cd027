// What a loudspeaker on each output would hear, checked after a fuzzed input:
// every band's peak stays within kPeakRatio times the input's peak (room for
// the largest band and master gains, +18 and +10 dB, and a filter's
// overshoot), and an input that changed a band's design runs that design on
// white noise for 2 s of audio at the instance's rate, so that a filter that
// grows without bound, finite for a while, is heard.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/crossover.h"
#include "shell/plug_in.h"

namespace trivo_fuzz {

constexpr double kPeakRatio = 100.0;
constexpr double kNoiseSeconds = 2.0;

// Every band's design: section count and taps, and the sections that run,
// in band order.
using DesignPrint = std::vector<double>;
DesignPrint PrintDesigns(const trivo::CrossoverSettings& settings);

// When a design differs from `before`: kNoiseSeconds of white noise (peak
// below 1) through the crossover at its rate, started anew so that its
// memories are at rest (left running when it ran, stopped otherwise);
// aborts (through Fail) when an output is not finite or peaks above
// kPeakRatio times the noise's peak.
void HearChangedDesigns(trivo::Crossover& crossover, const DesignPrint& before, std::uint32_t seed);
// The same for an effect instance, started through its slot when stopped.
void HearChangedDesigns(trivo::PlugIn& effect, const DesignPrint& before, std::uint32_t seed);

}  // namespace trivo_fuzz
