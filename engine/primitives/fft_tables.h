// Twiddle factors of the real FFT, computed once when a spec is made.
#pragma once

#include <cstdint>

namespace trivo {

// e^(-2 pi i k / n) for 0 <= k < n, reduced to the first octant so that the
// quarter and half turns are exact and mirrored angles share their values.
void Twiddle(std::int64_t k, std::int64_t n, double* re, double* im);

// The twiddles of a first radix-16 pass (tw1, tw2 as its kernel takes them,
// m4 a multiple of four) per block of four groups p..p+3, so that a block's
// loads are contiguous: for c = 0..3 and t = 0..5, tw1[t 4 m4 + p + c m4 + l]
// for l = 0..3; then for j = 0..3 and t = 0..5, tw2[t m4 + p + j]. 30 m4
// doubles.
void FillFirstPassBlocks(const double* tw1, const double* tw2, int m4, double* blocks);
constexpr int FirstPassBlockDoubles(int m4) { return 30 * m4; }

// The split twiddles wr, wi of a fused last pass of stride s (a multiple of
// eight) in the order of its column pairs a = 1, 5, .. while a + 3 <= s / 2,
// b = s - a - 3: for o = 0..7, wr and wi at s o + a + l, then at s o + b + l,
// l = 0..3.
void FillSplitBlocks(const double* wr, const double* wi, int s, double* blocks);
constexpr int SplitBlockDoubles(int s) { return 16 * s; }

}  // namespace trivo
