// Bessel designs against the analog Bessel response, which the bilinear
// transform reproduces exactly at the prewarped frequencies.
#include "engine/design/bessel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/design/bessel_prototype.h"
#include "engine/design/butterworth.h"
#include "support/cascade_response.h"
#include "support/polynomial_roots.h"

namespace trivo {
namespace {

using test::CascadeMagnitudeDb;
using test::ComplexL;
using test::EvaluateDescending;
using test::kPiL;
using test::NormalisedBesselPolynomial;

// Builds reference levels from the normalised Bessel polynomial, evaluated in long double on the
// imaginary axis, and compares the designed sections with them over a frequency sweep. A digital
// frequency is prewarped, turned into the prototype's own frequency by the low-pass, high-pass or
// band-pass mapping, and looked up there. Order 2 needs its edges moved first, because the design
// moves them too. The remaining tests fix the section counts, the tap layout and scaling, and the
// handling of orders outside the designed range.
constexpr double kFs = 48000.0;

// The factor 2 cancels wherever two of these values are divided, and in the band-pass mapping as
// well. It matters just where a value is turned back into Hz, which is why the band-pass test
// takes atan of omega0 / 2.
long double OmegaL(long double f, long double fs) { return 2.0L * std::tan(kPiL * f / fs); }

// Level (dB) of 1 / P(j x) for the normalised Bessel polynomial of order n.
long double PrototypeDb(int n, long double x) {
  // Coefficients run from the highest power down and the constant term is 1, so the level is 0 dB
  // at x = 0 and falls as x grows.
  return -20.0L *
         std::log10(std::abs(EvaluateDescending(NormalisedBesselPolynomial(n), ComplexL(0.0L, x))));
}

// The frequency each order designs at: order 2 moves f2 up by 1.272 and f1 down by 0.786.
double DesignedLow(int n, double f2) { return n == 2 ? f2 * 1.272 : f2; }
// 0.786 is about 1 / 1.272, the same correction mirrored for a high pass. The band-pass test uses
// this function for its lower edge and DesignedLow for its upper edge, so the names refer to the
// filter kind, not to the edge.
double DesignedHigh(int n, double f1) { return n == 2 ? f1 * 0.786 : f1; }

// Slots start as identity because a design may leave its unused upper taps as they were; the
// checks for exact zeros there rely on this.
struct Sections {
  FilterSection s[kMaxSections + 1];
  Sections() {
    for (FilterSection& x : s) x = FilterSection::Identity();
  }
};

// Marks a section that a design must not touch. A 7 still in place after the call shows that
// nothing was written there.
const FilterSection kGuard = {{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}};

TEST(BesselDesign, PrototypeIsTheNormalisedReverseBesselPolynomial) {
  for (int n = 1; n <= 4; ++n) {
    double p[5];
    BesselPrototype(n, p);
    const std::vector<long double> expected = NormalisedBesselPolynomial(n);
    for (int k = 0; k <= n; ++k) EXPECT_NEAR(p[k], expected[k], 1e-14) << n << " " << k;
  }
  double p2[3];
  BesselPrototype(2, p2);
  EXPECT_NEAR(p2[1], std::sqrt(3.0), 1e-15);
}

TEST(BesselDesign, LowAndHighPassFollowTheAnalogResponseForOrders1To4) {
  const double f1 = 500.0, f2 = 2000.0;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    Sections lp, hp;
    ASSERT_EQ(DesignBesselLowPass(f2, kFs, n, lp.s), 1);
    ASSERT_EQ(DesignBesselHighPass(f1, kFs, n, hp.s), 1);
    const long double omegaLow = OmegaL(DesignedLow(n, f2), kFs);
    const long double omegaHigh = OmegaL(DesignedHigh(n, f1), kFs);
    for (double f = 10.0; f < 23900.0; f *= 1.17) {
      const long double omega = OmegaL(f, kFs);
      test::ExpectMagnitude(lp.s, 1, f, kFs, PrototypeDb(n, omega / omegaLow));
      // The high pass is the prototype with its frequency inverted, hence omegaHigh / omega where
      // the low pass has omega / omegaLow. The sweep stops below 24000 Hz, where the tangent
      // diverges.
      test::ExpectMagnitude(hp.s, 1, f, kFs, PrototypeDb(n, omegaHigh / omega));
    }
    for (int k = n + 1; k < 5; ++k) {
      EXPECT_EQ(lp.s[0].b[k], 0.0);
      EXPECT_EQ(lp.s[0].a[k], 0.0);
    }
  }
}

// Order 2 is corrected to about -3 dB at the nominal frequency; orders 3 and
// 4 keep the prototype's level at 1 rad/s.
TEST(BesselDesign, LevelAtTheNominalFrequency) {
  struct Case {
    int order;
    double levelDb;
    double tolerance;
  };
  // For order 2 the prototype gives 1 / sqrt(3), or -4.77 dB, at 1 rad/s. With the cutoff moved up
  // by 1.272, the nominal frequency falls at x = 0.786, where P is about 0.382 + 1.362j with
  // magnitude 1.414, which gives -3.01 dB. The move is made in Hz before prewarping, so the match
  // is close but not exact.
  const Case cases[] = {{2, -3.01, 0.02}, {3, -6.24, 0.01}, {4, -7.58, 0.01}};
  for (const Case& c : cases) {
    Sections lp, hp;
    DesignBesselLowPass(1000.0, kFs, c.order, lp.s);
    DesignBesselHighPass(1000.0, kFs, c.order, hp.s);
    EXPECT_NEAR(CascadeMagnitudeDb(lp.s, 1, 1000.0, kFs), c.levelDb, c.tolerance) << c.order;
    EXPECT_NEAR(CascadeMagnitudeDb(hp.s, 1, 1000.0, kFs), c.levelDb, c.tolerance) << c.order;
  }
}

TEST(BesselDesign, OrderFourLowPassNumeratorIsFsTimesTheBinomials) {
  Sections lp;
  DesignBesselLowPass(3000.0, 44100.0, 4, lp.s);
  const double binomial[5] = {1, 4, 6, 4, 1};
  // The section is not scaled to a[0] = 1: the numerator is fs (1 + z^-1)^4, compared exactly. A
  // change of scaling breaks this test even if the response stays the same.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(lp.s[0].b[k], 44100.0 * binomial[k]) << k;
}

TEST(BesselDesign, OrderOneEqualsTheFirstOrderButterworth) {
  Sections bessel, butterworth;
  DesignBesselLowPass(1500.0, kFs, 1, bessel.s);
  DesignButterworthLowPass(1500.0, kFs, 1, butterworth.s);
  Sections besselHp, butterworthHp;
  DesignBesselHighPass(250.0, kFs, 1, besselHp.s);
  DesignButterworthHighPass(250.0, kFs, 1, butterworthHp.s);
  // The Bessel taps carry their own scale, so they are normalised before being compared with the
  // Butterworth taps, which already have a[0] = 1.
  const FilterSection lp = test::Normalised(bessel.s[0]);
  const FilterSection hp = test::Normalised(besselHp.s[0]);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(lp.b[k], butterworth.s[0].b[k], 1e-15) << k;
    EXPECT_NEAR(lp.a[k], butterworth.s[0].a[k], 1e-15) << k;
    EXPECT_NEAR(hp.b[k], butterworthHp.s[0].b[k], 1e-15) << k;
    EXPECT_NEAR(hp.a[k], butterworthHp.s[0].a[k], 1e-15) << k;
  }
}

// The band pass is the prototype at X = (Omega^2 - omega0^2) / (B Omega):
// 0 dB at omega0, the prototype's level at 1 rad/s at both edges.
TEST(BesselDesign, BandPassFollowsTheAnalogBandPassResponse) {
  const double f1 = 600.0, f2 = 3000.0;
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE(n);
    Sections bp;
    const int count = DesignBesselBandPass(f1, f2, kFs, n, bp.s);
    // The band-pass mapping doubles the order. Order 2 becomes 4 and fits one five-tap section;
    // orders 3 and 4 become 6 and 8 and need two.
    ASSERT_EQ(count, n == 2 ? 1 : 2);
    const long double omega1 = OmegaL(DesignedHigh(n, f1), kFs);
    const long double omega2 = OmegaL(DesignedLow(n, f2), kFs);
    const long double omega0 = std::sqrt(omega1 * omega2);
    const long double B = omega2 - omega1;
    for (double f = 10.0; f < 23900.0; f *= 1.17) {
      const long double omega = OmegaL(f, kFs);
      test::ExpectMagnitude(bp.s, count, f, kFs,
                            PrototypeDb(n, (omega * omega - omega0 * omega0) / (B * omega)));
    }
    // Undoes OmegaL to get the centre in Hz. At omega0 the mapped frequency X is 0, so the level
    // must be 0 dB.
    const long double f0 = std::atan(omega0 / 2.0L) * kFs / kPiL;
    EXPECT_NEAR(CascadeMagnitudeDb(bp.s, count, f0, kFs), 0.0L, 1e-9);
    // At the edges X is -1 and +1, which have the same level. Order 2 is left out because its
    // designed edges are not the nominal ones.
    if (n > 2) {
      EXPECT_NEAR(CascadeMagnitudeDb(bp.s, count, f1, kFs), PrototypeDb(n, 1.0L), 1e-9);
      EXPECT_NEAR(CascadeMagnitudeDb(bp.s, count, f2, kFs), PrototypeDb(n, 1.0L), 1e-9);
    }
  }
}

TEST(BesselDesign, BandPassEdgeLevels) {
  struct Case {
    int order;
    double levelDb;
    double tolerance;
  };
  // Order 2 at 600 Hz, ignoring the warping: the edges move to 471.6 and 3816 Hz, so X = (600^2 -
  // 471.6 * 3816) / (3344.4 * 600), about -0.717, where the prototype stands at -2.5 dB. The wider
  // tolerance leaves room for the warping.
  const Case cases[] = {{2, -2.5, 0.15}, {3, -6.24, 0.01}, {4, -7.58, 0.01}};
  for (const Case& c : cases) {
    Sections bp;
    const int count = DesignBesselBandPass(600.0, 3000.0, kFs, c.order, bp.s);
    EXPECT_NEAR(CascadeMagnitudeDb(bp.s, count, 600.0, kFs), c.levelDb, c.tolerance) << c.order;
    EXPECT_NEAR(CascadeMagnitudeDb(bp.s, count, 3000.0, kFs), c.levelDb, c.tolerance) << c.order;
  }
}

// Largest pole radius of a section's denominator of the given order.
long double PoleRadius(const FilterSection& s, int order) {
  std::vector<long double> den;  // a0 + a1 z^-1 + ... : descending in z
  for (int k = 0; k <= order; ++k) den.push_back(s.a[k]);
  long double radius = 0;
  for (const ComplexL& p : test::PolynomialRoots(den)) radius = std::max(radius, std::abs(p));
  return radius;
}

TEST(BesselDesign, BandPassSectionLayout) {
  Sections third;
  ASSERT_EQ(DesignBesselBandPass(200.0, 5000.0, kFs, 3, third.s), 2);
  // The prototype's real pole gives a second-order band-pass section, so taps 3 and 4 are zero;
  // its complex pair gives the fourth-order section in slot 1.
  for (int k = 3; k < 5; ++k) {
    EXPECT_EQ(third.s[0].b[k], 0.0);
    EXPECT_EQ(third.s[0].a[k], 0.0);
  }
  EXPECT_NE(third.s[1].a[4], 0.0);
  EXPECT_NE(third.s[1].b[4], 0.0);

  // Order 4: the higher-Q pair's section first; its poles lie nearer the unit circle.
  Sections fourth;
  ASSERT_EQ(DesignBesselBandPass(200.0, 5000.0, kFs, 4, fourth.s), 2);
  EXPECT_GT(PoleRadius(fourth.s[0], 4), PoleRadius(fourth.s[1], 4));
}

TEST(BesselDesign, BandPassOfAnUnsupportedOrderHasNoSection) {
  // Order 1 is rejected here although the low and high pass accept it. DesignBand still returns
  // sections for band-pass orders 1 and 6, so the move to a designed order happens outside this
  // function.
  for (int order : {-1, 0, 1, 5, 6, 8}) {
    FilterSection s[kMaxSections] = {kGuard, kGuard, kGuard, kGuard};
    EXPECT_EQ(DesignBesselBandPass(600.0, 3000.0, kFs, order, s), 0) << order;
    for (const FilterSection& x : s) EXPECT_EQ(x.a[0], 7.0) << order;
  }
}

// A low or high pass above order 4 is designed as order 4 in section 0 alone;
// an order of 0 or less writes nothing.
TEST(BesselDesign, LowAndHighPassOrdersBeyondOneSection) {
  using Design = int (*)(int, FilterSection*);
  const Design designs[] = {
      [](int n, FilterSection* s) { return DesignBesselLowPass(1200.0, kFs, n, s); },
      [](int n, FilterSection* s) { return DesignBesselHighPass(1200.0, kFs, n, s); },
  };
  for (Design design : designs) {
    Sections four;
    design(4, four.s);
    for (int order : {5, 6, 8, 1000}) {
      // Slot 0 starts as identity, like the reference, so taps that a design leaves alone compare
      // equal. The guards in the other slots show that a high order does not spill over.
      FilterSection s[kMaxSections] = {FilterSection::Identity(), kGuard, kGuard, kGuard};
      ASSERT_EQ(design(order, s), 1) << order;
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(s[0].b[k], four.s[0].b[k]) << order;
        EXPECT_EQ(s[0].a[k], four.s[0].a[k]) << order;
      }
      for (int i = 1; i < kMaxSections; ++i) EXPECT_EQ(s[i].b[0], 7.0) << order;
    }
    for (int order : {0, -4}) {
      FilterSection s[kMaxSections] = {kGuard, kGuard, kGuard, kGuard};
      EXPECT_EQ(design(order, s), 0) << order;
      for (const FilterSection& x : s) EXPECT_EQ(x.b[0], 7.0) << order;
    }
  }
}

}  // namespace
}  // namespace trivo
