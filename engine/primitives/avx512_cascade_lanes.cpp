// The cascade lanes eight to a 512-bit register; AVX-512F without FMA.
#include <immintrin.h>

#include "engine/primitives/avx512_doubles.h"
#include "engine/primitives/cascade_lanes_entries.h"
#include "engine/primitives/cascade_lanes_vector.h"

namespace trivo {
namespace isa_avx512 {
namespace {

// Supplies the eight-lane register operations that the shared cascade body is written over, and
// instantiates that body as this namespace's entry point.
struct Lanes8 : Doubles8 {
  using Mask = __mmask8;
  static inline __attribute__((always_inline)) Reg Select(Mask m, Reg no, Reg yes) { return _mm512_mask_blend_pd(m, no, yes); }
  static inline __attribute__((always_inline)) Mask MaskOf(unsigned bits) { return static_cast<Mask>(bits & 0xffu); }

  static void Gather(const double* const* src, double (*tile)[8], int m) {
    for (int n = 0; n < m; ++n) {
      // A lane without a source still gets zeros, so all eight columns of rows 0 to m - 1 hold
      // defined values before they are loaded as registers.
      for (int l = 0; l < 8; ++l) tile[n][l] = src[l] != nullptr ? src[l][n] : 0.0;
    }
  }
  static void Scatter(const double (*tile)[8], double* const* dst, int m) {
    for (int l = 0; l < 8; ++l) {
      // Unused lanes have no output; their columns of the tile are dropped.
      if (dst[l] == nullptr) continue;
      for (int n = 0; n < m; ++n) dst[l][n] = tile[n][l];
    }
  }
};

}  // namespace

void FilterLanes(const CascadeLane* lanes, int count, int len) {
  cascade_lanes::FilterLanes<Lanes8>(lanes, count, len);
}

}  // namespace isa_avx512

}  // namespace trivo
