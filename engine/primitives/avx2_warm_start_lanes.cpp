// The warm-start lanes four to a 256-bit register; AVX2 without FMA.
#include <immintrin.h>

#include "engine/primitives/warm_start_lanes_entries.h"
#include "engine/primitives/warm_start_lanes_vector.h"

namespace trivo {
namespace isa_avx2 {
namespace {

struct WarmLanes4 {
  using Reg = __m256d;
  static constexpr int kWidth = 4;
  static inline __attribute__((always_inline)) Reg Load(const double* p) { return _mm256_loadu_pd(p); }
  static inline __attribute__((always_inline)) void Store(double* p, Reg v) { _mm256_storeu_pd(p, v); }
  static inline __attribute__((always_inline)) Reg Add(Reg a, Reg b) { return _mm256_add_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Sub(Reg a, Reg b) { return _mm256_sub_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Mul(Reg a, Reg b) { return _mm256_mul_pd(a, b); }
  static inline __attribute__((always_inline)) Reg Row(const double* const* s, int i) {
    return _mm256_set_pd(s[3][i], s[2][i], s[1][i], s[0][i]);
  }
};

}  // namespace

void WarmStartLanes(const WarmStartLane* lanes, int count, int ringLength) {
  warm_start_lanes::WarmStartLanes<WarmLanes4>(lanes, count, ringLength);
}

}  // namespace isa_avx2
}  // namespace trivo
