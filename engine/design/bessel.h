// Bessel band filters by polynomial methods: the analog Bessel prototype
// (bessel_prototype.h) is scaled to the prewarped frequencies, transformed in
// the analog domain and mapped to the z-plane by explicit bilinear expansion
// (bilinear_expand.h). Band passes first split the prototype into its real
// factors (bessel_factors.h) so that each band-pass section stays within order 4.
//
// Order 2 moves its frequencies first, so that the low and high pass are
// -3 dB at the nominal frequency: f2 times 1.272 and f1 times 0.786. The
// raised f2 goes no further than 0.4995 fs (where it would, the design is
// made there), so that an edge near the Nyquist frequency is not carried to
// or past it; below that the move is exactly 1.272.
//
// Sections are written unnormalised, into the sections given (preset to
// identity by the caller); taps beyond a section's order are left as they were.
#pragma once

#include "engine/design/filter_section.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {

constexpr int kMaxBesselOrder = 4;

// H(s) = 1 / P(s / Omega2), Omega2 = 2 tan(pi f2 / fs), in section 0 (order n).
// Orders 1..4 are designed as such; an order above 4 is designed as order 4
// (one section cannot hold more); an order of 0 or less gives no section.
// Returns the section count (1, or 0).
int DesignBesselLowPass(double f2, double fs, int order, FilterSection* sections);

// H(s) = 1 / P(Omega1 / s), Omega1 = 2 tan(pi f1 / fs); orders as for the low pass.
int DesignBesselHighPass(double f1, double fs, int order, FilterSection* sections);

// Each real factor F of P through s -> (s^2 + omega0^2) / (B s), with
// omega0 = sqrt(Omega1 Omega2) and B = Omega2 - Omega1, one section per factor:
// order 2 gives 1 section, order 3 the first-order factor's section of order 2
// then the quadratic's of order 4, order 4 the higher-Q pair's section then the
// lower-Q pair's. Any other order returns 0 and writes nothing.
int DesignBesselBandPass(double f1, double f2, double fs, int order, FilterSection* sections);

// The running sections of the same designs (the same orders and moved
// frequencies), one per real factor of P for the low and high pass, two per
// quadratic factor for the band pass (cascade_from_factors.h); empty where the
// designs give no section.
SectionCascade BesselLowPassCascade(double f2, double fs, int order);
SectionCascade BesselHighPassCascade(double f1, double fs, int order);
SectionCascade BesselBandPassCascade(double f1, double f2, double fs, int order);

}  // namespace trivo
