// The AVX2 kernels; compiled with -mavx2 (never FMA) and called only when the
// processor has AVX2.
#pragma once

#include "engine/primitives/fft_layout.h"

namespace trivo {
namespace avx2 {

// For len 10, two vector steps cover elements 0 to 7 and the scalar loop does 8 and 9; a len of
// zero or less writes nothing.
void Set(double value, double* dst, int len);
void MulConst(const double* src, double value, double* dst, int len);
void AddConst(const double* src, double value, double* dst, int len);
void Add(const double* src1, const double* src2, double* dst, int len);
void Mul(const double* src1, const double* src2, double* dst, int len);

void Radix4First(const double* z, double* yr, double* yi, FftLayout out, int m, const double* twiddles);
// blocks may be null: it is read only when m4 is 256 and out.shift is at least 7, otherwise the
// twiddles come from tw1 and tw2.
void Radix16First(const double* z, double* yr, double* yi, FftLayout out, int m4, const double* tw1,
                  const double* tw2, const double* blocks);
// Each run of s values must lie within one segment of both layouts, since its address is computed
// only once.
void Radix16(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out, int m4, int s,
             const double* tw1, const double* tw2);
void Radix2Last(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out, int s);
// Writes bins 1 to halfM - 1 and their mirrors; bins 0 and halfM are left to the caller.
void SplitReal(const double* zr, const double* zi, FftLayout in, double* dst, int halfM, const double* wr,
               const double* wi, double half);
void Radix16LastSplit(const double* xr, const double* xi, FftLayout in, int s, const double* tw1, double* dst,
                      const double* wr, const double* wi, double half, const double* blocks);

}  // namespace avx2
}  // namespace trivo
