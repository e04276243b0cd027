// Bilinear transform of one analog section by explicit polynomial expansion.
//
// With s = 2 (1 - z^-1) / (1 + z^-1), an analog section of degree N - 1,
//   H(s) = sum_j b_j s^m / sum_j a_j s^m     (m = N - 1 - j, descending powers)
// becomes, after multiplying through by (1 + z^-1)^(N-1),
//   sum_j 2^m g b_j (1 - z^-1)^m (1 + z^-1)^(N-1-m)  over the same sum for a,
// in ascending powers of z^-1. g is a factor common to both that the
// normalisation of the taps removes.
#pragma once

namespace trivo {

// Largest N the expansion takes: sections of order 4.
constexpr int kMaxBilinearLength = 5;

// b and a hold N coefficients (descending powers of s) on entry and the N
// digital coefficients (ascending powers of z^-1) on return. 1 <= N <= 5.
void BilinearExpand(double* b, double* a, int N, double g);

}  // namespace trivo
