// Digital low-pass-to-band-pass transformation of a bilinear low-pass
// prototype whose cutoff is half the band width:
//
//   K = tan(pi (f2 - f1) / (2 fs))          prewarped prototype cutoff
//   T = tan(pi (f2 - f1) / fs),   k = K / T
//   alpha = cos(pi (f1 + f2) / fs) / cos(pi (f2 - f1) / fs)
//   r = (k - 1) / (k + 1),        u = -2 alpha k / (k + 1)
//
//   z^-1  ->  -(z^-2 + u z^-1 + r) / (1 + u z^-1 + r z^-2)
//
// The substitution maps the prototype's cutoff onto f1 and f2 and its pass
// band centre (z = 1) onto the band's centre; each prototype factor of order
// m becomes a band-pass section of order 2m.
#pragma once

#include "engine/design/filter_section.h"

namespace trivo {

struct BandPassTransform {
  double K;
  double T;
  double k;
  double alpha;
  double r;
  double u;
};

// The quantities above for the band f1..f2 at sample rate fs.
BandPassTransform MakeBandPassTransform(double f1, double f2, double fs);

// The same with the prototype cutoff K given instead of computed.
BandPassTransform MakeBandPassTransformWithCutoff(double K, double f1, double f2, double fs);

// The bilinear first-order prototype K (1 + z^-1) / ((1 + K) + (K - 1) z^-1),
// from the factor (s + 1), transformed: a section of order 2,
//   b = K (1 - r), 0, -K (1 - r)
//   a = 1 + K + r - r K,  2u,  1 - K + r + r K
FilterSection BandPassSectionFromFirstOrder(const BandPassTransform& t);

// The bilinear quadratic prototype K^2 (1 + z^-1)^2 / (d0 + d1 z^-1 + d2 z^-2),
// from the factor s^2 + g s + 1, with d0 = 1 + g K + K^2, d1 = 2 (K^2 - 1),
// d2 = 1 - g K + K^2, transformed: a section of order 4,
//   b  = K^2 (1 - r)^2 (1, 0, -2, 0, 1)
//   a0 = d0 - d1 r + d2 r^2
//   a1 = 2u d0 - d1 u (1 + r) + 2u r d2
//   a2 = (u^2 + 2r)(d0 + d2) - d1 (r^2 + u^2 + 1)
//   a3 = 2u r d0 - d1 u (1 + r) + 2u d2
//   a4 = r^2 d0 - r d1 + d2
FilterSection BandPassSectionFromQuadratic(const BandPassTransform& t, double g);

}  // namespace trivo
