// Bessel bands whose upper edge lies near the Nyquist frequency: the order-2
// correction moves the upper edge up by 1.272, which must not carry it past
// fs/2, where the prewarped frequency turns negative and the section
// unstable or not a number. Stability is judged by the poles, found as the
// roots of each section's denominator.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "engine/design/bessel.h"
#include "support/polynomial_roots.h"

namespace trivo {
namespace {

enum class Kind { kLowPass, kBandPass };

struct EdgeCase {
  Kind kind;
  int order;
  double f1;
  double f2;
  double fs;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << (c.kind == Kind::kLowPass ? "low pass" : "band pass") << " order " << c.order << " "
      << c.f1 << ".." << c.f2 << " Hz at " << c.fs << " Hz";
}

class BesselNearNyquistTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BesselNearNyquistTest, SectionsAreFiniteWithEveryPoleInsideTheUnitCircle) {
  const EdgeCase& c = GetParam();
  FilterSection sections[kMaxSections];
  for (FilterSection& s : sections) s = FilterSection::Identity();
  const int count = c.kind == Kind::kLowPass
                        ? DesignBesselLowPass(c.f2, c.fs, c.order, sections)
                        : DesignBesselBandPass(c.f1, c.f2, c.fs, c.order, sections);
  ASSERT_GE(count, 1);
  for (int i = 0; i < count; ++i) {
    const FilterSection& s = sections[i];
    for (int k = 0; k < 5; ++k) {
      ASSERT_TRUE(std::isfinite(s.b[k]) && std::isfinite(s.a[k]))
          << "section " << i << " tap " << k;
    }
    ASSERT_NE(s.a[0], 0.0);
    // a0 z^4 + a1 z^3 + ... + a4: trailing zero taps are poles at the origin.
    int degree = 4;
    while (degree > 0 && s.a[degree] == 0.0) --degree;
    std::vector<long double> denominator;
    for (int k = 0; k <= degree; ++k) denominator.push_back(s.a[k]);
    if (degree == 0) continue;
    for (const test::ComplexL& pole : test::PolynomialRoots(denominator)) {
      EXPECT_LT(std::abs(pole), 1.0L)
          << "section " << i << " pole " << pole.real() << " " << pole.imag();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TopEdges, BesselNearNyquistTest,
                         ::testing::Values(EdgeCase{Kind::kLowPass, 2, 0, 18000, 48000},
                                           EdgeCase{Kind::kLowPass, 2, 0, 20000, 48000},
                                           EdgeCase{Kind::kLowPass, 2, 0, 22000, 48000},
                                           EdgeCase{Kind::kLowPass, 2, 0, 22000, 44100},
                                           EdgeCase{Kind::kLowPass, 2, 0, 15000, 32000},
                                           EdgeCase{Kind::kBandPass, 2, 15000, 20000, 48000},
                                           EdgeCase{Kind::kBandPass, 2, 5000, 22000, 44100},
                                           EdgeCase{Kind::kBandPass, 2, 1000, 15000, 32000}));

}  // namespace
}  // namespace trivo
