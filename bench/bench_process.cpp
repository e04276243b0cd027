// Process on a 512-sample block through 8 bands of four order-4 sections
// each: a loud signal block beside the silent tail that follows a loud
// impulse, which without flush-to-zero decays through denormal values.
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
#include "engine/primitives/iir.h"
#include "engine/processing_buffers.h"

namespace trivo {
namespace {

constexpr int kBlock = 512;
constexpr int kRate = 48000;
constexpr double kInverseFullScale = 1.0 / 32768.0;
constexpr double kBandCutoffs[kBandCount] = {100.0, 800.0, 4000.0, 12000.0};
using Snapshot = std::vector<double>;  // every current-state memory of every band

// A fourth-order low pass: a second-order Butterworth low pass (bilinear, with
// prewarping) squared, as one section.
FilterSection SquaredLowPass(double cutoff) {
  const double k = std::tan(3.14159265358979323846 * cutoff / kRate);
  const double d = 1 + std::sqrt(2.0) * k + k * k;
  const double b[3] = {k * k / d, 2 * k * k / d, k * k / d};
  const double a[3] = {1, 2 * (k * k - 1) / d, (1 - std::sqrt(2.0) * k + k * k) / d};
  FilterSection s{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      s.b[i + j] += b[i] * b[j];
      s.a[i + j] += a[i] * a[j];
    }
  }
  return s;
}

class Bench {
 public:
  Bench() : settings_(new CrossoverSettings()) {
    for (ChannelSettings& channel : settings_->channels) {
      for (int b = 0; b < kBandCount; ++b) {
        BandFilterDesign& design = channel.bands[b].design;
        const FilterSection section = SquaredLowPass(kBandCutoffs[b]);
        for (int k = 0; k < kMaxSections; ++k) {
          IirInit(&design.currentStates[k], section.Taps(), 4, nullptr);
          IirInit(&design.previousStates[k], section.Taps(), 4, nullptr);
        }
        design.sectionCount = kMaxSections;
      }
    }
    AllocateProcessingBuffers(buffers_, *settings_, kBlock);
    ResetProcessingState(*settings_);
    for (int c = 0; c < 2; ++c) inputs_[c] = SampleBlock{input_[c], kSampleFloat64, kBlock};
    for (int p = 0; p < 8; ++p) outputs_[p] = SampleBlock{output_[p], kSampleFloat64, kBlock};
  }
  ~Bench() {
    ReleaseProcessingBuffers(buffers_, *settings_);
    for (ChannelSettings& channel : settings_->channels) {
      for (BandSettings& band : channel.bands) {
        for (int k = 0; k < kMaxSections; ++k) {
          IirFree(band.design.currentStates[k]);
          IirFree(band.design.previousStates[k]);
        }
      }
    }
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
        for (IirState* state : band.design.currentStates) {
          double m[4];
          IirGetDelayLine(state, m);
          s.insert(s.end(), m, m + 4);
        }
      }
    }
    return s;
  }
  void Restore(const Snapshot& s) {
    const double* m = s.data();
    for (ChannelSettings& channel : settings_->channels) {
      for (BandSettings& band : channel.bands) {
        for (IirState* state : band.design.currentStates) {
          IirSetDelayLine(state, m);
          m += 4;
        }
      }
    }
  }

  // The chains run directly, as Process would without its denormal guard.
  void FilterWithoutGuard() {
    for (int c = 0; c < kChannelCount; ++c) {
      for (BandSettings& band : settings_->channels[c].bands) {
        std::memcpy(band.outputBlock, input_[c], sizeof(double) * kBlock);
        for (IirState* state : band.design.currentStates) IirFilterInPlace(band.outputBlock, kBlock, state);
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

BENCHMARK(BM_ProcessSignalBlock);
BENCHMARK(BM_ProcessSilentTail);
BENCHMARK(BM_SilentTailWithoutGuard);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
