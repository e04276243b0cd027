// The entry points of the vector variants of the cascade lanes, each in the
// namespace of its instruction set and compiled for it; cascade_lanes.cpp
// binds them into the variant table.
#pragma once

#include "engine/primitives/cascade_lanes.h"

namespace trivo {
namespace isa_avx2 {
void FilterLanes(const CascadeLane* lanes, int count, int len);
}  // namespace isa_avx2
namespace isa_avx512 {
void FilterLanes(const CascadeLane* lanes, int count, int len);
}  // namespace isa_avx512
}  // namespace trivo
