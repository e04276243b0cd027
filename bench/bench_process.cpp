// Process on a 512-sample block through 8 bands of Linkwitz-Riley 48 dB/oct
// (low pass, two band passes, high pass: 4, 8, 8 and 4 running sections): a
// loud signal block beside the silent tail that follows a loud impulse, which
// without flush-to-zero decays through denormal values, and a block in which
// every band fades after a redesign.
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_process
//   build/x86_64-release/bench/bench_process
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/block_processor.h"
#include "engine/design/band_design.h"
#include "engine/processing_buffers.h"
#include "engine/warm_start.h"

namespace trivo {
namespace {

constexpr int kBlock = 512;
constexpr int kRate = 48000;
constexpr double kInverseFullScale = 1.0 / 32768.0;
constexpr double kCrossovers[kBandCount + 1] = {5.0, 300.0, 2500.0, 10000.0, 22000.0};
constexpr int kBandKinds[kBandCount] = {kLowPass, kBandPass, kBandPass, kHighPass};
using Snapshot = std::vector<double>;  // every current-chain memory of every band

class Bench {
 public:
  Bench() : settings_(new CrossoverSettings()) {
    for (ChannelSettings& channel : settings_->channels) {
      for (int b = 0; b < kBandCount; ++b) {
        BandFilterDesign& design = channel.bands[b].design;
        const BandDesign d = DesignBand(kBandKinds[b], kLinkwitzRiley, 8, kCrossovers[b], kCrossovers[b + 1], kRate);
        design.currentChain = d.running;
        design.previousChain = d.running;
        design.sectionCount = d.sectionCount;
      }
    }
    AllocateProcessingBuffers(buffers_, *settings_, kBlock);
    ResetProcessingState(*settings_);
    for (int c = 0; c < 2; ++c) inputs_[c] = SampleBlock{input_[c], kSampleFloat64, kBlock};
    for (int p = 0; p < 8; ++p) outputs_[p] = SampleBlock{output_[p], kSampleFloat64, kBlock};
  }
  ~Bench() {
    ReleaseProcessingBuffers(buffers_, *settings_);
  }

  void FillInput(double (*sample)(int)) {
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < kBlock; ++i) input_[c][i] = sample(i);
    }
  }
  void Process() { ProcessBlock(*settings_, buffers_, kRate, kInverseFullScale, inputs_, outputs_); }

  Snapshot Take() const {
    Snapshot s;
    for (const ChannelSettings& channel : settings_->channels) {
      for (const BandSettings& band : channel.bands) {
        const CascadeMemory& m = band.design.currentMemory;
        s.insert(s.end(), m.d0, m.d0 + kMaxCascadeSections);
        s.insert(s.end(), m.d1, m.d1 + kMaxCascadeSections);
      }
    }
    return s;
  }
  void Restore(const Snapshot& s) {
    const double* m = s.data();
    for (ChannelSettings& channel : settings_->channels) {
      for (BandSettings& band : channel.bands) {
        CascadeMemory& memory = band.design.currentMemory;
        std::memcpy(memory.d0, m, sizeof memory.d0);
        std::memcpy(memory.d1, m + kMaxCascadeSections, sizeof memory.d1);
        m += 2 * kMaxCascadeSections;
      }
    }
  }

  // Every band of both channels fades on the next block from its design
  // continuing to the same design warmed up over `length` samples of input
  // (its own length for the design when negative).
  void StartFades(int length) {
    for (ChannelSettings& channel : settings_->channels) {
      for (BandSettings& band : channel.bands) {
        BandFilterDesign& design = band.design;
        design.previousMemory = design.currentMemory;
        design.currentMemory = CascadeMemory{};
        design.crossfadePending = 1;
        design.warmStartLength = length < 0 ? WarmStartLength(design.currentChain) : length;
      }
    }
  }

  // The chains run directly, as Process would without its denormal guard.
  void FilterWithoutGuard() {
    for (int c = 0; c < kChannelCount; ++c) {
      for (BandSettings& band : settings_->channels[c].bands) {
        std::memcpy(band.outputBlock, input_[c], sizeof(double) * kBlock);
        CascadeFilterInPlace(band.outputBlock, kBlock, band.design.currentChain, band.design.currentMemory);
      }
    }
  }

 private:
  std::unique_ptr<CrossoverSettings> settings_;
  ProcessingBuffers buffers_;
  double input_[2][kBlock];
  double output_[8][kBlock];
  SampleBlock inputs_[2];
  SampleBlock outputs_[8];
};

double Noise(int i) {
  static unsigned state = 12345;
  state = state * 1664525u + 1013904223u;
  return 30000.0 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0) + 0 * i;
}
double Silence(int) { return 0.0; }
double Impulse(int i) { return i == 0 ? 32767.0 : 0.0; }

bool AnyDenormal(const Snapshot& s) {
  for (double v : s) {
    if (v != 0.0 && std::fabs(v) < std::numeric_limits<double>::min()) return true;
  }
  return false;
}

// The memories at the start of the first silent block after a loud impulse
// in which, without flushing, denormal values appear.
Snapshot TailOnTheEdgeOfDenormals(Bench& bench) {
  bench.FillInput(Impulse);
  bench.FilterWithoutGuard();
  bench.FillInput(Silence);
  Snapshot before = bench.Take();
  for (int block = 0; block < 100000; ++block) {
    bench.FilterWithoutGuard();
    Snapshot after = bench.Take();
    if (AnyDenormal(after)) return before;
    before = after;
  }
  return before;
}

void BM_ProcessSignalBlock(benchmark::State& state) {
  Bench bench;
  bench.FillInput(Noise);
  for (int i = 0; i < 20; ++i) bench.Process();
  const Snapshot warm = bench.Take();
  for (auto _ : state) {
    bench.Restore(warm);
    bench.Process();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

void BM_ProcessSilentTail(benchmark::State& state) {
  Bench bench;
  const Snapshot tail = TailOnTheEdgeOfDenormals(bench);
  bench.FillInput(Silence);
  for (auto _ : state) {
    bench.Restore(tail);
    bench.Process();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

// For scale: the same tail with the chains run without the guard.
void BM_SilentTailWithoutGuard(benchmark::State& state) {
  Bench bench;
  const Snapshot tail = TailOnTheEdgeOfDenormals(bench);
  bench.FillInput(Silence);
  for (auto _ : state) {
    bench.Restore(tail);
    bench.FilterWithoutGuard();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

// A block in which all eight bands fade after a redesign (a preset recall),
// the incoming filters warmed up over the input as long as their designs
// need (argument 0) or over the whole history of 16384 samples (argument 1).
void BM_ProcessFadeBlock(benchmark::State& state) {
  Bench bench;
  bench.FillInput(Noise);
  for (int i = 0; i < 40; ++i) bench.Process();
  const Snapshot warm = bench.Take();
  for (auto _ : state) {
    bench.Restore(warm);
    bench.StartFades(state.range(0) ? kWarmStartHistory : -1);
    bench.Process();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

BENCHMARK(BM_ProcessSignalBlock);
BENCHMARK(BM_ProcessFadeBlock)->Arg(0)->Arg(1);
BENCHMARK(BM_ProcessSilentTail);
BENCHMARK(BM_SilentTailWithoutGuard);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
