// AVX2 stages of the real FFT. Each lane repeats the arithmetic of
// fft_butterflies.h operation for operation; what does not fill four lanes
// goes through those scalar butterflies.
#include <immintrin.h>

#include "engine/primitives/avx2_kernels.h"
#include "engine/primitives/fft_butterflies.h"

namespace trivo {
namespace avx2 {

namespace {

struct Quad {
  __m256d re[4];
  __m256d im[4];
};

// Radix4Butterfly on four lanes; w holds the six twiddle vectors.
inline void Butterfly(const Quad& x, const __m256d w[6], Quad& y) {
  const __m256d apcR = _mm256_add_pd(x.re[0], x.re[2]), apcI = _mm256_add_pd(x.im[0], x.im[2]);
  const __m256d amcR = _mm256_sub_pd(x.re[0], x.re[2]), amcI = _mm256_sub_pd(x.im[0], x.im[2]);
  const __m256d bpdR = _mm256_add_pd(x.re[1], x.re[3]), bpdI = _mm256_add_pd(x.im[1], x.im[3]);
  const __m256d bmdR = _mm256_sub_pd(x.re[1], x.re[3]), bmdI = _mm256_sub_pd(x.im[1], x.im[3]);
  const __m256d t1R = _mm256_add_pd(amcR, bmdI), t1I = _mm256_sub_pd(amcI, bmdR);
  const __m256d t2R = _mm256_sub_pd(apcR, bpdR), t2I = _mm256_sub_pd(apcI, bpdI);
  const __m256d t3R = _mm256_sub_pd(amcR, bmdI), t3I = _mm256_add_pd(amcI, bmdR);
  y.re[0] = _mm256_add_pd(apcR, bpdR);
  y.im[0] = _mm256_add_pd(apcI, bpdI);
  y.re[1] = _mm256_sub_pd(_mm256_mul_pd(t1R, w[0]), _mm256_mul_pd(t1I, w[1]));
  y.im[1] = _mm256_add_pd(_mm256_mul_pd(t1R, w[1]), _mm256_mul_pd(t1I, w[0]));
  y.re[2] = _mm256_sub_pd(_mm256_mul_pd(t2R, w[2]), _mm256_mul_pd(t2I, w[3]));
  y.im[2] = _mm256_add_pd(_mm256_mul_pd(t2R, w[3]), _mm256_mul_pd(t2I, w[2]));
  y.re[3] = _mm256_sub_pd(_mm256_mul_pd(t3R, w[4]), _mm256_mul_pd(t3I, w[5]));
  y.im[3] = _mm256_add_pd(_mm256_mul_pd(t3R, w[5]), _mm256_mul_pd(t3I, w[4]));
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
inline void Deinterleave(const double* z, __m256d* re, __m256d* im) {
  const __m256d v0 = _mm256_loadu_pd(z);
  const __m256d v1 = _mm256_loadu_pd(z + 4);
  *re = _mm256_permute4x64_pd(_mm256_unpacklo_pd(v0, v1), 0xD8);
  *im = _mm256_permute4x64_pd(_mm256_unpackhi_pd(v0, v1), 0xD8);
}

// Four real and imaginary parts stored as eight interleaved doubles.
inline void StoreInterleaved(double* dst, __m256d re, __m256d im) {
  const __m256d lo = _mm256_unpacklo_pd(re, im);
  const __m256d hi = _mm256_unpackhi_pd(re, im);
  _mm256_storeu_pd(dst, _mm256_permute2f128_pd(lo, hi, 0x20));
  _mm256_storeu_pd(dst + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
}

inline __m256d Reverse(__m256d v) { return _mm256_permute4x64_pd(v, 0x1B); }

}  // namespace

void Radix4First(const double* z, double* yr, double* yi, int outStride, int m,
                 const double* twiddles) {
  int p = 0;
  for (; m % 4 == 0 && p + 4 <= m; p += 4) {
    Quad x, y;
    for (int k = 0; k < 4; ++k) Deinterleave(z + 2 * (p + k * m), &x.re[k], &x.im[k]);
    __m256d w[6];
    for (int t = 0; t < 6; ++t) w[t] = _mm256_loadu_pd(twiddles + t * m + p);
    Butterfly(x, w, y);
    // y.re[r] holds output 4p' + r for p' = p..p+3: transpose to store rows,
    // each of which lies within one quarter as m is a multiple of 4.
    __m256d rows[4];
    int base[4];
    for (int j = 0; j < 4; ++j) base[j] = PaddedIndex(4 * (p + j), m, outStride);
    Transpose(y.re, rows);
    for (int j = 0; j < 4; ++j) _mm256_storeu_pd(yr + base[j], rows[j]);
    Transpose(y.im, rows);
    for (int j = 0; j < 4; ++j) _mm256_storeu_pd(yi + base[j], rows[j]);
  }
  for (; p < m; ++p) {
    double inR[4], inI[4], w[6], outR[4], outI[4];
    for (int k = 0; k < 4; ++k) {
      inR[k] = z[2 * (p + k * m)];
      inI[k] = z[2 * (p + k * m) + 1];
    }
    for (int t = 0; t < 6; ++t) w[t] = twiddles[t * m + p];
    Radix4Butterfly(inR, inI, w, outR, outI);
    for (int r = 0; r < 4; ++r) {
      const int o = PaddedIndex(4 * p + r, m, outStride);
      yr[o] = outR[r];
      yi[o] = outI[r];
    }
  }
}

void Radix4(const double* xr, const double* xi, int inStride, double* yr, double* yi, int outStride,
            int m, int s, const double* twiddles) {
  int inBase[4], outBase[4];
  for (int p = 0; p < m; ++p) {
    __m256d w[6];
    double ws[6];
    for (int t = 0; t < 6; ++t) {
      ws[t] = twiddles[t * m + p];
      w[t] = _mm256_set1_pd(ws[t]);
    }
    for (int k = 0; k < 4; ++k) inBase[k] = k * inStride + s * p;
    for (int r = 0; r < 4; ++r) outBase[r] = ((4 * p + r) / m) * outStride + ((4 * p + r) % m) * s;
    int q = 0;
    for (; q + 4 <= s; q += 4) {
      Quad x, y;
      for (int k = 0; k < 4; ++k) {
        x.re[k] = _mm256_loadu_pd(xr + inBase[k] + q);
        x.im[k] = _mm256_loadu_pd(xi + inBase[k] + q);
      }
      Butterfly(x, w, y);
      for (int r = 0; r < 4; ++r) {
        _mm256_storeu_pd(yr + outBase[r] + q, y.re[r]);
        _mm256_storeu_pd(yi + outBase[r] + q, y.im[r]);
      }
    }
    for (; q < s; ++q) {
      double inR[4], inI[4], outR[4], outI[4];
      for (int k = 0; k < 4; ++k) {
        inR[k] = xr[inBase[k] + q];
        inI[k] = xi[inBase[k] + q];
      }
      Radix4Butterfly(inR, inI, ws, outR, outI);
      for (int r = 0; r < 4; ++r) {
        yr[outBase[r] + q] = outR[r];
        yi[outBase[r] + q] = outI[r];
      }
    }
  }
}

void Radix2Last(const double* xr, const double* xi, int inStride, double* yr, double* yi,
                int outStride, int s) {
  const int quarter = s / 2 > 0 ? s / 2 : 1;
  int q = 0;
  // Four lanes stay within one quarter when s is two quarters of a multiple of 4.
  if (quarter % 4 == 0 && s == 2 * quarter) {
    for (; q + 4 <= s; q += 4) {
      const int a = PaddedIndex(q, quarter, inStride), b = PaddedIndex(q + s, quarter, inStride);
      const int ya = PaddedIndex(q, quarter, outStride), yb = PaddedIndex(q + s, quarter, outStride);
      const __m256d aR = _mm256_loadu_pd(xr + a), aI = _mm256_loadu_pd(xi + a);
      const __m256d bR = _mm256_loadu_pd(xr + b), bI = _mm256_loadu_pd(xi + b);
      _mm256_storeu_pd(yr + ya, _mm256_add_pd(aR, bR));
      _mm256_storeu_pd(yi + ya, _mm256_add_pd(aI, bI));
      _mm256_storeu_pd(yr + yb, _mm256_sub_pd(aR, bR));
      _mm256_storeu_pd(yi + yb, _mm256_sub_pd(aI, bI));
    }
  }
  for (; q < s; ++q) {
    const int a = PaddedIndex(q, quarter, inStride), b = PaddedIndex(q + s, quarter, inStride);
    const int ya = PaddedIndex(q, quarter, outStride), yb = PaddedIndex(q + s, quarter, outStride);
    const double aR = xr[a], aI = xi[a], bR = xr[b], bI = xi[b];
    yr[ya] = aR + bR;
    yi[ya] = aI + bI;
    yr[yb] = aR - bR;
    yi[yb] = aI - bI;
  }
}

void SplitReal(const double* zr, const double* zi, int inStride, double* dst, int halfM,
               const double* wr, const double* wi, double half) {
  const int m = 2 * halfM;
  const int quarter = halfM / 2 > 0 ? halfM / 2 : 1;
  const __m256d h = _mm256_set1_pd(half);
  for (int k = 1; k < halfM;) {
    // Lanes hold bins k..k+3 and their mirrors m-k..m-k-3, each run of four
    // within one quarter; otherwise one bin pair at a time.
    const int j = m - k - 3;
    if (k + 4 <= halfM && k / quarter == (k + 3) / quarter && j / quarter == (j + 3) / quarter) {
      const int pk = PaddedIndex(k, quarter, inStride), pj = PaddedIndex(j, quarter, inStride);
      const __m256d zkR = _mm256_loadu_pd(zr + pk), zkI = _mm256_loadu_pd(zi + pk);
      const __m256d zjR = Reverse(_mm256_loadu_pd(zr + pj)), zjI = Reverse(_mm256_loadu_pd(zi + pj));
      const __m256d wR = _mm256_loadu_pd(wr + k), wI = _mm256_loadu_pd(wi + k);
      const __m256d eR = _mm256_mul_pd(_mm256_add_pd(zkR, zjR), h);
      const __m256d eI = _mm256_mul_pd(_mm256_sub_pd(zkI, zjI), h);
      const __m256d dR = _mm256_mul_pd(_mm256_sub_pd(zkR, zjR), h);
      const __m256d dI = _mm256_mul_pd(_mm256_add_pd(zkI, zjI), h);
      const __m256d tR = _mm256_add_pd(_mm256_mul_pd(wR, dI), _mm256_mul_pd(wI, dR));
      const __m256d tI = _mm256_sub_pd(_mm256_mul_pd(wI, dI), _mm256_mul_pd(wR, dR));
      StoreInterleaved(dst + 2 * k - 1, _mm256_add_pd(eR, tR), _mm256_add_pd(eI, tI));
      StoreInterleaved(dst + 2 * j - 1, Reverse(_mm256_sub_pd(eR, tR)), Reverse(_mm256_sub_pd(tI, eI)));
      k += 4;
    } else {
      const int mirror = m - k;
      const int pk = PaddedIndex(k, quarter, inStride), pj = PaddedIndex(mirror, quarter, inStride);
      SplitPair(zr[pk], zi[pk], zr[pj], zi[pj], wr[k], wi[k], half, dst + 2 * k - 1, dst + 2 * mirror - 1);
      ++k;
    }
  }
}

}  // namespace avx2
}  // namespace trivo
