// Running sections from an analog design before expansion: each real factor
// of the prototype (prototype_factors.h), after the analog frequency
// transformation, is mapped to the z-plane by the bilinear transform
//
//   s = (1 - z^-1) / (1 + z^-1)      (frequencies in units of tan(pi f / fs))
//
// on its own, giving one normalised first- or second-order section per analog
// pole or pole pair (section_cascade.h). A pole pair with sum S and product P
// (S < 0 < P for a stable analog pair) becomes
//
//   1 + a1 z^-1 + a2 z^-2,  a1 = -2 (1 - P) / D,  a2 = (1 + S + P) / D,
//   D = 1 - S + P,
//
// which keeps 0 < a2 < 1 and |a1| < 1 + a2 for every such pair however close
// its poles lie to z = 1: the running filter is stable wherever the analog
// design is, at any sample rate. The product of the sections equals the
// expanded design within rounding.
#pragma once

#include "engine/design/prototype_factors.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {

// H(s) = prod 1 / F(s / omega): low pass, omega = tan(pi f2 / fs).
SectionCascade LowPassCascade(const PrototypeFactors& prototype, double omega);

// H(s) = prod 1 / F(omega / s): high pass, omega = tan(pi f1 / fs).
SectionCascade HighPassCascade(const PrototypeFactors& prototype, double omega);

// H(s) = prod 1 / F((s^2 + omega1 omega2) / ((omega2 - omega1) s)): band pass
// with omega1 = tan(pi f1 / fs) < omega2 = tan(pi f2 / fs). A first-order
// factor gives one section, a quadratic two (its four band-pass poles grouped
// into conjugate pairs, the pair nearer the band's lower edge first).
SectionCascade BandPassCascade(const PrototypeFactors& prototype, double omega1, double omega2);

// Appends the sections of `more` to `cascade` (up to the cascade's capacity).
void AppendCascade(SectionCascade& cascade, const SectionCascade& more);

}  // namespace trivo
