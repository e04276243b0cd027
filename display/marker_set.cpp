/*
 * Keeps eight markers as pixel positions with matching frequency and level, and draws them over a
 * saved copy of the graph. Changes that alter the picture clear layerCurrent_, and the next Draw
 * then renders the transparent marker layer again before blending it. SaveBackground has to run
 * after the graph is drawn and before Draw, or old markers become part of the background. Pointer
 * handling runs from Hover to Grab, then DragTarget while dragging, and ends with Release; Grab
 * and Hover both pick their marker through MarkerAt.
 */
#include "display/marker_set.h"

#include <cstdio>
#include <cstring>

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_brush.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/text_measure.h"

namespace trivo {
namespace {

using namespace platform;

constexpr WCHAR kLabelFamily[] = u"Palatino";
constexpr REAL kLabelSize = 8.0f;

// Right and bottom edges are outside: a marker at x = 100 has a hit rectangle of 87 to 113, so it
// is hit from 87 to 112.
bool Contains(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Labels are short ASCII texts.
int Widen(const char* text, WCHAR* wide, int capacity) {
  // Copying byte by byte is enough for ASCII only. Longer text is cut to capacity - 1 characters,
  // and the returned length leaves out the terminator.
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
  // The layer spans the back buffer from its origin to the plot's far
  // corner, so that markers draw at the same coordinates on both.
  targetWidth_ = plot_.right;
  targetHeight_ = plot_.bottom;
  layer_.CreateCompatible(backBuffer, targetWidth_, targetHeight_);
  // Gives the markers valid rectangles from the start; they stay hidden, as shown is still 0.
  for (int m = 0; m < kMarkerCount; ++m) Place(m, 1000.0, 0.0);
}

// For a plot of 21..469 by 22..142, positions are kept to 24..466 by 25..139, so the 6-pixel
// circle just touches the edges.
POINT MarkerSet::OnPlot(int x, int y) const {
  const int left = plot_.left + kMarkerHalfSize;
  const int right = plot_.right - (kMarkerSize - kMarkerHalfSize);
  const int top = plot_.top + kMarkerHalfSize;
  const int bottom = plot_.bottom - (kMarkerSize - kMarkerHalfSize);
  return POINT{x < left ? left : (x > right ? right : x), y < top ? top : (y > bottom ? bottom : y)};
}

void MarkerSet::PlaceAtPixel(int m, int x, int y) {
  if (!Valid(m)) return;
  Marker& marker = markers_[m];
  const POINT at = OnPlot(x, y);
  // Compared before the new position is stored, so placing a marker where it already is keeps the
  // layer.
  if (at.x != marker.x || at.y != marker.y) Changed();
  marker.x = at.x;
  marker.y = at.y;
  marker.drawRect = RECT{at.x - kMarkerHalfSize, at.y - kMarkerHalfSize,
                         at.x - kMarkerHalfSize + kMarkerSize, at.y - kMarkerHalfSize + kMarkerSize};
  marker.hitRect = RECT{marker.drawRect.left - kMarkerHitMargin, marker.drawRect.top - kMarkerHitMargin,
                        marker.drawRect.right + kMarkerHitMargin, marker.drawRect.bottom + kMarkerHitMargin};
  marker.frequency = XToFrequency(plot_, at.x);
  marker.level = YToLevel(plot_, at.y);
}

void MarkerSet::Place(int m, double hz, double levelDb) {
  if (!Valid(m)) return;
  PlaceAtPixel(m, FrequencyToX(plot_, hz), LevelToY(plot_, levelDb));
  // Replaces the values PlaceAtPixel read back from the rounded and limited pixel. A 5 Hz marker
  // is drawn at the left edge but still reports 5 Hz.
  markers_[m].frequency = hz;
  markers_[m].level = levelDb;
}

void MarkerSet::SetLabel(int m, const char* label) {
  if (!Valid(m)) return;
  Marker& marker = markers_[m];
  // A width of 0 means the label was not measured, so the same text is tried again.
  if (std::strncmp(marker.label, label, sizeof marker.label) == 0 && marker.labelWidth > 0) return;
  Changed();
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
  // Only shown affects the pixels; a new showOnHover alone needs no redraw.
  if (markers_[m].shown != shown) Changed();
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
  // Centred above the circle; below it where the plot's top leaves no room,
  // and moved sideways to stay within the plot's edges.
  float labelLeft = left + (kMarkerSize - marker.labelWidth) / 2;
  float labelTop = top - marker.labelHeight;
  // With a circle top of 22 and a label 10 high, the label would start at 12, above the plot, so
  // it goes to 28.
  if (labelTop < plot_.top) labelTop = top + kMarkerSize;
  if (labelLeft + marker.labelWidth > plot_.right) labelLeft = plot_.right - marker.labelWidth;
  // Checked after the right edge, so a label wider than the plot is aligned left and then dropped
  // by the Inside test.
  if (labelLeft < plot_.left) labelLeft = static_cast<float>(plot_.left);
  if (!Inside(labelLeft, labelTop, marker.labelWidth, marker.labelHeight)) return;
  WCHAR wide[sizeof marker.label];
  const int length = Widen(marker.label, wide, static_cast<int>(sizeof marker.label));
  GdiPlusSolidBrush brush(kMarkerLabelColour);
  const RectF layout{labelLeft, labelTop, 0, 0};
  if (brush.get()) GdipDrawString(graphics, wide, length, labelFont_.get(), &layout, nullptr, brush.get());
}

void MarkerSet::DrawMarkers(HDC dc) const {
  GdiPlusGraphics graphics(dc);
  GpGraphics* g = graphics.get();
  if (!g) return;
  GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
  // ClearType smooths each colour channel separately, which one alpha value per pixel in the layer
  // can't express.
  GdipSetTextRenderingHint(g, TextRenderingHintAntiAlias);
  for (int m = 0; m < kMarkerCount; ++m) {
    if (m != dragged_ && markers_[m].shown) DrawMarker(g, markers_[m]);
  }
  if (Valid(dragged_) && markers_[dragged_].shown) DrawMarker(g, markers_[dragged_]);
}

void MarkerSet::Draw() {
  if (saved_.dc()) {
    BitBlt(target_, plot_.left, plot_.top, plot_.right - plot_.left, plot_.bottom - plot_.top,
           saved_.dc(), 0, 0, SRCCOPY);
  }
  if (!layer_.dc()) {
    DrawMarkers(target_);
    return;
  }
  if (!layerCurrent_) {
    GdiPlusGraphics graphics(layer_.dc());
    if (graphics.get()) GdipGraphicsClear(graphics.get(), 0x00000000);
    DrawMarkers(layer_.dc());
    layerCurrent_ = true;
  }
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // Source and target use the same coordinates because the layer starts at the back buffer's
  // origin.
  AlphaBlend(target_, plot_.left, plot_.top, plot_.right - plot_.left, plot_.bottom - plot_.top,
             layer_.dc(), plot_.left, plot_.top, plot_.right - plot_.left, plot_.bottom - plot_.top,
             over);
}

int MarkerSet::MarkerAt(int x, int y) const {
  int best = -1;
  long long bestDistance = 0;
  for (int m = 0; m < kMarkerCount; ++m) {
    const Marker& marker = markers_[m];
    if (!marker.shown || !Contains(marker.hitRect, x, y)) continue;
    // Widened before subtracting, so that far-off pointer positions can't overflow the difference.
    const long long dx = static_cast<long long>(x) - marker.x;
    const long long dy = static_cast<long long>(y) - marker.y;
    const long long distance = dx * dx + dy * dy;
    // Later markers are drawn over earlier ones: among equals the last wins.
    if (best < 0 || distance <= bestDistance) {
      best = m;
      bestDistance = distance;
    }
  }
  return best;
}

int MarkerSet::Grab(int x, int y) {
  const int at = MarkerAt(x, y);
  // The dragged marker is drawn last, so a different one changes the stacking even if nothing
  // moves.
  if (at != dragged_) Changed();
  dragged_ = at;
  if (dragged_ < 0) return -1;
  Marker& grabbed = markers_[dragged_];
  // Keeps the marker from jumping to the pointer: grabbed at 105 with its position at 100, it goes
  // to 120 when the pointer reaches 125.
  grabOffset_ = POINT{x - grabbed.x, y - grabbed.y};
  if (grabbed.hot != 1) Changed();
  grabbed.hot = 1;
  for (int m = 0; m < kMarkerCount; ++m) {
    if (m != dragged_ && markers_[m].showOnHover && markers_[m].shown) {
      markers_[m].shown = 0;
      Changed();
    }
  }
  return dragged_;
}

void MarkerSet::Hover(int x, int y) {
  for (Marker& marker : markers_) {
    if (!marker.showOnHover) continue;
    const int shown = Contains(marker.hitRect, x, y) ? 1 : 0;
    if (shown != marker.shown) Changed();
    marker.shown = shown;
  }
  // Has to follow the loop, since MarkerAt skips markers not yet shown.
  hovered_ = MarkerAt(x, y);
}

POINT MarkerSet::DragTarget(int x, int y) const {
  // Only y is limited here, to 23..141 for rows 22..142; x may leave the plot until PlaceAtPixel
  // limits it.
  POINT target{x - grabOffset_.x, y - grabOffset_.y};
  if (target.y < plot_.top + 1) target.y = plot_.top + 1;
  if (target.y > plot_.bottom - 1) target.y = plot_.bottom - 1;
  return target;
}

// Markers hidden by Grab stay hidden until Hover or SetVisibility shows them again, and hovered_
// keeps its value.
void MarkerSet::Release() {
  for (Marker& marker : markers_) {
    if (marker.hot) Changed();
    marker.hot = 0;
  }
  if (dragged_ != -1) Changed();
  dragged_ = -1;
}

}  // namespace trivo
