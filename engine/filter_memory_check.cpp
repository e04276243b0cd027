/*
 * Scans a band's recursive filter state and zeroes it across all sections, either when a value is
 * NaN or infinite or when all values have shrunk below a level.
 */
#include "engine/filter_memory_check.h"

#include <cmath>

namespace trivo {

namespace {

bool AllFinite(const CascadeMemory& memory) {
  bool finite = true;
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    finite = finite && std::isfinite(memory.d0[k]) && std::isfinite(memory.d1[k]);
  }
  return finite;
}

}  // namespace

bool ResetNonFiniteFilterMemories(BandFilterDesign& design) {
  // The outgoing chain of a pending fade carries the memories the current
  // chain had when the design changed.
  if (design.crossfadePending && !AllFinite(design.previousMemory)) design.previousMemory = CascadeMemory{};
  if (AllFinite(design.currentMemory)) return false;
  design.currentMemory = CascadeMemory{};
  return true;
}

bool ClearDecayedFilterMemories(BandFilterDesign& design, double level) {
  const CascadeMemory& memory = design.currentMemory;
  bool any = false;
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    // Written as a negated comparison so that a NaN, for which < is false, also leaves here with
    // nothing cleared.
    if (!(std::fabs(memory.d0[k]) < level && std::fabs(memory.d1[k]) < level)) return false;
    any = any || memory.d0[k] != 0.0 || memory.d1[k] != 0.0;
  }
  // Memories already at exact zero return false, so repeated calls during silence do not report
  // another clearing.
  if (!any) return false;
  design.currentMemory = CascadeMemory{};
  design.previousMemory = CascadeMemory{};
  return true;
}

}  // namespace trivo
