// The display's response refresh. The computation alone for both channels
// (8 bands of Linkwitz-Riley 48 dB/oct, their sections' transfer functions
// and the totals on the 140-point grid) and the whole RecomputeResponse of
// the display window on the headless backend (one channel's 4 bands and the
// total computed, the graph and markers drawn, the window repainted).
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_display
//   build/x86_64-release/bench/bench_display --benchmark_filter=Response
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display_crossover.h"
#include "display/grid_sample_rate.h"
#include "display/response_computation.h"
#include "engine/crossover.h"
#include "engine/host_port.h"
#include "platform/backends/backend_control.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/resources/resources.h"
#include "platform/windows/user_api.h"
#include "resources/library_module.h"
#include "silent_host.h"

namespace trivo {
namespace {

using bench::SilentHost;

// Every band of both channels at 48 dB/oct, designed.
std::unique_ptr<Crossover> SteepCrossover(SilentHost& host) {
  auto crossover = std::make_unique<Crossover>(host, 48000, 32768.0);
  for (int ch = 0; ch < kChannelCount; ++ch) {
    for (int b = 0; b < kBandCount; ++b) crossover->SetSlopeOrder(ch, b, 8, kAlone);
  }
  crossover->DesignBandFilters();
  return crossover;
}

void BM_ResponseComputationEightBands(benchmark::State& state) {
  SilentHost host;
  std::unique_ptr<Crossover> crossover = SteepCrossover(host);
  ResponseComputation computation;
  FrequencyGrid grid;
  FillFrequencyGrid(grid, 48000);
  ResponseCurves curves;
  for (auto _ : state) {
    for (int ch = 0; ch < kChannelCount; ++ch) {
      computation.Run(crossover->settings().channels[ch], grid, true, curves);
      benchmark::DoNotOptimize(curves.band[0][0]);
    }
  }
}
BENCHMARK(BM_ResponseComputationEightBands)->Unit(benchmark::kMicrosecond);

void PutLe(std::vector<platform::BYTE>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<platform::BYTE>(v >> (8 * i)));
}

// A plain 32-bit bottom-up DIB as a bitmap resource holds it.
std::vector<platform::BYTE> PlainDib(int width, int height, std::uint32_t rgb) {
  std::vector<platform::BYTE> out;
  for (std::uint32_t v : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) PutLe(out, v, 4);
  PutLe(out, 1, 2);
  PutLe(out, 32, 2);
  for (std::uint32_t v : {0u, static_cast<std::uint32_t>(width * height * 4), 2835u, 2835u, 0u, 0u}) PutLe(out, v, 4);
  for (int i = 0; i < width * height; ++i) PutLe(out, rgb, 4);
  return out;
}

void BM_DisplayRecomputeResponse(benchmark::State& state) {
  using namespace platform;
  SelectBackend("headless");
  ULONG_PTR token = 0;
  GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  GdiplusStartup(&token, &input, nullptr);
  static char anchor = 0;
  HINSTANCE module = reinterpret_cast<HINSTANCE>(&anchor);
  const std::vector<BYTE> background = PlainDib(491, 160, 0xF4F4F4);
  const std::vector<BYTE> toggle = PlainDib(24, 12, 0x303030);
  const ResourceEntry entries[] = {
      {RT_BITMAP_ID, nullptr, 102, nullptr, background.data(), static_cast<DWORD>(background.size())},
      {RT_BITMAP_ID, nullptr, 103, nullptr, toggle.data(), static_cast<DWORD>(toggle.size())}};
  RegisterModuleResources(module, entries, 2);
  SetLibraryModuleHandle(module);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "B_GraphParent";
  RegisterClassExA(&wc);
  HWND parent = CreateWindowExA(0, "B_GraphParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 513, 200, nullptr,
                                nullptr, nullptr, nullptr);
  SilentHost host;
  std::unique_ptr<Crossover> crossover = SteepCrossover(host);
  {
    DisplayCrossover display(*crossover, parent, RECT{11, 22, 502, 182}, 48000.0);
    display.ApplyDisplayToggles(DisplayToggles{0, 0, 1, 1, 1});
    for (auto _ : state) {
      display.RecomputeResponse();
      ProcessPendingMessages();
    }
  }
  DestroyWindow(parent);
  ProcessPendingMessages();
  UnregisterClassA("B_GraphParent", nullptr);
  SetLibraryModuleHandle(nullptr);
  UnregisterModuleResources(module);
  GdiplusShutdown(token);
}
BENCHMARK(BM_DisplayRecomputeResponse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trivo
