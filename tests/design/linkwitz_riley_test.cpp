// Linkwitz-Riley designs: the squared Butterworth response, the fixed
// section formulas and the two exact-cutoff cases.
#include "engine/design/linkwitz_riley.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/design/band_pass_transform.h"
#include "support/cascade_response.h"

namespace trivo {
namespace {

using test::CascadeMagnitudeDb;
using test::EvaluateDescending;
using test::kPiL;
using test::WarpL;

constexpr long double kMinus6Db = -6.0205999132796240L;  // 20 log10(1/2)

// Analog half-order Butterworth polynomials, with the rounded quartic used at order 8.
std::vector<long double> HalfOrderPrototype(int order) {
  switch (order) {
    case 2:
      return {1.0L, 1.0L};
    case 4:
      return {1.0L, std::sqrt(2.0L), 1.0L};
    case 6:
      return {1.0L, 2.0L, 2.0L, 1.0L};
    default:
      return {1.0L, 2.613L, 3.414L, 2.613L, 1.0L};
  }
}

// |H| in dB of the two cascaded half-order sections: the prototype at x = W/K
// (low pass) or K/W (high pass), twice.
long double AnalyticDb(int order, long double x) {
  const test::ComplexL p = EvaluateDescending(HalfOrderPrototype(order), test::ComplexL(0.0L, x));
  return -40.0L * std::log10(std::abs(p));
}

TEST(LinkwitzRileyDesign, LowAndHighPassAreTheSquaredHalfOrderButterworth) {
  const double fs = 44100.0, f = 1800.0;
  for (int order : {2, 4, 6, 8}) {
    SCOPED_TRACE(order);
    FilterSection lp[2], hp[2];
    ASSERT_TRUE(DesignLinkwitzRileyLowPass(f, fs, order, lp[0]));
    ASSERT_TRUE(DesignLinkwitzRileyHighPass(f, fs, order, hp[0]));
    lp[1] = lp[0];
    hp[1] = hp[0];
    // -6.02 dB at the crossover; order 8's rounded coefficients miss it by under 0.003 dB.
    const double tolerance = order == 8 ? 3e-3 : 1e-9;
    EXPECT_NEAR(CascadeMagnitudeDb(lp, 2, f, fs), kMinus6Db, tolerance);
    EXPECT_NEAR(CascadeMagnitudeDb(hp, 2, f, fs), kMinus6Db, tolerance);
    const long double K = WarpL(f, fs);
    for (double g = 20.0; g < 22000.0; g *= 1.23) {
      test::ExpectMagnitude(lp, 2, g, fs, AnalyticDb(order, WarpL(g, fs) / K));
      test::ExpectMagnitude(hp, 2, g, fs, AnalyticDb(order, K / WarpL(g, fs)));
    }
  }
}

// Order 4 at 1000 Hz: the second-order Butterworth low pass, written out.
TEST(LinkwitzRileyDesign, OrderFourTapsAreTheSecondOrderButterworthFormula) {
  const double fs = 48000.0;
  FilterSection lp, hp;
  ASSERT_TRUE(DesignLinkwitzRileyLowPass(1000.0, fs, 4, lp));
  ASSERT_TRUE(DesignLinkwitzRileyHighPass(1000.0, fs, 4, hp));
  std::vector<long double> b, a;
  const long double K = WarpL(1000.0, fs);
  test::BilinearReference({0, 0, 1}, {1, std::sqrt(2.0L), 1}, K, b, a);
  const FilterSection n = test::Normalised(lp);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(n.b[i], b[i], 1e-15);
    EXPECT_NEAR(n.a[i], a[i], 1e-14);
  }
  EXPECT_EQ(hp.b[0], 1.0);
  EXPECT_EQ(hp.b[1], -2.0);
  EXPECT_EQ(hp.b[2], 1.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hp.a[i], lp.a[i]);
  EXPECT_EQ(lp.b[3], 0.0);
  EXPECT_EQ(lp.a[3], 0.0);
}

// Order 6 at exactly a quarter of the sample rate takes K = 1: every tap is
// then a small integer.
TEST(LinkwitzRileyDesign, OrderSixAtAQuarterOfTheRateUsesAnExactCutoff) {
  FilterSection lp, hp;
  ASSERT_TRUE(DesignLinkwitzRileyLowPass(12000.0, 48000.0, 6, lp));
  ASSERT_TRUE(DesignLinkwitzRileyHighPass(11025.0, 44100.0, 6, hp));
  const double b[4] = {1, 3, 3, 1};
  const double a[4] = {6, 0, 2, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lp.b[i], b[i]) << i;
    EXPECT_EQ(lp.a[i], a[i]) << i;
    EXPECT_EQ(hp.a[i], a[i]) << i;
  }
}

TEST(LinkwitzRileyDesign, BandPassIsMinusSixDecibelsAtBothEdgesAndFlatAtTheCentre) {
  const double fs = 48000.0, f1 = 600.0, f2 = 3000.0;
  const long double centre = std::atan(std::sqrt(WarpL(f1, fs) * WarpL(f2, fs))) * fs / kPiL;
  for (int order : {2, 4, 6, 8}) {
    SCOPED_TRACE(order);
    FilterSection distinct[2];
    const int n = DesignLinkwitzRileyBandPass(f1, f2, fs, order, distinct);
    ASSERT_EQ(n, order <= 4 ? 1 : 2);
    FilterSection cascade[4];
    for (int i = 0; i < n; ++i) cascade[2 * i] = cascade[2 * i + 1] = distinct[i];
    EXPECT_NEAR(CascadeMagnitudeDb(cascade, 2 * n, f1, fs), kMinus6Db, 1e-8);
    EXPECT_NEAR(CascadeMagnitudeDb(cascade, 2 * n, f2, fs), kMinus6Db, 1e-8);
    EXPECT_NEAR(CascadeMagnitudeDb(cascade, 2 * n, centre, fs), 0.0L, 1e-9);
  }
}

// Order 2 installs the band-pass section from (s + 1): an order-2 section.
TEST(LinkwitzRileyDesign, OrderTwoBandPassIsTheFirstOrderFactorSection) {
  FilterSection s[2];
  ASSERT_EQ(DesignLinkwitzRileyBandPass(600.0, 3000.0, 48000.0, 2, s), 1);
  EXPECT_EQ(s[0].b[1], 0.0);
  EXPECT_EQ(s[0].b[2], -s[0].b[0]);
  EXPECT_EQ(s[0].a[3], 0.0);
  EXPECT_EQ(s[0].a[4], 0.0);
}

// A band half the sample rate wide takes K = 1 exactly: the gain is (1 - r)^2.
TEST(LinkwitzRileyDesign, OrderFourBandPassOfHalfTheRateUsesAnExactCutoff) {
  const double fs = 1000.0, f1 = 100.0, f2 = 600.0;
  const BandPassTransform t = MakeBandPassTransform(f1, f2, fs);
  ASSERT_NE(t.K, 1.0);  // tan(pi/4) rounds below 1
  FilterSection s[2];
  ASSERT_EQ(DesignLinkwitzRileyBandPass(f1, f2, fs, 4, s), 1);
  EXPECT_EQ(s[0].b[0], (1.0 - t.r) * (1.0 - t.r));
}

TEST(LinkwitzRileyDesign, OtherOrdersAreRejectedAndLeaveTheSectionAlone) {
  for (int order : {-2, 0, 1, 3, 5, 7, 10}) {
    FilterSection s = {{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}};
    FilterSection pair[2] = {s, s};
    EXPECT_FALSE(DesignLinkwitzRileyLowPass(1000.0, 48000.0, order, s)) << order;
    EXPECT_FALSE(DesignLinkwitzRileyHighPass(1000.0, 48000.0, order, s)) << order;
    EXPECT_EQ(DesignLinkwitzRileyBandPass(500.0, 2000.0, 48000.0, order, pair), 0) << order;
    EXPECT_EQ(s.b[0], 7.0);
    EXPECT_EQ(pair[0].a[0], 7.0);
  }
}

}  // namespace
}  // namespace trivo
