// How the complex stages of the real FFT store an array of M values: as
// segments of 2^shift values, segment j starting at j * stride. A stride
// longer than the segment leaves padding, so that the sixteen inputs of a
// radix-16 pass, one segment apart, do not compete for one cache set.
#pragma once

namespace trivo {

struct FftLayout {
  int shift;   // log2 of the values in a segment
  int stride;  // doubles from the start of one segment to the next
};

// Where logical index i lies.
inline int LayoutIndex(int i, FftLayout layout) {
  return (i >> layout.shift) * layout.stride + (i & ((1 << layout.shift) - 1));
}

// Logical values left in i's segment from i on.
inline int LayoutRun(int i, FftLayout layout) { return (1 << layout.shift) - (i & ((1 << layout.shift) - 1)); }

}  // namespace trivo
