// The steps one band's block goes through inside Process, each one vector
// primitive over the n samples of the block (0 < n <= block length).
//
//   bypass:  outputBlock = input
//   silent:  outputBlock = 0              (mute, muteAll or band inactive)
//   else:    outputBlock = filter(input)  (crossfaded from the previous design
//                                          after a redesign)
//            outputBlock *= +-master x band gain
//            outputBlock  = delayed by delaySamples across blocks
//   always, while the spectrum is wanted:
//            history <- outputBlock / fullScale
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

// A band without a pending crossfade and the block it filters.
struct SteadyBand {
  BandSettings* band;
  const double* input;
  int n;
};

// FilterBand for bands without a pending crossfade, side by side in the band
// kernel; their blocks have at most two lengths (those of the two channels).
void FilterSteadyBands(const SteadyBand* bands, int count, const ProcessingBuffers& buffers);

// The band's factor: masterGain x gain, negated when invertPhase is 1.
double BandGainFactor(const BandSettings& band, double masterGainLinear);

// outputBlock *= factor.
void ApplyBandGain(BandSettings& band, double factor, int n);

// Delays outputBlock by delaySamples across block boundaries through the
// band's delay line, in n steps whatever the delay.
void DelayBand(BandSettings& band, int n);

// Appends outputBlock x inverseFullScale to the band's spectrum history and
// publishes it to the analyser.
void CaptureBand(BandSettings& band, double inverseFullScale, int n);

}  // namespace trivo
