/*
 * Paints the ground of the response display: face, graph grid, axis labels and switch captions, in
 * that order, each over the one before. Grid lines and labels get their positions from the same
 * two mapping functions, which is what keeps them aligned. Whatever else is drawn over this bitmap
 * has to use the same mapping to agree with the grid.
 */
#include <cmath>
#include <string>

#include "tools/skins/draw_backgrounds.h"
#include "tools/skins/skin_layout.h"

namespace trivo::skins {
namespace L = layout;
namespace {

// The graph's axes: log10 of 10 Hz .. 20 kHz across the plot's 448 pixels,
// +38 .. -38 dB down its 120 pixels with 0 dB at row 82.
double FrequencyX(double hz) {
  // The logarithm less 1 runs from 0 at 10 Hz to 3.301 at 20 kHz. 1 kHz gives 2 / 3.301 = 0.606 of
  // the way, about 271 pixels from the left edge.
  return L::kPlotLeft +
         (std::log10(hz) - 1.0) * (L::kPlotRight - L::kPlotLeft) / (std::log10(20000.0) - 1.0);
}
// 120 pixels for 76 dB make about 1.58 pixels per dB, so +12 dB lies at 63.05 and is drawn on row
// 63.
double LevelY(double db) { return 82.0 - db * (L::kPlotBottom - L::kPlotTop) / 76.0; }

TextStyle ScaleStyle() {
  TextStyle style;
  style.size_px = 6.0;
  style.bold = false;
  style.colour = palette::kLabelDim;
  return style;
}

void DrawGrid(Canvas& c) {
  const int w = L::kPlotRight - L::kPlotLeft;
  const int h = L::kPlotBottom - L::kPlotTop;
  c.Fill(L::kGraphFrameLeft, L::kGraphFrameTop, L::kGraphFrameRight - L::kGraphFrameLeft,
         L::kGraphFrameBottom - L::kGraphFrameTop, palette::kButtonEdge);
  c.Frame(L::kGraphFrameLeft, L::kGraphFrameTop, L::kGraphFrameRight - L::kGraphFrameLeft,
          L::kGraphFrameBottom - L::kGraphFrameTop, palette::kWellEdge);
  c.Fill(L::kPlotLeft, L::kPlotTop, w, h, palette::kScreen);
  // Frequency lines 20..90, 100..900, ... with the decades darker.
  for (double decade = 10.0; decade <= 10000.0; decade *= 10.0) {
    for (int k = 1; k <= 9; ++k) {
      const double hz = decade * k;
      // 10 Hz is the plot's left edge and gets no line. In the last decade only 10 and 20 kHz pass
      // this test.
      if (hz <= 10.0 || hz > 20000.0) continue;
      const int x = static_cast<int>(FrequencyX(hz));
      // 20 kHz maps to the right edge; comparing with one pixel less also catches it if rounding
      // lands just below.
      if (x >= L::kPlotRight - 1) continue;
      c.VLine(x, L::kPlotTop, L::kPlotBottom - 1,
              k == 1 ? palette::kScreenGridMajor : palette::kScreenGrid);
    }
  }
  // Level lines every 12 dB; 0 dB darkest.
  for (int db = -36; db <= 36; db += 12) {
    const int y = static_cast<int>(LevelY(db));
    c.HLine(L::kPlotLeft, L::kPlotRight - 1, y,
            db == 0 ? palette::kScreenZero : palette::kScreenGrid);
  }
}

void DrawScales(Canvas& c) {
  const TextStyle style = ScaleStyle();
  struct Mark {
    double hz;
    const char* text;
  };
  const Mark marks[] = {{20, "20"},   {50, "50"},   {100, "100"}, {200, "200"},  {500, "500"},
                        {1000, "1k"}, {2000, "2k"}, {5000, "5k"}, {10000, "10k"}};
  const double cy = 14.0;
  // The end labels are aligned inwards to the plot's edges, unlike the others, which are centred
  // on their lines.
  c.Text(L::kPlotLeft, cy, "10", style, Align::kLeft);
  for (const Mark& mark : marks) c.Text(FrequencyX(mark.hz), cy, mark.text, style);
  c.Text(L::kPlotRight, cy, "20k", style, Align::kRight);
  TextStyle unit = style;
  unit.bold = true;
  c.Text(L::kGraphFrameRight + 2.0, cy, "Hz", unit, Align::kLeft);
  c.Text(L::kGraphFrameLeft - 3.0, cy, "dB", unit, Align::kRight);
  for (int db = -36; db <= 36; db += 12) {
    // to_string writes the minus itself but no plus: "-12", "0", "+12".
    const std::string text = db > 0 ? "+" + std::to_string(db) : std::to_string(db);
    c.Text(L::kGraphFrameLeft - 3.0, LevelY(db), text, style, Align::kRight);
  }
}

void DrawToggleCaptions(Canvas& c) {
  TextStyle caption;
  caption.size_px = 6.0;
  caption.colour = palette::kLabel;
  // One centre serves the four captions below, so these switches have to share the x of
  // kToggleSpectrum.
  const double cx = L::kToggleSpectrum.x + L::kToggleFrame.w / 2.0;
  c.Text(cx, L::kToggleSpectrum.y - 5.0, "FFT", caption);
  c.Text(cx, L::kToggleFill.y - 5.0, "FILL", caption);
  c.Text(cx, L::kToggleTotal.y - 5.0, "TOT", caption);
  c.Text(cx, L::kToggleBands.y - 5.0, "Bx", caption);
  c.Text(L::kToggleShow.x - 4.0, L::kToggleShow.y + L::kToggleFrame.h / 2.0, "MARKERS", caption,
         Align::kRight);
  // Spectrum switches above, curve switches below.
  c.HLine(L::kGraphFrameRight + 3, L::kDisplay.w - 3, 80, palette::kFaceEdge);
}

}  // namespace

void DrawDisplayBackground(Canvas& c) {
  c.Fill(0, 0, c.width(), c.height(), palette::kDisplayFace);
  DrawGrid(c);
  DrawScales(c);
  DrawToggleCaptions(c);
}

}  // namespace trivo::skins
