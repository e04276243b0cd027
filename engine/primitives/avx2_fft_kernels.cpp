// AVX2 stages of the real FFT. Each lane repeats the arithmetic of
// fft_butterflies.h operation for operation; what does not fill four lanes
// goes through those scalar butterflies.
#include <immintrin.h>

#include "engine/primitives/avx2_kernels.h"
#include "engine/primitives/fft_butterflies.h"
#include "engine/primitives/plain_kernels.h"

namespace trivo {
namespace avx2 {

namespace {

struct Quad {
  __m256d re[4];
  __m256d im[4];
};

// Radix4Butterfly on four lanes; w holds the six twiddle vectors. The
// outputs are formed as soon as their terms are ready, so that few values
// are live at once (the i386 target has eight vector registers).
inline void Butterfly(const Quad& x, const __m256d w[6], Quad& y) {
  const __m256d apcR = _mm256_add_pd(x.re[0], x.re[2]), bpdR = _mm256_add_pd(x.re[1], x.re[3]);
  const __m256d apcI = _mm256_add_pd(x.im[0], x.im[2]), bpdI = _mm256_add_pd(x.im[1], x.im[3]);
  y.re[0] = _mm256_add_pd(apcR, bpdR);
  y.im[0] = _mm256_add_pd(apcI, bpdI);
  const __m256d t2R = _mm256_sub_pd(apcR, bpdR), t2I = _mm256_sub_pd(apcI, bpdI);
  y.re[2] = _mm256_sub_pd(_mm256_mul_pd(t2R, w[2]), _mm256_mul_pd(t2I, w[3]));
  y.im[2] = _mm256_add_pd(_mm256_mul_pd(t2R, w[3]), _mm256_mul_pd(t2I, w[2]));
  const __m256d amcR = _mm256_sub_pd(x.re[0], x.re[2]), bmdI = _mm256_sub_pd(x.im[1], x.im[3]);
  const __m256d amcI = _mm256_sub_pd(x.im[0], x.im[2]), bmdR = _mm256_sub_pd(x.re[1], x.re[3]);
  const __m256d t1R = _mm256_add_pd(amcR, bmdI), t1I = _mm256_sub_pd(amcI, bmdR);
  y.re[1] = _mm256_sub_pd(_mm256_mul_pd(t1R, w[0]), _mm256_mul_pd(t1I, w[1]));
  y.im[1] = _mm256_add_pd(_mm256_mul_pd(t1R, w[1]), _mm256_mul_pd(t1I, w[0]));
  const __m256d t3R = _mm256_sub_pd(amcR, bmdI), t3I = _mm256_add_pd(amcI, bmdR);
  y.re[3] = _mm256_sub_pd(_mm256_mul_pd(t3R, w[4]), _mm256_mul_pd(t3I, w[5]));
  y.im[3] = _mm256_add_pd(_mm256_mul_pd(t3R, w[5]), _mm256_mul_pd(t3I, w[4]));
}

// The butterfly with unit twiddles (Radix4ButterflyUnit on four lanes), in
// the same order as Butterfly.
inline void ButterflyUnit(const Quad& x, Quad& y) {
  const __m256d apcR = _mm256_add_pd(x.re[0], x.re[2]), bpdR = _mm256_add_pd(x.re[1], x.re[3]);
  const __m256d apcI = _mm256_add_pd(x.im[0], x.im[2]), bpdI = _mm256_add_pd(x.im[1], x.im[3]);
  y.re[0] = _mm256_add_pd(apcR, bpdR);
  y.im[0] = _mm256_add_pd(apcI, bpdI);
  y.re[2] = _mm256_sub_pd(apcR, bpdR);
  y.im[2] = _mm256_sub_pd(apcI, bpdI);
  const __m256d amcR = _mm256_sub_pd(x.re[0], x.re[2]), bmdI = _mm256_sub_pd(x.im[1], x.im[3]);
  const __m256d amcI = _mm256_sub_pd(x.im[0], x.im[2]), bmdR = _mm256_sub_pd(x.re[1], x.re[3]);
  y.re[1] = _mm256_add_pd(amcR, bmdI);
  y.im[1] = _mm256_sub_pd(amcI, bmdR);
  y.re[3] = _mm256_sub_pd(amcR, bmdI);
  y.im[3] = _mm256_add_pd(amcI, bmdR);
}

// Radix16Group on four lanes. load(j, re, im) fetches input j, store(o, re,
// im) takes output o as soon as it is ready, so that only the layer-one
// results wait in memory. w1 holds the 24 layer-one twiddle vectors, w2 the
// six of layer two (unused when Unit: unit twiddles).
template <bool Unit, typename Load, typename Store>
inline void Group16(Load load, const __m256d* w1, const __m256d* w2, Store store) {
  Quad u[4];
  for (int c = 0; c < 4; ++c) {
    Quad in;
    for (int k = 0; k < 4; ++k) load(4 * k + c, &in.re[k], &in.im[k]);
    Butterfly(in, w1 + 6 * c, u[c]);
  }
  for (int r = 0; r < 4; ++r) {
    Quad in, out;
    for (int c = 0; c < 4; ++c) {
      in.re[c] = u[c].re[r];
      in.im[c] = u[c].im[r];
    }
    if (Unit) {
      ButterflyUnit(in, out);
    } else {
      Butterfly(in, w2, out);
    }
    for (int o = 0; o < 4; ++o) store(4 * o + r, out.re[o], out.im[o]);
  }
}

// Rows r[0..3] of a 4 x 4 block become its columns.
inline void Transpose(const __m256d r[4], __m256d c[4]) {
  const __m256d t0 = _mm256_unpacklo_pd(r[0], r[1]);
  const __m256d t1 = _mm256_unpackhi_pd(r[0], r[1]);
  const __m256d t2 = _mm256_unpacklo_pd(r[2], r[3]);
  const __m256d t3 = _mm256_unpackhi_pd(r[2], r[3]);
  c[0] = _mm256_permute2f128_pd(t0, t2, 0x20);
  c[1] = _mm256_permute2f128_pd(t1, t3, 0x20);
  c[2] = _mm256_permute2f128_pd(t0, t2, 0x31);
  c[3] = _mm256_permute2f128_pd(t1, t3, 0x31);
}

// Four interleaved complex values into their real and imaginary parts.
// Values 0 and 2 are loaded into one register, 1 and 3 into another, by
// 128-bit halves, so that an unpack within the halves puts the parts in
// order: no shuffle across the halves, which costs more than the loads.
inline void Deinterleave(const double* z, __m256d* re, __m256d* im) {
  const __m256d v02 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(z)), _mm_loadu_pd(z + 4), 1);
  const __m256d v13 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(z + 2)), _mm_loadu_pd(z + 6), 1);
  *re = _mm256_unpacklo_pd(v02, v13);
  *im = _mm256_unpackhi_pd(v02, v13);
}

// Four real and imaginary parts stored as eight interleaved doubles.
inline void StoreInterleaved(double* dst, __m256d re, __m256d im) {
  const __m256d lo = _mm256_unpacklo_pd(re, im);
  const __m256d hi = _mm256_unpackhi_pd(re, im);
  _mm256_storeu_pd(dst, _mm256_permute2f128_pd(lo, hi, 0x20));
  _mm256_storeu_pd(dst + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
}

// The same four values in reverse order: re[3], im[3], .., re[0], im[0].
inline void StoreInterleavedReversed(double* dst, __m256d re, __m256d im) {
  const __m256d lo = _mm256_unpacklo_pd(re, im);
  const __m256d hi = _mm256_unpackhi_pd(re, im);
  _mm256_storeu_pd(dst, _mm256_permute2f128_pd(hi, lo, 0x31));
  _mm256_storeu_pd(dst + 4, _mm256_permute2f128_pd(hi, lo, 0x20));
}

// Lanes in reverse order. On x86_64 a swap of the halves and one within them
// runs faster than the single shuffle across them; with the eight registers
// of i386 the single shuffle does.
inline __m256d Reverse(__m256d v) {
#if defined(__x86_64__)
  return _mm256_permute_pd(_mm256_permute2f128_pd(v, v, 1), 5);
#else
  return _mm256_permute4x64_pd(v, 0x1B);
#endif
}

// Bins k..k+3 from Z[k..k+3] (zk) and their mirrors Z[M-k..M-k-3] (zj, lane
// l holding Z[M-k-l]): SplitPair on four lanes.
inline void SplitLanes(__m256d zkR, __m256d zkI, __m256d zjR, __m256d zjI, const double* wr, const double* wi,
                       __m256d h, double* xk, double* xjLow) {
  const __m256d wR = _mm256_loadu_pd(wr), wI = _mm256_loadu_pd(wi);
  const __m256d eR = _mm256_mul_pd(_mm256_add_pd(zkR, zjR), h);
  const __m256d eI = _mm256_mul_pd(_mm256_sub_pd(zkI, zjI), h);
  const __m256d dR = _mm256_mul_pd(_mm256_sub_pd(zkR, zjR), h);
  const __m256d dI = _mm256_mul_pd(_mm256_add_pd(zkI, zjI), h);
  const __m256d tR = _mm256_add_pd(_mm256_mul_pd(wR, dI), _mm256_mul_pd(wI, dR));
  const __m256d tI = _mm256_sub_pd(_mm256_mul_pd(wI, dI), _mm256_mul_pd(wR, dR));
  StoreInterleaved(xk, _mm256_add_pd(eR, tR), _mm256_add_pd(eI, tI));
  StoreInterleavedReversed(xjLow, _mm256_sub_pd(eR, tR), _mm256_sub_pd(tI, eI));
}

}  // namespace

void Radix4First(const double* z, double* yr, double* yi, FftLayout out, int m, const double* twiddles) {
  int p = 0;
  for (; m % 4 == 0 && p + 4 <= m; p += 4) {
    Quad x, y;
    for (int k = 0; k < 4; ++k) Deinterleave(z + 2 * (p + k * m), &x.re[k], &x.im[k]);
    __m256d w[6];
    for (int t = 0; t < 6; ++t) w[t] = _mm256_loadu_pd(twiddles + t * m + p);
    Butterfly(x, w, y);
    // y.re[r] holds output 4p' + r for p' = p..p+3: transpose to store rows
    // of four, each within one segment.
    __m256d rows[4];
    int base[4];
    for (int j = 0; j < 4; ++j) base[j] = LayoutIndex(4 * (p + j), out);
    Transpose(y.re, rows);
    for (int j = 0; j < 4; ++j) _mm256_storeu_pd(yr + base[j], rows[j]);
    Transpose(y.im, rows);
    for (int j = 0; j < 4; ++j) _mm256_storeu_pd(yi + base[j], rows[j]);
  }
  plain::Radix4FirstFrom(p, z, yr, yi, out, m, twiddles);
}

// Layer one of a radix-16 group on four lanes: inputs j at inR[j] + q,
// inI[j] + q; butterfly c writes u[4c + r].
inline void GroupLayerOne(const double* const* inR, const double* const* inI, int q, const __m256d* w1,
                          __m256d uR[16], __m256d uI[16]) {
  for (int c = 0; c < 4; ++c) {
    Quad x, y;
    for (int k = 0; k < 4; ++k) {
      x.re[k] = _mm256_loadu_pd(inR[4 * k + c] + q);
      x.im[k] = _mm256_loadu_pd(inI[4 * k + c] + q);
    }
    Butterfly(x, w1 + 6 * c, y);
    for (int r = 0; r < 4; ++r) {
      uR[4 * c + r] = y.re[r];
      uI[4 * c + r] = y.im[r];
    }
  }
}

// Layer two's butterfly r on u[r], u[4 + r], u[8 + r], u[12 + r]; output r'
// of it is group output 4r' + r.
template <bool Unit>
inline void GroupLayerTwo(const __m256d uR[16], const __m256d uI[16], int r, const __m256d* w2, Quad& y) {
  Quad x;
  for (int c = 0; c < 4; ++c) {
    x.re[c] = uR[4 * c + r];
    x.im[c] = uI[4 * c + r];
  }
  if (Unit) {
    ButterflyUnit(x, y);
  } else {
    Butterfly(x, w2, y);
  }
}

// One radix-16 group on four lanes, columns q..q+3: output o goes to
// take(o, re, im) as soon as layer two has it.
template <bool Unit, typename Take>
inline void GroupLanes(const double* const* inR, const double* const* inI, int q, const __m256d* w1,
                       const __m256d* w2, Take take) {
  __m256d uR[16], uI[16];
  GroupLayerOne(inR, inI, q, w1, uR, uI);
  for (int r = 0; r < 4; ++r) {
    Quad y;
    GroupLayerTwo<Unit>(uR, uI, r, w2, y);
    for (int o = 0; o < 4; ++o) take(4 * o + r, y.re[o], y.im[o]);
  }
}

// The radix-16 groups of one p over q = 0, 4, .. while four lanes fill.
template <bool Unit>
inline int GroupsOfP(const double* const* inR, const double* const* inI, double* const* outR, double* const* outI,
                     int s, const __m256d* w1, const __m256d* w2) {
  int q = 0;
  for (; q + 4 <= s; q += 4) {
    GroupLanes<Unit>(inR, inI, q, w1, w2, [&](int o, __m256d re, __m256d im) {
      _mm256_storeu_pd(outR[o] + q, re);
      _mm256_storeu_pd(outI[o] + q, im);
    });
  }
  return q;
}

// The blocks of four groups of Radix16First.
int Radix16FirstBlocks(const double* z, double* yr, double* yi, FftLayout out, int m4, const double* tw1,
                       const double* tw2) {
  const int m = 4 * m4;
  int p = 0;
  // Layer one runs with lanes over the groups p..p+3, whose inputs and
  // twiddles are contiguous. Its results are transposed, so that layer two
  // runs group by group with lanes over r and each output 16p' + 4r' + r,
  // r = 0..3, is a row of four.
  // Segments of 64 values or more hold a block of four groups whole.
  const bool wholeBlock = out.shift >= 6;
  for (; m4 % 4 == 0 && p + 4 <= m4; p += 4) {
    const int block = LayoutIndex(16 * p, out);
    __m256d vR[16], vI[16];  // 4c + j: butterfly c's results r = 0..3 of group p + j
    for (int c = 0; c < 4; ++c) {
      Quad x, y;
      for (int k = 0; k < 4; ++k) Deinterleave(z + 2 * (p + (4 * k + c) * m4), &x.re[k], &x.im[k]);
      __m256d w[6];
      for (int t = 0; t < 6; ++t) w[t] = _mm256_loadu_pd(tw1 + t * m + p + c * m4);
      Butterfly(x, w, y);
      Transpose(y.re, vR + 4 * c);
      Transpose(y.im, vI + 4 * c);
    }
    for (int j = 0; j < 4; ++j) {
      __m256d w2[6];
      for (int t = 0; t < 6; ++t) w2[t] = _mm256_broadcast_sd(tw2 + t * m4 + p + j);
      Quad x, y;
      for (int c = 0; c < 4; ++c) {
        x.re[c] = vR[4 * c + j];
        x.im[c] = vI[4 * c + j];
      }
      Butterfly(x, w2, y);
      if (wholeBlock) {
        // The block's 64 values lie in one segment: rows at fixed steps.
        const int row = block + 16 * j;
        for (int o = 0; o < 4; ++o) {
          _mm256_storeu_pd(yr + row + 4 * o, y.re[o]);
          _mm256_storeu_pd(yi + row + 4 * o, y.im[o]);
        }
      } else {
        for (int o = 0; o < 4; ++o) {
          const int row = LayoutIndex(16 * (p + j) + 4 * o, out);
          _mm256_storeu_pd(yr + row, y.re[o]);
          _mm256_storeu_pd(yi + row, y.im[o]);
        }
      }
    }
  }
  return p;
}

// Radix16First for m4 = M4 (a multiple of eight) into segments that hold
// eight groups whole, with the twiddles from blocks (FillFirstPassBlocks).
// As Radix16FirstBlocks, but two blocks of four groups at a time, the two
// loads of each input one after the other: the sixteen inputs of a block lie
// M4 complex values apart and share a few cache sets, so that a line one
// block leaves half read is gone before the next block comes back to it;
// the pair reads 128 contiguous bytes of each input at once. Every load has
// a fixed offset.
template <int M4>
void Radix16FirstPairs(const double* z, double* yr, double* yi, FftLayout out, const double* blocks) {
  static_assert(M4 % 8 == 0, "pairs of blocks of four groups");
  for (int p = 0; p < M4; p += 8) {
    __m256d vR[2][16], vI[2][16];  // per block as in Radix16FirstBlocks
    for (int c = 0; c < 4; ++c) {
      Quad x[2], y[2];
      for (int k = 0; k < 4; ++k) {
        const double* in = z + 2 * (p + (4 * k + c) * M4);
        Deinterleave(in, &x[0].re[k], &x[0].im[k]);
        Deinterleave(in + 8, &x[1].re[k], &x[1].im[k]);
      }
      for (int h = 0; h < 2; ++h) {
        const double* bw = blocks + 30 * (p + 4 * h);
        __m256d w[6];
        for (int t = 0; t < 6; ++t) w[t] = _mm256_loadu_pd(bw + 24 * c + 4 * t);
        Butterfly(x[h], w, y[h]);
        Transpose(y[h].re, vR[h] + 4 * c);
        Transpose(y[h].im, vI[h] + 4 * c);
      }
    }
    for (int h = 0; h < 2; ++h) {
      const double* bw = blocks + 30 * (p + 4 * h);
      const int block = LayoutIndex(16 * (p + 4 * h), out);
      for (int j = 0; j < 4; ++j) {
        __m256d w2[6];
        for (int t = 0; t < 6; ++t) w2[t] = _mm256_broadcast_sd(bw + 96 + 6 * j + t);
        Quad x, y;
        for (int c = 0; c < 4; ++c) {
          x.re[c] = vR[h][4 * c + j];
          x.im[c] = vI[h][4 * c + j];
        }
        Butterfly(x, w2, y);
        const int row = block + 16 * j;
        for (int o = 0; o < 4; ++o) {
          _mm256_storeu_pd(yr + row + 4 * o, y.re[o]);
          _mm256_storeu_pd(yi + row + 4 * o, y.im[o]);
        }
      }
    }
  }
}

void Radix16First(const double* z, double* yr, double* yi, FftLayout out, int m4, const double* tw1,
                  const double* tw2, const double* blocks) {
  if (m4 == 256 && out.shift >= 7 && blocks != nullptr) {
    Radix16FirstPairs<256>(z, yr, yi, out, blocks);
    return;
  }
  const int done = Radix16FirstBlocks(z, yr, yi, out, m4, tw1, tw2);
  plain::Radix16FirstFrom(done, z, yr, yi, out, m4, tw1, tw2);
}

// Layer one of the radix-16 groups of columns q..q+3 whose input j lies at
// x + j InStep; butterfly c writes u[4c + r].
template <int InStep>
inline void LayerOneFixed(const double* xr, const double* xi, int q, const __m256d* w1, __m256d uR[16],
                          __m256d uI[16]) {
#pragma GCC unroll 4
  for (int c = 0; c < 4; ++c) {
    Quad x, y;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      x.re[k] = _mm256_loadu_pd(xr + (4 * k + c) * InStep + q);
      x.im[k] = _mm256_loadu_pd(xi + (4 * k + c) * InStep + q);
    }
    Butterfly(x, w1 + 6 * c, y);
#pragma GCC unroll 4
    for (int r = 0; r < 4; ++r) {
      uR[4 * c + r] = y.re[r];
      uI[4 * c + r] = y.im[r];
    }
  }
}

// Radix-16 groups of one p over columns q = 0, 4, .. < count where input j
// lies at x + j InStep and output o at y + o OutStep: every address a fixed
// offset from one running column.
template <bool Unit, int InStep, int OutStep>
void StridedGroups(const double* xr, const double* xi, double* yr, double* yi, int count, const __m256d* w1,
                   const __m256d* w2) {
  for (int q = 0; q + 4 <= count; q += 4) {
    __m256d uR[16], uI[16];
    LayerOneFixed<InStep>(xr, xi, q, w1, uR, uI);
#pragma GCC unroll 4
    for (int r = 0; r < 4; ++r) {
      Quad y;
      GroupLayerTwo<Unit>(uR, uI, r, w2, y);
#pragma GCC unroll 4
      for (int o = 0; o < 4; ++o) {
        _mm256_storeu_pd(yr + (4 * o + r) * OutStep + q, y.re[o]);
        _mm256_storeu_pd(yi + (4 * o + r) * OutStep + q, y.im[o]);
      }
    }
  }
}

// The layout of the 8192-point transform's work areas: sixteen segments of
// 256 values, 264 apart.
constexpr FftLayout kLayout4096 = {8, 264};

bool Is(FftLayout a, FftLayout b) { return a.shift == b.shift && a.stride == b.stride; }

// Radix16 when input j of group (p, q) lies j InStep + s p + q and output o
// lies OutSeg p + s o + q: twiddles broadcast from the tables once per p.
template <int M4, int S, int InStep, int OutSeg>
void Radix16Fixed(const double* xr, const double* xi, double* yr, double* yi, const double* tw1, const double* tw2) {
  for (int p = 0; p < M4; ++p) {
    __m256d w1[24], w2[6];
    for (int c = 0; c < 4; ++c) {
      for (int t = 0; t < 6; ++t) w1[6 * c + t] = _mm256_broadcast_sd(tw1 + t * 4 * M4 + p + c * M4);
    }
    for (int t = 0; t < 6; ++t) w2[t] = _mm256_broadcast_sd(tw2 + t * M4 + p);
    StridedGroups<false, InStep, S>(xr + S * p, xi + S * p, yr + OutSeg * p, yi + OutSeg * p, S, w1, w2);
  }
}

void Radix16(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out, int m4, int s,
             const double* tw1, const double* tw2) {
  if (m4 == 16 && s == 16 && Is(in, kLayout4096) && Is(out, kLayout4096)) {
    Radix16Fixed<16, 16, 264, 264>(xr, xi, yr, yi, tw1, tw2);
    return;
  }
  for (int p = 0; p < m4; ++p) {
    double ws1[24], ws2[6];
    const double* ws = Radix16Twiddles(tw1, tw2, m4, p, ws1, ws2);
    __m256d w1[24], w2[6];
    for (int t = 0; t < 24; ++t) w1[t] = _mm256_set1_pd(ws1[t]);
    for (int t = 0; t < 6; ++t) w2[t] = _mm256_set1_pd(ws != nullptr ? ws2[t] : 0.0);
    // Each run of s values lies within one segment, so a vector of four
    // consecutive q is contiguous from the run's start.
    const double* inR[16];
    const double* inI[16];
    double* outR[16];
    double* outI[16];
    for (int j = 0; j < 16; ++j) {
      const int x = LayoutIndex(s * (p + j * m4), in);
      inR[j] = xr + x;
      inI[j] = xi + x;
      const int y = LayoutIndex(16 * s * p + s * j, out);
      outR[j] = yr + y;
      outI[j] = yi + y;
    }
    const int done = ws != nullptr ? GroupsOfP<false>(inR, inI, outR, outI, s, w1, w2)
                                   : GroupsOfP<true>(inR, inI, outR, outI, s, w1, w2);
    for (int q = done; q < s; ++q) {
      double gr[16], gi[16], hr[16], hi[16];
      for (int j = 0; j < 16; ++j) {
        gr[j] = inR[j][q];
        gi[j] = inI[j][q];
      }
      Radix16Group(gr, gi, ws1, ws, hr, hi);
      for (int o = 0; o < 16; ++o) {
        outR[o][q] = hr[o];
        outI[o][q] = hi[o];
      }
    }
  }
}

void Radix2Last(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out, int s) {
  for (int q = 0; q < s;) {
    // A stretch where the four arrays are each contiguous.
    int run = s - q;
    const int ends[2] = {q, q + s};
    for (int i : ends) {
      if (LayoutRun(i, in) < run) run = LayoutRun(i, in);
      if (LayoutRun(i, out) < run) run = LayoutRun(i, out);
    }
    const int a = LayoutIndex(q, in), b = LayoutIndex(q + s, in);
    const int ya = LayoutIndex(q, out), yb = LayoutIndex(q + s, out);
    int i = 0;
    for (; i + 4 <= run; i += 4) {
      const __m256d aR = _mm256_loadu_pd(xr + a + i), aI = _mm256_loadu_pd(xi + a + i);
      const __m256d bR = _mm256_loadu_pd(xr + b + i), bI = _mm256_loadu_pd(xi + b + i);
      _mm256_storeu_pd(yr + ya + i, _mm256_add_pd(aR, bR));
      _mm256_storeu_pd(yi + ya + i, _mm256_add_pd(aI, bI));
      _mm256_storeu_pd(yr + yb + i, _mm256_sub_pd(aR, bR));
      _mm256_storeu_pd(yi + yb + i, _mm256_sub_pd(aI, bI));
    }
    for (; i < run; ++i) {
      const double aR = xr[a + i], aI = xi[a + i], bR = xr[b + i], bI = xi[b + i];
      yr[ya + i] = aR + bR;
      yi[ya + i] = aI + bI;
      yr[yb + i] = aR - bR;
      yi[yb + i] = aI - bI;
    }
    q += run;
  }
}

void SplitReal(const double* zr, const double* zi, FftLayout in, double* dst, int halfM, const double* wr,
               const double* wi, double half) {
  const int m = 2 * halfM;
  const int mask = (1 << in.shift) - 1;
  const __m256d h = _mm256_set1_pd(half);
  for (int k = 1; k < halfM;) {
    // A stretch of bins k.. whose values, and their mirrors m-k downwards,
    // are each contiguous: lanes hold bins k..k+3 and mirrors m-k..m-k-3.
    int run = halfM - k;
    if (LayoutRun(k, in) < run) run = LayoutRun(k, in);
    if (((m - k) & mask) + 1 < run) run = ((m - k) & mask) + 1;
    const double* kR = zr + LayoutIndex(k, in);
    const double* kI = zi + LayoutIndex(k, in);
    const double* jR = zr + LayoutIndex(m - k, in);
    const double* jI = zi + LayoutIndex(m - k, in);
    double* xk = dst + 2 * k - 1;
    double* xj = dst + 2 * (m - k) - 1;
    int i = 0;
    for (; i + 4 <= run; i += 4) {
      SplitLanes(_mm256_loadu_pd(kR + i), _mm256_loadu_pd(kI + i), Reverse(_mm256_loadu_pd(jR - i - 3)),
                 Reverse(_mm256_loadu_pd(jI - i - 3)), wr + k + i, wi + k + i, h, xk + 2 * i, xj - 2 * i - 6);
    }
    for (; i < run; ++i) {
      SplitPair(kR[i], kI[i], jR[-i], jI[-i], wr[k + i], wi[k + i], half, xk + 2 * i, xj - 2 * i);
    }
    k += run;
  }
}

namespace {

// All sixteen outputs of the last pass's groups q..q+3 (unit layer two).
inline void LastGroupLanes(const double* const* inR, const double* const* inI, int q, const __m256d* w1,
                           __m256d yR[16], __m256d yI[16]) {
  GroupLanes<true>(inR, inI, q, w1, nullptr, [&](int o, __m256d re, __m256d im) {
    yR[o] = re;
    yI[o] = im;
  });
}

}  // namespace

// All sixteen outputs of the last pass's groups q..q+3 (unit layer two).
template <int InStep>
inline void LastGroupFixed(const double* xr, const double* xi, int q, const __m256d* w1, __m256d yR[16],
                           __m256d yI[16]) {
  __m256d uR[16], uI[16];
  LayerOneFixed<InStep>(xr, xi, q, w1, uR, uI);
#pragma GCC unroll 4
  for (int r = 0; r < 4; ++r) {
    Quad y;
    GroupLayerTwo<true>(uR, uI, r, nullptr, y);
#pragma GCC unroll 4
    for (int o = 0; o < 4; ++o) {
      yR[4 * o + r] = y.re[o];
      yI[4 * o + r] = y.im[o];
    }
  }
}

// The column pairs of Radix16LastSplit when s = S and input j lies at
// x + j InStep: every address a fixed offset from the column, the split
// twiddles read in order from blocks (FillSplitBlocks).
template <int S, int InStep>
void LastSplitPairsFixed(const double* xr, const double* xi, const __m256d* w1, double* dst, const double* blocks,
                         __m256d h) {
  constexpr int m = 16 * S;
  for (int a = 1; a + 3 <= S / 2; a += 4, blocks += 128) {
    const int b = S - a - 3;
    __m256d aR[16], aI[16], bR[16], bI[16];
    LastGroupFixed<InStep>(xr, xi, a, w1, aR, aI);
    LastGroupFixed<InStep>(xr, xi, b, w1, bR, bI);
#pragma GCC unroll 8
    for (int o = 0; o < 8; ++o) {
      const int ka = S * o + a, kb = S * o + b;
      const double* w = blocks + 16 * o;
      SplitLanes(aR[o], aI[o], Reverse(bR[15 - o]), Reverse(bI[15 - o]), w, w + 4, h, dst + 2 * ka - 1,
                 dst + 2 * (m - ka - 3) - 1);
      SplitLanes(bR[o], bI[o], Reverse(aR[15 - o]), Reverse(aI[15 - o]), w + 8, w + 12, h, dst + 2 * kb - 1,
                 dst + 2 * (m - kb - 3) - 1);
    }
  }
}

void Radix16LastSplit(const double* xr, const double* xi, FftLayout in, int s, const double* tw1, double* dst,
                      const double* wr, const double* wi, double half, const double* blocks) {
  if (s % 8 != 0) {
    plain::Radix16LastSplit(xr, xi, in, s, tw1, dst, wr, wi, half, nullptr);
    return;
  }
  double ws1[24];
  Radix16Twiddles(tw1, nullptr, 1, 0, ws1, nullptr);
  __m256d w1[24];
  for (int t = 0; t < 24; ++t) w1[t] = _mm256_set1_pd(ws1[t]);
  const double* inR[16];
  const double* inI[16];
  LastPassInputs(xr, xi, in, s, inR, inI);
  LastSplitColumnZero(inR, inI, s, ws1, dst, wr, wi, half);
  const int m = 16 * s;
  const __m256d h = _mm256_set1_pd(half);
  if (s == 256 && Is(in, kLayout4096) && blocks != nullptr) {
    LastSplitPairsFixed<256, 264>(xr, xi, w1, dst, blocks, h);
    return;
  }
  // Columns a..a+3 and their mirrors b..b+3, b = s - a - 3, lane l of one
  // pairing with lane 3 - l of the other; a runs up to s / 2 - 3, so the
  // middle column s / 2 is done twice.
  for (int a = 1; a + 3 <= s / 2; a += 4) {
    const int b = s - a - 3;
    __m256d aR[16], aI[16], bR[16], bI[16];
    LastGroupLanes(inR, inI, a, w1, aR, aI);
    LastGroupLanes(inR, inI, b, w1, bR, bI);
    for (int o = 0; o < 8; ++o) {
      const int ka = s * o + a, kb = s * o + b;
      SplitLanes(aR[o], aI[o], Reverse(bR[15 - o]), Reverse(bI[15 - o]), wr + ka, wi + ka, h, dst + 2 * ka - 1,
                 dst + 2 * (m - ka - 3) - 1);
      SplitLanes(bR[o], bI[o], Reverse(aR[15 - o]), Reverse(aI[15 - o]), wr + kb, wi + kb, h, dst + 2 * kb - 1,
                 dst + 2 * (m - kb - 3) - 1);
    }
  }
}

}  // namespace avx2
}  // namespace trivo
