#include "tools/skins/draw_parts.h"

#include <cmath>

#include "tools/skins/skin_layout.h"

namespace trivo::skins {
namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void DrawWell(Canvas& c, int x, int y, int w, int h) {
  c.Fill(x, y, w, h, palette::kWell);
  c.Frame(x, y, w, h, palette::kWellEdge);
  // Shade along the top edge: the field lies below the panel.
  c.HLine(x + 1, x + w - 2, y + 1, Hex(0x050607));
}

void DrawSliderSlot(Canvas& c, int x, int y) {
  namespace L = layout;
  cairo_t* cr = c.cr();
  // Gain scale every 6 dB from +18 (track top) to -18 (track bottom); the
  // 0 dB mark is longer and lighter.
  for (int step = 0; step <= 6; ++step) {
    const double t = step / 6.0;
    const int row =
        y + L::kTrackTop + static_cast<int>(std::lround(t * (L::kTrackBottom - L::kTrackTop)));
    const bool zero = step == 3;
    const bool end = step == 0 || step == 6;
    const Rgb colour = zero ? palette::kLabel : (end ? palette::kLabelDim : palette::kTick);
    c.HLine(x + (zero ? 0 : 1), x + 3, row, colour);
    c.HLine(x + 18, x + (zero ? 20 : 19), row, colour);
  }
  // The slot: three pixels wide, rounded, a little longer than the travel.
  cairo_save(cr);
  c.RoundedPath(x + L::kTrackLeft - 0.5, y + L::kTrackTop - 3.5, 4.0,
                L::kTrackBottom - L::kTrackTop + 7.0, 2.0);
  c.SetColour(Hex(0x070809));
  cairo_fill_preserve(cr);
  c.SetColour(palette::kWellEdge);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawKindFrame(Canvas& c, int x, int kind) {
  DrawWell(c, x, 0, 13, 10);
  if (kind == 0) return;
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, 1, 11, 8);
  cairo_clip(cr);
  c.SetColour(palette::kAccent);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double low = 7.0, high = 3.0;
  const double left = x + 2.0, right = x + 11.0;
  switch (kind) {
    case 1:  // high pass: rises, then flat
      cairo_move_to(cr, left, low);
      cairo_curve_to(cr, x + 4.5, low, x + 5.0, high, x + 7.0, high);
      cairo_line_to(cr, right, high);
      break;
    case 2:  // low pass: flat, then falls
      cairo_move_to(cr, left, high);
      cairo_line_to(cr, x + 6.0, high);
      cairo_curve_to(cr, x + 8.0, high, x + 8.5, low, right, low);
      break;
    case 3:  // band pass: a hump
      cairo_move_to(cr, left, low);
      cairo_curve_to(cr, x + 4.5, low, x + 5.0, high, x + 6.5, high);
      cairo_curve_to(cr, x + 8.0, high, x + 8.5, low, right, low);
      break;
    default:  // all pass: flat
      cairo_move_to(cr, left, 5.0);
      cairo_line_to(cr, right, 5.0);
      break;
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawThumb(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // Soft shadow below the cap.
  c.RoundedPath(1.0, 3.5, 14.0, 11.0, 2.5);
  c.SetColour(Hex(0x000000), 0.45);
  cairo_fill(cr);
  c.RoundedPath(0.5, 2.0, 14.0, 11.0, 2.5);
  c.SetColour(Hex(0x0E1012));
  cairo_fill(cr);
  c.RoundedPath(1.5, 3.0, 12.0, 9.0, 1.8);
  cairo_clip(cr);
  c.VerticalGradient(1, 3, 13, 9, Hex(0xC9CFD4), Hex(0x737B82));
  // Grip lines either side of the centre line.
  c.HLine(2, 12, 4, Hex(0xE4E8EB), 0.6);
  c.HLine(2, 12, 10, Hex(0x50575D), 0.8);
  cairo_reset_clip(cr);
  // The centre line marks the value: row 7 is the thumb's centre.
  c.HLine(1, 13, 7, Hex(0x1A1D20));
  c.HLine(3, 11, 7, palette::kAccent);
  cairo_restore(cr);
}

void DrawKnobDot(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.SetColour(Hex(0x000000), 0.65);
  cairo_arc(cr, 3.5, 3.5, 3.4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_t* light = cairo_pattern_create_radial(2.8, 2.8, 0.2, 3.5, 3.5, 2.7);
  cairo_pattern_add_color_stop_rgb(light, 0, 1.0, 0.92, 0.75);
  cairo_pattern_add_color_stop_rgb(light, 1, palette::kAccent.r, palette::kAccent.g,
                                   palette::kAccent.b);
  cairo_set_source(cr, light);
  cairo_arc(cr, 3.5, 3.5, 2.6, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
}

void DrawLogoMark(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 30.0, h / 28.0);
  // Four overlapping humps, one per band, on a 30 x 28 grid.
  const double base = 23.0;
  for (int band = 0; band < 4; ++band) {
    const double left = 1.0 + band * 6.0;
    const double peak = 5.0 + (band % 2) * 3.0;
    cairo_move_to(cr, left, base);
    cairo_curve_to(cr, left + 4.0, base, left + 4.0, peak, left + 7.0, peak);
    cairo_curve_to(cr, left + 10.0, peak, left + 10.0, base, left + 14.0, base);
    cairo_close_path(cr);
    const Rgb colour = palette::kBand[band];
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // The base line the bands stand on.
  cairo_set_source_rgb(cr, palette::kLabel.r, palette::kLabel.g, palette::kLabel.b);
  cairo_rectangle(cr, 1.0, base + 1.5, 28.0, 1.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace trivo::skins
