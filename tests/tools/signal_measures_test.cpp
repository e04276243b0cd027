// The figures that band_figures prints, against signals whose figures are
// known in closed form.
#include "tools/figures/signal_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace trivo::figures {
namespace {

constexpr double kRate = 48000;

std::vector<double> Sine(double hz, double amplitude, int length) {
  std::vector<double> x(static_cast<std::size_t>(length));
  for (int n = 0; n < length; ++n) x[static_cast<std::size_t>(n)] = amplitude * std::sin(2 * M_PI * hz * n / kRate);
  return x;
}

TEST(SignalMeasures, RmsAboveReadsASineAboveAndNothingBelow) {
  // 9000 Hz and 1000 Hz fall between bins of a 4096-point window as well.
  for (double hz : {9000.0, 8003.7}) {
    EXPECT_NEAR(RmsAbove(Sine(hz, 0.3, 8192), 1000, 4096, 6000, kRate), 0.3 / std::sqrt(2.0), 2e-3) << hz;
  }
  EXPECT_LT(RmsAbove(Sine(1000.0, 0.3, 8192), 1000, 4096, 6000, kRate), 1e-7);
  // A sum: only the part above counts.
  std::vector<double> both = Sine(200.0, 0.5, 8192);
  const std::vector<double> high = Sine(12000.0, 0.01, 8192);
  for (std::size_t n = 0; n < both.size(); ++n) both[n] += high[n];
  EXPECT_NEAR(RmsAbove(both, 0, 4096, 6000, kRate), 0.01 / std::sqrt(2.0), 1e-5);
}

TEST(SignalMeasures, PeakAndStepFindTheLargestInTheRange) {
  const std::vector<double> x = {0.0, 0.5, -0.25, 0.75, 0.7, -0.9, 0.0};
  EXPECT_EQ(PeakOf(x, 0, 7).value, 0.9);
  EXPECT_EQ(PeakOf(x, 0, 7).at, 5u);
  EXPECT_EQ(PeakOf(x, 0, 5).value, 0.75);
  EXPECT_EQ(LargestStep(x, 0, 7).value, 1.6);  // 0.7 -> -0.9
  EXPECT_EQ(LargestStep(x, 0, 7).at, 5u);
  EXPECT_EQ(LargestStep(x, 0, 4).value, 1.0);  // -0.25 -> 0.75
  EXPECT_EQ(PeakOf(x, 3, 100).value, 0.9);     // the end is clipped to the signal
}

}  // namespace
}  // namespace trivo::figures
