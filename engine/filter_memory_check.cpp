#include "engine/filter_memory_check.h"

#include <cmath>

#include "engine/primitives/iir.h"

namespace trivo {

namespace {
constexpr int kSectionOrder = 4;  // every band state is made by IirInit of order 4
}  // namespace

bool ResetNonFiniteFilterMemories(BandFilterDesign& design) {
  bool finite = true;
  for (IirState* state : design.currentStates) {
    double memory[kSectionOrder] = {};
    IirGetDelayLine(state, memory);
    for (double value : memory) finite = finite && std::isfinite(value);
  }
  if (finite) return false;
  for (IirState* state : design.currentStates) IirSetDelayLine(state, nullptr);
  return true;
}

}  // namespace trivo
