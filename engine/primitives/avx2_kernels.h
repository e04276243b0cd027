// The AVX2 kernels; compiled with -mavx2 (never FMA) and called only when the
// processor has AVX2.
#pragma once

namespace trivo {
namespace avx2 {

void Set(double value, double* dst, int len);
void MulConst(const double* src, double value, double* dst, int len);
void AddConst(const double* src, double value, double* dst, int len);
void Add(const double* src1, const double* src2, double* dst, int len);
void Mul(const double* src1, const double* src2, double* dst, int len);

void Radix4First(const double* z, double* yr, double* yi, int outStride, int m,
                 const double* twiddles);
void Radix4(const double* xr, const double* xi, int inStride, double* yr, double* yi, int outStride,
            int m, int s, const double* twiddles);
void Radix2Last(const double* xr, const double* xi, int inStride, double* yr, double* yi,
                int outStride, int s);
void SplitReal(const double* zr, const double* zi, int inStride, double* dst, int halfM,
               const double* wr, const double* wi, double half);

}  // namespace avx2
}  // namespace trivo
