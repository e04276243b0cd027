// Linkwitz-Riley band filters: a Butterworth design of half the order, run
// twice in cascade. The routines design the section(s) S of that half-order
// Butterworth filter; the caller installs each one twice.
//
// Low and high pass put the whole half-order filter into one section, with
// K = tan(pi f / fs) (f = f2 for the low pass, f1 for the high pass):
//   order 2:  b = K, K                     | 1, -1
//             a = K + 1, K - 1
//   order 4:  b = K^2 (1, 2, 1)            | 1, -2, 1
//             a = 1 + sqrt(2) K + K^2, 2K^2 - 2, 1 - sqrt(2) K + K^2
//   order 6:  b = K^3 (1, 3, 3, 1)         | 1, -3, 3, -1
//             a = 1 + 2K + 2K^2 + K^3, -3 - 2K + 2K^2 + 3K^3,
//                 3 - 2K - 2K^2 + 3K^3, -1 + 2K - 2K^2 + K^3
//             (K = 1 exactly when fs = 4 f)
//   order 8:  b = K^4 (1, 4, 6, 4, 1)      | 1, -4, 6, -4, 1
//             a from s^4 + C1 s^3 + C2 s^2 + C1 s + 1 with the rounded
//             C1 = 2.613, C2 = 3.414
// The order-6 and order-8 designs are the bilinear transforms of
// (s + 1)(s^2 + s + 1) and of that quartic.
#pragma once

#include "engine/design/filter_section.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {

// Section S of the low pass of order 2, 4, 6 or 8 at f2; false (and section
// untouched) for any other order.
bool DesignLinkwitzRileyLowPass(double f2, double fs, int order, FilterSection& section);

// Section S of the high pass of order 2, 4, 6 or 8 at f1; false for any other order.
bool DesignLinkwitzRileyHighPass(double f1, double fs, int order, FilterSection& section);

// Band pass f1..f2: order 2 gives S from (s + 1), order 4 S from
// s^2 + sqrt(2) s + 1 (K = 1 exactly when fs = 2 (f2 - f1)), order 6 S1 from
// (s + 1) and S2 from s^2 + s + 1, order 8 S1 and S2 from the quadratics with
// g = -2 cos(5 pi / 8) and -2 cos(7 pi / 8). Returns the number of distinct
// sections written (1 or 2), 0 for any other order.
int DesignLinkwitzRileyBandPass(double f1, double f2, double fs, int order,
                                FilterSection* sections);

// The running sections of the same designs, each analog factor mapped on its
// own (cascade_from_factors.h): the factors of S, then of S again (low and
// high pass); S1, S1, S2, S2 (band pass). Empty for an unsupported order.
SectionCascade LinkwitzRileyLowPassCascade(double f2, double fs, int order);
SectionCascade LinkwitzRileyHighPassCascade(double f1, double fs, int order);
SectionCascade LinkwitzRileyBandPassCascade(double f1, double f2, double fs, int order);

}  // namespace trivo
