// The bilinear expansion and the analog band-pass substitution, checked
// against direct evaluation of the polynomials they stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/design/analog_band_pass.h"
#include "engine/design/bilinear_expand.h"
#include "support/cascade_response.h"

namespace trivo {
namespace {

using test::ComplexL;
using test::EvaluateDescending;

TEST(BilinearExpand, EqualsTheSubstitutionTimesTheCommonFactor) {
  struct Case {
    std::vector<double> b, a;
    double g;
  };
  const std::vector<Case> cases = {
      {{3.0}, {2.0}, 5.0},
      {{0.0, 1.0}, {0.7, 1.0}, 48000.0},
      {{0.2, -1.0, 3.0}, {1.0, 0.9, 2.5}, 1.0},
      {{1.0, 0.0, 0.0, 0.0}, {0.3, 1.1, 2.0, 1.0}, 44100.0},
      {{0.0, 0.0, 0.5, 0.0, 0.0}, {1.0, 0.4, 2.2, 0.3, 0.8}, 1.0},
  };
  for (const Case& c : cases) {
    // N counts coefficients, so the degree is N - 1, and the cases cover N from 1 to 5.
    // BilinearExpand overwrites both arrays, so it gets copies and c.b and c.a keep the analog
    // values for the comparison.
    const int N = static_cast<int>(c.b.size());
    SCOPED_TRACE(N);
    std::vector<double> b = c.b, a = c.a;
    BilinearExpand(b.data(), a.data(), N, c.g);
    // With s = 2 (1 - z^-1) / (1 + z^-1), H(z) on the unit circle equals H(s) at s = 2j tan(w/2).
    for (double w = 0.05; w < 3.1; w += 0.3) {
      const ComplexL zInv = std::polar(1.0L, static_cast<long double>(-w));
      ComplexL num = 0, den = 0, power = 1;
      // The expanded taps are read in ascending powers of z^-1, while c.b and c.a are in
      // descending powers of s.
      for (int k = 0; k < N; ++k, power *= zInv) {
        num += static_cast<long double>(b[k]) * power;
        den += static_cast<long double>(a[k]) * power;
      }
      const ComplexL s(0.0L, 2.0L * std::tan(w / 2.0L));
      const std::vector<long double> nb(c.b.begin(), c.b.end()), na(c.a.begin(), c.a.end());
      // Any factor common to b and a cancels in this ratio, so a wrong g would pass here; the tap
      // sum below pins it down.
      const ComplexL expected = EvaluateDescending(nb, s) / EvaluateDescending(na, s);
      EXPECT_NEAR(std::abs(num / den - expected), 0.0L, 1e-12L * std::abs(expected)) << w;
    }
    // The common factor g: at z^-1 = 1 only the s^0 term survives, as g 2^(N-1) a[N-1].
    double sumA = 0;
    // For the case {0.7, 1.0} with g = 48000, N is 2 and the sum must be 48000 * 2 * 1.0 = 96000.
    for (double x : a) sumA += x;
    EXPECT_NEAR(sumA, c.g * std::ldexp(1.0, N - 1) * c.a[N - 1], 1e-9 * std::fabs(sumA) + 1e-12);
  }
}

TEST(AnalogBandPass, IsThePrototypeFactorAtTheBandPassFrequency) {
  struct Case {
    std::vector<double> F;
    double omega0, B;
  };
  const std::vector<Case> cases = {
      {{0.8, 1.0}, 0.4, 0.3}, {{1.0, 1.3, 0.9}, 1.7, 2.2}, {{2.0, 0.5, 1.0}, 0.05, 0.01}};
  for (const Case& c : cases) {
    const int m = static_cast<int>(c.F.size()) - 1;
    // The nines mark untouched entries: a factor of degree m fills 2m + 1 taps, so m = 1 must
    // leave the last two alone, while m = 2 uses all five.
    double num[5] = {9, 9, 9, 9, 9}, den[5] = {9, 9, 9, 9, 9};
    AnalogBandPass(c.F.data(), m, c.omega0, c.B, num, den);
    // Clearing the fractions multiplies top and bottom by (B s)^m, which leaves B^m s^m as the
    // whole numerator. For m = 1 and B = 0.3 that is {0, 0.3, 0}.
    for (int i = 0; i <= 2 * m; ++i) EXPECT_EQ(num[i], i == m ? std::pow(c.B, m) : 0.0) << i;
    const std::vector<long double> F(c.F.begin(), c.F.end());
    const std::vector<long double> N(num, num + 2 * m + 1), D(den, den + 2 * m + 1);
    for (double x : {0.01, 0.3, 1.0, 2.5, 10.0}) {
      const ComplexL s(0.0L, x);
      // The division by B s is why x starts above zero. With omega0 = 0.4, B = 0.3 and x = 0.3,
      // mapped is j (0.09 - 0.16) / 0.09, about -0.778j.
      const ComplexL mapped = (s * s + static_cast<long double>(c.omega0 * c.omega0)) /
                              (static_cast<long double>(c.B) * s);
      const ComplexL expected = 1.0L / EvaluateDescending(F, mapped);
      const ComplexL got = EvaluateDescending(N, s) / EvaluateDescending(D, s);
      EXPECT_NEAR(std::abs(got - expected), 0.0L, 1e-12L * std::abs(expected)) << x;
    }
    for (int i = 2 * m + 1; i < 5; ++i) {
      EXPECT_EQ(num[i], 9.0) << "written beyond the section at " << i;
      EXPECT_EQ(den[i], 9.0) << "written beyond the section at " << i;
    }
  }
}

}  // namespace
}  // namespace trivo
