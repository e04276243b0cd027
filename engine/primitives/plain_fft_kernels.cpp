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

void Radix4First(const double* z, double* yr, double* yi, int m, const double* twiddles) {
  double xr[4], xi[4], w[6], outR[4], outI[4];
  for (int p = 0; p < m; ++p) {
    for (int k = 0; k < 4; ++k) {
      xr[k] = z[2 * (p + k * m)];
      xi[k] = z[2 * (p + k * m) + 1];
    }
    LoadTwiddles(twiddles, m, p, w);
    Radix4Butterfly(xr, xi, w, outR, outI);
    for (int r = 0; r < 4; ++r) {
      yr[4 * p + r] = outR[r];
      yi[4 * p + r] = outI[r];
    }
  }
}

void Radix4(const double* xr, const double* xi, double* yr, double* yi, int m, int s,
            const double* twiddles) {
  double inR[4], inI[4], w[6], outR[4], outI[4];
  for (int p = 0; p < m; ++p) {
    LoadTwiddles(twiddles, m, p, w);
    for (int q = 0; q < s; ++q) {
      for (int k = 0; k < 4; ++k) {
        inR[k] = xr[q + s * (p + k * m)];
        inI[k] = xi[q + s * (p + k * m)];
      }
      Radix4Butterfly(inR, inI, w, outR, outI);
      for (int r = 0; r < 4; ++r) {
        yr[q + s * (4 * p + r)] = outR[r];
        yi[q + s * (4 * p + r)] = outI[r];
      }
    }
  }
}

void Radix2Last(const double* xr, const double* xi, double* yr, double* yi, int s) {
  for (int q = 0; q < s; ++q) {
    const double aR = xr[q], aI = xi[q], bR = xr[q + s], bI = xi[q + s];
    yr[q] = aR + bR;
    yi[q] = aI + bI;
    yr[q + s] = aR - bR;
    yi[q + s] = aI - bI;
  }
}

void SplitReal(const double* zr, const double* zi, double* dst, int halfM, const double* wr,
               const double* wi, double half) {
  const int m = 2 * halfM;
  for (int k = 1; k < halfM; ++k) {
    const int j = m - k;
    SplitPair(zr[k], zi[k], zr[j], zi[j], wr[k], wi[k], half, dst + 2 * k - 1, dst + 2 * j - 1);
  }
}

}  // namespace plain
}  // namespace trivo
