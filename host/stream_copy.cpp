#include "host/stream_copy.h"

#include <emmintrin.h>

#include <cstdint>

namespace trivo {

void StreamCopy(const double* from, std::size_t count, double* to) {
  std::size_t i = 0;
  // Streaming stores take 16-byte aligned addresses: the first sample alone
  // when the destination starts between two.
  if (count > 0 && (reinterpret_cast<std::uintptr_t>(to) & 15) != 0) {
    to[0] = from[0];
    i = 1;
  }
  for (; i + 2 <= count; i += 2) _mm_stream_pd(to + i, _mm_loadu_pd(from + i));
  if (i < count) to[i] = from[i];
  // Streaming stores are weakly ordered: fence them before the stores that
  // publish the destination.
  _mm_sfence();
}

void StreamToFloats(const double* from, std::size_t count, double factor, float* to) {
  std::size_t i = 0;
  auto one = [&](std::size_t k) { to[k] = static_cast<float>(from[k] * factor); };
  // Single samples up to the first 16-byte boundary of the destination.
  for (; i < count && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0; ++i) one(i);
  const __m128d f = _mm_set1_pd(factor);
  for (; i + 4 <= count; i += 4) {
    const __m128 low = _mm_cvtpd_ps(_mm_mul_pd(_mm_loadu_pd(from + i), f));
    const __m128 high = _mm_cvtpd_ps(_mm_mul_pd(_mm_loadu_pd(from + i + 2), f));
    _mm_stream_ps(to + i, _mm_movelh_ps(low, high));
  }
  for (; i < count; ++i) one(i);
  _mm_sfence();
}

}  // namespace trivo
