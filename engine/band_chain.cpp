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
  FilterBandFrom(buffers.inputBlock, band, buffers, history, n);
}

void FilterBandFrom(const double* input, BandSettings& band, const ProcessingBuffers& buffers,
                    const InputHistory& history, int n) {
  BandFilterDesign& design = band.design;
  if (design.crossfadePending == 0) {
    const SteadyBand steady{&band, input, n};
    FilterSteadyBands(&steady, 1, buffers);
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
      CascadeLane{input, buffers.scratchBlock, &design.previousChain, &design.previousMemory},
      CurrentLane(band, input)};
  FilterCascadeLanes(BandKernel(buffers), lanes, 2, n);
  CrossfadeInto(buffers.scratchBlock, buffers.crossfadeRamp, band.outputBlock, n);
  design.crossfadePending = 0;
  design.filteredSinceStart = 1;
}

void FilterSteadyBands(const SteadyBand* bands, int count, const ProcessingBuffers& buffers) {
  constexpr int kMost = kChannelCount * kBandCount;
  for (int first = 0; first < count; first += kMost) {
    const int batch = std::min(kMost, count - first);
    for (int i = 0; i < batch; ++i) bands[first + i].band->design.filteredSinceStart = 1;
    // Every lane with samples left over the shortest of them, until none has.
    for (int done = 0;;) {
      CascadeLane lanes[kMost];
      int lanesLeft = 0;
      int end = 0;
      for (int i = 0; i < batch; ++i) {
        const SteadyBand& s = bands[first + i];
        if (s.n <= done) continue;
        end = lanesLeft == 0 ? s.n : std::min(end, s.n);
        CascadeLane lane = CurrentLane(*s.band, s.input);
        lane.in += done;
        lane.out += done;
        lanes[lanesLeft++] = lane;
      }
      if (lanesLeft == 0) break;
      FilterCascadeLanes(BandKernel(buffers), lanes, lanesLeft, end - done);
      done = end;
    }
  }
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
