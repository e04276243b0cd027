// The one-block crossfade from a band's outgoing design to its incoming one.
//
// Over a fade of n samples the incoming design's weight is
//
//   w[i] = (1 - cos(pi (i + 1) / (n + 1))) / 2,   i = 0 .. n-1,
//
// the rising half of a raised cosine that would be 0 on the sample before the
// block and 1 on the sample after it, and the outgoing design's weight is
// 1 - w[i]: at every sample, and for every block length down to one sample,
// the two weights add up to one.
//
// [audio thread for CrossfadeInto and for FillCrossfadeWeights inside
// Process; Start fills the weights too] No allocation, no lock.
#pragma once

namespace trivo {

// weights[0..n) = w[i] for a fade of n samples (n > 0).
void FillCrossfadeWeights(double* weights, int n);

// incoming[i] = outgoing[i] + w[i] (incoming[i] - outgoing[i]) for i < n, so
// that two equal signals come out exactly as they went in.
void CrossfadeInto(const double* outgoing, const double* weights, double* incoming, int n);

}  // namespace trivo
