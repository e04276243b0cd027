/*
 * Builds the Bessel polynomial in descending powers from factorials, then scales it until both end
 * coefficients are 1.
 */
#include "engine/design/bessel_prototype.h"

#include <cmath>

namespace trivo {
namespace {

double Factorial(int n) {
  double f = 1.0;
  for (int i = 2; i <= n; ++i) f *= static_cast<double>(i);
  return f;
}

}  // namespace

void BesselPrototype(int n, double* p) {
  for (int k = 0; k <= n; ++k) {
    p[k] = Factorial(n + k) / (Factorial(k) * Factorial(n - k) * std::ldexp(1.0, k));
  }
  const double constant = p[n];
  for (int k = 0; k <= n; ++k) p[k] /= constant;
  // Taken before the loop overwrites p[0]; for n = 2, 1/3, 1, 1 becomes 1, 1.732, 1.
  const double w = std::pow(p[0], 1.0 / static_cast<double>(n));
  for (int k = 0; k < n; ++k) p[k] /= std::pow(w, static_cast<double>(n - k));
}

}  // namespace trivo
