// The warm-start lanes eight to a 512-bit register; AVX-512F without FMA.
#include <immintrin.h>

#include "engine/primitives/avx512_doubles.h"
#include "engine/primitives/warm_start_lanes_entries.h"
#include "engine/primitives/warm_start_lanes_vector.h"

namespace trivo {
namespace isa_avx512 {
namespace {

struct WarmLanes8 : Doubles8 {
  static inline __attribute__((always_inline)) Reg Row(const double* const* s, int i) {
    return _mm512_set_pd(s[7][i], s[6][i], s[5][i], s[4][i], s[3][i], s[2][i], s[1][i], s[0][i]);
  }
};

}  // namespace

void WarmStartLanes(const WarmStartLane* lanes, int count, int ringLength) {
  warm_start_lanes::WarmStartLanes<WarmLanes8>(lanes, count, ringLength);
}

}  // namespace isa_avx512
}  // namespace trivo
