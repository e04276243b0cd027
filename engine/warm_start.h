// The incoming filter of a crossfade starts from the state it would have
// reached had it been running all along: it is run from rest over the
// channel's most recent input, as long as its slowest pole needs to forget
// where it started, and continues from there over the faded block. Its output
// during the fade then is the new design's steady output on the same signal,
// so the fade moves between two filterings of the signal and nothing else:
// no burst from memories that belong to another design, no dip or thump from
// a filter starting at rest while the signal plays.
//
// [audio thread for Append and WarmStart, inside Process; the history is
// allocated and zeroed with the processing buffers] No allocation, no lock.
#pragma once

#include "engine/primitives/section_cascade.h"
#include "engine/primitives/warm_start_lanes.h"

namespace trivo {

// Input samples a warm start can look back on; at 48 kHz 0.34 s, which takes a
// pole at 5 Hz down by 90 dB.
constexpr int kWarmStartHistory = 16384;

// The newest kWarmStartHistory input samples of one channel, a ring.
struct InputHistory {
  double* samples = nullptr;  // kWarmStartHistory values, owned by the processing buffers
  int end = 0;                // where the next sample goes; the oldest one is there
};

void AppendInput(InputHistory& history, const double* x, int n);

// Samples after which the cascade's response to its starting state has
// fallen below 1e-6 of it (120 dB), at most kWarmStartHistory; 0 for a
// cascade with no sections.
int WarmStartLength(const SectionCascade& cascade);

// memory = the state of the cascade after running from rest over the newest
// `length` samples of the history (length <= kWarmStartHistory), one sample
// after the other.
void WarmStart(const SectionCascade& cascade, const InputHistory& history, int length, CascadeMemory& memory);

// The same warm start as a lane, to run with others.
WarmStartLane WarmStartLaneOf(const SectionCascade& cascade, const InputHistory& history, int length,
                              CascadeMemory& memory);

// Every lane's warm start in one call through the variant: the states are
// those WarmStart gives, bit for bit.
void WarmStartTogether(const WarmStartLanesVariant& variant, const WarmStartLane* lanes, int count);

}  // namespace trivo
