#include "engine/design/cascade_from_factors.h"

#include <cmath>
#include <complex>

namespace trivo {
namespace {

using Complex = std::complex<double>;

// The numerator a section's analog factor has: N, N s or N s^2.
enum class Zeros { kLowPass, kBandPass, kHighPass };

void Append(SectionCascade& cascade, const CascadeSection& section) {
  if (cascade.count < kMaxCascadeSections) cascade.sections[cascade.count++] = section;
}

// N z(s) / (s^2 - S s + P) under the bilinear transform, z(s) = 1, s or s^2
// mapped to (1 + z^-1)^2, (1 - z^-1)(1 + z^-1), (1 - z^-1)^2.
CascadeSection PairSection(double S, double P, double N, Zeros zeros) {
  const double D = (1.0 - S) + P;
  const double g = N / D;
  CascadeSection c{};
  switch (zeros) {
    case Zeros::kLowPass:
      c.b0 = g;
      c.b1 = 2.0 * g;
      c.b2 = g;
      break;
    case Zeros::kBandPass:
      c.b0 = g;
      c.b1 = 0.0;
      c.b2 = -g;
      break;
    case Zeros::kHighPass:
      c.b0 = g;
      c.b1 = -2.0 * g;
      c.b2 = g;
      break;
  }
  c.a1 = -2.0 * (1.0 - P) / D;
  c.a2 = ((1.0 + S) + P) / D;
  return c;
}

// N z(s) / (s - q), z(s) = 1 or s mapped to (1 + z^-1) or (1 - z^-1).
CascadeSection RealPoleSection(double q, double N, bool highPass) {
  const double D = 1.0 - q;
  const double g = N / D;
  CascadeSection c{};
  c.b0 = g;
  c.b1 = highPass ? -g : g;
  c.a1 = -(1.0 + q) / D;
  return c;
}

// The two band-pass poles of one prototype pole p, roots of s^2 - p B s + w0^2:
// the larger from the sum with no cancellation, the smaller from the product.
void BandPassPoles(Complex p, double B, double w0sq, Complex& larger, Complex& smaller) {
  const Complex pB = p * B;
  Complex w = std::sqrt(pB * pB - 4.0 * w0sq);
  if (w.real() * pB.real() < 0.0) w = -w;
  larger = 0.5 * (pB + w);
  smaller = w0sq / larger;
}

}  // namespace

SectionCascade LowPassCascade(const PrototypeFactors& prototype, double omega) {
  SectionCascade cascade;
  for (int i = 0; i < prototype.count; ++i) {
    const AnalogFactor& f = prototype.factors[i];
    if (f.degree == 1) {
      Append(cascade, RealPoleSection(-f.c[1] * omega / f.c[0], omega / f.c[0], false));
    } else {
      const double S = -f.c[1] * omega / f.c[0];
      const double P = f.c[2] * omega * omega / f.c[0];
      Append(cascade, PairSection(S, P, omega * omega / f.c[0], Zeros::kLowPass));
    }
  }
  return cascade;
}

SectionCascade HighPassCascade(const PrototypeFactors& prototype, double omega) {
  SectionCascade cascade;
  for (int i = 0; i < prototype.count; ++i) {
    const AnalogFactor& f = prototype.factors[i];
    if (f.degree == 1) {
      Append(cascade, RealPoleSection(-f.c[0] * omega / f.c[1], 1.0 / f.c[1], true));
    } else {
      const double S = -f.c[1] * omega / f.c[2];
      const double P = f.c[0] * omega * omega / f.c[2];
      Append(cascade, PairSection(S, P, 1.0 / f.c[2], Zeros::kHighPass));
    }
  }
  return cascade;
}

SectionCascade BandPassCascade(const PrototypeFactors& prototype, double omega1, double omega2) {
  SectionCascade cascade;
  const double B = omega2 - omega1;
  const double w0sq = omega1 * omega2;
  for (int i = 0; i < prototype.count; ++i) {
    const AnalogFactor& f = prototype.factors[i];
    if (f.degree == 1) {
      // B s / (c0 (s^2 + w0^2) + c1 B s): one pair with sum -c1 B / c0, product w0^2.
      Append(cascade, PairSection(-f.c[1] * B / f.c[0], w0sq, B / f.c[0], Zeros::kBandPass));
      continue;
    }
    const double disc = 4.0 * f.c[0] * f.c[2] - f.c[1] * f.c[1];
    if (disc <= 0.0) {
      // Two real prototype poles: each is a first-order factor (s - p).
      const double root = std::sqrt(-disc);
      const double big = (f.c[1] >= 0.0 ? -f.c[1] - root : -f.c[1] + root) / (2.0 * f.c[0]);
      const double small = f.c[2] / (f.c[0] * big);
      Append(cascade, PairSection(small * B, w0sq, B / f.c[0], Zeros::kBandPass));
      Append(cascade, PairSection(big * B, w0sq, B, Zeros::kBandPass));
      continue;
    }
    // 1 / (c0 (s_n - p)(s_n - conj p)), each (s_n - p) giving B s / (s^2 - p B s + w0^2).
    const Complex p(-f.c[1] / (2.0 * f.c[0]), std::sqrt(disc) / (2.0 * f.c[0]));
    Complex larger, smaller;
    BandPassPoles(p, B, w0sq, larger, smaller);
    Append(cascade, PairSection(2.0 * smaller.real(), std::norm(smaller), B / f.c[0], Zeros::kBandPass));
    Append(cascade, PairSection(2.0 * larger.real(), std::norm(larger), B, Zeros::kBandPass));
  }
  return cascade;
}

void AppendCascade(SectionCascade& cascade, const SectionCascade& more) {
  for (int i = 0; i < CascadeLength(more); ++i) Append(cascade, more.sections[i]);
}

}  // namespace trivo
