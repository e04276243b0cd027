// The cascade lanes four to a 256-bit register; AVX2 without FMA.
#include <immintrin.h>

#include "engine/primitives/cascade_lanes_entries.h"
#include "engine/primitives/cascade_lanes_vector.h"

namespace trivo {
namespace isa_avx2 {
namespace {

struct Lanes4 {
  using Reg = __m256d;
  using Mask = __m256d;
  static constexpr int kWidth = 4;
  static inline __attribute__((always_inline)) Reg Load(const double* p) { return _mm256_loadu_pd(p); }
  static inline __attribute__((always_inline)) void Store(double* p, Reg v) { _mm256_storeu_pd(p, v); }
  static inline __attribute__((always_inline)) Reg Add(Reg a, Reg b) { return _mm256_add_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Sub(Reg a, Reg b) { return _mm256_sub_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Mul(Reg a, Reg b) { return _mm256_mul_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Select(Mask m, Reg no, Reg yes) { return _mm256_blendv_pd(no, yes, m); }
  static inline __attribute__((always_inline)) Mask MaskOf(unsigned bits) {
    const auto on = [bits](int i) -> long long { return (bits >> i) & 1u ? -1LL : 0LL; };
    return _mm256_castsi256_pd(_mm256_set_epi64x(on(3), on(2), on(1), on(0)));
  }
};

}  // namespace

void FilterLanes(const CascadeLane* lanes, int count, int len) {
  cascade_lanes::FilterLanes<Lanes4>(lanes, count, len);
}

}  // namespace isa_avx2

}  // namespace trivo
