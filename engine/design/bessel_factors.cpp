#include "engine/design/bessel_factors.h"

#include <cmath>
#include <complex>

namespace trivo {
namespace {

using Complex = std::complex<double>;

// The root of largest magnitude of t^3 + A t^2 + B t + C by Cardano's formula
// in complex arithmetic.
Complex LargestCubicRoot(Complex A, Complex B, Complex C) {
  const Complex P = B - A * A / 3.0;
  const Complex Q = 2.0 * A * A * A / 27.0 - A * B / 3.0 + C;
  const Complex disc = std::sqrt(Q * Q / 4.0 + P * P * P / 27.0);
  // Take the larger of the two candidates for u^3 so that u is not 0 by cancellation.
  Complex u3 = -Q / 2.0 + disc;
  const Complex alt = -Q / 2.0 - disc;
  if (std::abs(alt) > std::abs(u3)) u3 = alt;
  const Complex shift = -A / 3.0;
  if (std::abs(u3) == 0.0) return shift;  // triple root
  const Complex u = std::pow(u3, 1.0 / 3.0);
  const Complex omega(-0.5, std::sqrt(3.0) / 2.0);
  Complex best = shift;
  Complex uk = u;
  for (int k = 0; k < 3; ++k) {
    const Complex root = uk - P / (3.0 * uk) + shift;
    if (std::abs(root) > std::abs(best)) best = root;
    uk *= omega;
  }
  return best;
}

// Both roots of y^2 + c1 y + c0.
void QuadraticRoots(Complex c1, Complex c0, Complex* roots) {
  const Complex d = std::sqrt(c1 * c1 - 4.0 * c0);
  roots[0] = (-c1 + d) / 2.0;
  roots[1] = (-c1 - d) / 2.0;
}

// The four roots of x^4 + a x^3 + b x^2 + c x + d by Ferrari's method.
void QuarticRoots(double a, double b, double c, double d, Complex* roots) {
  // Depressed quartic y^4 + p y^2 + q y + r, x = y - a/4.
  const double p = b - 3.0 * a * a / 8.0;
  const double q = c - a * b / 2.0 + a * a * a / 8.0;
  const double r = d - a * c / 4.0 + a * a * b / 16.0 - 3.0 * a * a * a * a / 256.0;
  // Resolvent cubic m^3 + p m^2 + (p^2/4 - r) m - q^2/8 = 0; any root m != 0 splits
  // the quartic into (y^2 + M y + p/2 + m - q/(2M)) (y^2 - M y + p/2 + m + q/(2M)),
  // M = sqrt(2m).
  const Complex m = LargestCubicRoot(p, p * p / 4.0 - r, -q * q / 8.0);
  const Complex M = std::sqrt(2.0 * m);
  const Complex half = p / 2.0 + m;
  QuadraticRoots(M, half - q / (2.0 * M), roots);
  QuadraticRoots(-M, half + q / (2.0 * M), roots + 2);
  for (int i = 0; i < 4; ++i) roots[i] -= a / 4.0;
}

// The monic factor s^2 - 2 Re(x)/|x|^2 s + 1/|x|^2 of P from a conjugate pair
// x1, x2 of reversed roots, read from their sum and product.
void MonicFactorFromPair(Complex x1, Complex x2, double* factor) {
  const double magnitudeSquared = (x1 * x2).real();
  const double twiceReal = (x1 + x2).real();
  factor[0] = 1.0;
  factor[1] = -twiceReal / magnitudeSquared;
  factor[2] = 1.0 / magnitudeSquared;
}

}  // namespace

CubicFactors FactorCubic(const double* p) {
  // Reversed polynomial x^3 + a x^2 + b x + c.
  const double a = p[2] / p[3];
  const double b = p[1] / p[3];
  const double c = p[0] / p[3];
  const double Q = (3.0 * b - a * a) / 9.0;
  const double R = (9.0 * a * b - 27.0 * c - 2.0 * a * a * a) / 54.0;
  const double D = R * R + Q * Q * Q;
  const double rootD = std::sqrt(D);
  const double S = std::cbrt(R + rootD);
  const double T = std::cbrt(R - rootD);
  const double x1 = S + T - a / 3.0;
  const double re = -a / 3.0 - (S + T) / 2.0;
  const double im = (S - T) * std::sqrt(3.0) / 2.0;
  CubicFactors f;
  f.linear[0] = -x1;
  f.linear[1] = 1.0;
  f.quadratic[0] = re * re + im * im;
  f.quadratic[1] = -2.0 * re;
  f.quadratic[2] = 1.0;
  return f;
}

QuarticFactors FactorQuartic(const double* p) {
  Complex roots[4];
  QuarticRoots(p[3] / p[4], p[2] / p[4], p[1] / p[4], p[0] / p[4], roots);

  // The root of largest |imaginary part| and its conjugate partner form the first pair.
  int first = 0;
  for (int i = 1; i < 4; ++i) {
    if (std::abs(roots[i].imag()) > std::abs(roots[first].imag())) first = i;
  }
  int partner = -1;
  for (int i = 0; i < 4; ++i) {
    if (i == first) continue;
    if (partner < 0 || std::abs(roots[i] - std::conj(roots[first])) <
                           std::abs(roots[partner] - std::conj(roots[first]))) {
      partner = i;
    }
  }
  int rest[2];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    if (i != first && i != partner) rest[n++] = i;
  }
  QuarticFactors f;
  MonicFactorFromPair(roots[first], roots[partner], f.higherQ);
  MonicFactorFromPair(roots[rest[0]], roots[rest[1]], f.lowerQ);
  return f;
}

}  // namespace trivo
