#include "display/level_logarithm.h"

#include <cstdint>

#include "display/level_logarithm_kernel.h"
#include "engine/primitives/variants.h"
#include "engine/primitives/vector.h"

namespace trivo {
void LnLevelsInPlace(double* values, int count) {
  if (values == nullptr || count <= 0) return;
  // A positive normal number's upper 32 bits lie in 0x00100000 .. 0x7fefffff.
  // Their offset from the lowest, as a signed 32-bit number, is tested: the
  // loop runs in vector lanes with the base instruction set.
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    const auto upper = static_cast<std::uint32_t>(level_logarithm::ToBits(values[i]) >> 32);
    const auto offset = static_cast<std::int32_t>(upper - 0x00100000u);
    outside |= (offset < 0) | (offset >= 0x7fe00000);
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
