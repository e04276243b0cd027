// Four doubles to a 256-bit register, each operation one IEEE operation per
// lane (never fused): the arithmetic the AVX2 lane kernels are written over.
// Included only by sources compiled for AVX2.
#pragma once

#include <immintrin.h>

namespace trivo {
namespace isa_avx2 {

struct Doubles4 {
  using Reg = __m256d;
  static constexpr int kWidth = 4;
  static inline __attribute__((always_inline)) Reg Load(const double* p) { return _mm256_loadu_pd(p); }
  static inline __attribute__((always_inline)) void Store(double* p, Reg v) { _mm256_storeu_pd(p, v); }
  static inline __attribute__((always_inline)) Reg Add(Reg a, Reg b) { return _mm256_add_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Sub(Reg a, Reg b) { return _mm256_sub_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Mul(Reg a, Reg b) { return _mm256_mul_pd(a, b); }
};

}  // namespace isa_avx2
}  // namespace trivo
