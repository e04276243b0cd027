// The editor's drawing as a user meets it, on the headless backend with the
// real skin: the graph's redraw after an analyser tick (spectrum on, all
// markers shown, the response unchanged since the last tick), the whole tick
// with that redraw, and a full repaint of the editor and every control.
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_editor
//   build/x86_64-release/bench/bench_editor
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/dlg_crossover.h"
#include "engine/crossover.h"
#include "engine/host_port.h"
#include "platform/backends/backend_control.h"
#include "platform/windows/user_api.h"
#include "resources/library_module.h"
#include "resources/skin_resources.h"

namespace trivo {
namespace {

constexpr int kRate = 48000;

class QuietHost final : public HostPort, public HostModalNotice {
 public:
  void ParameterChanged(std::int32_t) override {}
  void BeginCriticalChange() override {}
  void EndCriticalChange() override {}
  void SlopeListChanged(std::int32_t) override {}
  void ModalNotice(std::int32_t, std::int32_t) override {}
};

void Pump() {
  while (platform::ProcessPendingMessages() > 0) {
  }
}

// Noise through the running crossover, so the four band histories hold
// their bands' spectra.
void PlayNoise(Crossover& crossover) {
  constexpr int kBlock = 512;
  std::vector<double> left(kBlock), right(kBlock);
  std::vector<std::vector<double>> outputs(2 * kBandCount, std::vector<double>(kBlock));
  std::uint32_t state = 12345;
  for (int block = 0; block < 20; ++block) {
    for (int i = 0; i < kBlock; ++i) {
      state = state * 1664525u + 1013904223u;
      left[i] = right[i] = (static_cast<double>(state) / 4294967296.0 - 0.5) * 16384.0;
    }
    const SampleBlock inputs[2] = {{left.data(), kSampleFloat64, kBlock},
                                   {right.data(), kSampleFloat64, kBlock}};
    SampleBlock outs[2 * kBandCount];
    for (int o = 0; o < 2 * kBandCount; ++o) outs[o] = SampleBlock{outputs[o].data(), kSampleFloat64, kBlock};
    crossover.Process(inputs, outs);
  }
}

// The real editor over a running crossover, shown, with the spectrum (its
// fill as asked) and every marker on.
struct EditorBench {
  explicit EditorBench(int fill = 0) {
    platform::SelectBackend("headless");
    static char anchor = 0;
    module = reinterpret_cast<platform::HINSTANCE>(&anchor);
    SetLibraryModuleHandle(module);
    RegisterSkinResources(module);
    crossover = std::make_unique<Crossover>(host, kRate, 32768.0);
    editor = std::make_unique<DlgCrossover>(*crossover, host, nullptr, platform::RECT{0, 0, 519, 391},
                                            static_cast<double>(kRate));
    crossover->SetObserver(&editor->observer());
    platform::ShowWindow(editor->window(), platform::SW_SHOW);
    crossover->Start(512);
    editor->display()->OnEffectStart();
    editor->display()->ApplyDisplayToggles(DisplayToggles{1, fill, 1, 1, 1});
    PlayNoise(*crossover);
    editor->display()->analyser().AnalyseSpectrum(1);
    Pump();
  }
  ~EditorBench() {
    crossover->Stop();
    crossover->SetObserver(nullptr);
    editor.reset();
    crossover.reset();
    Pump();
  }

  QuietHost host;
  platform::HINSTANCE module = nullptr;
  std::unique_ptr<Crossover> crossover;
  std::unique_ptr<DlgCrossover> editor;
};

// Argument: the spectrum's fill off (0) or on (1).
void BM_GraphRedrawAfterTick(benchmark::State& state) {
  EditorBench bench(static_cast<int>(state.range(0)));
  DisplayCrossover& display = *bench.editor->display();
  for (auto _ : state) {
    display.RedrawSpectrumGraph();
    Pump();
  }
}
BENCHMARK(BM_GraphRedrawAfterTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnalyserTickWithRedraw(benchmark::State& state) {
  EditorBench bench;
  SpectrumAnalyser& analyser = bench.editor->display()->analyser();
  for (auto _ : state) {
    analyser.AnalyseSpectrum(1);
    Pump();
  }
}
BENCHMARK(BM_AnalyserTickWithRedraw)->Unit(benchmark::kMicrosecond);

void BM_EditorFullRepaint(benchmark::State& state) {
  EditorBench bench;
  for (auto _ : state) {
    platform::InvalidateRect(nullptr, nullptr, platform::FALSE);  // every window
    Pump();
  }
}
BENCHMARK(BM_EditorFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trivo

BENCHMARK_MAIN();
