#include "engine/primitives/section_cascade.h"

#include <cmath>

namespace trivo {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// One section over the block, its memories in locals.
void FilterSection(double* s, int len, const CascadeSection& c, double& d0, double& d1) {
  const double b0 = c.b0, b1 = c.b1, b2 = c.b2, a1 = c.a1, a2 = c.a2;
  double m0 = d0, m1 = d1;
  for (int n = 0; n < len; ++n) {
    const double x = s[n];
    const double y = b0 * x + m0;
    m0 = (b1 * x - a1 * y) + m1;
    m1 = b2 * x - a2 * y;
    s[n] = y;
  }
  d0 = m0;
  d1 = m1;
}

// p0 + p1 w + p2 w^2 at w = 1 - e, rewritten in powers of e:
// (p0 + p1 + p2) - (p1 + 2 p2) e + p2 e^2. Near z = 1 the sums are exact
// differences of nearly equal taps, where a direct evaluation would cancel.
std::complex<double> QuadraticAt(double p0, double p1, double p2, std::complex<double> e) {
  const double c0 = (p0 + p1) + p2;
  const double c1 = p1 + 2.0 * p2;
  return c0 - c1 * e + p2 * e * e;
}

}  // namespace

int CascadeLength(const SectionCascade& cascade) {
  if (cascade.count < 0) return 0;
  return cascade.count > kMaxCascadeSections ? kMaxCascadeSections : cascade.count;
}

void CascadeFilterInPlace(double* srcDst, int len, const SectionCascade& cascade, CascadeMemory& memory) {
  if (srcDst == nullptr || len <= 0) return;
  const int count = CascadeLength(cascade);
  for (int k = 0; k < count; ++k) FilterSection(srcDst, len, cascade.sections[k], memory.d0[k], memory.d1[k]);
}

std::complex<double> OneMinusZInverse(double f, double fs) {
  const double omega = kTwoPi * f / fs;
  const double half = std::sin(0.5 * omega);
  // e = 1 - e^(-j omega) = 2 sin^2(omega / 2) + j sin(omega)
  return {2.0 * half * half, std::sin(omega)};
}

std::complex<double> CascadeResponse(const SectionCascade& cascade, double f, double fs) {
  return CascadeResponseAt(cascade, OneMinusZInverse(f, fs));
}

std::complex<double> CascadeResponseAt(const SectionCascade& cascade, std::complex<double> e) {
  // The numerators and the denominators multiplied apart, one division at
  // the end: N / D = N conj(D) / |D|^2 (eight sections' products stay far
  // from the range's ends at every frequency above 1 Hz).
  std::complex<double> numerator(1.0, 0.0);
  std::complex<double> denominator(1.0, 0.0);
  const int count = CascadeLength(cascade);
  for (int k = 0; k < count; ++k) {
    const CascadeSection& c = cascade.sections[k];
    numerator *= QuadraticAt(c.b0, c.b1, c.b2, e);
    denominator *= QuadraticAt(1.0, c.a1, c.a2, e);
  }
  const double norm = denominator.real() * denominator.real() + denominator.imag() * denominator.imag();
  return numerator * std::conj(denominator) / norm;
}

}  // namespace trivo
