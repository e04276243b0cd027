// The block buffers that Start prepares for Process, and the reset of every
// memory the processing path carries from block to block.
//
// [UI / host thread, not running or inside the host's critical-change
// bracket] All three functions allocate, free or overwrite state that Process
// uses; none is called from Process.
#pragma once

#include "engine/primitives/cascade_lanes.h"
#include "engine/settings.h"
#include "engine/warm_start.h"

namespace trivo {

struct ProcessingBuffers {
  double* inputBlock = nullptr;     // blockLength values: the channel being processed
  // blockLength values: the left input while both channels filter together
  // (inputBlock holds the right one, as after a piece run channel by channel).
  double* leftInputBlock = nullptr;
  double* scratchBlock = nullptr;   // blockLength values: the crossfade's outgoing signal
  double* crossfadeRamp = nullptr;  // blockLength values: the incoming design's crossfade weights
  int rampLength = 0;               // the fade length whose weights crossfadeRamp holds
  int blockLength = 0;              // 0 while absent
  InputHistory inputHistory[kChannelCount];  // each channel's newest input, for warm starts
  double* warmStartBlock = nullptr;          // kWarmStartHistory values: warm-start work
  const CascadeLanesVariant* bandKernel = nullptr;  // runs the band filters; null: the processor's choice
  bool capturing = true;  // [Process] the spectrum histories were written by the last block
};

// Releases what was there, then gives inputBlock, leftInputBlock, scratchBlock and every
// band's outputBlock blockLength zeroed doubles and crossfadeRamp the
// crossfade weights of a fade over blockLength samples (engine/crossfade.h),
// and both input histories and the warm-start block kWarmStartHistory zeros.
// When any allocation fails, or the length is not positive, everything is
// released (all absent) and the result is false.
bool AllocateProcessingBuffers(ProcessingBuffers& buffers, CrossoverSettings& settings, int blockLength);

// Frees the buffers, histories and the eight output blocks and marks them absent;
// absent ones are skipped.
void ReleaseProcessingBuffers(ProcessingBuffers& buffers, CrossoverSettings& settings);

// The fresh start of processing: both chains' IIR memories zeroed, every
// delay line zero-filled over its delaySamples values, every spectrum
// history zero-filled (published as the newest one to the analyser), and no
// crossfade pending: the first block after Start is filtered by the designs
// in force alone, since no sample of an earlier design has sounded. Once a
// band has filtered a block, its redesigns fade again.
void ResetProcessingState(CrossoverSettings& settings);

}  // namespace trivo
