// The response of what a band runs, for the response graph and for hosts
// that export the design: the band's current chain (its first- and
// second-order sections), without gain, polarity or delay.
//
// [any thread, inside the host's critical-change bracket when Process may
// run: a redesign replaces the chain] Reads the chain only.
#pragma once

#include <complex>

#include "engine/settings.h"

namespace trivo {

// H(e^(j 2 pi f / fs)) of the band's current chain; 1 when the chain is empty
// (All Pass, or nothing designed yet).
std::complex<double> BandChainResponse(const BandFilterDesign& design, double f, double fs);
// The same at e = 1 - z^-1 (OneMinusZInverse of engine/primitives/section_cascade.h).
std::complex<double> BandChainResponseAt(const BandFilterDesign& design, std::complex<double> oneMinusZInverse);

}  // namespace trivo
