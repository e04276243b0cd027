// Reference evaluation of designed sections, in long double, independent of
// the design code: frequency responses of a cascade and of analog
// polynomials, and the bilinear transform of an analog factor.
#pragma once

#include <complex>
#include <vector>

#include "engine/design/filter_section.h"

namespace trivo::test {

using ComplexL = std::complex<long double>;

// H(e^jw) of sections[0..count) in cascade at frequency f (Hz) for rate fs.
ComplexL CascadeResponse(const FilterSection* sections, int count, long double f, long double fs);

// 20 log10 |H| of the cascade at f.
long double CascadeMagnitudeDb(const FilterSection* sections, int count, long double f,
                               long double fs);

// Expects |H| of the cascade at f to equal 10^(expectedDb/20) within 1e-9
// (absolute, linear): tight in the pass band, and indifferent to the rounding
// of double taps that dominates far down in the stop band.
void ExpectMagnitude(const FilterSection* sections, int count, long double f, long double fs,
                     long double expectedDb);

// The polynomial (descending powers of s) evaluated at s.
ComplexL EvaluateDescending(const std::vector<long double>& poly, ComplexL s);

// Digital taps (ascending powers of z^-1) of num/den (descending powers of s,
// same length) under s = (1 - z^-1) / (K (1 + z^-1)), normalised to a0 = 1.
void BilinearReference(const std::vector<long double>& num, const std::vector<long double>& den,
                       long double K, std::vector<long double>& b, std::vector<long double>& a);

// Product of two polynomials.
std::vector<long double> Multiply(const std::vector<long double>& p,
                                  const std::vector<long double>& q);

// The section's taps divided by a0.
FilterSection Normalised(const FilterSection& s);

constexpr long double kPiL = 3.141592653589793238462643383279502884L;

// tan(pi f / fs) and 2 tan(pi f / fs) in long double.
inline long double WarpL(long double f, long double fs) { return std::tan(kPiL * f / fs); }

}  // namespace trivo::test
