// The entry points of the vector variants of the warm-start lanes, each in the
// namespace of its instruction set and compiled for it; warm_start_lanes.cpp
// binds them into the variant table.
#pragma once

#include "engine/primitives/warm_start_lanes.h"

namespace trivo {
namespace isa_avx2 {
void WarmStartLanes(const WarmStartLane* lanes, int count, int ringLength);
}  // namespace isa_avx2
namespace isa_avx512 {
void WarmStartLanes(const WarmStartLane* lanes, int count, int ringLength);
}  // namespace isa_avx512
}  // namespace trivo
