// The analog Butterworth prototype of order n, cutoff 1 rad/s, as a product of
// real factors:
//
//   P(s) = (s + 1)^(n mod 2) * prod_{i=1..floor(n/2)} (s^2 + g_i s + 1)
//   theta_i = pi (2i + n - 1) / (2n),   g_i = -2 cos(theta_i)
//
// theta_i is the angle of the i-th pole pair; the pairs run from the one
// nearest the imaginary axis (highest Q) outwards.
#pragma once

#include "engine/design/prototype_factors.h"

namespace trivo {

// Number of real factors: floor(n/2) + (n mod 2).
int ButterworthSectionCount(int order);

// theta_i for i = 1..floor(n/2).
double ButterworthPoleAngle(int order, int i);

// g_i = -2 cos(theta_i), the s coefficient of the i-th quadratic factor.
double ButterworthQuadraticDamping(int order, int i);

// The factors in that order: (s + 1) first for odd n, then s^2 + g_i s + 1
// for i = 1..floor(n/2). n from 1 to 8 (count 0 for n <= 0).
PrototypeFactors ButterworthFactors(int order);

}  // namespace trivo
