/*
 * Computes reference values straight from the defining formulas, so that designed taps can be
 * compared with them. The magnitude helpers both reduce the complex product formed by
 * CascadeResponse, one to decibels and one to a linear test expectation. BilinearReference goes
 * the other way and builds expected taps from an analog factor, using Multiply for the binomial
 * powers. No state is kept between calls.
 */
#include "support/cascade_response.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trivo::test {

ComplexL CascadeResponse(const FilterSection* sections, int count, long double f, long double fs) {
  const ComplexL zInv = std::polar(1.0L, -2.0L * kPiL * f / fs);
  ComplexL h = 1.0L;
  for (int i = 0; i < count; ++i) {
    ComplexL num = 0.0L;
    ComplexL den = 0.0L;
    ComplexL power = 1.0L;
    // All five taps are read whatever the section's order, so unused ones must be zero.
    for (int k = 0; k < 5; ++k) {
      num += static_cast<long double>(sections[i].b[k]) * power;
      den += static_cast<long double>(sections[i].a[k]) * power;
      power *= zInv;
    }
    h *= num / den;
  }
  return h;
}

long double CascadeMagnitudeDb(const FilterSection* sections, int count, long double f,
                               long double fs) {
  return 20.0L * std::log10(std::abs(CascadeResponse(sections, count, f, fs)));
}

void ExpectMagnitude(const FilterSection* sections, int count, long double f, long double fs,
                     long double expectedDb) {
  const long double got = std::abs(CascadeResponse(sections, count, f, fs));
  EXPECT_NEAR(got, std::pow(10.0L, expectedDb / 20.0L), 1e-9L)
      << "at " << f << " Hz, expected " << expectedDb << " dB";
}

ComplexL EvaluateDescending(const std::vector<long double>& poly, ComplexL s) {
  ComplexL v = 0.0L;
  // Horner's scheme: {1, 2, 3} at s = 2 runs 1, 4, 11. An empty polynomial gives 0.
  for (long double c : poly) v = v * s + c;
  return v;
}

std::vector<long double> Multiply(const std::vector<long double>& p,
                                  const std::vector<long double>& q) {
  // Two empty inputs would wrap this unsigned size.
  std::vector<long double> r(p.size() + q.size() - 1, 0.0L);
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = 0; j < q.size(); ++j) r[i + j] += p[i] * q[j];
  return r;
}

void BilinearReference(const std::vector<long double>& num, const std::vector<long double>& den,
                       long double K, std::vector<long double>& b, std::vector<long double>& a) {
  // Each s^m becomes (1 - z^-1)^m (1 + z^-1)^(N-1-m) / K^m after clearing (1 + z^-1)^(N-1).
  const int N = static_cast<int>(num.size());
  // The outputs are cleared before num and den are read, so they must not be the same vectors.
  b.assign(N, 0.0L);
  a.assign(N, 0.0L);
  for (int j = 0; j < N; ++j) {
    const int m = N - 1 - j;
    std::vector<long double> term = {1.0L};
    for (int i = 0; i < m; ++i) term = Multiply(term, {1.0L, -1.0L});
    for (int i = 0; i < N - 1 - m; ++i) term = Multiply(term, {1.0L, 1.0L});
    // For num {0, 1}, den {1, 1} and K = 0.5, the s term adds {2, -2} to a and the constant adds
    // {1, 1}, giving {3, -1}; after normalising, a is {1, -1/3} and b is {1/3, 1/3}.
    const long double scale = 1.0L / std::pow(K, static_cast<long double>(m));
    for (int i = 0; i < N; ++i) {
      b[i] += num[j] * scale * term[i];
      a[i] += den[j] * scale * term[i];
    }
  }
  // Saved first because the loop's first pass overwrites a[0] with 1.
  const long double a0 = a[0];
  for (int i = 0; i < N; ++i) {
    b[i] /= a0;
    a[i] /= a0;
  }
}

FilterSection Normalised(const FilterSection& s) {
  FilterSection n = s;
  for (int i = 0; i < 5; ++i) {
    n.b[i] = s.b[i] / s.a[0];
    n.a[i] = s.a[i] / s.a[0];
  }
  return n;
}

}  // namespace trivo::test
