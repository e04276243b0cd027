#include "engine/filter_memory_check.h"

#include <cmath>

namespace trivo {

bool ResetNonFiniteFilterMemories(BandFilterDesign& design) {
  bool finite = true;
  const CascadeMemory& memory = design.currentMemory;
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    finite = finite && std::isfinite(memory.d0[k]) && std::isfinite(memory.d1[k]);
  }
  if (finite) return false;
  design.currentMemory = CascadeMemory{};
  return true;
}

}  // namespace trivo
