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
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/block_processor.h"
#include "engine/crossover.h"
#include "engine/primitives/cascade_lanes.h"
#include "engine/processing_buffers.h"

namespace trivo {
namespace {

constexpr int kRate = 48000;
constexpr double kFullScale = 32768.0;
constexpr int kSlopeOrder48 = 8;  // 6 dB/oct per order

class SilentHost : public HostPort {
 public:
  void ParameterChanged(std::int32_t) override {}
  void BeginCriticalChange() override {}
  void EndCriticalChange() override {}
  void SlopeListChanged(std::int32_t) override {}
};

// A designed instance, not started: the benchmark owns the block buffers and
// calls the processing path directly.
class Rig {
 public:
  explicit Rig(int block)
      : block_(block),
        crossover_(std::make_unique<Crossover>(host_, kRate, kFullScale)),
        input_(kChannelCount, std::vector<double>(static_cast<std::size_t>(block))),
        output_(kChannelCount * kBandCount, std::vector<double>(static_cast<std::size_t>(block))) {
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        crossover_->SetPrototype(c, b, kLinkwitzRiley, kAlone);
        crossover_->SetSlopeOrder(c, b, kSlopeOrder48, kAlone);
      }
    }
    crossover_->DesignBandFilters();
    AllocateProcessingBuffers(buffers_, settings(), block);
    ResetProcessingState(settings());
    unsigned state = 12345;
    for (std::vector<double>& channel : input_) {
      for (double& x : channel) {
        state = state * 1664525u + 1013904223u;
        x = 30000.0 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);
      }
    }
    for (int c = 0; c < kChannelCount; ++c) {
      inputs_[c] = SampleBlock{input_[static_cast<std::size_t>(c)].data(), kSampleFloat64, block};
      for (int b = 0; b < kBandCount; ++b) {
        BandSettings& band = settings().channels[c].bands[b];
        lanes_[kBandCount * c + b] = CascadeLane{input_[static_cast<std::size_t>(c)].data(), band.outputBlock,
                                                 &band.design.currentChain, &band.design.currentMemory};
      }
    }
    for (int p = 0; p < 8; ++p) {
      outputs_[p] = SampleBlock{output_[static_cast<std::size_t>(p)].data(), kSampleFloat64, block};
    }
    for (int i = 0; i < 8; ++i) Process();
  }
  ~Rig() { ReleaseProcessingBuffers(buffers_, settings()); }

  CrossoverSettings& settings() { return crossover_->settings(); }
  void UseKernel(const CascadeLanesVariant& variant) { buffers_.bandKernel = &variant; }
  void Process() { ProcessBlock(settings(), buffers_, kRate, 1.0 / kFullScale, inputs_, outputs_); }
  void FilterBands(const CascadeLanesVariant& variant) { FilterCascadeLanes(variant, lanes_, 8, block_); }

 private:
  int block_;
  SilentHost host_;
  std::unique_ptr<Crossover> crossover_;
  ProcessingBuffers buffers_;
  std::vector<std::vector<double>> input_;
  std::vector<std::vector<double>> output_;
  SampleBlock inputs_[2];
  SampleBlock outputs_[8];
  CascadeLane lanes_[kChannelCount * kBandCount];
};

void RunFilters(benchmark::State& state, const CascadeLanesVariant& variant) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) rig.FilterBands(variant);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(variant.name);
}

void RunProcess(benchmark::State& state, const CascadeLanesVariant& variant) {
  Rig rig(static_cast<int>(state.range(0)));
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
