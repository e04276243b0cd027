// The 1/12-octave moving average: bin k is the mean of bins lo..hi, with
// w = floor(k (2^(1/24) - 2^(-1/24))) cut so that k + w <= 4096, lo = k - w
// (at least 0) and hi = k + w (at most 4095). The windows below were worked
// out by hand; the input k^2 tells both ends of a window apart from its mean.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/spectrum_rig.h"

namespace trivo::spectrum_test {
namespace {

struct WindowCase {
  int bin;
  int lo;
  int hi;
};

class SpectrumSmoothingWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SpectrumSmoothingWindow, BinIsTheMeanOverItsWindow) {
  const WindowCase& c = GetParam();
  std::vector<double> src(kSpectrumPoints, -1.0e9);  // bins above 4095 must never be read
  for (int k = 0; k < kSpectrumBins; ++k) src[k] = static_cast<double>(k) * k;
  std::vector<double> dst(kSpectrumPoints, 0.0);

  SpectrumAnalyser::SmoothSpectrum(src.data(), dst.data(), std::pow(2.0, -1.0 / 24),
                                   std::pow(2.0, 1.0 / 24));

  double sum = 0.0;
  for (int k = c.lo; k <= c.hi; ++k) sum += static_cast<double>(k) * k;
  EXPECT_NEAR(dst[c.bin], sum / (c.hi - c.lo + 1), 1e-9 * (1.0 + sum));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SpectrumSmoothingWindow,
    ::testing::Values(WindowCase{0, 0, 0}, WindowCase{17, 17, 17}, WindowCase{18, 17, 19},
                      WindowCase{35, 33, 37}, WindowCase{100, 95, 105}, WindowCase{1000, 943, 1057},
                      WindowCase{3000, 2827, 3173}, WindowCase{3873, 3650, 4095},
                      WindowCase{4000, 3904, 4095}, WindowCase{4095, 4094, 4095}),
    [](const auto& info) { return "Bin" + std::to_string(info.param.bin); });

}  // namespace
}  // namespace trivo::spectrum_test
