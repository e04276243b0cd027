// Full linear convolution of two real sequences.
#pragma once

namespace trivo {

// dst[k] = sum over i of src1[i] * src2[k - i], k = 0..len1 + len2 - 2.
// dst must hold len1 + len2 - 1 values and must not overlap the sources.
// Short inputs are summed directly; a result of at least 150 values with the
// shorter input at least 32 long goes through real FFTs (overlap-add when one
// input is at least three times the other), which needs working memory:
// kStatusNoMemory if it cannot be had. Not for the audio path.
int Convolve(const double* src1, int len1, const double* src2, int len2, double* dst);

}  // namespace trivo
