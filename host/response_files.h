// The two forms of `orvane response`: CSV (one row per frequency, three
// columns per curve) and a PNG plot of three panes (magnitude in dB, phase in
// degrees, group delay in ms over frequency in Hz on a log axis) with a
// legend: bands in their own colours, sums in black over them, the left
// channel solid, the right dashed.
#pragma once

#include <string>

#include "host/frequency_response.h"

namespace trivo {

// frequency_hz, then <curve>_db, <curve>_deg, <curve>_ms for every curve.
bool WriteResponseCsv(const std::string& path, const ResponseSet& set, std::string* error);

// Where the plot puts things, so that a reader (or a test) can find a value.
struct PlotPane {
  double left = 0, top = 0, right = 0, bottom = 0;  // pixels of the plotting area
  double low = 0, high = 0;                          // values at bottom and top
  const char* unit = "";
};

struct PlotGeometry {
  int width = 1100;
  int height = 980;
  double lowHz = 10, highHz = 20000;
  PlotPane panes[3];  // magnitude, phase, group delay
  double X(double hz) const;
  double Y(int pane, double value) const;
};

// The layout and value ranges for the set: magnitude from 72 dB below the
// highest point (rounded up to 6 dB) to it, phase -180 .. 180, group delay
// over what the curves reach where they are within 60 dB of the top.
PlotGeometry PlotGeometryFor(const ResponseSet& set);

bool WriteResponsePng(const std::string& path, const ResponseSet& set, std::string* error);

// The colour of a curve as red, green, blue in 0..1.
void CurveColour(const ResponseCurve& curve, double rgb[3]);

}  // namespace trivo
