// Eight doubles to a 512-bit register, each operation one IEEE operation per
// lane (never fused): the arithmetic the AVX-512 lane kernels are written
// over. Included only by sources compiled for AVX-512F.
#pragma once

#include <immintrin.h>

namespace trivo {
namespace isa_avx512 {

struct Doubles8 {
  using Reg = __m512d;
  static constexpr int kWidth = 8;
  static inline __attribute__((always_inline)) Reg Load(const double* p) { return _mm512_loadu_pd(p); }
  static inline __attribute__((always_inline)) void Store(double* p, Reg v) { _mm512_storeu_pd(p, v); }
  static inline __attribute__((always_inline)) Reg Add(Reg a, Reg b) { return _mm512_add_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Sub(Reg a, Reg b) { return _mm512_sub_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Mul(Reg a, Reg b) { return _mm512_mul_pd(a, b); }
};

}  // namespace isa_avx512
}  // namespace trivo
