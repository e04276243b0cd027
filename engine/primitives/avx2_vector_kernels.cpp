// AVX2 element-wise kernels: four lanes at a time, the same single operation
// per element as the plain loops, then the plain loop for the remainder.
#include <immintrin.h>

#include "engine/primitives/avx2_kernels.h"

namespace trivo {
namespace avx2 {

void Set(double value, double* dst, int len) {
  const __m256d v = _mm256_set1_pd(value);
  int i = 0;
  for (; i + 4 <= len; i += 4) _mm256_storeu_pd(dst + i, v);
  for (; i < len; ++i) dst[i] = value;
}

void MulConst(const double* src, double value, double* dst, int len) {
  const __m256d v = _mm256_set1_pd(value);
  int i = 0;
  for (; i + 4 <= len; i += 4) _mm256_storeu_pd(dst + i, _mm256_mul_pd(v, _mm256_loadu_pd(src + i)));
  for (; i < len; ++i) dst[i] = value * src[i];
}

void AddConst(const double* src, double value, double* dst, int len) {
  const __m256d v = _mm256_set1_pd(value);
  int i = 0;
  for (; i + 4 <= len; i += 4) _mm256_storeu_pd(dst + i, _mm256_add_pd(v, _mm256_loadu_pd(src + i)));
  for (; i < len; ++i) dst[i] = value + src[i];
}

void Add(const double* src1, const double* src2, double* dst, int len) {
  int i = 0;
  for (; i + 4 <= len; i += 4) {
    _mm256_storeu_pd(dst + i, _mm256_add_pd(_mm256_loadu_pd(src1 + i), _mm256_loadu_pd(src2 + i)));
  }
  for (; i < len; ++i) dst[i] = src1[i] + src2[i];
}

void Mul(const double* src1, const double* src2, double* dst, int len) {
  int i = 0;
  for (; i + 4 <= len; i += 4) {
    _mm256_storeu_pd(dst + i, _mm256_mul_pd(_mm256_loadu_pd(src1 + i), _mm256_loadu_pd(src2 + i)));
  }
  for (; i < len; ++i) dst[i] = src1[i] * src2[i];
}

}  // namespace avx2
}  // namespace trivo
