// Bands with an edge at the Nyquist frequency, which the settings allow at
// rates up to 44 kHz: every designed section must be finite with each pole
// (a root of its denominator) inside the unit circle. Designed at fs/2
// itself, the steep low passes put poles on or past it.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "engine/design/band_design.h"
#include "support/polynomial_roots.h"

namespace trivo {
namespace {

using namespace band_codes;

struct NyquistCase {
  int kind;
  int prototype;
  int order;
  double f1;
  double f2;
  double fs;
};

void PrintTo(const NyquistCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " prototype " << c.prototype << " order " << c.order << " " << c.f1
      << ".." << c.f2 << " Hz at " << c.fs << " Hz";
}

class BandAtNyquistTest : public ::testing::TestWithParam<NyquistCase> {};

TEST_P(BandAtNyquistTest, SectionsAreFiniteWithEveryPoleInsideTheUnitCircle) {
  const NyquistCase& c = GetParam();
  const BandDesign d = DesignBand(c.kind, c.prototype, c.order, c.f1, c.f2, c.fs);
  ASSERT_FALSE(d.unchanged);
  ASSERT_GE(d.sectionCount, 1);
  for (int i = 0; i < d.sectionCount; ++i) {
    const FilterSection& s = d.sections[i];
    for (int k = 0; k < 5; ++k) {
      ASSERT_TRUE(std::isfinite(s.b[k]) && std::isfinite(s.a[k]))
          << "section " << i << " tap " << k;
    }
    ASSERT_NE(s.a[0], 0.0);
    int degree = 4;  // trailing zero taps are poles at the origin
    while (degree > 0 && s.a[degree] == 0.0) --degree;
    if (degree == 0) continue;
    std::vector<long double> denominator(s.a, s.a + degree + 1);
    for (const test::ComplexL& pole : test::PolynomialRoots(denominator)) {
      EXPECT_LT(std::abs(pole), 1.0L) << "section " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EdgesAtHalfTheRate, BandAtNyquistTest,
    ::testing::Values(NyquistCase{kLowPass, kLinkwitzRiley, 8, 15, 16000, 32000},
                      NyquistCase{kLowPass, kLinkwitzRiley, 8, 15, 22000, 44000},
                      NyquistCase{kLowPass, kButterworth, 8, 15, 16000, 32000},
                      NyquistCase{kLowPass, kBessel, 4, 15, 16000, 32000},
                      NyquistCase{kLowPass, kBessel, 4, 15, 4000, 8000},
                      NyquistCase{kBandPass, kBessel, 3, 1000, 16000, 32000},
                      NyquistCase{kBandPass, kBessel, 4, 1000, 22000, 44000},
                      NyquistCase{kBandPass, kButterworth, 4, 15999, 16000, 32000},
                      NyquistCase{kBandPass, kLinkwitzRiley, 8, 15999, 16000, 32000},
                      NyquistCase{kHighPass, kLinkwitzRiley, 8, 15999, 16000, 32000},
                      NyquistCase{kHighPass, kBessel, 4, 15999, 16000, 32000}));

}  // namespace
}  // namespace trivo
