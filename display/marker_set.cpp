#include "display/marker_set.h"

#include <cstdio>

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_brush.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/text_measure.h"

namespace trivo {
namespace {

using namespace kvwin;

constexpr WCHAR kLabelFamily[] = u"Palatino";
constexpr REAL kLabelSize = 8.0f;

bool Contains(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Labels are short ASCII texts.
int Widen(const char* text, WCHAR* wide, int capacity) {
  int n = 0;
  while (text[n] && n < capacity - 1) {
    wide[n] = static_cast<WCHAR>(static_cast<unsigned char>(text[n]));
    ++n;
  }
  wide[n] = 0;
  return n;
}

}  // namespace

MarkerSet::MarkerSet(HDC backBuffer, const PlotArea& plot)
    : target_(backBuffer),
      plot_(plot),
      labelFont_(CreateGdiPlusFont(kLabelFamily, kLabelSize, kFontRegular, kFontUnitPixel)) {
  saved_.CreateCompatible(backBuffer, plot_.right - plot_.left, plot_.bottom - plot_.top);
  for (int m = 0; m < kMarkerCount; ++m) Place(m, 1000.0, 0.0);
}

void MarkerSet::PlaceAtPixel(int m, int x, int y) {
  if (!Valid(m)) return;
  Marker& marker = markers_[m];
  marker.x = x;
  marker.y = y;
  marker.drawRect = RECT{x - kMarkerHalfSize, y - kMarkerHalfSize, x - kMarkerHalfSize + kMarkerSize,
                         y - kMarkerHalfSize + kMarkerSize};
  marker.hitRect = RECT{marker.drawRect.left - kMarkerHitMargin, marker.drawRect.top - kMarkerHitMargin,
                        marker.drawRect.right + kMarkerHitMargin, marker.drawRect.bottom + kMarkerHitMargin};
  marker.frequency = XToFrequency(plot_, x);
  marker.level = YToLevel(plot_, y);
}

void MarkerSet::Place(int m, double hz, double levelDb) {
  if (!Valid(m)) return;
  PlaceAtPixel(m, FrequencyToX(plot_, hz), LevelToY(plot_, levelDb));
  markers_[m].frequency = hz;
  markers_[m].level = levelDb;
}

void MarkerSet::SetLabel(int m, const char* label) {
  if (!Valid(m)) return;
  Marker& marker = markers_[m];
  std::snprintf(marker.label, sizeof marker.label, "%s", label);
  marker.labelWidth = marker.labelHeight = 0;
  GdiPlusGraphics graphics(target_);
  if (!graphics.get() || !labelFont_.get()) return;
  WCHAR wide[sizeof marker.label];
  const int length = Widen(marker.label, wide, static_cast<int>(sizeof marker.label));
  RectF bounds{};
  if (MeasureText(graphics.get(), wide, length, labelFont_.get(), nullptr, PointF{0, 0}, &bounds) == Ok) {
    marker.labelWidth = bounds.Width;
    marker.labelHeight = bounds.Height;
  }
}

void MarkerSet::SetVisibility(int m, int shown, int showOnHover) {
  if (!Valid(m)) return;
  markers_[m].shown = shown;
  markers_[m].showOnHover = showOnHover;
}

void MarkerSet::SaveBackground() {
  if (!saved_.dc()) return;
  BitBlt(saved_.dc(), 0, 0, plot_.right - plot_.left, plot_.bottom - plot_.top, target_, plot_.left,
         plot_.top, SRCCOPY);
}

bool MarkerSet::Inside(float left, float top, float width, float height) const {
  return left >= plot_.left && top >= plot_.top && left + width <= plot_.right &&
         top + height <= plot_.bottom;
}

void MarkerSet::DrawMarker(GpGraphics* graphics, const Marker& marker) const {
  const float left = static_cast<float>(marker.drawRect.left);
  const float top = static_cast<float>(marker.drawRect.top);
  if (Inside(left, top, kMarkerSize, kMarkerSize)) {
    GdiPlusSolidBrush brush(marker.hot ? kMarkerHotColour : kMarkerColour);
    if (brush.get()) GdipFillEllipse(graphics, brush.get(), left, top, kMarkerSize, kMarkerSize);
  }
  if (!labelFont_.get() || marker.label[0] == 0) return;
  const float labelLeft = left + (kMarkerSize - marker.labelWidth) / 2;
  const float labelTop = top - marker.labelHeight;
  if (!Inside(labelLeft, labelTop, marker.labelWidth, marker.labelHeight)) return;
  WCHAR wide[sizeof marker.label];
  const int length = Widen(marker.label, wide, static_cast<int>(sizeof marker.label));
  GdiPlusSolidBrush brush(kMarkerLabelColour);
  const RectF layout{labelLeft, labelTop, 0, 0};
  if (brush.get()) GdipDrawString(graphics, wide, length, labelFont_.get(), &layout, nullptr, brush.get());
}

void MarkerSet::Draw() {
  if (saved_.dc()) {
    BitBlt(target_, plot_.left, plot_.top, plot_.right - plot_.left, plot_.bottom - plot_.top,
           saved_.dc(), 0, 0, SRCCOPY);
  }
  GdiPlusGraphics graphics(target_);
  GpGraphics* g = graphics.get();
  if (!g) return;
  GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
  GdipSetTextRenderingHint(g, TextRenderingHintAntiAlias);
  for (int m = 0; m < kMarkerCount; ++m) {
    if (m != dragged_ && markers_[m].shown) DrawMarker(g, markers_[m]);
  }
  if (Valid(dragged_) && markers_[dragged_].shown) DrawMarker(g, markers_[dragged_]);
}

int MarkerSet::Grab(int x, int y) {
  dragged_ = -1;
  for (int m = 0; m < kMarkerCount; ++m) {
    if (markers_[m].shown && Contains(markers_[m].hitRect, x, y)) {
      dragged_ = m;
      break;
    }
  }
  if (dragged_ < 0) return -1;
  Marker& grabbed = markers_[dragged_];
  grabOffset_ = POINT{x - grabbed.x, y - grabbed.y};
  grabbed.hot = 1;
  for (int m = 0; m < kMarkerCount; ++m) {
    if (m != dragged_ && markers_[m].showOnHover) markers_[m].shown = 0;
  }
  return dragged_;
}

void MarkerSet::Hover(int x, int y) {
  hovered_ = -1;
  for (int m = 0; m < kMarkerCount; ++m) {
    Marker& marker = markers_[m];
    const bool inside = Contains(marker.hitRect, x, y);
    if (marker.showOnHover) marker.shown = inside ? 1 : 0;
    if (inside && marker.shown) hovered_ = m;
  }
}

POINT MarkerSet::DragTarget(int x, int y) const {
  POINT target{x - grabOffset_.x, y - grabOffset_.y};
  if (target.y < plot_.top + 1) target.y = plot_.top + 1;
  if (target.y > plot_.bottom - 1) target.y = plot_.bottom - 1;
  return target;
}

void MarkerSet::Release() {
  for (Marker& marker : markers_) marker.hot = 0;
  dragged_ = -1;
}

}  // namespace trivo
