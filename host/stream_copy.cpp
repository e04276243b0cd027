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

}  // namespace trivo
