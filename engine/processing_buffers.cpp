/*
 * Manages the heap blocks behind the buffers and the bands' outputs, and returns filters, delay
 * lines and captures to rest. Allocation starts from a full release, requests each block, and
 * records the lengths only after all requests succeed, so a nonzero blockLength means that the
 * blocks are present. Release also serves as the way out of a failed allocation. Delay lines are
 * zeroed here but neither allocated nor freed.
 */
#include "engine/processing_buffers.h"

#include <climits>
#include <new>

#include "engine/crossfade.h"
#include "engine/primitives/vector.h"

namespace trivo {

namespace {

// The empty parentheses zero the array, and nothrow reports an exhausted heap as null instead of
// throwing.
double* AllocateZeroed(int count) { return new (std::nothrow) double[static_cast<std::size_t>(count)](); }

// Nulling the caller's pointer lets release run repeatedly, since delete[] ignores null.
void Free(double*& block) {
  delete[] block;
  block = nullptr;
}

}  // namespace

void ReleaseProcessingBuffers(ProcessingBuffers& buffers, CrossoverSettings& settings) {
  Free(buffers.inputBlock);
  Free(buffers.leftInputBlock);
  Free(buffers.scratchBlock);
  Free(buffers.crossfadeRamp);
  buffers.blockLength = 0;
  buffers.rampLength = 0;
  for (InputHistory& history : buffers.inputHistory) {
    Free(history.samples);
    history.end = 0;
  }
  Free(buffers.warmStartBlock);
  for (ChannelSettings& channel : settings.channels) {
    for (BandSettings& band : channel.bands) Free(band.outputBlock);
  }
}

bool AllocateProcessingBuffers(ProcessingBuffers& buffers, CrossoverSettings& settings, int blockLength) {
  ReleaseProcessingBuffers(buffers, settings);
  // Lengths near the int limit are refused, so that the processing path's
  // offsets and counts stay far inside it.
  if (blockLength <= 0 || blockLength > INT_MAX / 2) return false;

  buffers.inputBlock = AllocateZeroed(blockLength);
  buffers.leftInputBlock = AllocateZeroed(blockLength);
  buffers.scratchBlock = AllocateZeroed(blockLength);
  buffers.crossfadeRamp = AllocateZeroed(blockLength);
  buffers.warmStartBlock = AllocateZeroed(kWarmStartHistory);
  // No early exit: the remaining requests are still made, and release frees those that succeeded.
  bool complete = buffers.inputBlock && buffers.leftInputBlock && buffers.scratchBlock && buffers.crossfadeRamp && buffers.warmStartBlock;
  for (InputHistory& history : buffers.inputHistory) {
    history.samples = AllocateZeroed(kWarmStartHistory);
    complete = complete && history.samples;
  }
  for (ChannelSettings& channel : settings.channels) {
    for (BandSettings& band : channel.bands) {
      band.outputBlock = AllocateZeroed(blockLength);
      complete = complete && band.outputBlock;
    }
  }
  if (!complete) {
    ReleaseProcessingBuffers(buffers, settings);
    return false;
  }
  buffers.blockLength = blockLength;
  FillCrossfadeWeights(buffers.crossfadeRamp, blockLength);
  buffers.rampLength = blockLength;
  return true;
}

void ResetProcessingState(CrossoverSettings& settings) {
  for (ChannelSettings& channel : settings.channels) {
    for (BandSettings& band : channel.bands) {
      band.design.currentMemory = CascadeMemory{};
      band.design.previousMemory = CascadeMemory{};
      band.design.crossfadePending = 0;
      band.design.warmStartLength = 0;
      band.design.filteredSinceStart = 0;
      // delayPosition can stay where it is: in a ring of equal zeros any starting index reads the
      // same.
      if (band.delayLine && band.delaySamples > 0) VecSet(0.0, band.delayLine, band.delaySamples);
      band.capture.Clear();
    }
  }
}

}  // namespace trivo
