// Portable stages of the real FFT (Stockham autosort on split arrays).
#include "engine/primitives/fft_butterflies.h"
#include "engine/primitives/plain_kernels.h"

namespace trivo {
namespace plain {

void Radix4First(const double* z, double* yr, double* yi, FftLayout out, int m,
                 const double* twiddles) {
  Radix4FirstFrom(0, z, yr, yi, out, m, twiddles);
}

// Groups are independent, so a caller that has done groups 0 to first - 1 another way can finish
// here. yr and yi must not overlap z: group 0 already writes logical outputs 0..3 while later
// groups still have inputs to read.
void Radix4FirstFrom(int first, const double* z, double* yr, double* yi, FftLayout out, int m,
                     const double* twiddles) {
  double xr[4], xi[4], w[6], outR[4], outI[4];
  for (int p = first; p < m; ++p) {
    for (int k = 0; k < 4; ++k) {
      xr[k] = z[2 * (p + k * m)];
      xi[k] = z[2 * (p + k * m) + 1];
    }
    // The table is six runs of m doubles, one per twiddle component. With m = 4 and p = 1 this
    // reads entries 1, 5, 9, 13, 17 and 21.
    for (int t = 0; t < 6; ++t) w[t] = twiddles[t * m + p];
    Radix4Butterfly(xr, xi, w, outR, outI);
    for (int r = 0; r < 4; ++r) {
      const int o = LayoutIndex(4 * p + r, out);
      yr[o] = outR[r];
      yi[o] = outI[r];
    }
  }
}

// The blocks table only repeats tw1 and tw2 in another order, so it is ignored here.
void Radix16First(const double* z, double* yr, double* yi, FftLayout out, int m4, const double* tw1,
                  const double* tw2, const double* /*blocks*/) {
  Radix16FirstFrom(0, z, yr, yi, out, m4, tw1, tw2);
}

void Radix16FirstFrom(int first, const double* z, double* yr, double* yi, FftLayout out, int m4,
                      const double* tw1, const double* tw2) {
  double xr[16], xi[16], w1[24], w2[6], outR[16], outI[16];
  for (int p = first; p < m4; ++p) {
    for (int j = 0; j < 16; ++j) {
      xr[j] = z[2 * (p + j * m4)];
      xi[j] = z[2 * (p + j * m4) + 1];
    }
    // The inner call fills w1 and w2 before the group runs, and its null result for m4 = 1 selects
    // unit twiddles in layer two.
    Radix16Group(xr, xi, w1, Radix16Twiddles(tw1, tw2, m4, p, w1, w2), outR, outI);
    for (int o = 0; o < 16; ++o) {
      const int y = LayoutIndex(16 * p + o, out);
      yr[y] = outR[o];
      yi[y] = outI[o];
    }
  }
}

void Radix16(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out, int m4, int s,
             const double* tw1, const double* tw2) {
  double inR[16], inI[16], w1[24], w2[6], outR[16], outI[16];
  for (int p = 0; p < m4; ++p) {
    // Twiddles depend on p alone, so one load serves all s columns.
    const double* w = Radix16Twiddles(tw1, tw2, m4, p, w1, w2);
    // Input j of group (p, q) is logical s (p + j m4) + q; output o is
    // logical 16 s p + s o + q.
    for (int q = 0; q < s; ++q) {
      // With s = 16, m4 = 2, p = 1 and q = 3, input j = 2 is logical 83 and output o = 2 is
      // logical 291.
      for (int j = 0; j < 16; ++j) {
        const int x = LayoutIndex(s * (p + j * m4) + q, in);
        inR[j] = xr[x];
        inI[j] = xi[x];
      }
      Radix16Group(inR, inI, w1, w, outR, outI);
      for (int o = 0; o < 16; ++o) {
        const int y = LayoutIndex(16 * s * p + s * o + q, out);
        yr[y] = outR[o];
        yi[y] = outI[o];
      }
    }
  }
}

void Radix2Last(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out, int s) {
  for (int q = 0; q < s; ++q) {
    const int a = LayoutIndex(q, in), b = LayoutIndex(q + s, in);
    const int ya = LayoutIndex(q, out), yb = LayoutIndex(q + s, out);
    const double aR = xr[a], aI = xi[a], bR = xr[b], bI = xi[b];
    yr[ya] = aR + bR;
    yi[ya] = aI + bI;
    yr[yb] = aR - bR;
    yi[yb] = aI - bI;
  }
}

// Leaves dst[0], dst[m - 1], dst[m] and dst[2m - 1] unwritten, as bins 0, M / 2 and M have no pair
// here. For halfM = 4, k = 1 fills dst[1], dst[2], dst[13] and dst[14].
void SplitReal(const double* zr, const double* zi, FftLayout in, double* dst, int halfM, const double* wr,
               const double* wi, double half) {
  const int m = 2 * halfM;
  for (int k = 1; k < halfM; ++k) {
    const int j = m - k;
    const int pk = LayoutIndex(k, in), pj = LayoutIndex(j, in);
    SplitPair(zr[pk], zi[pk], zr[pj], zi[pj], wr[k], wi[k], half, dst + 2 * k - 1, dst + 2 * j - 1);
  }
}

void Radix16LastSplit(const double* xr, const double* xi, FftLayout in, int s, const double* tw1, double* dst,
                      const double* wr, const double* wi, double half, const double* /*blocks*/) {
  double w1[24];
  // With m4 = 1 the helper returns before touching tw2 or w2, so both may be null. The only group
  // is p = 0, hence one w1 serves every column.
  Radix16Twiddles(tw1, nullptr, 1, 0, w1, nullptr);
  const double* inR[16];
  const double* inI[16];
  LastPassInputs(xr, xi, in, s, inR, inI);
  LastSplitColumnZero(inR, inI, s, w1, dst, wr, wi, half);
  // Stopping at s / 2 suffices because each call also does column s - q; for s = 1 column zero is
  // everything.
  for (int q = 1; q <= s / 2; ++q) LastSplitColumnPair(inR, inI, s, q, w1, dst, wr, wi, half);
}

}  // namespace plain
}  // namespace trivo
