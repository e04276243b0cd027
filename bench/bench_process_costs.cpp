// What Process costs beside its filters, through the instance's own setters:
// eight band-channels of Linkwitz-Riley 48 dB/oct at the default crossover
// points, noise in.
//   BM_Process/block/delay        a block of Process, every band delayed
//   BM_FilterOnly/block           the eight band filters alone (FilterSteadyBands,
//                                 all eight in one call, as Process runs them)
//   BM_ProcessBesideItsFilters/block  the two alternately, each call timed:
//                                 the counter share is Process less its
//                                 filters over the filters (fastest tenths)
//   BM_ProcessAfterRedesign/block the blocks of a host that sends a new
//                                 frequency for the lowest crossover point
//                                 (locked, so bands 1 and 2 of both linked
//                                 channels redesign) before every block, as
//                                 automation does; worst_us is the slowest
//                                 single block seen
//   BM_ProcessAfterRedesignAll/block  every band of both channels changes
//                                 its prototype before every block: eight
//                                 warm starts and fades in each block
// The work of Process that is not filtering is BM_Process/n/0 less
// BM_FilterOnly/n; a block shorter than a long delay shows the delay's cost.
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_process_costs
//   build/x86_64-release/bench/bench_process_costs
#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>

#include "engine/band_chain.h"
#include "engine/crossover.h"
#include "engine/host_parameters.h"
#include "alternating_calls.h"
#include "steep_process_rig.h"

namespace trivo {
namespace {

using bench::SteepProcessRig;

// The eight bands through FilterSteadyBands in one call, as Process runs them.
void FilterOnly(SteepProcessRig& rig) {
  SteadyBand bands[kChannelCount * kBandCount];
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      bands[kBandCount * c + b] = {&rig.settings().channels[c].bands[b], rig.input(c), rig.block()};
    }
  }
  FilterSteadyBands(bands, kChannelCount * kBandCount, rig.buffers());
}

void BM_Process(benchmark::State& state) {
  SteepProcessRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) rig.Process();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FilterOnly(benchmark::State& state) {
  SteepProcessRig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) FilterOnly(rig);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Times Process alone for each block (the change before it, made on the
// interface thread in a host, is left out) and keeps the slowest block as the
// counter worst_us.
template <typename Step>
void TimeBlocks(benchmark::State& state, SteepProcessRig& rig, Step step) {
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    step();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    rig.Process();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    worst = std::max(worst, took.count());
  }
  state.counters["worst_us"] = worst;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ProcessAfterRedesign(benchmark::State& state) {
  SteepProcessRig rig(static_cast<int>(state.range(0)));
  Crossover& crossover = rig.crossover();
  crossover.SetLinkChannels(1);
  crossover.SetCrossoverLock(0, 1, 1, kLinked);
  crossover.SetCurrentChannel(1);
  crossover.SetCurrentBand(1);
  // A slow sweep around the default 400 Hz, one step per block.
  int step = 0;
  TimeBlocks(state, rig, [&] {
    const double frequency = 380.0 + static_cast<double>(step++ % 40);
    crossover.SetParameter(kParamHighFrequency, &frequency);
  });
}

void BM_ProcessAfterRedesignAll(benchmark::State& state) {
  SteepProcessRig rig(static_cast<int>(state.range(0)));
  Crossover& crossover = rig.crossover();
  int step = 0;
  TimeBlocks(state, rig, [&] {
    const int prototype = (step++ % 2 == 0) ? kButterworth : kLinkwitzRiley;
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) crossover.SetPrototype(c, b, prototype, kAlone);
    }
    crossover.DesignBandFilters();
  });
}

// Process and its eight band filters alone, called alternately and each
// call timed (alternating_calls.h): the share from their fastest tenths.
void BM_ProcessBesideItsFilters(benchmark::State& state) {
  SteepProcessRig rig(static_cast<int>(state.range(0)));
  const bench::FastestTenths t = bench::TimeAlternately(state, [&] { rig.Process(); }, [&] { FilterOnly(rig); });
  state.counters["process_p10_ns"] = t.firstNs;
  state.counters["filters_p10_ns"] = t.secondNs;
  state.counters["share"] = t.secondNs > 0 ? (t.firstNs - t.secondNs) / t.secondNs : 0.0;
}

BENCHMARK(BM_Process)->ArgsProduct({{32, 64, 512, 4096}, {0}})->Args({64, 65536})->Args({512, 65536});
BENCHMARK(BM_FilterOnly)->Arg(32)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(BM_ProcessBesideItsFilters)->Arg(512);
BENCHMARK(BM_ProcessAfterRedesign)->Arg(512);
BENCHMARK(BM_ProcessAfterRedesignAll)->Arg(512);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
