// Copies blocks that another thread reads much later (a render's batch of
// band samples, written to the files by the writing threads) with stores that
// go past this core's cache: the destination's lines are not read in first
// and do not push the block's working set out. Same bytes as a memcpy, or as
// a scaling and a cast to float, element by element.
#pragma once

#include <cstddef>

namespace trivo {

// to[0..count) = from[0..count). The stores are ordered before any later
// store of this thread, so handing `to` on through a mutex is enough.
void StreamCopy(const double* from, std::size_t count, double* to);

// to[i] = float(from[i] * factor) for i in [0, count), rounded to nearest as
// a cast rounds, with the same stores past the cache and the same ordering.
void StreamToFloats(const double* from, std::size_t count, double factor, float* to);

}  // namespace trivo
