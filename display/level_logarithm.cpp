#include "display/level_logarithm.h"

#include <cstdint>

#include "display/level_logarithm_kernel.h"
#include "engine/primitives/variants.h"
#include "engine/primitives/vector.h"

namespace trivo {
void LnLevelsInPlace(double* values, int count) {
  if (values == nullptr || count <= 0) return;
  using level_logarithm::kLargestFinite;
  using level_logarithm::kSmallestNormal;
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t bits = level_logarithm::ToBits(values[i]);
    outside |= (bits - kSmallestNormal > kLargestFinite - kSmallestNormal) ? 1 : 0;
  }
  if (outside) {
    VecLnInPlace(values, count);
    return;
  }
  static const bool avx2 = ProcessorHasAvx2();
  if (avx2) {
    avx2::LnOfNormals(values, count);
  } else {
    level_logarithm::LnOfNormals(values, count);
  }
}

}  // namespace trivo
