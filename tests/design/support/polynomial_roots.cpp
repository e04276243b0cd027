/*
 * Finds every root of a real polynomial at once by refining all estimates together, and scales
 * low-order reverse Bessel polynomials so that their first and last coefficients are 1.
 */
#include "support/polynomial_roots.h"

#include <cmath>

namespace trivo::test {

std::vector<ComplexL> PolynomialRoots(const std::vector<long double>& descending) {
  const int n = static_cast<int>(descending.size()) - 1;
  std::vector<long double> monic(descending);
  // The divisor comes from the untouched input, since monic[0] becomes 1 on the first pass.
  for (long double& c : monic) c /= descending[0];
  std::vector<ComplexL> roots(n);
  const ComplexL seed(0.4L, 0.9L);
  // Powers of a non-real seed start distinct; two equal estimates would make a denominator zero.
  for (int i = 0; i < n; ++i) roots[i] = std::pow(seed, static_cast<long double>(i));
  for (int iteration = 0; iteration < 500; ++iteration) {
    for (int i = 0; i < n; ++i) {
      ComplexL denominator = 1.0L;
      for (int j = 0; j < n; ++j)
        if (j != i) denominator *= roots[i] - roots[j];
      roots[i] -= EvaluateDescending(monic, roots[i]) / denominator;
    }
  }
  return roots;
}

std::vector<long double> NormalisedBesselPolynomial(int n) {
  // Coefficients of the reverse Bessel polynomials, descending.
  static const std::vector<long double> kReverseBessel[5] = {
      {1}, {1, 1}, {1, 3, 3}, {1, 6, 15, 15}, {1, 10, 45, 105, 105}};
  std::vector<long double> p = kReverseBessel[n];
  // theta(c s) / theta(0) with c^n theta_n-leading = theta(0): monic, constant term 1.
  const long double c = std::pow(p[n], 1.0L / n);
  // p[n] changes only in the last pass, so every earlier one divides by its original value.
  for (int k = 0; k <= n; ++k) p[k] *= std::pow(c, static_cast<long double>(n - k)) / p[n];
  return p;
}

}  // namespace trivo::test
