// Analog low-pass-to-band-pass substitution of one prototype factor:
//
//   s -> (s^2 + omega0^2) / (B s)
//
// For a factor F of degree m (1 or 2), F_k the coefficient of s^(m-k),
//   1 / F(s)  ->  (B s)^m / sum_k F_k (s^2 + omega0^2)^(m-k) (B s)^k,
// a section of degree 2m centred on omega0 with band width B.
#pragma once

namespace trivo {

// F: m + 1 coefficients, descending. num and den receive 2m + 1 coefficients,
// descending; num is B^m at the position of s^m and 0 elsewhere.
void AnalogBandPass(const double* F, int m, double omega0, double B, double* num, double* den);

}  // namespace trivo
