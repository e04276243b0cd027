// The filter step of one band's block inside Process (0 < n <= block
// length): outputBlock = filter(input), crossfaded from the previous design
// after a redesign. Gain, delay, capture and the pin follow in one pass
// (engine/band_output.h).
//
// [audio thread] No allocation, no lock.
#pragma once

#include "engine/processing_buffers.h"
#include "engine/settings.h"

namespace trivo {

// The band's filter chain over input into its outputBlock. When a crossfade
// is pending, the previous chain, continuing from its own memories, runs into
// scratch and fades out while the current chain fades in by the weights of
// the ramp (which must hold those of a fade over n samples); the current
// chain first takes its warm start from the channel's input history (the
// samples before this block) when the design asks for one. The pending flag
// is cleared.
void FilterBand(BandSettings& band, const ProcessingBuffers& buffers, const InputHistory& history, int n);

// FilterBand from the given input instead of the buffers' inputBlock.
void FilterBandFrom(const double* input, BandSettings& band, const ProcessingBuffers& buffers,
                    const InputHistory& history, int n);

// A band about to fade, its channel's input history and, for
// FilterBandsTogether, the block it filters.
struct FadingBand {
  BandSettings* band;
  const InputHistory* history;
  const double* input = nullptr;
  int n = 0;
};

// The warm starts of the bands' incoming designs, those that still want one,
// side by side in the lanes of the variant matching the band kernel; the
// fades themselves are left to FilterBandFrom.
void WarmStartBands(const FadingBand* bands, int count, const ProcessingBuffers& buffers);

// A band without a pending crossfade and the block it filters; its output
// goes to `out` when set (n values, an array no other band reads or writes)
// instead of its outputBlock.
struct SteadyBand {
  BandSettings* band;
  const double* input;
  int n;
  double* out = nullptr;
};

// FilterBand for bands without a pending crossfade, side by side in the band
// kernel; their blocks have at most two lengths (those of the two channels).
void FilterSteadyBands(const SteadyBand* bands, int count, const ProcessingBuffers& buffers);

// FilterSteadyBands for the steady bands and FilterBandFrom for the fading
// ones, with the same outputs and memories, in one run of the band kernel:
// the warm starts side by side (WarmStartBands), then every steady band's
// chain and every fading band's outgoing and incoming chains in the kernel's
// lanes, then the fades' mixes. The fading bands' blocks have one length, the
// one whose weights the ramp holds; the outgoing signals go to the
// warm-start block, in pieces when they do not fit in it whole.
void FilterBandsTogether(const SteadyBand* steady, int steadyCount, const FadingBand* fading, int fadingCount,
                         const ProcessingBuffers& buffers);

// The band's factor: masterGain x gain, negated when invertPhase is 1.
double BandGainFactor(const BandSettings& band, double masterGainLinear);

}  // namespace trivo
