// The response graph's draw: nine anti-aliased curves of 500 points each,
// tension 0, one of them also filled as a closed area (winding rule), under
// the graph's world transform and clip, into a 491 x 160 surface.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "platform/gdiplus/gdiplus_surface.h"

namespace {

using namespace platform;

constexpr int kCurves = 9;
constexpr int kPoints = 500;

// Curve c: x from log10 10 to log10 20000, a band-pass-like level in dB.
std::vector<GpPointF> CurvePoints(int c) {
  std::vector<GpPointF> points;
  const double top = std::log10(20000.0);
  const double centre = 1.3 + 0.33 * c;
  for (int i = 0; i < kPoints; ++i) {
    const double x = 1.0 + i * (top - 1.0) / (kPoints - 1);
    const double level = -24.0 * (x - centre) * (x - centre) + 3.0 * std::sin(9.0 * x + c);
    points.push_back({static_cast<REAL>(x), static_cast<REAL>(std::max(level, -60.0))});
  }
  return points;
}

void BM_ResponseGraphDraw(benchmark::State& state) {
  const GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  ULONG_PTR token = 0;
  GdiplusStartup(&token, &input, nullptr);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 491, 160);
  GpGraphics* graphics = nullptr;
  GdipCreateFromSurface(surface, &graphics);

  std::vector<std::vector<GpPointF>> curves;
  for (int c = 0; c < kCurves; ++c) curves.push_back(CurvePoints(c));
  // The filled curve closes along the graph's bottom: n + 3 points.
  std::vector<GpPointF> area = curves[8];
  area.push_back({area.back().X, -38});
  area.push_back({area.front().X, -38});
  area.push_back(area.front());

  std::vector<GpPen*> pens(kCurves);
  for (int c = 0; c < kCurves; ++c) GdipCreatePen1(0xFF8D1D1D + 0x1000u * c, 0.1f, UnitWorld, &pens[c]);
  GpSolidFill* fill = nullptr;
  GdipCreateSolidFill(0x787878FF, &fill);

  for (auto _ : state) {
    GdipResetClip(graphics);
    GdipResetWorldTransform(graphics);
    GdipGraphicsClear(graphics, 0xFFF0F0F0);
    GdipTranslateWorldTransform(graphics, 21, 82, MatrixOrderPrepend);
    GdipScaleWorldTransform(graphics, static_cast<REAL>(448 / (std::log10(20000.0) - 1)), -120.0f / 76,
                            MatrixOrderPrepend);
    GdipTranslateWorldTransform(graphics, -1, 0, MatrixOrderPrepend);
    GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
    GdipSetClipRect(graphics, 1, -38, static_cast<REAL>(std::log10(20000.0) - 1), 76, CombineModeReplace);
    GdipFillClosedCurve2(graphics, fill, area.data(), static_cast<INT>(area.size()), 0, FillModeWinding);
    for (int c = 0; c < kCurves; ++c) {
      GdipDrawCurve2(graphics, pens[c], curves[c].data(), kPoints, 0);
    }
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  state.SetItemsProcessed(state.iterations() * kCurves * kPoints);

  for (GpPen* pen : pens) GdipDeletePen(pen);
  GdipDeleteBrush(fill);
  GdipDeleteGraphics(graphics);
  cairo_surface_destroy(surface);
  GdiplusShutdown(token);
}
BENCHMARK(BM_ResponseGraphDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
