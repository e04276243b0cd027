/*
 * Runs the bands' filter chains over a block by gathering them as lanes for shared calls of the
 * cascade kernel. A band without a pending crossfade takes one lane, its current chain; a fading
 * band takes two, the previous chain into a side buffer and the current chain into outputBlock,
 * where CrossfadeInto then mixes them. A wanted warm start has to come before the current chain's
 * first sample. The crossfade flag chooses between the two paths and is cleared after the mix, so
 * the next block runs the current chain alone.
 */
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

// Whether the band's incoming design still waits for its warm start.
bool WantsWarmStart(const BandSettings& band) {
  return band.design.crossfadePending != 0 && band.design.warmStartLength > 0;
}

CascadeLane CurrentLane(BandSettings& band, const double* input) {
  return CascadeLane{input, band.outputBlock, &band.design.currentChain, &band.design.currentMemory};
}

// The lane from sample done on.
CascadeLane From(CascadeLane lane, int done) {
  // Only the signal pointers move. The memories stay as they are, because the run up to sample
  // done has already brought them there.
  lane.in += done;
  lane.out += done;
  return lane;
}

CascadeLane SteadyLane(const SteadyBand& steady) {
  CascadeLane lane = CurrentLane(*steady.band, steady.input);
  // ProcessBlock passes an output pin here when the filtered samples are final as they stand,
  // which saves a copy.
  if (steady.out != nullptr) lane.out = steady.out;
  return lane;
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
  if (WantsWarmStart(band)) {
    const FadingBand fading{&band, &history};
    WarmStartBands(&fading, 1, buffers);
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

void WarmStartBands(const FadingBand* bands, int count, const ProcessingBuffers& buffers) {
  constexpr int kMost = kChannelCount * kBandCount;
  // The lane array has room for one lane per band of both channels, so a longer list goes through
  // in batches of that size.
  for (int first = 0; first < count; first += kMost) {
    WarmStartLane lanes[kMost];
    int used = 0;
    for (int i = first; i < std::min(count, first + kMost); ++i) {
      BandSettings& band = *bands[i].band;
      if (!WantsWarmStart(band)) continue;
      BandFilterDesign& design = band.design;
      lanes[used++] = WarmStartLaneOf(design.currentChain, *bands[i].history, design.warmStartLength,
                                      design.currentMemory);
      // Marks the start as taken: when FilterBandFrom later runs the same band's fade, it must not
      // set the current memories a second time.
      design.warmStartLength = 0;
    }
    WarmStartTogether(WarmStartLanesLike(BandKernel(buffers)), lanes, used);
  }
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
        // The run ends with the shortest block still unfinished. With blocks of 512 and 300
        // samples, the first run filters both lanes up to 300 and the second only the longer one,
        // for its remaining 212.
        end = lanesLeft == 0 ? s.n : std::min(end, s.n);
        lanes[lanesLeft++] = From(SteadyLane(s), done);
      }
      if (lanesLeft == 0) break;
      FilterCascadeLanes(BandKernel(buffers), lanes, lanesLeft, end - done);
      done = end;
    }
  }
}

void FilterBandsTogether(const SteadyBand* steady, int steadyCount, const FadingBand* fading, int fadingCount,
                         const ProcessingBuffers& buffers) {
  constexpr int kMost = kChannelCount * kBandCount;
  if (steadyCount > kMost || fadingCount > kMost || buffers.warmStartBlock == nullptr) {
    // No room for the outgoing signals: the steady bands, then one fade after the other.
    FilterSteadyBands(steady, steadyCount, buffers);
    for (int i = 0; i < fadingCount; ++i) {
      FilterBandFrom(fading[i].input, *fading[i].band, buffers, *fading[i].history, fading[i].n);
    }
    return;
  }
  WarmStartBands(fading, fadingCount, buffers);
  for (int i = 0; i < steadyCount; ++i) steady[i].band->design.filteredSinceStart = 1;
  // Each fading band's outgoing signal has a slot of the warm-start block.
  const int slot = fadingCount > 0 ? kWarmStartHistory / fadingCount : 0;
  // Every lane with samples left over the shortest of them, the fading ones
  // at most a slot at a time, until none has.
  for (int done = 0;;) {
    // Room for the worst case the check above lets through: one lane for each steady band and two
    // for each fading one.
    CascadeLane lanes[kMost + 2 * kMost];
    int used = 0;
    int end = -1;
    const auto take = [&end](int n) { end = end < 0 ? n : std::min(end, n); };
    for (int i = 0; i < fadingCount; ++i) {
      // A fading band stops the run at a full slot, and the steady lanes stop with it. With a slot
      // of 400 and blocks of 1000 samples, the runs end at 400, 800 and 1000.
      if (fading[i].n > done) take(std::min(fading[i].n, done + slot));
    }
    for (int i = 0; i < steadyCount; ++i) {
      if (steady[i].n > done) take(steady[i].n);
    }
    for (int i = 0; i < fadingCount; ++i) {
      const FadingBand& f = fading[i];
      if (f.n <= done) continue;
      BandFilterDesign& design = f.band->design;
      // The slot is not advanced by done: each run starts again at its beginning, since the
      // previous piece has been mixed by then.
      double* outgoing = buffers.warmStartBlock + static_cast<std::ptrdiff_t>(slot) * i;
      lanes[used++] = CascadeLane{f.input + done, outgoing, &design.previousChain, &design.previousMemory};
      lanes[used++] = From(CurrentLane(*f.band, f.input), done);
    }
    for (int i = 0; i < steadyCount; ++i) {
      const SteadyBand& s = steady[i];
      if (s.n <= done) continue;
      lanes[used++] = From(SteadyLane(s), done);
    }
    if (used == 0) break;
    FilterCascadeLanes(BandKernel(buffers), lanes, used, end - done);
    for (int i = 0; i < fadingCount; ++i) {
      if (fading[i].n <= done) continue;
      const double* outgoing = buffers.warmStartBlock + static_cast<std::ptrdiff_t>(slot) * i;
      // Reading the ramp from done on makes the pieces join into one fade over the whole block;
      // starting at its first weight each time would restart the fade with every piece.
      CrossfadeInto(outgoing, buffers.crossfadeRamp + done, fading[i].band->outputBlock + done, end - done);
    }
    done = end;
  }
  for (int i = 0; i < fadingCount; ++i) {
    fading[i].band->design.crossfadePending = 0;
    fading[i].band->design.filteredSinceStart = 1;
  }
}

double BandGainFactor(const BandSettings& band, double masterGainLinear) {
  const double gain = masterGainLinear * band.gainLinear;
  // A zero gain may become -0.0 here, which still equals 0.0 where EmitBand tests for silence.
  return band.invertPhase == 1 ? -gain : gain;
}

}  // namespace trivo
