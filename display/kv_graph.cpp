/*
 * Paints nine curves, held as points in log10 Hz and dB, into the back buffer. The setters write a
 * slot's points and mode and append the closing points that area filling relies on. Draw puts back
 * the background copied at construction, draws the spectra directly, then blends in the response
 * curves from a cached layer. The non-const Curve marks that layer stale and the next Draw renders
 * it again, so take a fresh reference after each Draw rather than keeping one.
 */
#include "display/kv_graph.h"

#include <cstdio>

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_brush.h"
#include "widgets/gdiplus_graphics.h"

namespace trivo {
namespace {

using namespace platform;

struct CurveLook {
  const char* name;
  ARGB pen;
  ARGB fill;
};

// Rows stand in slot order, as the constructor copies them by index; a missing row would be
// zero-filled and hand snprintf a null name. Colours are ARGB with alpha in the top byte: 0x46 is
// 70 of 255.
constexpr CurveLook kCurveLooks[kGraphSlotCount] = {
    {"FFT1", 0xFFE16F6F, 0x46F8B2B1},    {"FFT2", 0xFFE1BC6F, 0x46F8E1B1},
    {"FFT3", 0xFFBAE16F, 0x46E0F8B1},    {"FFT4", 0xFF6FE172, 0x46B1F8B4},
    {"Band1", 0xFF8D1D1D, 0xB4E16F6F},   {"Band2", 0xFF8D691D, 0xB4E1BC6F},
    {"Band3", 0xFF668D1D, 0xB4BAE16F},   {"Band4", 0xFF1D8D20, 0xB46FE172},
    {"BandTot", 0xB429A9FC, 0x787878FF},
};

// Owning pen of the anti-aliased layer, in world units.
class CurvePen {
 public:
  // The pen width goes through the world transform like the points, so it is scaled by about 135.7
  // along x (448 / 3.301) but 1.58 along y (120 / 76).
  explicit CurvePen(ARGB colour) { GdipCreatePen1(colour, kCurvePenWidth, UnitWorld, &pen_); }
  ~CurvePen() {
    if (pen_) GdipDeletePen(pen_);
  }
  // A copy would delete the same GDI+ pen twice.
  CurvePen(const CurvePen&) = delete;
  CurvePen& operator=(const CurvePen&) = delete;
  GpPen* get() const { return pen_; }

 private:
  GpPen* pen_ = nullptr;
};

}  // namespace

KVGraph::KVGraph(HDC backBuffer, const PlotArea& plot)
    : KVObject(kKind, kGraphFrameLeft, kGraphFrameTop, kGraphFrameRight, kGraphFrameBottom),
      target_(backBuffer),
      plot_(plot) {
  for (int slot = 0; slot < kGraphSlotCount; ++slot) {
    std::snprintf(curves_[slot].name, sizeof curves_[slot].name, "%s", kCurveLooks[slot].name);
    curves_[slot].pen = kCurveLooks[slot].pen;
    curves_[slot].fill = kCurveLooks[slot].fill;
  }
  // The copy is taken once, so the background must already be in the back buffer.
  if (saved_.CreateCompatible(backBuffer, Width(), Height())) {
    BitBlt(saved_.dc(), 0, 0, Width(), Height(), backBuffer, left_, top_, SRCCOPY);
  }
  responseLayer_.CreateCompatible(backBuffer, Width(), Height());
}

KVGraph::~KVGraph() = default;

GraphCurve& KVGraph::Curve(int slot) {
  // Writes through the returned reference can't be seen here, so handing it out already counts as
  // a change.
  if (slot >= kSlotBand1 && slot < kGraphSlotCount) responseLayerCurrent_ = false;
  return slot >= 0 && slot < kGraphSlotCount ? curves_[slot] : spare_;
}

const GraphCurve& KVGraph::Curve(int slot) const {
  return slot >= 0 && slot < kGraphSlotCount ? curves_[slot] : spare_;
}

// Needs room for three entries past count, up to index 142 for 140 points. Filling to the bottom
// adds the corner under the last point, the corner under the first, and the first point; otherwise
// the last point joins the first directly.
void KVGraph::PlaceClosingPoints(GraphCurve& curve) const {
  const int n = curve.count;
  if (n <= 0) return;
  const bool toBottom = (curve.mode & kCurveModeFillToBottom) != 0;
  const REAL bottom = static_cast<REAL>(plot_.yMin);
  const PointF first = curve.points[0];
  const PointF last = curve.points[n - 1];
  curve.points[n] = PointF{last.X, toBottom ? bottom : last.Y};
  curve.points[n + 1] = PointF{first.X, toBottom ? bottom : first.Y};
  curve.points[n + 2] = first;
}

void KVGraph::SetCurvePoints(int slot, const double* x, const double* y, int n) {
  GraphCurve& curve = Curve(slot);
  if (n < 0) n = 0;
  if (n > kGridPointCount) n = kGridPointCount;
  for (int i = 0; i < n; ++i) {
    curve.points[i] = PointF{static_cast<REAL>(x[i]), static_cast<REAL>(y[i])};
  }
  curve.count = n;
  PlaceClosingPoints(curve);
}

void KVGraph::SetCurveMode(int slot, int mode) {
  GraphCurve& curve = Curve(slot);
  curve.mode = mode;
  PlaceClosingPoints(curve);
}

void KVGraph::SetCurveVisible(int slot, bool visible) { Curve(slot).visible = visible ? 1 : 0; }

void KVGraph::SetCurvePen(int slot, ARGB pen) { Curve(slot).pen = pen; }

void KVGraph::DrawCurves(HDC dc, int originX, int originY, int first, int last) const {
  GdiPlusGraphics graphics(dc);
  GpGraphics* g = graphics.get();
  if (!g) return;
  const REAL xSpan = static_cast<REAL>(plot_.xMaxLog - plot_.xMinLog);
  const REAL ySpan = static_cast<REAL>(plot_.yMax - plot_.yMin);
  const REAL middle = static_cast<REAL>((plot_.top + plot_.bottom) / 2.0);
  // Prepended steps apply in reverse order: shift by xMinLog, scale with y flipped, then move.
  // 1000 Hz at 0 dB lands on (292.4, 82) in the back buffer and (273.4, 62) in the layer, whose
  // origin is (19, 20).
  GdipTranslateWorldTransform(g, static_cast<REAL>(plot_.left - originX), middle - originY,
                              MatrixOrderPrepend);
  GdipScaleWorldTransform(g, (plot_.right - plot_.left) / xSpan, -(plot_.bottom - plot_.top) / ySpan,
                          MatrixOrderPrepend);
  GdipTranslateWorldTransform(g, -static_cast<REAL>(plot_.xMinLog), 0, MatrixOrderPrepend);
  GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
  // The rectangle is in world units, so it has to follow the transform.
  GdipSetClipRect(g, static_cast<REAL>(plot_.xMinLog), static_cast<REAL>(plot_.yMin), xSpan, ySpan,
                  CombineModeReplace);
  for (int slot = first; slot < last; ++slot) {
    const GraphCurve& curve = curves_[slot];
    if (!curve.visible || curve.count < 2) continue;
    if (curve.FillsArea()) {
      GdiPlusSolidBrush brush(curve.fill);
      if (brush.get()) {
        // The fill takes in the closing points; the line below stops at count, leaving the closing
        // edges undrawn.
        GdipFillClosedCurve2(g, brush.get(), curve.points, curve.count + 3, 0.0f, FillModeWinding);
      }
    }
    if (curve.DrawsLine()) {
      CurvePen pen(curve.pen);
      if (pen.get()) GdipDrawCurve2(g, pen.get(), curve.points, curve.count, 0.0f);
    }
  }
}

void KVGraph::DrawResponseLayer() {
  GdiPlusGraphics graphics(responseLayer_.dc());
  if (graphics.get()) GdipGraphicsClear(graphics.get(), 0x00000000);
  DrawCurves(responseLayer_.dc(), left_, top_, kSlotBand1, kGraphSlotCount);
  responseLayerCurrent_ = true;
}

void KVGraph::Draw(std::int32_t /*unused*/) {
  if (saved_.dc()) BitBlt(target_, left_, top_, Width(), Height(), saved_.dc(), 0, 0, SRCCOPY);
  DrawCurves(target_, 0, 0, kSlotFft1, kSlotBand1);
  // Without a layer the response curves are drawn directly on each call.
  if (!responseLayer_.dc()) {
    DrawCurves(target_, 0, 0, kSlotBand1, kGraphSlotCount);
    return;
  }
  if (!responseLayerCurrent_) DrawResponseLayer();
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(target_, left_, top_, Width(), Height(), responseLayer_.dc(), 0, 0, Width(), Height(),
             over);
}

}  // namespace trivo
