// The warm-start lanes four to a 256-bit register; AVX2 without FMA.
#include <immintrin.h>

#include "engine/primitives/avx2_doubles.h"
#include "engine/primitives/warm_start_lanes_entries.h"
#include "engine/primitives/warm_start_lanes_vector.h"

namespace trivo {
namespace isa_avx2 {
namespace {

struct WarmLanes4 : Doubles4 {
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
