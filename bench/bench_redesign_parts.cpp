// The parts of the block after a redesign, each timed alone on the state the
// block starts from: a host moves the lowest crossover point (locked, both
// channels linked, so bands 1 and 2 of both channels fade), as in
// bench_process_costs' BM_ProcessAfterRedesign.
//   BM_RedesignSetter          the new frequency through the setter: the
//                              designs and their installation (interface
//                              thread, not part of Process)
//   BM_RedesignWarmStarts/v    the four warm starts in one call, variant v of
//                              the runnable ones (0 plain); samples_run is the
//                              sum of their lengths
//   BM_RedesignFilters/0       every band's filters after the warm starts, as
//                              one kernel call per fading band (outgoing and
//                              incoming chains, then the mix) after one for the
//                              four steady bands
//   BM_RedesignFilters/1       the same in one kernel run (FilterBandsTogether:
//                              twelve chains side by side, then the mixes)
//   BM_RedesignMix             the four crossfade mixes alone
//   BM_RedesignSteady          the four steady bands in one kernel call
//   BM_RedesignBlock           the whole block through Process
//   BM_PlainBlock              a block without a redesign, for the ratio
//   BM_KernelRate              the eight steady bands over 4096 samples in
//                              one kernel call: the band kernel's own pace
// section_steps counts what the block's filters must run, a section of one
// band-channel over one sample each: every chain over the block (a fading
// band's outgoing and incoming ones), and every warm start's sections over
// its length; s_per_step is the time taken per section step. The redesign
// block's filters need section_steps / the plain block's times as long as
// the plain block's at the same pace, whatever the kernel; at the pace of
// BM_KernelRate they take at least its s_per_step times that many steps.
//
//   cmake --build --preset x86_64-release --target bench_redesign_parts
//   build/x86_64-release/bench/bench_redesign_parts
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/band_chain.h"
#include "engine/crossfade.h"
#include "engine/crossover.h"
#include "engine/host_parameters.h"
#include "engine/warm_start.h"
#include "steep_process_rig.h"

namespace trivo {
namespace {

using bench::SteepProcessRig;

// A rig whose next block fades bands 1 and 2 of both channels, and the
// designs that block starts from, to put back before each timed part.
class RedesignScene {
 public:
  RedesignScene() : rig_(kBlock) {
    Crossover& crossover = rig_.crossover();
    crossover.SetLinkChannels(1);
    crossover.SetCrossoverLock(0, 1, 1, kLinked);
    crossover.SetCurrentChannel(1);
    crossover.SetCurrentBand(1);
    Move();
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        BandSettings& band = rig_.settings().channels[c].bands[b];
        if (band.design.crossfadePending != 0) {
          fading_.push_back({&band, &rig_.buffers().inputHistory[c]});
        } else {
          steady_.push_back({&band, rig_.input(c), kBlock});
        }
        saved_.push_back(band.design);
      }
    }
  }

  static constexpr int kBlock = 512;

  // The next step of the host's sweep around 400 Hz.
  void Move() {
    const double frequency = 380.0 + static_cast<double>(step_++ % 40);
    rig_.crossover().SetParameter(kParamHighFrequency, &frequency);
  }
  void Restore() {
    int i = 0;
    for (ChannelSettings& channel : rig_.settings().channels) {
      for (BandSettings& band : channel.bands) band.design = saved_[static_cast<std::size_t>(i++)];
    }
  }
  int WarmStartSamples() const {
    int sum = 0;
    for (const FadingBand& f : fading_) sum += f.band->design.warmStartLength;
    return sum;
  }
  // The section steps of the next block's filters.
  int SectionSteps() const {
    int sum = 0;
    for (const FadingBand& f : fading_) {
      const BandFilterDesign& d = f.band->design;
      sum += (CascadeLength(d.previousChain) + CascadeLength(d.currentChain)) * kBlock;
      sum += CascadeLength(d.currentChain) * d.warmStartLength;
    }
    for (const SteadyBand& s : steady_) sum += CascadeLength(s.band->design.currentChain) * kBlock;
    return sum;
  }
  int LongestWarmStart() const {
    int most = 0;
    for (const FadingBand& f : fading_) most = std::max(most, static_cast<int>(f.band->design.warmStartLength));
    return most;
  }

  SteepProcessRig& rig() { return rig_; }
  std::vector<FadingBand>& fading() { return fading_; }
  std::vector<SteadyBand>& steady() { return steady_; }

 private:
  SteepProcessRig rig_;
  int step_ = 0;
  std::vector<FadingBand> fading_;
  std::vector<SteadyBand> steady_;
  std::vector<BandFilterDesign> saved_;
};

void BM_RedesignSetter(benchmark::State& state) {
  RedesignScene scene;
  for (auto _ : state) scene.Move();
}

void BM_RedesignWarmStarts(benchmark::State& state) {
  const CascadeLanesVariant* kernels[3];
  const int runnable = RunnableCascadeLanes(kernels);
  const int v = static_cast<int>(state.range(0));
  if (v >= runnable) {
    state.SkipWithError("variant not runnable here");
    return;
  }
  RedesignScene scene;
  scene.rig().buffers().bandKernel = kernels[v];
  state.SetLabel(kernels[v]->name);
  state.counters["samples_run"] = scene.WarmStartSamples();
  state.counters["longest"] = scene.LongestWarmStart();
  for (auto _ : state) {
    scene.Restore();
    WarmStartBands(scene.fading().data(), static_cast<int>(scene.fading().size()), scene.rig().buffers());
  }
}

void BM_RedesignFilters(benchmark::State& state) {
  RedesignScene scene;
  ProcessingBuffers& buffers = scene.rig().buffers();
  std::vector<FadingBand>& fading = scene.fading();
  std::vector<SteadyBand>& steady = scene.steady();
  for (FadingBand& f : fading) {
    f.input = scene.rig().input(0);
    f.n = RedesignScene::kBlock;
  }
  WarmStartBands(fading.data(), static_cast<int>(fading.size()), buffers);
  std::vector<BandFilterDesign> warmed;
  for (FadingBand& f : fading) warmed.push_back(f.band->design);
  const bool together = state.range(0) != 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < warmed.size(); ++i) fading[i].band->design = warmed[i];
    if (together) {
      FilterBandsTogether(steady.data(), static_cast<int>(steady.size()), fading.data(),
                          static_cast<int>(fading.size()), buffers);
    } else {
      FilterSteadyBands(steady.data(), static_cast<int>(steady.size()), buffers);
      for (FadingBand& f : fading) FilterBandFrom(f.input, *f.band, buffers, *f.history, f.n);
    }
  }
}

void BM_RedesignMix(benchmark::State& state) {
  RedesignScene scene;
  const ProcessingBuffers& buffers = scene.rig().buffers();
  for (auto _ : state) {
    for (FadingBand& f : scene.fading()) {
      CrossfadeInto(buffers.scratchBlock, buffers.crossfadeRamp, f.band->outputBlock, RedesignScene::kBlock);
    }
    benchmark::ClobberMemory();
  }
}

void BM_RedesignSteady(benchmark::State& state) {
  RedesignScene scene;
  for (auto _ : state) {
    FilterSteadyBands(scene.steady().data(), static_cast<int>(scene.steady().size()), scene.rig().buffers());
  }
}

// The section-step counters of a benchmark that runs `steps` per iteration.
void CountSteps(benchmark::State& state, int steps) {
  state.counters["section_steps"] = steps;
  state.counters["s_per_step"] = benchmark::Counter(
      steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The section steps of the rig's eight band-channels over n samples each.
int SteadySteps(SteepProcessRig& rig, int n) {
  int sum = 0;
  for (const ChannelSettings& channel : rig.settings().channels) {
    for (const BandSettings& band : channel.bands) sum += CascadeLength(band.design.currentChain) * n;
  }
  return sum;
}

void BM_RedesignBlock(benchmark::State& state) {
  RedesignScene scene;
  const int steps = scene.SectionSteps();
  for (auto _ : state) {
    scene.Restore();
    scene.rig().Process();
  }
  CountSteps(state, steps);
}

void BM_PlainBlock(benchmark::State& state) {
  SteepProcessRig rig(RedesignScene::kBlock);
  for (auto _ : state) rig.Process();
  CountSteps(state, SteadySteps(rig, RedesignScene::kBlock));
}

void BM_KernelRate(benchmark::State& state) {
  constexpr int kLong = 4096;
  SteepProcessRig rig(kLong);
  SteadyBand bands[kChannelCount * kBandCount];
  int count = 0;
  for (int c = 0; c < kChannelCount; ++c) {
    for (BandSettings& band : rig.settings().channels[c].bands) bands[count++] = {&band, rig.input(c), kLong};
  }
  for (auto _ : state) FilterSteadyBands(bands, count, rig.buffers());
  CountSteps(state, SteadySteps(rig, kLong));
}

BENCHMARK(BM_RedesignSetter);
BENCHMARK(BM_RedesignWarmStarts)->DenseRange(0, 2);
BENCHMARK(BM_RedesignFilters)->Arg(0)->Arg(1);
BENCHMARK(BM_RedesignMix);
BENCHMARK(BM_RedesignSteady);
BENCHMARK(BM_RedesignBlock);
BENCHMARK(BM_PlainBlock);
BENCHMARK(BM_KernelRate);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
