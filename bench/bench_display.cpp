// The display's periodic work. The analyser's tick: the current channel's
// four 8192-value histories (white noise here) transformed, smoothed over
// 1/12 octave, averaged and put on the 140-point grid; and the smoothing of
// one band alone.
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_display
//   build/x86_64-release/bench/bench_display
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/frequency_grid.h"
#include "display/spectrum_analyser.h"
#include "engine/crossover.h"
#include "engine/host_port.h"
#include "silent_host.h"

namespace trivo {
namespace {

constexpr int kRate = 48000;

using QuietHost = bench::SilentHost;

// Takes the curves and requests and does nothing with them.
class IdleView : public SpectrumView {
 public:
  void SetSpectrumCurvePoints(int, const double* x, const double* y, int) override {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
  void SetSpectrumCurveVisible(int, bool) override {}
  void SetSpectrumCurveMode(int, int) override {}
  void ShowFillToggle(int) override {}
  void RedrawSpectrumGraph() override {}
  void SetAnalyserTimer() override {}
  void KillAnalyserTimer() override {}
};

FrequencyGrid GridFor(double rate) {
  FrequencyGrid grid;
  grid.lastIndex = kGridPointCount - 1;
  for (int i = 0; i < kGridPointCount; ++i) {
    grid.frequencyGrid[i] = 1.0 + i * (std::log10(20000.0) - 1.0) / (kGridPointCount - 1);
    grid.gridBins[i] = std::pow(10.0, grid.frequencyGrid[i]) * 8192.0 / rate;
  }
  return grid;
}

void FillWithNoise(Crossover& crossover) {
  std::uint32_t state = 12345;
  for (ChannelSettings& channel : crossover.settings().channels) {
    for (BandSettings& band : channel.bands) {
      std::vector<double> history(kSpectrumHistoryLength);
      for (double& sample : history) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<double>(state) / 4294967296.0 - 0.5;
      }
      band.capture.Append(history.data(), 1.0, kSpectrumHistoryLength);
    }
  }
}

struct AnalyserBench {
  AnalyserBench()
      : crossover(std::make_unique<Crossover>(host, kRate, 32768.0)), grid(GridFor(kRate)) {
    crossover->Start(512);
    FillWithNoise(*crossover);
    analyser = std::make_unique<SpectrumAnalyser>(*crossover, grid, view);
    analyser->OnSpectrumToggle(1);
  }
  ~AnalyserBench() { crossover->Stop(); }

  QuietHost host;
  std::unique_ptr<Crossover> crossover;
  FrequencyGrid grid;
  IdleView view;
  std::unique_ptr<SpectrumAnalyser> analyser;
};

void BM_AnalyserTick(benchmark::State& state) {
  AnalyserBench bench;
  for (auto _ : state) bench.analyser->OnTimer();
}
BENCHMARK(BM_AnalyserTick)->Unit(benchmark::kMicrosecond);

void BM_SmoothOneBand(benchmark::State& state) {
  std::vector<double> src(kSpectrumPoints, 1e-3);
  std::vector<double> dst(kSpectrumPoints);
  for (auto _ : state) {
    SpectrumAnalyser::SmoothSpectrum(src.data(), dst.data(), std::pow(2.0, -1.0 / 24),
                                     std::pow(2.0, 1.0 / 24));
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_SmoothOneBand)->Unit(benchmark::kMicrosecond);

// The same smoothing as every window summed on its own (the definition, and
// how it was computed before the running sum), for the ratio in one run.
void BM_SmoothOneBandWindowByWindow(benchmark::State& state) {
  std::vector<double> src(kSpectrumPoints, 1e-3);
  std::vector<double> dst(kSpectrumPoints);
  const double width = std::pow(2.0, 1.0 / 24) - std::pow(2.0, -1.0 / 24);
  for (auto _ : state) {
    for (int k = 0; k < kSpectrumBins; ++k) {
      int w = static_cast<int>(std::floor(k * width));
      if (k + w > kSpectrumBins) w = kSpectrumBins - k;
      const int lo = k - w > 0 ? k - w : 0;
      const int hi = k + w < kSpectrumBins - 1 ? k + w : kSpectrumBins - 1;
      double sum = 0.0;
      for (int j = lo; j <= hi; ++j) sum += src[j];
      dst[k] = sum / (hi - lo + 1);
    }
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_SmoothOneBandWindowByWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
