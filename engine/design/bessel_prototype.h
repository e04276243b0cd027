// The analog Bessel prototype of order n (1..4), normalised so that its
// high-frequency asymptote is that of the Butterworth prototype:
//
//   A[k] = (n + k)! / (k! (n - k)! 2^k),  k = 0..n   (coefficient of s^(n-k) of
//                                                     the reverse Bessel polynomial)
//   A[k] /= A[n];   w = A[0]^(1/n);   A[k] /= w^(n-k)
//
// giving P(s) = s^n + ... + 1, monic with constant term 1 (n = 2: s^2 + sqrt(3) s + 1).
#pragma once

namespace trivo {

// Writes the n + 1 coefficients of P in descending powers of s into p.
void BesselPrototype(int n, double* p);

}  // namespace trivo
