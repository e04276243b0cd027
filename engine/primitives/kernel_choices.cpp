/*
 * Each accessor is called only for its side effect, the one-time choice it makes; the result is
 * dropped.
 */
#include "engine/primitives/kernel_choices.h"

#include "engine/primitives/block_emit.h"
#include "engine/primitives/cascade_lanes.h"
#include "engine/primitives/variants.h"
#include "engine/primitives/warm_start_lanes.h"

namespace trivo {

void MakeKernelChoices() {
  ActiveKernels();
  ChosenCascadeLanes();
  ChosenWarmStartLanes();
  ChosenBlockEmit(BlockEmitSteps{});
}

}  // namespace trivo
