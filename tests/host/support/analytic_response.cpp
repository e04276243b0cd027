/*
 * Computes the exact response a crossover band should have, for tests to compare measured output
 * with. AnalyticResponse warps the frequency and the band edges with the same tangent, maps them
 * to one point s of the low-pass prototype, and divides 1 by that prototype's denominator at s.
 * The functions keep no state.
 */
#include "support/analytic_response.h"

#include <cmath>

namespace trivo::testing {
namespace {

const long double kPi = 3.141592653589793238462643383279502884L;

long double Factorial(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

long double Warp(double f, double fs) { return std::tan(kPi * static_cast<long double>(f) / fs); }

}  // namespace

Complex ButterworthDenominator(int order, Complex s) {
  Complex product = 1;
  for (int k = 1; k <= order; ++k) {
    // For order 2 the angles are 3 pi / 4 and 5 pi / 4, both in the left half plane, and the
    // product is s^2 + sqrt(2) s + 1.
    const long double angle = kPi * (2 * k + order - 1) / (2.0L * order);
    product *= s - Complex(std::cos(angle), std::sin(angle));
  }
  return product;
}

Complex BesselDenominator(int order, Complex s) {
  const int n = order;
  // For n = 2 the coefficients are 3, 3, 1 and c = sqrt(3), so the result is 1 + sqrt(3) s + s^2.
  auto coefficient = [n](int k) {
    return Factorial(2 * n - k) / (std::pow(2.0L, n - k) * Factorial(k) * Factorial(n - k));
  };
  const long double theta0 = coefficient(0);
  const long double c = std::pow(theta0, 1.0L / n);
  Complex sum = 0;
  Complex power = 1;
  for (int k = 0; k <= n; ++k) {
    sum += coefficient(k) * power;
    power *= c * s;
  }
  return sum / theta0;
}

Complex AnalyticResponse(Prototype prototype, int order, const BandShape& band,
                         double sampleRate, double f) {
  // High pass and band pass divide by W, so f must not be 0 for them; a band pass also needs lowHz
  // and highHz to differ.
  const long double W = Warp(f, sampleRate);
  const long double W1 = Warp(band.lowHz, sampleRate);
  const long double W2 = Warp(band.highHz, sampleRate);
  Complex s;
  switch (band.kind) {
    case BandKind::kLowPass: s = Complex(0, W / W2); break;
    case BandKind::kHighPass: s = Complex(0, -W1 / W); break;
    // The edges W1 and W2 map to -j and +j, and their geometric mean maps to 0, where the gain is
    // 1.
    case BandKind::kBandPass: s = Complex(0, (W * W - W1 * W2) / ((W2 - W1) * W)); break;
  }
  switch (prototype) {
    case Prototype::kLinkwitzRiley: {
      // The halving is an integer division, so order must be even.
      const Complex half = ButterworthDenominator(order / 2, s);
      return 1.0L / (half * half);
    }
    case Prototype::kButterworth: return 1.0L / ButterworthDenominator(order, s);
    case Prototype::kBessel: return 1.0L / BesselDenominator(order, s);
  }
  return 0;
}

}  // namespace trivo::testing
