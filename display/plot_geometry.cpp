#include "display/plot_geometry.h"

#include <cmath>

namespace trivo {
namespace {

constexpr double kLogGuard = 1e-18;
// Pixel positions are kept within +-2^20, far outside any window and far
// from the int limits, so that the values a host may leave in the settings
// (NaN, infinities, frequencies at or below 0 at a sample rate of 0) map to
// positions with which every later step of integer arithmetic is defined.
constexpr double kPixelLimit = 1048576.0;

int ToPixel(double v) {
  if (v > kPixelLimit) return static_cast<int>(kPixelLimit);
  if (v < -kPixelLimit) return static_cast<int>(-kPixelLimit);
  return static_cast<int>(v);
}

}  // namespace

int FrequencyToX(const PlotArea& plot, double hz) {
  // No frequency (NaN) or none above 0 lies at the far left, as 0 Hz does.
  if (!(hz > 0)) hz = 0;
  const double span = plot.xMaxLog - plot.xMinLog;
  const double offset = (std::log10(hz + kLogGuard) - plot.xMinLog) * (plot.right - plot.left + 1) / span;
  const double x = plot.left + std::floor(offset + 0.5);
  return x < 0 ? 0 : ToPixel(x);
}

double XToFrequency(const PlotArea& plot, int x) {
  const double span = plot.xMaxLog - plot.xMinLog;
  return std::pow(10.0, plot.xMinLog + (static_cast<double>(x) - plot.left) * span /
                            (plot.right - plot.left + 1));
}

int LevelToY(const PlotArea& plot, double db) {
  // No level (NaN) lies below the graph's bottom.
  if (std::isnan(db)) db = -kPixelLimit;
  const double span = plot.yMax - plot.yMin;
  return ToPixel(plot.top + std::floor((plot.yMax - db) * (plot.bottom - plot.top + 1) / span + 0.5));
}

double YToLevel(const PlotArea& plot, int y) {
  const double span = plot.yMax - plot.yMin;
  return plot.yMax - span * (static_cast<double>(y) - plot.top) / (plot.bottom - plot.top + 1);
}

}  // namespace trivo
