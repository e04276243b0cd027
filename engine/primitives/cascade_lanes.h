// Several section cascades filtered in one call, each over its own input into
// its own output: the eight band-channels of a block, the outgoing and the
// incoming design of a fading band. The vector variants run the cascades side
// by side, one cascade per vector lane; every lane computes the operations of
// section_cascade.h in their order, so each output is bit-identical to
// CascadeFilterInPlace over the same input, in every variant:
//
//   lanes[i].out[0..len) = cascade i over lanes[i].in[0..len)
//
// with the memories carrying over to the next call. Sections past a cascade's
// count are not run and their memories are not touched.
//
// [audio thread] No allocation, no lock.
#pragma once

#include "engine/primitives/section_cascade.h"

namespace trivo {

struct CascadeLane {
  const double* in;  // len samples
  double* out;       // len samples: in itself, or an array no other lane reads or writes
  const SectionCascade* cascade;
  CascadeMemory* memory;
};

// Filters count lanes over len samples (count, len > 0; every pointer set).
using CascadeLanesFilter = void (*)(const CascadeLane* lanes, int count, int len);

struct CascadeLanesVariant {
  const char* name;
  CascadeLanesFilter filter;
};

// One lane after the other through CascadeFilterInPlace; always available.
const CascadeLanesVariant& PlainCascadeLanes();
// Four lanes to a 256-bit register (two registers side by side), or null when
// not built for this target.
const CascadeLanesVariant* Avx2CascadeLanes();
// Eight lanes to a 512-bit register, or null when not built for this target.
const CascadeLanesVariant* Avx512CascadeLanes();

// The variants this processor runs, plain first; returns how many (at most 3).
int RunnableCascadeLanes(const CascadeLanesVariant* variants[3]);
// The fastest runnable variant, chosen once at start-up by processor features.
const CascadeLanesVariant& ChosenCascadeLanes();

// Checks the arguments (nothing for count or len <= 0 or a null lane list)
// and filters through the variant.
void FilterCascadeLanes(const CascadeLanesVariant& variant, const CascadeLane* lanes, int count, int len);

}  // namespace trivo
