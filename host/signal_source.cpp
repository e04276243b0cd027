/*
 * Copies an in-memory signal out block by block; position_ stops at left's length, after which
 * Read returns 0.
 */
#include "host/signal_source.h"

#include <algorithm>

namespace trivo {

std::size_t MemorySignalSource::Read(std::size_t count, double* left, double* right) {
  const std::size_t n = std::min(count, signal_.left.size() - position_);
  std::copy_n(signal_.left.data() + position_, n, left);
  std::copy_n(signal_.right.data() + position_, n, right);
  position_ += n;
  return n;
}

}  // namespace trivo
