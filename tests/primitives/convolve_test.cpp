// Convolution on both of its paths against the direct sum in long double.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/primitives/convolve.h"
#include "engine/primitives/status.h"
#include "support/guarded.h"

namespace {

using trivo_test::GuardedArray;
using trivo_test::PseudoRandom;

TEST(Convolve, DifferenceWithSumGivesSecondDifference) {
  const double a[] = {1, -1}, b[] = {1, 1};
  // Filled with 9, which is no expected result, so an element left unwritten fails its check.
  double y[3] = {9, 9, 9};
  ASSERT_EQ(trivo::Convolve(a, 2, b, 2, y), trivo::kStatusOk);
  EXPECT_EQ(y[0], 1.0);
  EXPECT_EQ(y[1], 0.0);
  EXPECT_EQ(y[2], -1.0);
}

TEST(Convolve, BothPathsMatchTheDirectSum) {
  struct Case {
    const char* path;
    int len1;
    int len2;
  };
  // The lengths sit on both sides of the switch: 118 + 32 - 1 = 149 results is labelled direct,
  // 119 + 32 - 1 = 150 fft. With 200 and 31 the result is longer, 230, but the shorter input keeps
  // it direct.
  const Case cases[] = {
      {"direct, single taps", 1, 1},
      {"direct, six by six", 6, 6},
      {"direct, result of 149", 118, 32},
      {"direct, shorter of 31", 200, 31},
      {"fft, one block at the threshold", 119, 32},
      {"fft, one block, second longer", 40, 100},
      {"fft, overlap-add", 1000, 33},
      {"fft, overlap-add, second longer", 64, 5000},
      {"fft, long blocks", 3000, 700},
  };
  for (const Case& c : cases) {
    const std::vector<double> a = PseudoRandom(static_cast<std::size_t>(c.len1), 21u);
    const std::vector<double> b = PseudoRandom(static_cast<std::size_t>(c.len2), 22u);
    const std::size_t total = static_cast<std::size_t>(c.len1 + c.len2 - 1);
    GuardedArray y(total);
    ASSERT_EQ(trivo::Convolve(a.data(), c.len1, b.data(), c.len2, y.data()), trivo::kStatusOk) << c.path;
    EXPECT_TRUE(y.GuardsIntact()) << c.path;
    // Rounding of the transforms spreads over the whole result: allow a share
    // of the overall scale besides each element's own terms.
    long double energyA = 0, energyB = 0;
    for (double v : a) energyA += static_cast<long double>(v) * v;
    for (double v : b) energyB += static_cast<long double>(v) * v;
    // By Cauchy-Schwarz no element of the result can exceed this product of the two norms.
    const double scale = static_cast<double>(std::sqrt(energyA * energyB));
    for (std::size_t k = 0; k < total; ++k) {
      long double sum = 0, magnitude = 0;
      for (std::size_t i = 0; i < a.size(); ++i) {
        // k < i has to come first: the indices are unsigned, so k - i would wrap for k = 0, i = 1.
        if (k < i || k - i >= b.size()) continue;
        sum += static_cast<long double>(a[i]) * b[k - i];
        // Summing absolute values keeps the tolerance from shrinking where terms cancel.
        magnitude += std::fabs(static_cast<long double>(a[i]) * b[k - i]);
      }
      // For single taps magnitude and scale both equal |a[0] b[0]|, which allows 4e-14 of it.
      ASSERT_NEAR(y[k], static_cast<double>(sum), 2e-14 * (static_cast<double>(magnitude) + scale))
          << c.path << " element " << k;
    }
  }
}

}  // namespace
