// A cascade of up to eight normalised second-order sections in transposed
// direct form II: the structure every band runs. Plain data, fixed size, no
// allocation, so that it can live in a band's settings and be copied.
//
// Section k (taps b0, b1, b2, a1, a2; a0 = 1) with memories d0, d1:
//
//          b0 + b1 z^-1 + b2 z^-2
//   H(z) = ----------------------      (a first-order section has b2 = a2 = 0)
//           1 + a1 z^-1 + a2 z^-2
//
// For each input x, in exactly this order (no fused multiply-add):
//
//   y  = b0 * x + d0
//   d0 = (b1 * x - a1 * y) + d1
//   d1 = b2 * x - a2 * y
//
// and y is the input of section k + 1; sections 0..count-1 run in turn. Every
// processor variant computes these operations in this order, so they give the
// same bits; whether a block is filtered sample by sample or section by
// section does not change a result.
//
// A second-order section is stable when |a2| < 1 and |a1| < 1 + a2.
#pragma once

#include <complex>
#include <cstdint>

namespace trivo {

constexpr int kMaxCascadeSections = 8;

struct CascadeSection {
  double b0, b1, b2, a1, a2;
};

struct SectionCascade {
  std::int32_t count = 0;  // sections 0..count-1 run; 0 passes the signal unchanged
  CascadeSection sections[kMaxCascadeSections] = {};
};

// The two memories of each section; all zero is the filter at rest.
struct CascadeMemory {
  double d0[kMaxCascadeSections] = {};
  double d1[kMaxCascadeSections] = {};
};

// A cascade's count limited to 0..kMaxCascadeSections.
int CascadeLength(const SectionCascade& cascade);

// Filters len samples in place through the cascade, the memories carrying
// over to the next call. len <= 0 does nothing. [audio thread] No allocation.
void CascadeFilterInPlace(double* srcDst, int len, const SectionCascade& cascade, CascadeMemory& memory);

// The complex response of the cascade at frequency f (Hz) for sample rate fs:
// the product over the sections of H(e^(j 2 pi f / fs)). Each polynomial is
// evaluated in powers of (1 - z^-1), so sections with poles close to z = 1
// keep their precision at low frequencies.
std::complex<double> CascadeResponse(const SectionCascade& cascade, double f, double fs);

// e = 1 - z^-1 at z = e^(j 2 pi f / fs), the point CascadeResponse evaluates
// at; and the response at a point given so, for callers that evaluate many
// cascades at one set of frequencies and form each point once.
std::complex<double> OneMinusZInverse(double f, double fs);
std::complex<double> CascadeResponseAt(const SectionCascade& cascade, std::complex<double> oneMinusZInverse);

}  // namespace trivo
