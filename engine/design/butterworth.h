// Butterworth band filters by the bilinear transform with prewarping.
//
// Low and high pass: for odd n the first-order section comes first, then the
// quadratic sections i = 1..floor(n/2) (see butterworth_prototype.h); each is
// written normalised (a0 = 1). Band pass: the same factors through the
// low-pass-to-band-pass transformation (band_pass_transform.h).
//
// Each routine writes sections 0..count-1 of the four it is given and returns
// count = floor(n/2) + (n mod 2). A band holds four sections, so an order above
// 8 is designed as order 8; an order of 0 or less gives no section (count 0).
#pragma once

#include "engine/design/filter_section.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {

constexpr int kMaxButterworthOrder = 8;

// Cutoff f2; K = tan(pi f2 / fs).
//   first order:  b = K/(K+1), K/(K+1);  a = 1, 2K/(K+1) - 1
//   quadratic i:  D = 1 - 2K cos(theta_i) + K^2;
//                 b = K^2/D, 2K^2/D, K^2/D;  a = 1, 2(K^2-1)/D, (1 + 2K cos(theta_i) + K^2)/D
int DesignButterworthLowPass(double f2, double fs, int order, FilterSection* sections);

// Cutoff f1: the low-pass formulas with K' = 1/tan(pi f1 / fs) and b1, a1
// negated (the low pass at fs/2 - f1 mirrored by z -> -z).
int DesignButterworthHighPass(double f1, double fs, int order, FilterSection* sections);

// Edges f1 and f2: for odd n the band-pass section from (s + 1), then one
// section of order 4 from each quadratic factor.
int DesignButterworthBandPass(double f1, double f2, double fs, int order, FilterSection* sections);

// The running sections of the same designs, the factors in the same order
// (cascade_from_factors.h); empty where the designs give no section.
SectionCascade ButterworthLowPassCascade(double f2, double fs, int order);
SectionCascade ButterworthHighPassCascade(double f1, double fs, int order);
SectionCascade ButterworthBandPassCascade(double f1, double f2, double fs, int order);

}  // namespace trivo
