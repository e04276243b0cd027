// Scalar butterflies of the real FFT, shared by every variant so that the
// vector code's remainders and the plain code compute the same bits. Each
// vector variant repeats exactly this arithmetic lane by lane.
#pragma once

#include "engine/primitives/fft_layout.h"
#include "engine/primitives/isa_namespace.h"

namespace trivo {
// The processor variants compiled with other instruction sets (-mavx2)
// include this header too: each instruction set gets its own functions
// (isa_namespace.h), with internal linkage besides.
inline namespace TRIVO_ISA_NAMESPACE {
namespace {

// Radix-4 decimation in frequency, forward sign:
//   y0 = (a + c) + (b + d)
//   y1 = W^p  ((a - c) - i (b - d))
//   y2 = W^2p ((a + c) - (b + d))
//   y3 = W^3p ((a - c) + i (b - d))
// w holds Re W^p, Im W^p, Re W^2p, Im W^2p, Re W^3p, Im W^3p.
inline void Radix4Butterfly(const double xr[4], const double xi[4], const double w[6], double yr[4],
                            double yi[4]) {
  const double apcR = xr[0] + xr[2], apcI = xi[0] + xi[2];
  const double amcR = xr[0] - xr[2], amcI = xi[0] - xi[2];
  const double bpdR = xr[1] + xr[3], bpdI = xi[1] + xi[3];
  const double bmdR = xr[1] - xr[3], bmdI = xi[1] - xi[3];
  const double t1R = amcR + bmdI, t1I = amcI - bmdR;
  const double t2R = apcR - bpdR, t2I = apcI - bpdI;
  const double t3R = amcR - bmdI, t3I = amcI + bmdR;
  yr[0] = apcR + bpdR;
  yi[0] = apcI + bpdI;
  yr[1] = t1R * w[0] - t1I * w[1];
  yi[1] = t1R * w[1] + t1I * w[0];
  yr[2] = t2R * w[2] - t2I * w[3];
  yi[2] = t2R * w[3] + t2I * w[2];
  yr[3] = t3R * w[4] - t3I * w[5];
  yi[3] = t3R * w[5] + t3I * w[4];
}

// The same butterfly when every twiddle is W^0 = 1.
inline void Radix4ButterflyUnit(const double xr[4], const double xi[4], double yr[4],
                                double yi[4]) {
  const double apcR = xr[0] + xr[2], apcI = xi[0] + xi[2];
  const double amcR = xr[0] - xr[2], amcI = xi[0] - xi[2];
  const double bpdR = xr[1] + xr[3], bpdI = xi[1] + xi[3];
  const double bmdR = xr[1] - xr[3], bmdI = xi[1] - xi[3];
  yr[0] = apcR + bpdR;
  yi[0] = apcI + bpdI;
  yr[1] = amcR + bmdI;
  yi[1] = amcI - bmdR;
  yr[2] = apcR - bpdR;
  yi[2] = apcI - bpdI;
  yr[3] = amcR - bmdI;
  yi[3] = amcI + bmdR;
}

// Two radix-4 stages fused over 16 values x[4k + c]. Layer one: butterfly c
// (c = 0..3) on x[c], x[4 + c], x[8 + c], x[12 + c] with the six twiddles
// w1 + 6c gives u[c][r]. Layer two: butterfly r on u[0][r] .. u[3][r] with
// twiddles w2 (unit twiddles when w2 is null) gives y[4r' + r] as output r'.
inline void Radix16Group(const double xr[16], const double xi[16], const double w1[24],
                         const double* w2, double yr[16], double yi[16]) {
  double inR[4], inI[4], uR[4][4], uI[4][4];
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < 4; ++k) {
      inR[k] = xr[4 * k + c];
      inI[k] = xi[4 * k + c];
    }
    Radix4Butterfly(inR, inI, w1 + 6 * c, uR[c], uI[c]);
  }
  double outR[4], outI[4];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      inR[c] = uR[c][r];
      inI[c] = uI[c][r];
    }
    if (w2 != nullptr) {
      Radix4Butterfly(inR, inI, w2, outR, outI);
    } else {
      Radix4ButterflyUnit(inR, inI, outR, outI);
    }
    for (int o = 0; o < 4; ++o) {
      yr[4 * o + r] = outR[o];
      yi[4 * o + r] = outI[o];
    }
  }
}

// Splits Z[k] and Z[j], j = M - k, of the M-point complex transform of
// z[n] = x[2n] + i x[2n+1] into bins k and j of the 2M-point real transform:
//   E = (Z[k] + conj Z[j]) / 2,  O = (Z[k] - conj Z[j]) / 2i
//   X[k] = E + W^k O,  X[j] = conj(E - W^k O),  W = e^(-2 pi i / 2M)
// with the output scale folded into half = scale / 2.
inline void SplitPair(double zkR, double zkI, double zjR, double zjI, double wR, double wI,
                      double half, double* xk, double* xj) {
  const double eR = (zkR + zjR) * half, eI = (zkI - zjI) * half;
  const double dR = (zkR - zjR) * half, dI = (zkI + zjI) * half;
  const double tR = wR * dI + wI * dR;
  const double tI = wI * dI - wR * dR;
  xk[0] = eR + tR;
  xk[1] = eI + tI;
  xj[0] = eR - tR;
  xj[1] = tI - eI;
}

// The scalar twiddles of radix-16 group p of a stage with m = 4 m4: layer
// one's butterfly c is p + c m4; then layer two's of p, unless unit. Returns
// w2, or null when layer two has unit twiddles (m4 = 1).
inline const double* Radix16Twiddles(const double* tw1, const double* tw2, int m4, int p,
                                     double w1[24], double w2[6]) {
  for (int c = 0; c < 4; ++c) {
    for (int t = 0; t < 6; ++t) w1[6 * c + t] = tw1[t * 4 * m4 + p + c * m4];
  }
  if (m4 == 1) return nullptr;
  for (int t = 0; t < 6; ++t) w2[t] = tw2[t * m4 + p];
  return w2;
}

// The last radix-16 pass (m4 = 1, stride s = M / 16) with the split fused in.
// Its group q holds Z[s o + q], o = 0..15, and the mirror of Z[s o + q] is
// Z[s (15 - o) + (s - q)]: groups q and s - q together give every bin pair
// they touch, so Z never goes to memory. inR[j], inI[j] point at input j
// (logical s j) of group 0; w1 holds the group's layer-one twiddles.

// The radix-16 group of column q (unit twiddles in layer two).
inline void LastGroup(const double* const* inR, const double* const* inI, int q, const double w1[24],
                      double hr[16], double hi[16]) {
  double gr[16], gi[16];
  for (int j = 0; j < 16; ++j) {
    gr[j] = inR[j][q];
    gi[j] = inI[j][q];
  }
  Radix16Group(gr, gi, w1, nullptr, hr, hi);
}

// Column 0: bins s o and their mirrors s (16 - o) for o = 1..7, and bins 0,
// M / 2 and M, written to dst as the packed layout places them.
inline void LastSplitColumnZero(const double* const* inR, const double* const* inI, int s, const double w1[24],
                                double* dst, const double* wr, const double* wi, double half) {
  double hr[16], hi[16];
  LastGroup(inR, inI, 0, w1, hr, hi);
  for (int o = 1; o < 8; ++o) {
    SplitPair(hr[o], hi[o], hr[16 - o], hi[16 - o], wr[s * o], wi[s * o], half, dst + 2 * s * o - 1,
              dst + 2 * s * (16 - o) - 1);
  }
  const int m = 16 * s;
  const double scale = 2.0 * half;
  dst[0] = (hr[0] + hi[0]) * scale;
  dst[2 * m - 1] = (hr[0] - hi[0]) * scale;
  dst[m - 1] = hr[8] * scale;
  dst[m] = -hi[8] * scale;
}

// Columns q and s - q (0 < q <= s / 2): bins s o + q and s o + (s - q),
// o = 0..7, each with its mirror. For q = s / 2 both are the same column and
// its bins are written twice with the same values.
inline void LastSplitColumnPair(const double* const* inR, const double* const* inI, int s, int q,
                                const double w1[24], double* dst, const double* wr, const double* wi,
                                double half) {
  double ar[16], ai[16], br[16], bi[16];
  LastGroup(inR, inI, q, w1, ar, ai);
  LastGroup(inR, inI, s - q, w1, br, bi);
  const int m = 16 * s;
  for (int o = 0; o < 8; ++o) {
    const int ka = s * o + q, kb = s * o + (s - q);
    SplitPair(ar[o], ai[o], br[15 - o], bi[15 - o], wr[ka], wi[ka], half, dst + 2 * ka - 1,
              dst + 2 * (m - ka) - 1);
    SplitPair(br[o], bi[o], ar[15 - o], ai[15 - o], wr[kb], wi[kb], half, dst + 2 * kb - 1,
              dst + 2 * (m - kb) - 1);
  }
}

// Where input j of the last pass's group 0 lies.
inline void LastPassInputs(const double* xr, const double* xi, FftLayout in, int s, const double* inR[16],
                           const double* inI[16]) {
  for (int j = 0; j < 16; ++j) {
    const int x = LayoutIndex(s * j, in);
    inR[j] = xr + x;
    inI[j] = xi + x;
  }
}

}  // namespace
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
