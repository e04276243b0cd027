// Several section cascades each run from rest over the newest samples of a
// ring of input, in one call: the warm starts of the bands that begin a fade
// in a block. Only the state reached is kept, no output:
//
//   lanes[i].memory = the state of cascade i after running from rest over
//                     the newest lanes[i].length samples of its ring
//
// computed by the operations of section_cascade.h in their order, so that it
// is bit-identical to CascadeFilterInPlace from rest over those samples, in
// every variant. The vector variants run one cascade per vector lane; lanes
// of different lengths end together, each one held at rest until its own
// first sample, so that its state is exactly that of a run of its own length.
//
// [audio thread] No allocation, no lock.
#pragma once

#include "engine/primitives/cascade_lanes.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {

struct WarmStartLane {
  const SectionCascade* cascade;
  const double* ring;     // the ring's samples; the newest one just before `end`
  int end;                // where the next sample goes: the oldest one is there
  int length;             // how many of the newest samples to run over
  CascadeMemory* memory;  // the state reached; sections past the count are zero
};

// Runs count lanes over rings of ringLength samples (count > 0; every lane
// with 0 <= end < ringLength and 0 <= length <= ringLength, ring set when
// length > 0).
using WarmStartLanesRun = void (*)(const WarmStartLane* lanes, int count, int ringLength);

struct WarmStartLanesVariant {
  const char* name;
  WarmStartLanesRun run;
};

// One lane after the other, sample by sample through the sections; always
// available.
const WarmStartLanesVariant& PlainWarmStartLanes();
// Four lanes to a 256-bit register, or null when not built for this target.
const WarmStartLanesVariant* Avx2WarmStartLanes();
// Eight lanes to a 512-bit register, or null when not built for this target.
const WarmStartLanesVariant* Avx512WarmStartLanes();

// The variants this processor runs, plain first; returns how many (at most 3).
int RunnableWarmStartLanes(const WarmStartLanesVariant* variants[3]);
// The variant of the same instruction set as a cascade-lanes variant, so that
// the warm starts follow the band kernel's start-up choice (or a caller's).
const WarmStartLanesVariant& WarmStartLanesLike(const CascadeLanesVariant& kernel);
// The variant of ChosenCascadeLanes().
const WarmStartLanesVariant& ChosenWarmStartLanes();

// Checks the arguments (nothing for a null list, count <= 0 or ringLength <=
// 0; a lane with a null ring, no sections or a length <= 0 comes to rest;
// lengths past the ring are the whole ring, ends are taken modulo it) and
// runs the lanes through the variant.
void WarmStartCascadeLanes(const WarmStartLanesVariant& variant, const WarmStartLane* lanes, int count,
                           int ringLength);

}  // namespace trivo
