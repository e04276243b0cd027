#include "tools/skins/draw_knob.h"

#include <cmath>

namespace trivo::skins {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSweepStart = kPi / 6.0;  // lower left, measured clockwise from straight down
constexpr double kSweepEnd = 11.0 * kPi / 6.0;

// The knob's angle convention on the screen: 0 below the centre, pi/2 left.
double PointX(double cx, double r, double angle) { return cx - r * std::sin(angle); }
double PointY(double cy, double r, double angle) { return cy + r * std::cos(angle); }

// The same angle in cairo's convention (0 to the right, clockwise).
double CairoAngle(double angle) { return angle + kPi / 2.0; }

}  // namespace

void DrawKnobBody(Canvas& c, layout::Point at, const KnobScale& scale) {
  cairo_t* cr = c.cr();
  const double cx = at.x + layout::kKnobSide * 0.5;
  const double cy = at.y + layout::kKnobSide * 0.5;
  cairo_save(cr);

  // Scale ticks outside the body, longer at both ends and the middle.
  cairo_set_line_width(cr, 1.0);
  for (int i = 0; i < scale.ticks; ++i) {
    const double t = static_cast<double>(i) / (scale.ticks - 1);
    const double angle = kSweepStart + t * (kSweepEnd - kSweepStart);
    const bool major = i == 0 || i == scale.ticks - 1 || 2 * i == scale.ticks - 1;
    const double inner = 14.0;
    const double outer = major ? 16.5 : 15.5;
    c.SetColour(major ? palette::kLabelDim : palette::kTick);
    cairo_move_to(cr, PointX(cx, inner, angle), PointY(cy, inner, angle));
    cairo_line_to(cr, PointX(cx, outer, angle), PointY(cy, outer, angle));
    cairo_stroke(cr);
  }

  // Drop shadow, then the body: a dark cap with a soft top light.
  c.SetColour(Hex(0x000000), 0.45);
  cairo_arc(cr, cx + 0.6, cy + 1.2, 12.6, 0, 2 * kPi);
  cairo_fill(cr);
  c.SetColour(palette::kButtonEdge);
  cairo_arc(cr, cx, cy, 12.5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(cx, cy - 12, cx, cy + 12);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.36, 0.39, 0.43);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.16, 0.18, 0.20);
  cairo_set_source(cr, body);
  cairo_arc(cr, cx, cy, 11.6, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // The groove on which the dot travels, over the 300 degree sweep.
  cairo_set_line_width(cr, 2.2);
  c.SetColour(Hex(0x101214));
  cairo_arc(cr, cx, cy, layout::kKnobDotRadius, CairoAngle(kSweepStart), CairoAngle(kSweepEnd));
  cairo_stroke(cr);

  // Inner cap.
  cairo_pattern_t* cap = cairo_pattern_create_radial(cx - 2, cy - 3, 0.5, cx, cy, 7.5);
  cairo_pattern_add_color_stop_rgb(cap, 0, 0.33, 0.36, 0.40);
  cairo_pattern_add_color_stop_rgb(cap, 1, 0.20, 0.22, 0.25);
  cairo_set_source(cr, cap);
  cairo_arc(cr, cx, cy, 7.3, 0, 2 * kPi);
  cairo_fill(cr);
  c.SetColour(Hex(0x000000), 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_arc(cr, cx, cy, 7.3, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_restore(cr);

  TextStyle numbers;
  numbers.size_px = 6.0;
  numbers.bold = false;
  numbers.colour = palette::kLabelDim;
  // The end values under the two ends of the sweep.
  const double end_y = PointY(cy, 16.5, kSweepStart) + 3.5;
  c.Text(PointX(cx, 16.5, kSweepStart), end_y, scale.minimum, numbers);
  c.Text(PointX(cx, 16.5, kSweepEnd), end_y, scale.maximum, numbers);
  if (!scale.middle.empty()) c.Text(cx, cy - 19.0, scale.middle, numbers);
}

}  // namespace trivo::skins
