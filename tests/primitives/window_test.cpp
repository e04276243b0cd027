// The Hann window against its formula, and its exact symmetry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/primitives/status.h"
#include "engine/primitives/window.h"
#include "support/guarded.h"

namespace {

// Feeds ones to the in-place Hann window, so that the array afterwards holds the window's own
// coefficients, and compares them with the formula for odd and even lengths. The formula is
// matched within a tolerance, but the zero ends and the mirror symmetry must be exact. Two further
// tests check the shape at an even length and the product with a signal that is not all ones.
TEST(HannWindow, MatchesFormulaIsExactlySymmetricAndZeroAtTheEnds) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int len : {3, 4, 5, 8, 63, 64, 513, 1024, 8192}) {
    trivo_test::GuardedArray w(static_cast<std::size_t>(len));
    for (int i = 0; i < len; ++i) w[static_cast<std::size_t>(i)] = 1.0;
    ASSERT_EQ(trivo::WindowHannInPlace(w.data(), len), trivo::kStatusOk);
    EXPECT_TRUE(w.GuardsIntact());
    EXPECT_EQ(w[0], 0.0);
    EXPECT_EQ(w[static_cast<std::size_t>(len - 1)], 0.0);
    for (int n = 0; n < len; ++n) {
      // Dividing by len - 1 puts a zero at both ends: for len 5, n = 1 gives 0.5 - 0.5 * cos(pi /
      // 2) = 0.5.
      const long double want = 0.5L - 0.5L * std::cos(2.0L * pi * n / (len - 1));
      ASSERT_NEAR(w[static_cast<std::size_t>(n)], static_cast<double>(want), 1e-13) << "len " << len << " n " << n;
      ASSERT_EQ(w[static_cast<std::size_t>(n)], w[static_cast<std::size_t>(len - 1 - n)]) << "len " << len;
    }
  }
}

TEST(HannWindow, EvenLengthRisesThenFallsAsItsMirror) {
  const int len = 16;
  std::vector<double> w(len, 1.0);
  ASSERT_EQ(trivo::WindowHannInPlace(w.data(), len), trivo::kStatusOk);
  for (int n = 1; n < len / 2; ++n) EXPECT_GT(w[static_cast<std::size_t>(n)], w[static_cast<std::size_t>(n - 1)]);
  // An even length has no single peak: for 16, elements 7 and 8 are equal, and the pairs run
  // outwards to 15 and 0.
  for (int n = 0; n < len / 2; ++n) EXPECT_EQ(w[static_cast<std::size_t>(len / 2 + n)], w[static_cast<std::size_t>(len / 2 - 1 - n)]);
}

TEST(HannWindow, MultipliesTheSignal) {
  std::vector<double> x = {5.0, -2.0, 4.0, 8.0, 3.0};
  ASSERT_EQ(trivo::WindowHannInPlace(x.data(), 5), trivo::kStatusOk);
  // Window of 5: 0, 0.5, 1, 0.5, 0.
  EXPECT_EQ(x[0], 0.0);
  EXPECT_NEAR(x[1], -1.0, 1e-15);
  EXPECT_NEAR(x[2], 4.0, 1e-15);
  EXPECT_NEAR(x[3], 4.0, 1e-15);
  EXPECT_EQ(x[4], 0.0);
}

}  // namespace
