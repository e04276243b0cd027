// Roots of a real polynomial by the Durand-Kerner iteration in long double:
// an independent reference for the factorisations.
#pragma once

#include <vector>

#include "support/cascade_response.h"

namespace trivo::test {

// All roots of the polynomial (descending powers, leading coefficient != 0).
std::vector<ComplexL> PolynomialRoots(const std::vector<long double>& descending);

// The reverse Bessel polynomial of order n (1..4) scaled to s^n + ... + 1.
std::vector<long double> NormalisedBesselPolynomial(int n);

}  // namespace trivo::test
