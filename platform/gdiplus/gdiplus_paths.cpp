// Lines, curves and filled areas: the points go through the world transform
// into device space, where the path is built and stroked or filled.
#include <cmath>
#include <vector>

#include "platform/gdiplus/cardinal_spline.h"
#include "platform/gdiplus/gdiplus_drawing.h"
#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {
namespace {

// Maps the points into device space, for either point type. Returns false at the first result that
// isn't finite, which catches bad input as well as overflow in the transform; out is then only
// partly filled and the callers drop it. A negative count would become a huge size in resize, so
// callers must enforce their minimum count first.
template <typename PointT>
bool ToDevice(const GpGraphics& graphics, const PointT* points, INT count,
              std::vector<DevicePoint>& out) {
  out.resize(static_cast<std::size_t>(count));
  for (INT i = 0; i < count; ++i) {
    const DevicePoint p = ToDevicePath(graphics, points[i].X, points[i].Y);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    out[static_cast<std::size_t>(i)] = p;
  }
  return true;
}

// Takes points already in device space and strokes them under the scope's identity transform, so
// the line width is in device pixels and the world scale enters only through PenDeviceWidth. The
// line is therefore equally thick in all directions: under a world scale of 4 by 1, a world-unit
// pen of width 1 becomes sqrt(4 * 1) = 2 pixels wide.
Status Stroke(GpGraphics* graphics, GpPen* pen, const std::vector<DevicePoint>& points,
              double tension) {
  // Opened before the path is built and alive until after the stroke, so the clip, transform and
  // smoothing hold for both and the settings below are undone on return.
  DrawScope scope(*graphics);
  cairo_t* cr = graphics->cr;
  AppendCardinalSpline(cr, points.data(), static_cast<int>(points.size()), tension, false);
  cairo_set_line_width(cr, PenDeviceWidth(*pen, graphics->world));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  // With a limit of 10, cairo bevels a corner once its miter would exceed ten line widths, which
  // happens at angles below about 11.5 degrees.
  cairo_set_miter_limit(cr, 10.0);
  SetSourceArgb(cr, pen->color);
  cairo_stroke(cr);
  return Ok;
}

template <typename PointT>
Status StrokePoints(GpGraphics* graphics, GpPen* pen, const PointT* points, INT count,
                    double tension) {
  // A line or curve needs two points. All checks, including the one in ToDevice, come before the
  // scope is opened, so a rejected call leaves the cairo context untouched.
  if (!graphics || !pen || !points || count < 2 || !std::isfinite(tension)) return InvalidParameter;
  std::vector<DevicePoint> device;
  if (!ToDevice(*graphics, points, count, device)) return InvalidParameter;
  return Stroke(graphics, pen, device, tension);
}

// Fills the path the caller has built inside its own DrawScope; cairo_fill also clears that path.
// The mode matters only where the outline overlaps itself: the middle of a five-pointed star drawn
// in one stroke is filled by winding and left empty by alternate.
void Fill(GpGraphics* graphics, const GpBrush* brush, FillMode mode) {
  cairo_t* cr = graphics->cr;
  cairo_set_fill_rule(cr, mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  SetSourceArgb(cr, SolidFillOf(brush)->color);
  cairo_fill(cr);
}

template <typename PointT>
Status FillClosed(GpGraphics* graphics, GpBrush* brush, const PointT* points, INT count,
                  double tension, FillMode mode) {
  // An area needs at least three points, and a mode other than the two known ones is refused here
  // because Fill would take it as alternate.
  if (!graphics || !brush || !points || count < 3 || !std::isfinite(tension) ||
      (mode != FillModeAlternate && mode != FillModeWinding)) {
    return InvalidParameter;
  }
  std::vector<DevicePoint> device;
  if (!ToDevice(*graphics, points, count, device)) return InvalidParameter;
  DrawScope scope(*graphics);
  AppendCardinalSpline(graphics->cr, device.data(), count, tension, true);
  Fill(graphics, brush, mode);
  return Ok;
}

// A count of zero or less gives an empty vector, which FillClosed then rejects by its count. The
// pointer isn't checked, so the caller must do that.
std::vector<GpPointF> ToPointsF(const GpPoint* points, INT count) {
  std::vector<GpPointF> out(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = {static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y)};
  }
  return out;
}

// The ellipse inscribed in a world rectangle: four Bezier quarters, whose
// control points are mapped exactly by the affine transform.
void AppendEllipse(const GpGraphics& graphics, double x, double y, double w, double h) {
  // The handle length for a quarter of a unit circle, 4/3 * (sqrt(2) - 1); the curve then strays
  // from the true arc by less than 0.03 percent of the radius. A width of 100 gives rx = 50 and ox
  // of about 27.6.
  constexpr double kKappa = 0.5522847498307936;
  const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
  const double ox = rx * kKappa, oy = ry * kKappa;
  // Starts at the right end and goes by way of the largest y, the left end and the smallest y back
  // to the start. Entries 0, 3, 6, 9 and 12 lie on the ellipse, the others are handles.
  const double pts[13][2] = {
      {cx + rx, cy},      {cx + rx, cy + oy}, {cx + ox, cy + ry}, {cx, cy + ry},
      {cx - ox, cy + ry}, {cx - rx, cy + oy}, {cx - rx, cy},      {cx - rx, cy - oy},
      {cx - ox, cy - ry}, {cx, cy - ry},      {cx + ox, cy - ry}, {cx + rx, cy - oy},
      {cx + rx, cy}};
  DevicePoint d[13];
  for (int i = 0; i < 13; ++i) d[i] = ToDevicePath(graphics, pts[i][0], pts[i][1]);
  cairo_t* cr = graphics.cr;
  cairo_move_to(cr, d[0].x, d[0].y);
  // Each quarter starts where the last one ended, so a step takes two handles and an end point: i
  // = 1, 4, 7, 10 end at points 3, 6, 9 and 12.
  for (int i = 1; i < 13; i += 3) {
    cairo_curve_to(cr, d[i].x, d[i].y, d[i + 1].x, d[i + 1].y, d[i + 2].x, d[i + 2].y);
  }
  cairo_close_path(cr);
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

// Tension 0 turns the spline into straight segments, which lets lines share the curve code.
Status GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  const GpPointF points[2] = {{x1, y1}, {x2, y2}};
  return StrokePoints(graphics, pen, points, 2, 0.0);
}

// The integers reach ToDevicePath as doubles without passing through REAL, so large coordinates
// aren't rounded on the way.
Status GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2) {
  const GpPoint points[2] = {{x1, y1}, {x2, y2}};
  return StrokePoints(graphics, pen, points, 2, 0.0);
}

Status GdipDrawLines(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
  return StrokePoints(graphics, pen, points, count, 0.0);
}

Status GdipDrawLinesI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count) {
  return StrokePoints(graphics, pen, points, count, 0.0);
}

// A tension of 0.5 is the default for curves called without one, open or closed.
Status GdipDrawCurve(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
  return StrokePoints(graphics, pen, points, count, 0.5);
}

Status GdipDrawCurveI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count) {
  return StrokePoints(graphics, pen, points, count, 0.5);
}

Status GdipDrawCurve2(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count,
                      REAL tension) {
  return StrokePoints(graphics, pen, points, count, tension);
}

Status GdipDrawCurve2I(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count,
                       REAL tension) {
  return StrokePoints(graphics, pen, points, count, tension);
}

Status GdipFillClosedCurve(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, INT count) {
  return FillClosed(graphics, brush, points, count, 0.5, FillModeAlternate);
}

Status GdipFillClosedCurveI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count) {
  return FillClosed(graphics, brush, points, count, 0.5, FillModeAlternate);
}

Status GdipFillClosedCurve2(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, INT count,
                            REAL tension, GpFillMode mode) {
  return FillClosed(graphics, brush, points, count, tension, mode);
}

Status GdipFillClosedCurve2I(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count,
                             REAL tension, GpFillMode mode) {
  // Has to come before the conversion, which reads the points whenever count is positive.
  if (!points) return InvalidParameter;
  const std::vector<GpPointF> converted = ToPointsF(points, count);
  return FillClosed(graphics, brush, converted.data(), count, tension, mode);
}

Status GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                         REAL height) {
  if (!graphics || !brush || !AllFinite({x, y, width, height})) return InvalidParameter;
  // Finite inputs can still overflow in x + width; ToDevice rejects the result. A negative width
  // or height only reverses the direction of the outline, which the alternate rule ignores, so the
  // area between the edges is still filled.
  const GpPointF corners[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  return FillClosed(graphics, brush, corners, 4, 0.0, FillModeAlternate);
}

Status GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  return GdipFillRectangle(graphics, brush, static_cast<REAL>(x), static_cast<REAL>(y),
                           static_cast<REAL>(width), static_cast<REAL>(height));
}

Status GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                       REAL height) {
  if (!graphics || !brush || !AllFinite({x, y, width, height})) return InvalidParameter;
  DrawScope scope(*graphics);
  AppendEllipse(*graphics, x, y, width, height);
  // The outline doesn't cross itself, so both fill rules would give the same area.
  Fill(graphics, brush, FillModeWinding);
  return Ok;
}

Status GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  return GdipFillEllipse(graphics, brush, static_cast<REAL>(x), static_cast<REAL>(y),
                         static_cast<REAL>(width), static_cast<REAL>(height));
}

}  // namespace platform
