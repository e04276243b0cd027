// Butterworth designs against the analytic Butterworth response and against
// the bilinear transform of the analog prototype factors.
#include "engine/design/butterworth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/cascade_response.h"

namespace trivo {
namespace {

using test::CascadeMagnitudeDb;
using test::kPiL;
using test::WarpL;

// Checks the Butterworth designs in two independent ways: the magnitude of the whole cascade
// against the closed formula over a frequency sweep, and single taps against a bilinear transform
// of the analog factors in long double. The first would miss a change in section order or a gain
// moved between sections, which the second catches for the low pass. The last test calls the
// designs with orders outside 1 to 8 and uses guard sections to see what was written.
constexpr double kFs = 48000.0;

struct Cascade {
  FilterSection sections[kMaxSections + 2];  // two guard sections beyond the band's four
  int count = 0;
};

// Identity slots have zeros in their upper taps, so the checks for exact zeros hold whether a
// design writes those taps or leaves them alone.
Cascade Filled() {
  Cascade c;
  for (FilterSection& s : c.sections) s = FilterSection::Identity();
  return c;
}

// The analytic Butterworth magnitude (dB) of the bilinear design.
long double AnalyticLowPassDb(int n, long double f, long double fc, long double fs) {
  // Any constant factor in the warped frequencies cancels in this ratio. At f = fc it is 1 for
  // every order, so each low pass passes its edge at 10 log10(1/2), about -3.01 dB.
  const long double x = WarpL(f, fs) / WarpL(fc, fs);
  return -10.0L * std::log10(1.0L + std::pow(x, 2.0L * n));
}

long double AnalyticHighPassDb(int n, long double f, long double fc, long double fs) {
  const long double x = WarpL(fc, fs) / WarpL(f, fs);
  return -10.0L * std::log10(1.0L + std::pow(x, 2.0L * n));
}

// A band pass maps the prototype through X = (W^2 - W1 W2) / (W (W2 - W1)), W = tan(pi f / fs).
long double AnalyticBandPassDb(int n, long double f, long double f1, long double f2,
                               long double fs) {
  const long double w = WarpL(f, fs), w1 = WarpL(f1, fs), w2 = WarpL(f2, fs);
  // X is 0 at the centre, +1 at f2 and -1 at f1, since w1^2 - w1 w2 = -w1 (w2 - w1). Below the
  // centre it is negative, and the level depends on its magnitude alone.
  const long double x = (w * w - w1 * w2) / (w * (w2 - w1));
  return -10.0L * std::log10(1.0L + std::pow(std::fabs(x), 2.0L * n));
}

constexpr long double kMinus3Db = -3.0102999566398120L;  // 10 log10(1/2)

TEST(ButterworthDesign, LowAndHighPassFollowTheAnalyticMagnitudeForOrders1To8) {
  const double f1 = 700.0, f2 = 2500.0;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    Cascade lp = Filled(), hp = Filled();
    lp.count = DesignButterworthLowPass(f2, kFs, n, lp.sections);
    hp.count = DesignButterworthHighPass(f1, kFs, n, hp.sections);
    // Each pole pair takes one section and an odd order adds one for its real pole: order 5 gives
    // 2 + 1 = 3.
    EXPECT_EQ(lp.count, n / 2 + n % 2);
    EXPECT_EQ(hp.count, n / 2 + n % 2);
    EXPECT_NEAR(CascadeMagnitudeDb(lp.sections, lp.count, f2, kFs), kMinus3Db, 1e-9);
    EXPECT_NEAR(CascadeMagnitudeDb(hp.sections, hp.count, f1, kFs), kMinus3Db, 1e-9);
    for (double f = 20.0; f < 23000.0; f *= 1.19) {
      test::ExpectMagnitude(lp.sections, lp.count, f, kFs, AnalyticLowPassDb(n, f, f2, kFs));
      test::ExpectMagnitude(hp.sections, hp.count, f, kFs, AnalyticHighPassDb(n, f, f1, kFs));
    }
    for (int i = 0; i < lp.count; ++i) {
      EXPECT_EQ(lp.sections[i].a[0], 1.0);
      EXPECT_EQ(hp.sections[i].a[0], 1.0);
    }
  }
}

TEST(ButterworthDesign, BandPassFollowsTheAnalyticMagnitudeForOrders1To8) {
  const double f1 = 600.0, f2 = 3000.0;
  // The centre is the geometric mean of the warped edges, brought back to Hz. It is not sqrt(f1
  // f2) in Hz, because the warping is not linear.
  const long double centre = std::atan(std::sqrt(WarpL(f1, kFs) * WarpL(f2, kFs))) * kFs / kPiL;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    Cascade bp = Filled();
    bp.count = DesignButterworthBandPass(f1, f2, kFs, n, bp.sections);
    ASSERT_EQ(bp.count, n / 2 + n % 2);
    EXPECT_NEAR(CascadeMagnitudeDb(bp.sections, bp.count, f1, kFs), kMinus3Db, 1e-8);
    EXPECT_NEAR(CascadeMagnitudeDb(bp.sections, bp.count, f2, kFs), kMinus3Db, 1e-8);
    EXPECT_NEAR(CascadeMagnitudeDb(bp.sections, bp.count, centre, kFs), 0.0L, 1e-9);
    for (double f = 20.0; f < 23000.0; f *= 1.19) {
      test::ExpectMagnitude(bp.sections, bp.count, f, kFs, AnalyticBandPassDb(n, f, f1, f2, kFs));
    }
  }
}

// The designed low-pass taps equal the bilinear transform of each analog
// factor, (s + 1) first for odd orders, then s^2 - 2 cos(theta_i) s + 1.
TEST(ButterworthDesign, LowPassSectionsAreTheBilinearTransformsOfThePrototypeFactors) {
  struct Case {
    int order;
    double f2;
    double fs;
  };
  // Orders 3 and 7 have a first-order section in slot 0, which order 4 lacks; the edges and rates
  // differ too, so a design tied to one rate fails.
  const Case cases[] = {{3, 1000.0, 48000.0}, {4, 150.0, 44100.0}, {7, 9000.0, 96000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    Cascade lp = Filled();
    lp.count = DesignButterworthLowPass(c.f2, c.fs, c.order, lp.sections);
    const long double K = WarpL(c.f2, c.fs);
    int slot = 0;
    std::vector<long double> b, a;
    if (c.order % 2 == 1) {
      // Polynomials are given from the highest power of s down: this is 1 / (s + 1), and the pairs
      // below are 1 / (s^2 - 2 cos(theta) s + 1).
      test::BilinearReference({0.0L, 1.0L}, {1.0L, 1.0L}, K, b, a);
      for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(lp.sections[slot].b[i], b[i], 1e-15);
        EXPECT_NEAR(lp.sections[slot].a[i], a[i], 1e-14);
      }
      for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(lp.sections[slot].b[i], 0.0);
        EXPECT_EQ(lp.sections[slot].a[i], 0.0);
      }
      ++slot;
    }
    for (int i = 1; i <= c.order / 2; ++i, ++slot) {
      // For order 4, i = 1 gives theta = 5 pi / 8 and a middle coefficient of 0.765, and i = 2
      // gives 7 pi / 8 and 1.848. The pair with the higher Q therefore comes first, and the design
      // must keep that order.
      const long double theta = kPiL * (2 * i + c.order - 1) / (2 * c.order);
      test::BilinearReference({0.0L, 0.0L, 1.0L}, {1.0L, -2.0L * std::cos(theta), 1.0L}, K, b, a);
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lp.sections[slot].b[k], b[k], 1e-14) << "section " << slot << " tap " << k;
        EXPECT_NEAR(lp.sections[slot].a[k], a[k], 1e-13) << "section " << slot << " tap " << k;
      }
      EXPECT_EQ(lp.sections[slot].b[3], 0.0);
      EXPECT_EQ(lp.sections[slot].a[4], 0.0);
    }
    EXPECT_EQ(lp.count, slot);
  }
}

// High pass: s^n over the same factors; first order b = K'/(K'+1) (1, -1).
TEST(ButterworthDesign, HighPassFirstOrderSectionIsTheMirroredLowPass) {
  Cascade hp = Filled();
  ASSERT_EQ(DesignButterworthHighPass(300.0, 48000.0, 1, hp.sections), 1);
  const long double K = WarpL(300.0, 48000.0);
  std::vector<long double> b, a;
  // The numerator is s, the denominator s + 1 as in the low pass. The zero thus moves from z = -1
  // to z = 1, which blocks DC.
  test::BilinearReference({1.0L, 0.0L}, {1.0L, 1.0L}, K, b, a);
  EXPECT_NEAR(hp.sections[0].b[0], b[0], 1e-15);
  EXPECT_NEAR(hp.sections[0].b[1], b[1], 1e-15);
  EXPECT_NEAR(hp.sections[0].a[1], a[1], 1e-15);
}

TEST(ButterworthDesign, OrderEightBandPassIsFourSectionsOfOrderFour) {
  Cascade bp = Filled();
  ASSERT_EQ(DesignButterworthBandPass(200.0, 2000.0, kFs, 8, bp.sections), 4);
  for (int i = 0; i < 4; ++i) {
    // A non-zero tap 4 on both sides shows that each section holds a full fourth-order band pass,
    // made from one prototype pole pair.
    EXPECT_NE(bp.sections[i].a[4], 0.0) << i;
    EXPECT_NE(bp.sections[i].b[4], 0.0) << i;
  }
}

// Orders a band cannot hold: above 8 is designed as 8 and never writes past
// the four sections; 0 or less writes nothing.
TEST(ButterworthDesign, OrdersOutsideOneToEightStayWithinFourSections) {
  using Design = int (*)(double, double, int, FilterSection*);
  // The lambdas give the three designs one signature. Their first parameter is ignored, as each
  // sets its own edges, so the callers below pass 0.
  const Design designs[] = {
      [](double, double fs, int n, FilterSection* s) {
        return DesignButterworthLowPass(1000.0, fs, n, s);
      },
      [](double, double fs, int n, FilterSection* s) {
        return DesignButterworthHighPass(1000.0, fs, n, s);
      },
      [](double, double fs, int n, FilterSection* s) {
        return DesignButterworthBandPass(400.0, 4000.0, fs, n, s);
      },
  };
  const FilterSection guard = {{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}};
  for (Design design : designs) {
    for (int order : {9, 16, 1000000}) {
      Cascade big;
      for (FilterSection& s : big.sections) s = guard;
      Cascade eight = Filled();
      big.count = design(0, kFs, order, big.sections);
      eight.count = design(0, kFs, 8, eight.sections);
      ASSERT_EQ(big.count, 4) << order;
      // big started with 7 in every tap and eight with identity sections, so equality here also
      // requires a design to write all five taps of its four sections, including the zeros of a
      // second-order low or high pass.
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 5; ++k) {
          EXPECT_EQ(big.sections[i].b[k], eight.sections[i].b[k]);
          EXPECT_EQ(big.sections[i].a[k], eight.sections[i].a[k]);
        }
      for (int i = 4; i < 6; ++i) EXPECT_EQ(big.sections[i].b[0], 7.0) << "guard section " << i;
    }
    for (int order : {0, -1, -8}) {
      // With guards in all six slots, any write to a section's first numerator tap shows up, even
      // when the returned count is 0.
      Cascade none;
      for (FilterSection& s : none.sections) s = guard;
      EXPECT_EQ(design(0, kFs, order, none.sections), 0) << order;
      for (const FilterSection& s : none.sections) EXPECT_EQ(s.b[0], 7.0);
    }
  }
}

}  // namespace
}  // namespace trivo
