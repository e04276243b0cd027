// How the complex stages of the real FFT store an array of M values: as
// segments of 2^shift values, segment j starting at j * stride. A stride
// longer than the segment leaves padding, so that the sixteen inputs of a
// radix-16 pass, one segment apart, do not compete for one cache set.
#pragma once

#include "engine/primitives/isa_namespace.h"

namespace trivo {

struct FftLayout {
  int shift;   // log2 of the values in a segment
  int stride;  // doubles from the start of one segment to the next
};

// The processor variants compiled with other instruction sets (-mavx2)
// include this header too: each instruction set gets its own functions
// (isa_namespace.h), with internal linkage besides.
inline namespace TRIVO_ISA_NAMESPACE {
namespace {

// Where logical index i lies.
inline int LayoutIndex(int i, FftLayout layout) {
  return (i >> layout.shift) * layout.stride + (i & ((1 << layout.shift) - 1));
}

// Logical values left in i's segment from i on.
inline int LayoutRun(int i, FftLayout layout) {
  return (1 << layout.shift) - (i & ((1 << layout.shift) - 1));
}

}  // namespace
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
