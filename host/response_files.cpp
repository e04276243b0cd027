/*
 * Writes a set of response curves as a CSV table or draws it with Cairo as a plot. For the plot,
 * PlotGeometryFor first derives the axis ranges from the data; the panes are then drawn through
 * the X and Y mappings of that geometry, and the legend goes beside them. Curves are read by
 * frequency index, so each one needs a point for every entry of set.frequencies. Both writers
 * return false with a message that starts with the path.
 */
#include "host/response_files.h"

#include "platform/imports/cairo_imports.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/number_text.h"

namespace trivo {
namespace {

constexpr double kLeftMargin = 80, kRightEdge = 900, kTop = 30;
constexpr double kPaneHeight = 260, kPaneGap = 60;
constexpr double kLegendLeft = 925;
constexpr double kMagnitudeSpanDb = 72;
// Used both to choose the group delay range and to decide which phase and delay points are drawn,
// so the delay axis is scaled to just the points that appear.
constexpr double kVisibleBelowTopDb = 60;

std::string Format(double v) { return NumberText(v, kReportDigits); }

std::string CurveLabel(const ResponseCurve& c) {
  return std::string(c.channel == 0 ? "L " : "R ") +
         (c.band == 0 ? std::string("sum") : "band " + std::to_string(c.band));
}

// Round numbers for grid steps: 1, 2, 5 times a power of ten.
double NiceStep(double span, int lines) {
  // A span of 72 over 8 lines gives raw 9 and power 1; 1, 2 and 5 are too small, so the step is
  // 10.
  const double raw = span / lines;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

// 500 becomes "500" and 2000 becomes "2k".
std::string HzLabel(double hz) {
  char text[16];
  if (hz >= 1000) std::snprintf(text, sizeof text, "%gk", hz / 1000);
  else std::snprintf(text, sizeof text, "%g", hz);
  return text;
}

// Places the inked box of the text rather than its origin: y is its vertical centre, and alignX is
// the part of its width left of x. A text 40 wide at x = 100 with alignX 1 covers 60 to 100.
void Text(cairo_t* cr, double x, double y, const std::string& text, double alignX) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, x - alignX * e.width - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
}

double PaneValue(const ResponsePoint& p, int pane) {
  return pane == 0 ? p.magnitudeDb : pane == 1 ? p.phaseDegrees : p.groupDelayMs;
}

void DrawPane(cairo_t* cr, const PlotGeometry& g, int index, const ResponseSet& set) {
  const PlotPane& pane = g.panes[index];
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, pane.left, pane.top, pane.right - pane.left, pane.bottom - pane.top);
  cairo_fill(cr);
  // Grid: decades and their multiples on the frequency axis, round steps on
  // the value axis.
  cairo_set_line_width(cr, 1);
  cairo_set_font_size(cr, 11);
  for (double decade = 1; decade <= 100000; decade *= 10) {
    for (int m = 1; m < 10; ++m) {
      const double hz = decade * m;
      // The 0.1 % of slack keeps the lines at the ends of the axis when rounding puts a limit just
      // inside them.
      if (hz < g.lowHz * 0.999 || hz > g.highHz * 1.001) continue;
      // The half pixel centres a line of width 1 on a pixel column; on a whole coordinate it would
      // smear over two.
      const double x = std::round(g.X(hz)) + 0.5;
      cairo_set_source_rgb(cr, m == 1 ? 0.7 : 0.88, m == 1 ? 0.7 : 0.88, m == 1 ? 0.7 : 0.88);
      cairo_move_to(cr, x, pane.top);
      cairo_line_to(cr, x, pane.bottom);
      cairo_stroke(cr);
      if (m == 1 || m == 2 || m == 5) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        Text(cr, x, pane.bottom + 10, HzLabel(hz), 0.5);
      }
    }
  }
  // Phase has a fixed 45 degree grid, which meets -180, 0 and 180 exactly.
  const double step = index == 1 ? 45.0 : NiceStep(pane.high - pane.low, 8);
  // Starts at the first multiple of step inside the pane: with low = -66 and step 10 that is -60.
  // The 1e-9 keeps the top line in spite of rounding built up by the additions.
  for (double v = std::ceil(pane.low / step) * step; v <= pane.high + 1e-9; v += step) {
    const double y = std::round(g.Y(index, v)) + 0.5;
    cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
    cairo_move_to(cr, pane.left, y);
    cairo_line_to(cr, pane.right, y);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // A value that is zero but for rounding, or a negative zero, is labelled as plain 0.
    Text(cr, pane.left - 6, y, Format(std::fabs(v) < 1e-9 ? 0.0 : v), 1.0);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_font_size(cr, 12);
  Text(cr, pane.left - 45, pane.top - 14, pane.unit, 0.0);
  Text(cr, pane.right, pane.bottom + 26, "Hz", 1.0);
  cairo_rectangle(cr, pane.left + 0.5, pane.top + 0.5, pane.right - pane.left - 1, pane.bottom - pane.top - 1);
  cairo_stroke(cr);

  // The curves, clipped to the pane; gaps where a value is missing.
  cairo_save(cr);
  cairo_rectangle(cr, pane.left, pane.top, pane.right - pane.left, pane.bottom - pane.top);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1.5);
  // Bands first, the sums over them.
  std::vector<const ResponseCurve*> order;
  for (const ResponseCurve& curve : set.curves) if (curve.band != 0) order.push_back(&curve);
  for (const ResponseCurve& curve : set.curves) if (curve.band == 0) order.push_back(&curve);
  for (const ResponseCurve* drawn : order) {
    const ResponseCurve& curve = *drawn;
    double rgb[3];
    CurveColour(curve, rgb);
    cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
    const double dashes[] = {6.0, 4.0};
    // A dash count of 0 means a solid line. The cairo_restore below drops the pattern again, so
    // the next pane's grid is not dashed.
    cairo_set_dash(cr, dashes, curve.channel == 1 ? 2 : 0, 0);
    bool drawing = false;
    double previous = 0;
    for (std::size_t i = 0; i < set.frequencies.size(); ++i) {
      const double v = PaneValue(curve.points[i], index);
      // The magnitude pane shows every finite value; phase and delay are left out where the
      // curve's own magnitude is 60 dB or more below the top of the axis.
      const bool visible = std::isfinite(v) &&
                           (index == 0 || curve.points[i].magnitudeDb >
                                              g.panes[0].high - kVisibleBelowTopDb);
      // A phase wrapping from +180 to -180 breaks the line instead of
      // crossing the pane.
      const bool wrap = index == 1 && drawing && std::fabs(v - previous) > 180;
      // Both cases end the current line, but a wrapped point is still used, as the start of the
      // next one. A step from 179 to -179 is a difference of 358 and breaks the line.
      if (!visible || wrap) {
        if (drawing) cairo_stroke(cr);
        drawing = false;
        if (!visible) continue;
      }
      const double x = g.X(set.frequencies[i]);
      // Values outside the pane are kept as they are up to 1e6 beyond it, so a line leaving the
      // pane keeps its slope and is cut by the clip.
      const double y = g.Y(index, std::clamp(v, pane.low - 1e6, pane.high + 1e6));
      if (drawing) cairo_line_to(cr, x, y);
      else cairo_move_to(cr, x, y);
      drawing = true;
      previous = v;
    }
    if (drawing) cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawLegend(cairo_t* cr, const ResponseSet& set) {
  cairo_set_font_size(cr, 12);
  double y = kTop + 10;
  for (const ResponseCurve& curve : set.curves) {
    double rgb[3];
    CurveColour(curve, rgb);
    cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
    cairo_set_line_width(cr, 3);
    const double dashes[] = {6.0, 4.0};
    cairo_set_dash(cr, dashes, curve.channel == 1 ? 2 : 0, 0);
    cairo_move_to(cr, kLegendLeft, y);
    cairo_line_to(cr, kLegendLeft + 40, y);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Text(cr, kLegendLeft + 50, y, CurveLabel(curve), 0.0);
    y += 22;
  }
  char rate[64];
  std::snprintf(rate, sizeof rate, "%d Hz", set.sampleRate);
  Text(cr, kLegendLeft, y + 10, rate, 0.0);
}

}  // namespace

void CurveColour(const ResponseCurve& curve, double rgb[3]) {
  static const double kBands[5][3] = {
      {0, 0, 0}, {0.85, 0.1, 0.1}, {0.1, 0.6, 0.1}, {0.1, 0.3, 0.9}, {0.95, 0.55, 0.0}};
  // Entry 0 is the sum; bands above 4 share the colour of band 4. The channel plays no part here,
  // as the dashes tell left from right.
  std::memcpy(rgb, kBands[std::clamp(curve.band, 0, 4)], sizeof(double) * 3);
}

// Equal frequency ratios take equal widths: from 10 to 20000 Hz, about 447 Hz lands in the middle,
// at x = 490. Pane 0 serves for all three, as they share their left and right edges. Needs 0 <
// lowHz < highHz.
double PlotGeometry::X(double hz) const {
  const PlotPane& p = panes[0];
  return p.left + (p.right - p.left) * std::log(hz / lowHz) / std::log(highHz / lowHz);
}

// Pixel rows grow downwards, so low maps to the bottom and high to the top.
double PlotGeometry::Y(int pane, double value) const {
  const PlotPane& p = panes[pane];
  return p.bottom - (p.bottom - p.top) * (value - p.low) / (p.high - p.low);
}

PlotGeometry PlotGeometryFor(const ResponseSet& set) {
  PlotGeometry g;
  if (!set.frequencies.empty()) {
    g.lowHz = set.frequencies.front();
    g.highHz = set.frequencies.back();
  }
  double topDb = -1e300;
  for (const ResponseCurve& c : set.curves) {
    for (const ResponsePoint& p : c.points) {
      if (std::isfinite(p.magnitudeDb)) topDb = std::max(topDb, p.magnitudeDb);
    }
  }
  if (topDb < -1e299) topDb = 0;
  // Leaves at least 0.5 dB above the highest point: a top of 0 or 5.5 dB gives 6, and 5.6 gives
  // 12.
  const double highDb = std::ceil((topDb + 0.5) / 6.0) * 6.0;
  // Starting both at 0 keeps zero delay within the range.
  double lowMs = 0, highMs = 0;
  for (const ResponseCurve& c : set.curves) {
    for (const ResponsePoint& p : c.points) {
      if (p.magnitudeDb > highDb - kVisibleBelowTopDb && std::isfinite(p.groupDelayMs)) {
        lowMs = std::min(lowMs, p.groupDelayMs);
        highMs = std::max(highMs, p.groupDelayMs);
      }
    }
  }
  // A flat delay would leave a range of almost nothing, and Y divides by the range.
  if (highMs - lowMs < 1e-3) highMs = lowMs + 1;
  const double marginMs = 0.05 * (highMs - lowMs);
  // The 5 % margin goes below only when there are negative delays: 0 to 4 ms becomes 0 to 4.2, and
  // -1 to 3 becomes -1.2 to 3.2.
  const double ranges[3][2] = {{highDb - kMagnitudeSpanDb, highDb},
                               {-180, 180},
                               {lowMs < 0 ? lowMs - marginMs : 0.0, highMs + marginMs}};
  const char* units[3] = {"dB", "degrees", "ms"};
  for (int i = 0; i < 3; ++i) {
    PlotPane& p = g.panes[i];
    p.left = kLeftMargin;
    p.right = kRightEdge;
    // The tops come out at 30, 350 and 670, so the last pane ends at 930 and leaves 50 of the 980
    // rows for its labels.
    p.top = kTop + i * (kPaneHeight + kPaneGap);
    p.bottom = p.top + kPaneHeight;
    p.low = ranges[i][0];
    p.high = ranges[i][1];
    p.unit = units[i];
  }
  return g;
}

bool WriteResponseCsv(const std::string& path, const ResponseSet& set, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    *error = path + ": cannot be written: " + std::strerror(errno);
    return false;
  }
  std::string line = "frequency_hz";
  for (const ResponseCurve& c : set.curves) line += "," + c.name + "_db," + c.name + "_deg," + c.name + "_ms";
  std::fprintf(file, "%s\n", line.c_str());
  for (std::size_t i = 0; i < set.frequencies.size(); ++i) {
    line = Format(set.frequencies[i]);
    for (const ResponseCurve& c : set.curves) {
      const ResponsePoint& p = c.points[i];
      line += "," + Format(p.magnitudeDb) + "," + Format(p.phaseDegrees) + "," + Format(p.groupDelayMs);
    }
    std::fprintf(file, "%s\n", line.c_str());
  }
  // fclose writes out what is still buffered, so a full disk may show up only here.
  if (std::fclose(file) != 0) {
    *error = path + ": cannot be written: " + std::strerror(errno);
    return false;
  }
  return true;
}

bool WriteResponsePng(const std::string& path, const ResponseSet& set, std::string* error) {
  const PlotGeometry g = PlotGeometryFor(set);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, g.width, g.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (int i = 0; i < 3; ++i) DrawPane(cr, g, i, set);
  DrawLegend(cr, set);
  cairo_destroy(cr);
  // Cairo objects carry their error along and ignore drawing after it, so a surface that could not
  // be created is also reported by this status.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = path + ": cannot be written: " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace trivo
