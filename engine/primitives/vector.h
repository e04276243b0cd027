// Element-wise operations on arrays of doubles (and one on 32-bit integers).
// Each returns kStatusOk, kStatusNullPointer for a null array or
// kStatusBadLength for len <= 0, and touches nothing on failure. They never
// allocate, so they may run on the audio path.
#pragma once

namespace trivo {

// dst[i] = value.
int VecSet(double value, double* dst, int len);
// dst[i] = value, 32-bit integers.
int VecSetInt32(int value, int* dst, int len);
// srcDst[i] = value * srcDst[i]; value 1 leaves the array untouched, value 0
// writes zeros (also over infinities and NaNs).
int VecMulConstInPlace(double value, double* srcDst, int len);
// dst[i] = value * src[i]; value 1 copies, value 0 writes zeros.
int VecMulConst(const double* src, double value, double* dst, int len);
// srcDst[i] = value + srcDst[i]; value 0 leaves the array untouched.
int VecAddConstInPlace(double value, double* srcDst, int len);
// srcDst[i] = src[i] + srcDst[i].
int VecAddInPlace(const double* src, double* srcDst, int len);
// dst[i] = src1[i] + src2[i]; dst may be one of the sources.
int VecAdd(const double* src1, const double* src2, double* dst, int len);
// srcDst[i] = src[i] * srcDst[i].
int VecMulInPlace(const double* src, double* srcDst, int len);
// *sum = src[0] + .. + src[len-1], accumulated in double from index 0 upward.
int VecSum(const double* src, int len, double* sum);
// Natural logarithm in place. A value with its sign bit set (negative, -0.0,
// -inf) becomes a quiet NaN with warning kWarningLogOfNegative; +0.0 becomes
// minus infinity with warning kWarningLogOfZero; a NaN stays NaN. Returns the
// first warning met, or kStatusOk.
int VecLnInPlace(double* srcDst, int len);

}  // namespace trivo
