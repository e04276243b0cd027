// The 1/12-octave moving average: bin k is the mean of bins lo..hi, with
// w = floor(k (2^(1/24) - 2^(-1/24))) cut so that k + w <= 4096, lo = k - w
// (at least 0) and hi = k + w (at most 4095). The windows below were worked
// out by hand; the input k^2 tells both ends of a window apart from its mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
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

// The running sum against each window summed on its own, over spectra with
// the dynamic range a band's output has: within 1e-12 relative for every bin.
struct ShapeCase {
  const char* name;
  std::function<double(int bin, std::uint32_t& random)> level;
};

class SpectrumSmoothingShapes : public ::testing::TestWithParam<ShapeCase> {};

double Uniform(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return (state >> 8) / 16777216.0;
}

TEST_P(SpectrumSmoothingShapes, EveryMeanIsItsWindowsWithin1e12) {
  std::uint32_t random = 2024;
  std::vector<double> src(kSpectrumPoints, 0.0);
  for (int k = 0; k < kSpectrumBins; ++k) src[k] = GetParam().level(k, random) + 1e-18;
  std::vector<double> dst(kSpectrumPoints, 0.0);
  const double lower = std::pow(2.0, -1.0 / 24);
  const double upper = std::pow(2.0, 1.0 / 24);
  SpectrumAnalyser::SmoothSpectrum(src.data(), dst.data(), lower, upper);
  for (int k = 0; k < kSpectrumBins; ++k) {
    int w = static_cast<int>(std::floor(k * (upper - lower)));
    if (k + w > kSpectrumBins) w = kSpectrumBins - k;
    const int lo = std::max(k - w, 0);
    const int hi = std::min(k + w, kSpectrumBins - 1);
    double sum = 0.0;
    for (int j = lo; j <= hi; ++j) sum += src[j];
    const double mean = sum / (hi - lo + 1);
    ASSERT_NEAR(dst[k], mean, 1e-12 * mean) << "bin " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpectrumSmoothingShapes,
    ::testing::Values(
        ShapeCase{"WhiteNoise", [](int, std::uint32_t& r) { return 1e-3 * Uniform(r); }},
        // Every bin anywhere between 1e-18 and 1, at random.
        ShapeCase{"RandomLevelsOver360Db",
                  [](int, std::uint32_t& r) { return std::pow(10.0, -18.0 * Uniform(r)); }},
        // A steep low pass: full level to bin 40, then 48 dB per octave down
        // to the guard.
        ShapeCase{"SteepLowPass",
                  [](int k, std::uint32_t& r) {
                    const double level = k < 40 ? 1.0 : std::pow(40.0 / k, 8.0);
                    return level * (0.5 + Uniform(r));
                  }},
        ShapeCase{"SteepHighPass",
                  [](int k, std::uint32_t& r) {
                    const double level = k > 3000 ? 1.0 : std::pow((k + 1) / 3001.0, 8.0);
                    return level * (0.5 + Uniform(r));
                  }},
        // One full-scale sine among silent bins.
        ShapeCase{"OneLoudBin", [](int k, std::uint32_t&) { return k == 700 ? 1.0 : 0.0; }},
        ShapeCase{"Silence", [](int, std::uint32_t&) { return 0.0; }}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::spectrum_test
