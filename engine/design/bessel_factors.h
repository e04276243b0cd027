// Real factors of the Bessel prototypes of order 3 and 4 (bessel_prototype.h).
//
// The factors come from the reversed polynomial x^n P(1/x), whose roots x are
// the reciprocals of P's poles: a real root x1 gives the factor -x1 s + 1, a
// conjugate pair x gives |x|^2 s^2 - 2 Re(x) s + 1 (constant term 1).
//   cubic:   Cardano's formula (one real root and one complex pair);
//   quartic: Ferrari's method in complex arithmetic, the roots grouped into
//            their two conjugate pairs.
// All polynomials are in descending powers of s.
#pragma once

namespace trivo {

struct CubicFactors {
  double linear[2];     // -x1 s + 1
  double quadratic[3];  // |x|^2 s^2 - 2 Re(x) s + 1
};

struct QuarticFactors {
  double higherQ[3];  // monic: the pole pair with the larger imaginary part
  double lowerQ[3];   // monic: the other pair
};

// p: the four coefficients of a cubic with constant term p[3] != 0 whose
// reversed polynomial has one real root and a complex pair (every Bessel cubic).
CubicFactors FactorCubic(const double* p);

// p: the five coefficients of a quartic with constant term p[4] != 0 and two
// pairs of complex conjugate poles (the Bessel quartic).
QuarticFactors FactorQuartic(const double* p);

}  // namespace trivo
