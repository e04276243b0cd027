// The cubic and quartic factorisations against roots found independently.
#include "engine/design/bessel_factors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/polynomial_roots.h"

namespace trivo {
namespace {

using test::ComplexL;

// Rebuilds the expected factors from the polynomial's roots, found in long double, and compares
// them with what FactorCubic and FactorQuartic make of the same coefficients rounded to double.
// Cubic factors are scaled to a constant term of 1, quartic factors to a leading term of 1, so the
// two tests derive their references differently.
std::vector<double> AsDouble(const std::vector<long double>& p) {
  return std::vector<double>(p.begin(), p.end());
}

TEST(BesselFactors, CubicGivesTheRealPoleFactorThenThePairFactor) {
  const std::vector<long double> P = test::NormalisedBesselPolynomial(3);
  const CubicFactors f = FactorCubic(AsDouble(P).data());
  ComplexL real = 0, pair = 0;
  for (const ComplexL& p : test::PolynomialRoots(P)) {
    // The root finder may leave a tiny imaginary part on the real root. Of the complex pair, the
    // root in the upper half plane is enough, as the other is its conjugate.
    if (std::fabs(p.imag()) < 1e-12L)
      real = p;
    else if (p.imag() > 0)
      pair = p;
  }
  // 1 - s / p for the real pole; (1 - s/p)(1 - s/conj p) for the pair.
  EXPECT_NEAR(f.linear[0], -1.0L / real.real(), 1e-14);
  EXPECT_EQ(f.linear[1], 1.0);
  const ComplexL x = 1.0L / pair;
  EXPECT_NEAR(f.quadratic[0], std::norm(x), 1e-14);
  EXPECT_NEAR(f.quadratic[1], -2.0L * x.real(), 1e-14);
  EXPECT_EQ(f.quadratic[2], 1.0);
}

TEST(BesselFactors, QuarticGivesTheHigherQPairFirstEachMonic) {
  const std::vector<long double> P = test::NormalisedBesselPolynomial(4);
  const QuarticFactors f = FactorQuartic(AsDouble(P).data());
  std::vector<ComplexL> upper;
  for (const ComplexL& p : test::PolynomialRoots(P))
    if (p.imag() > 0) upper.push_back(p);
  ASSERT_EQ(upper.size(), 2u);
  // A pole pair's Q rises as it nears the imaginary axis; here that pair also has the larger
  // imaginary part, so this order matches higherQ, then lowerQ.
  std::sort(upper.begin(), upper.end(),
            [](const ComplexL& a, const ComplexL& b) { return a.imag() > b.imag(); });
  const double* factors[2] = {f.higherQ, f.lowerQ};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(factors[i][0], 1.0);
    EXPECT_NEAR(factors[i][1], -2.0L * upper[i].real(), 1e-13);  // (s - p)(s - conj p)
    EXPECT_NEAR(factors[i][2], std::norm(upper[i]), 1e-13);
  }
  // Q = sqrt(c) / b for s^2 + b s + c.
  EXPECT_GT(std::sqrt(f.higherQ[2]) / f.higherQ[1], std::sqrt(f.lowerQ[2]) / f.lowerQ[1]);
}

}  // namespace
}  // namespace trivo
