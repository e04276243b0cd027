// One curve of the response graph: up to 140 points (x = log10 Hz, y = dB)
// plus three that close its area, a pen, a fill colour, a draw mode and a
// visible flag.
//
// Draw mode: bit 0 draws the line through the n points; bits 1 and 2 fill
// the closed area of the n + 3 points; bit 2 puts the closing points on the
// graph's bottom: (x[n-1], bottom), (x[0], bottom), (x[0], y[0]). Without
// bit 2 the area closes along the curve's own chord.
#pragma once

#include <cstdint>

#include "display/frequency_grid.h"
#include "platform/gdiplus/gdiplus.h"

namespace trivo {

constexpr int kCurveModeLine = 1;
constexpr int kCurveModeFillToBottom = 4;
constexpr float kCurvePenWidth = 0.1f;  // world units; drawn at least one pixel wide

struct GraphCurve {
  char name[32] = "UNNAMED_SET";
  platform::PointF points[kGridPointCount + 3] = {};
  int count = 0;  // n, without the closing points
  platform::ARGB pen = 0xFF000000;
  platform::ARGB fill = 0;
  int mode = kCurveModeLine;
  int visible = 0;

  bool DrawsLine() const { return (mode & 1) != 0; }
  bool FillsArea() const { return (mode & 6) != 0; }
};

}  // namespace trivo
