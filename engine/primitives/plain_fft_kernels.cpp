// Portable stages of the real FFT (Stockham autosort on split arrays).
#include "engine/primitives/fft_butterflies.h"
#include "engine/primitives/plain_kernels.h"

namespace trivo {
namespace plain {

namespace {

void LoadTwiddles(const double* twiddles, int m, int p, double w[6]) {
  for (int t = 0; t < 6; ++t) w[t] = twiddles[t * m + p];
}

}  // namespace

void Radix4First(const double* z, double* yr, double* yi, int outStride, int m,
                 const double* twiddles) {
  double xr[4], xi[4], w[6], outR[4], outI[4];
  for (int p = 0; p < m; ++p) {
    for (int k = 0; k < 4; ++k) {
      xr[k] = z[2 * (p + k * m)];
      xi[k] = z[2 * (p + k * m) + 1];
    }
    LoadTwiddles(twiddles, m, p, w);
    Radix4Butterfly(xr, xi, w, outR, outI);
    for (int r = 0; r < 4; ++r) {
      const int o = PaddedIndex(4 * p + r, m, outStride);
      yr[o] = outR[r];
      yi[o] = outI[r];
    }
  }
}

void Radix4(const double* xr, const double* xi, int inStride, double* yr, double* yi, int outStride,
            int m, int s, const double* twiddles) {
  double inR[4], inI[4], w[6], outR[4], outI[4];
  int inBase[4], outBase[4];
  for (int p = 0; p < m; ++p) {
    LoadTwiddles(twiddles, m, p, w);
    // Input k of butterfly (p, q) is logical k Q + s p + q, Q = s m.
    for (int k = 0; k < 4; ++k) inBase[k] = k * inStride + s * p;
    // Output r is logical s (4p + r) + q: quarter (4p + r) / m.
    for (int r = 0; r < 4; ++r) outBase[r] = ((4 * p + r) / m) * outStride + ((4 * p + r) % m) * s;
    for (int q = 0; q < s; ++q) {
      for (int k = 0; k < 4; ++k) {
        inR[k] = xr[inBase[k] + q];
        inI[k] = xi[inBase[k] + q];
      }
      Radix4Butterfly(inR, inI, w, outR, outI);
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
  for (int q = 0; q < s; ++q) {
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
  for (int k = 1; k < halfM; ++k) {
    const int j = m - k;
    const int pk = PaddedIndex(k, quarter, inStride), pj = PaddedIndex(j, quarter, inStride);
    SplitPair(zr[pk], zi[pk], zr[pj], zi[pj], wr[k], wi[k], half, dst + 2 * k - 1, dst + 2 * j - 1);
  }
}

}  // namespace plain
}  // namespace trivo
