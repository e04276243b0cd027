// The band kernel: the eight band-channels' filters of a block alone, plain
// (one cascade after the other) beside the variant chosen for this processor
// (side by side in vector lanes), and Process with each kernel. Eight bands of
// Linkwitz-Riley 48 dB/oct at the default crossover points (low pass, two band
// passes, high pass: 4, 8, 8 and 4 sections), noise in.
//   BM_BandFiltersPlain/block, BM_BandFiltersChosen/block
//   BM_ProcessPlain/block, BM_ProcessChosen/block
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_band_kernel
//   build/x86_64-release/bench/bench_band_kernel
#include <benchmark/benchmark.h>

#include "engine/primitives/cascade_lanes.h"
#include "steep_process_rig.h"

namespace trivo {
namespace {

// The steep rig with the lanes of its eight band-channels for the kernel alone.
class KernelRig {
 public:
  explicit KernelRig(int block) : rig_(block) {
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        BandSettings& band = rig_.settings().channels[c].bands[b];
        lanes_[kBandCount * c + b] =
            CascadeLane{rig_.input(c), band.outputBlock, &band.design.currentChain, &band.design.currentMemory};
      }
    }
  }

  void UseKernel(const CascadeLanesVariant& variant) { rig_.buffers().bandKernel = &variant; }
  void Process() { rig_.Process(); }
  void FilterBands(const CascadeLanesVariant& variant) {
    FilterCascadeLanes(variant, lanes_, kChannelCount * kBandCount, rig_.block());
  }

 private:
  bench::SteepProcessRig rig_;
  CascadeLane lanes_[kChannelCount * kBandCount];
};

void RunFilters(benchmark::State& state, const CascadeLanesVariant& variant) {
  KernelRig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) rig.FilterBands(variant);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(variant.name);
}

void RunProcess(benchmark::State& state, const CascadeLanesVariant& variant) {
  KernelRig rig(static_cast<int>(state.range(0)));
  rig.UseKernel(variant);
  for (auto _ : state) rig.Process();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(variant.name);
}

void BM_BandFiltersPlain(benchmark::State& state) { RunFilters(state, PlainCascadeLanes()); }
void BM_BandFiltersChosen(benchmark::State& state) { RunFilters(state, ChosenCascadeLanes()); }
void BM_ProcessPlain(benchmark::State& state) { RunProcess(state, PlainCascadeLanes()); }
void BM_ProcessChosen(benchmark::State& state) { RunProcess(state, ChosenCascadeLanes()); }

BENCHMARK(BM_BandFiltersPlain)->Arg(32)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(BM_BandFiltersChosen)->Arg(32)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(BM_ProcessPlain)->Arg(512);
BENCHMARK(BM_ProcessChosen)->Arg(512);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
