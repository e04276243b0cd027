#include "engine/band_chain.h"

#include <algorithm>

#include "engine/crossfade.h"
#include "engine/primitives/cascade_lanes.h"
#include "engine/primitives/section_cascade.h"
#include "engine/primitives/vector.h"
#include "engine/warm_start.h"

namespace trivo {

namespace {

const CascadeLanesVariant& BandKernel(const ProcessingBuffers& buffers) {
  return buffers.bandKernel != nullptr ? *buffers.bandKernel : ChosenCascadeLanes();
}

CascadeLane CurrentLane(BandSettings& band, const double* input) {
  return CascadeLane{input, band.outputBlock, &band.design.currentChain, &band.design.currentMemory};
}

}  // namespace

void FilterBand(BandSettings& band, const ProcessingBuffers& buffers, const InputHistory& history, int n) {
  BandFilterDesign& design = band.design;
  const bool fading = design.crossfadePending != 0;
  if (!fading) {
    const CascadeLane lane = CurrentLane(band, buffers.inputBlock);
    FilterCascadeLanes(BandKernel(buffers), &lane, 1, n);
    design.filteredSinceStart = 1;
    return;
  }
  // The incoming design starts where it would be had it been running.
  if (design.warmStartLength > 0) {
    WarmStart(design.currentChain, history, design.warmStartLength, buffers.warmStartBlock, design.currentMemory);
    design.warmStartLength = 0;
  }
  // The outgoing one continues from its own memories, taken over when the new
  // design was installed; both run side by side.
  const CascadeLane lanes[2] = {
      CascadeLane{buffers.inputBlock, buffers.scratchBlock, &design.previousChain, &design.previousMemory},
      CurrentLane(band, buffers.inputBlock)};
  FilterCascadeLanes(BandKernel(buffers), lanes, 2, n);
  CrossfadeInto(buffers.scratchBlock, buffers.crossfadeRamp, band.outputBlock, n);
  design.crossfadePending = 0;
  design.filteredSinceStart = 1;
}

void FilterBands(BandSettings* const* bands, int count, const ProcessingBuffers& buffers,
                 const InputHistory& history, int n) {
  CascadeLane lanes[kChannelCount * kBandCount];
  int steady = 0;
  for (int i = 0; i < count; ++i) {
    BandSettings& band = *bands[i];
    if (band.design.crossfadePending != 0 || steady == kChannelCount * kBandCount) {
      FilterBand(band, buffers, history, n);
      continue;
    }
    lanes[steady++] = CurrentLane(band, buffers.inputBlock);
    band.design.filteredSinceStart = 1;
  }
  if (steady > 0) FilterCascadeLanes(BandKernel(buffers), lanes, steady, n);
}

double BandGainFactor(const BandSettings& band, double masterGainLinear) {
  const double gain = masterGainLinear * band.gainLinear;
  return band.invertPhase == 1 ? -gain : gain;
}

void ApplyBandGain(BandSettings& band, double factor, int n) {
  VecMulConstInPlace(factor, band.outputBlock, n);
}

void DelayBand(BandSettings& band, int n) {
  const int d = band.delaySamples;
  if (d <= 0 || band.delayLine == nullptr) return;
  // The line is a ring whose oldest sample is at delayPosition: each sample
  // of the block trades places with the oldest one, so a block costs n
  // exchanges whatever the delay.
  double* line = band.delayLine;
  double* out = band.outputBlock;
  int oldest = band.delayPosition;
  if (oldest < 0 || oldest >= d) oldest = 0;
  for (int done = 0; done < n;) {
    const int run = std::min(n - done, d - oldest);
    std::swap_ranges(out + done, out + done + run, line + oldest);
    done += run;
    oldest += run;
    if (oldest == d) oldest = 0;
  }
  band.delayPosition = oldest;
}

void CaptureBand(BandSettings& band, double inverseFullScale, int n) {
  band.capture.Append(band.outputBlock, inverseFullScale, n);
}

}  // namespace trivo
