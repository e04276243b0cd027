#include "display/plot_geometry.h"

#include <cmath>

namespace trivo {
namespace {

constexpr double kLogGuard = 1e-18;

}  // namespace

int FrequencyToX(const PlotArea& plot, double hz) {
  const double span = plot.xMaxLog - plot.xMinLog;
  const double offset = (std::log10(hz + kLogGuard) - plot.xMinLog) * (plot.right - plot.left + 1) / span;
  const double x = plot.left + std::floor(offset + 0.5);
  return x < 0 ? 0 : static_cast<int>(x);
}

double XToFrequency(const PlotArea& plot, int x) {
  const double span = plot.xMaxLog - plot.xMinLog;
  return std::pow(10.0, plot.xMinLog + (x - plot.left) * span / (plot.right - plot.left + 1));
}

int LevelToY(const PlotArea& plot, double db) {
  const double span = plot.yMax - plot.yMin;
  return plot.top + static_cast<int>(std::floor((plot.yMax - db) * (plot.bottom - plot.top + 1) / span + 0.5));
}

double YToLevel(const PlotArea& plot, int y) {
  const double span = plot.yMax - plot.yMin;
  return plot.yMax - span * (y - plot.top) / (plot.bottom - plot.top + 1);
}

}  // namespace trivo
