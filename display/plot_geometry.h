// The graph's plot area and the mappings between pixels and values that the
// markers use. x is logarithmic in frequency, y linear in dB:
//
//   x     = left + floor((log10 f - log10 10) (right - left + 1) / (log10 20000 - log10 10) + 0.5),
//           not below 0
//   f     = 10^(log10 10 + (x - left) (log10 20000 - log10 10) / (right - left + 1))
//   y     = top + floor((38 - level) (bottom - top + 1) / 76 + 0.5)
//   level = 38 - 76 (y - top) / (bottom - top + 1)
//
// (logs are taken of the value + 1e-18, so 0 Hz maps far left, not to NaN).
// Every value maps to a defined pixel: a frequency that is NaN or not above
// 0 lies at the far left (x 0), a NaN level far below the plot, and every
// position is limited to +-2^20, so arithmetic on it never overflows.
#pragma once

namespace trivo {

struct PlotArea {
  int left = 21;
  int top = 22;
  int right = 469;
  int bottom = 142;
  double xMinLog = 1.0;                  // log10 10 Hz
  double xMaxLog = 4.301029995663981;    // log10 20000 Hz
  double yMin = -38.0;                   // dB at the bottom
  double yMax = 38.0;                    // dB at the top
};

// The display's plot rectangle (21, 22)-(469, 142) over 10 Hz..20 kHz and
// -38..+38 dB, and the graph's frame (19, 20)-(471, 144) around it.
constexpr PlotArea kDisplayPlotArea{};
constexpr int kGraphFrameLeft = 19;
constexpr int kGraphFrameTop = 20;
constexpr int kGraphFrameRight = 471;
constexpr int kGraphFrameBottom = 144;

int FrequencyToX(const PlotArea& plot, double hz);
double XToFrequency(const PlotArea& plot, int x);
int LevelToY(const PlotArea& plot, double db);
double YToLevel(const PlotArea& plot, int y);

}  // namespace trivo
