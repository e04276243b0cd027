// The levels' logarithm against std::log over the whole range of positive
// normal numbers (and the points where the mantissa's range turns over), its
// AVX2 variant bit for bit against the plain one on odd lengths with guard
// words around the buffer, and values that are no positive normal number
// taken as VecLnInPlace takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "display/level_logarithm.h"
#include "display/level_logarithm_kernel.h"
#include "engine/primitives/variants.h"

namespace trivo {
namespace {

// Positive normal numbers with exponents spread over the whole range, and
// the edges: powers of two, the neighbours of sqrt(1/2) and sqrt(2), the
// smallest normal and the largest finite number, the guard level 1e-18.
std::vector<double> Samples(std::size_t count) {
  std::vector<double> values = {1.0,
                                2.0,
                                0.5,
                                std::nextafter(std::sqrt(0.5), 0.0),
                                std::sqrt(0.5),
                                std::nextafter(std::sqrt(0.5), 1.0),
                                std::nextafter(std::sqrt(2.0), 0.0),
                                std::sqrt(2.0),
                                std::nextafter(1.0, 0.0),
                                std::nextafter(1.0, 2.0),
                                1e-18,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max()};
  std::mt19937_64 random(20241231);
  std::uniform_real_distribution<double> exponent(-707.0, 709.0);
  while (values.size() < count) values.push_back(std::exp(exponent(random)));
  return values;
}

double UlpsApart(double a, double b) {
  const double ulp = std::nextafter(std::fabs(b), std::numeric_limits<double>::infinity()) - std::fabs(b);
  return std::fabs(a - b) / (b == 0.0 ? std::numeric_limits<double>::denorm_min() : ulp);
}

TEST(LevelLogarithm, WithinTwoUnitsInTheLastPlaceOfStdLog) {
  const std::vector<double> x = Samples(200000);
  std::vector<double> ln = x;
  LnLevelsInPlace(ln.data(), static_cast<int>(ln.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double expected = std::log(x[i]);
    if (expected == 0.0) {
      ASSERT_EQ(ln[i], 0.0) << x[i];
    } else {
      ASSERT_LE(UlpsApart(ln[i], expected), 2.0) << "x = " << x[i];
    }
  }
}

TEST(LevelLogarithm, Avx2VariantGivesThePlainBitsAndStaysInsideItsBuffer) {
  if (!ProcessorHasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
  constexpr double kGuard = -12345.678;
  constexpr int kGuardWords = 8;
  const std::vector<double> x = Samples(600);
  for (int length : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 64, 511}) {
    std::vector<double> plain(x.begin(), x.begin() + length);
    level_logarithm::LnOfNormals(plain.data(), length);
    std::vector<double> buffer(length + 2 * kGuardWords, kGuard);
    std::copy(x.begin(), x.begin() + length, buffer.begin() + kGuardWords);
    avx2::LnOfNormals(buffer.data() + kGuardWords, length);
    for (int g = 0; g < kGuardWords; ++g) {
      ASSERT_EQ(buffer[g], kGuard) << length;
      ASSERT_EQ(buffer[kGuardWords + length + g], kGuard) << length;
    }
    for (int i = 0; i < length; ++i) {
      ASSERT_EQ(std::memcmp(&plain[i], &buffer[kGuardWords + i], sizeof(double)), 0)
          << "length " << length << ", value " << i;
    }
  }
}

TEST(LevelLogarithm, ValuesOtherThanPositiveNormalNumbersAsVecLnTakesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double subnormal = std::numeric_limits<double>::denorm_min() * 12345.0;
  std::vector<double> values = {2.0, 0.0, -0.0, -3.0, inf, std::nan(""), subnormal, 1e-18};
  LnLevelsInPlace(values.data(), static_cast<int>(values.size()));
  EXPECT_DOUBLE_EQ(values[0], std::log(2.0));
  EXPECT_EQ(values[1], -inf);
  EXPECT_TRUE(std::isnan(values[3]));
  EXPECT_EQ(values[4], inf);
  EXPECT_TRUE(std::isnan(values[5]));
  EXPECT_DOUBLE_EQ(values[6], std::log(subnormal));
  EXPECT_DOUBLE_EQ(values[7], std::log(1e-18));
}

}  // namespace
}  // namespace trivo
