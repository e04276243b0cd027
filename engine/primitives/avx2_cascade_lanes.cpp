// The cascade lanes four to a 256-bit register; AVX2 without FMA.
#include <immintrin.h>

#include "engine/primitives/avx2_doubles.h"
#include "engine/primitives/cascade_lanes_entries.h"
#include "engine/primitives/cascade_lanes_vector.h"

namespace trivo {
namespace isa_avx2 {
namespace {

// Adds to Doubles4 the mask, transpose and tile operations for the shared FilterLanes template. A
// tile's row is the sample, its column the lane.
struct Lanes4 : Doubles4 {
  using Mask = __m256d;
  // The blend looks only at the sign bit of each mask element: set takes yes, clear takes no.
  static inline __attribute__((always_inline)) Reg Select(Mask m, Reg no, Reg yes) { return _mm256_blendv_pd(no, yes, m); }
  static inline __attribute__((always_inline)) Mask MaskOf(unsigned bits) {
    // Bit i governs lane i, so bits of 5 turn on lanes 0 and 2. The intrinsic takes its highest
    // lane first, hence the reversed arguments.
    const auto on = [bits](int i) -> long long { return (bits >> i) & 1u ? -1LL : 0LL; };
    return _mm256_castsi256_pd(_mm256_set_epi64x(on(3), on(2), on(1), on(0)));
  }

  // Four samples of four lanes, rows to columns.
  static inline __attribute__((always_inline)) void Transpose(Reg& r0, Reg& r1, Reg& r2, Reg& r3) {
    const Reg t0 = _mm256_unpacklo_pd(r0, r1);
    const Reg t1 = _mm256_unpackhi_pd(r0, r1);
    const Reg t2 = _mm256_unpacklo_pd(r2, r3);
    const Reg t3 = _mm256_unpackhi_pd(r2, r3);
    // For rows a, b, c, d, t0 holds a0 b0 a2 b2 and t2 holds c0 d0 c2 d2; 0x20 joins the low
    // halves into a0 b0 c0 d0, 0x31 the high ones into a2 b2 c2 d2.
    r0 = _mm256_permute2f128_pd(t0, t2, 0x20);
    r1 = _mm256_permute2f128_pd(t1, t3, 0x20);
    r2 = _mm256_permute2f128_pd(t0, t2, 0x31);
    r3 = _mm256_permute2f128_pd(t1, t3, 0x31);
  }
  static inline __attribute__((always_inline)) Reg LoadOrZero(const double* p) {
    return p != nullptr ? _mm256_loadu_pd(p) : _mm256_setzero_pd();
  }

  static void Gather(const double* const* src, double (*tile)[4], int m) {
    int n = 0;
    for (; n + 4 <= m; n += 4) {
      // Null is tested before n is added, so a lane without a source stays null and reads as
      // zeros.
      Reg r0 = LoadOrZero(src[0] ? src[0] + n : nullptr), r1 = LoadOrZero(src[1] ? src[1] + n : nullptr),
          r2 = LoadOrZero(src[2] ? src[2] + n : nullptr), r3 = LoadOrZero(src[3] ? src[3] + n : nullptr);
      Transpose(r0, r1, r2, r3);
      _mm256_storeu_pd(tile[n], r0);
      _mm256_storeu_pd(tile[n + 1], r1);
      _mm256_storeu_pd(tile[n + 2], r2);
      _mm256_storeu_pd(tile[n + 3], r3);
    }
    // The last m % 4 samples go singly, as a four-wide load would run past m: with m = 10, samples
    // 8 and 9.
    for (; n < m; ++n) {
      for (int l = 0; l < 4; ++l) tile[n][l] = src[l] != nullptr ? src[l][n] : 0.0;
    }
  }

  static void Scatter(const double (*tile)[4], double* const* dst, int m) {
    int n = 0;
    for (; n + 4 <= m; n += 4) {
      Reg r0 = _mm256_loadu_pd(tile[n]), r1 = _mm256_loadu_pd(tile[n + 1]), r2 = _mm256_loadu_pd(tile[n + 2]),
          r3 = _mm256_loadu_pd(tile[n + 3]);
      Transpose(r0, r1, r2, r3);
      // A lane with a null destination is still transposed, but its output is dropped.
      if (dst[0] != nullptr) _mm256_storeu_pd(dst[0] + n, r0);
      if (dst[1] != nullptr) _mm256_storeu_pd(dst[1] + n, r1);
      if (dst[2] != nullptr) _mm256_storeu_pd(dst[2] + n, r2);
      if (dst[3] != nullptr) _mm256_storeu_pd(dst[3] + n, r3);
    }
    for (; n < m; ++n) {
      for (int l = 0; l < 4; ++l) {
        if (dst[l] != nullptr) dst[l][n] = tile[n][l];
      }
    }
  }
};

}  // namespace

void FilterLanes(const CascadeLane* lanes, int count, int len) {
  cascade_lanes::FilterLanes<Lanes4>(lanes, count, len);
}

}  // namespace isa_avx2

}  // namespace trivo
