// Twiddle factors of the real FFT, computed once when a spec is made.
#pragma once

#include <cstdint>

namespace trivo {

// e^(-2 pi i k / n) for 0 <= k < n, reduced to the first octant so that the
// quarter and half turns are exact and mirrored angles share their values.
void Twiddle(std::int64_t k, std::int64_t n, double* re, double* im);

}  // namespace trivo
