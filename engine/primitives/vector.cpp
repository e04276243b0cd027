// Argument checks and special values of the vector operations; the element
// loops are the chosen variant's kernels.
#include "engine/primitives/vector.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/primitives/status.h"
#include "engine/primitives/variants.h"

namespace trivo {

namespace {

// Null is tested before length, so a null array with len 0 reports kStatusNullPointer. Success is
// 0, so callers can test the status as a condition and return only on failure.
int Check(const void* a, int len) {
  if (a == nullptr) return kStatusNullPointer;
  if (len <= 0) return kStatusBadLength;
  return kStatusOk;
}

int Check(const void* a, const void* b, int len) { return b == nullptr ? kStatusNullPointer : Check(a, len); }

}  // namespace

int VecSet(double value, double* dst, int len) {
  if (const int status = Check(dst, len)) return status;
  ActiveKernels().vector.set(value, dst, len);
  return kStatusOk;
}

int VecSetInt32(int value, int* dst, int len) {
  if (const int status = Check(dst, len)) return status;
  for (int i = 0; i < len; ++i) dst[i] = value;
  return kStatusOk;
}

int VecMulConstInPlace(double value, double* srcDst, int len) {
  if (const int status = Check(srcDst, len)) return status;
  if (value == 1.0) return kStatusOk;
  // -0.0 also compares equal to 0.0, so it too writes +0.0 everywhere. A NaN value fails both
  // tests and goes through the multiplication, which spreads it.
  if (value == 0.0) {
    // Zeros, not 0 * x: an infinity or NaN in the array must not survive.
    ActiveKernels().vector.set(0.0, srcDst, len);
  } else {
    ActiveKernels().vector.mulConst(srcDst, value, srcDst, len);
  }
  return kStatusOk;
}

int VecMulConst(const double* src, double value, double* dst, int len) {
  if (const int status = Check(src, dst, len)) return status;
  if (value == 1.0) {
    // memmove lets src and dst overlap, and the cast comes first so that the byte count is formed
    // in size_t, not int.
    if (src != dst) std::memmove(dst, src, static_cast<std::size_t>(len) * sizeof(double));
  } else if (value == 0.0) {
    ActiveKernels().vector.set(0.0, dst, len);
  } else {
    ActiveKernels().vector.mulConst(src, value, dst, len);
  }
  return kStatusOk;
}

int VecAddConstInPlace(double value, double* srcDst, int len) {
  if (const int status = Check(srcDst, len)) return status;
  // Adding +0.0 would turn a -0.0 element into +0.0; returning early keeps its sign.
  if (value == 0.0) return kStatusOk;
  ActiveKernels().vector.addConst(srcDst, value, srcDst, len);
  return kStatusOk;
}

int VecAddInPlace(const double* src, double* srcDst, int len) {
  if (const int status = Check(src, srcDst, len)) return status;
  ActiveKernels().vector.add(src, srcDst, srcDst, len);
  return kStatusOk;
}

int VecAdd(const double* src1, const double* src2, double* dst, int len) {
  if (src1 == nullptr) return kStatusNullPointer;
  if (const int status = Check(src2, dst, len)) return status;
  ActiveKernels().vector.add(src1, src2, dst, len);
  return kStatusOk;
}

int VecMulInPlace(const double* src, double* srcDst, int len) {
  if (const int status = Check(src, srcDst, len)) return status;
  ActiveKernels().vector.mul(src, srcDst, srcDst, len);
  return kStatusOk;
}

int VecSum(const double* src, int len, double* sum) {
  if (const int status = Check(src, sum, len)) return status;
  // One accumulator in index order: every variant and target gives the same sum.
  double total = 0.0;
  // Order matters because each step rounds: 1e16, 1, -1e16 sums to 0 here, since the 1 is lost
  // against 1e16, while adding the two large values first would give 1.
  for (int i = 0; i < len; ++i) total += src[i];
  *sum = total;
  return kStatusOk;
}

int VecLnInPlace(double* srcDst, int len) {
  if (const int status = Check(srcDst, len)) return status;
  int warning = kStatusOk;
  for (int i = 0; i < len; ++i) {
    const double x = srcDst[i];
    // NaN is tested first because it can carry a sign bit and would then raise the negative
    // warning. The sign test must in turn precede the zero test, since -0.0 == 0.0 holds.
    if (std::isnan(x)) {
      srcDst[i] = std::numeric_limits<double>::quiet_NaN();
    } else if (std::signbit(x)) {
      srcDst[i] = std::numeric_limits<double>::quiet_NaN();
      if (warning == kStatusOk) warning = kWarningLogOfNegative;
    } else if (x == 0.0) {
      srcDst[i] = -std::numeric_limits<double>::infinity();
      // A warning never stops the loop, and a later one does not replace it: {0.0, -1.0, 1.0}
      // becomes {-inf, NaN, 0} and returns kWarningLogOfZero.
      if (warning == kStatusOk) warning = kWarningLogOfZero;
    } else {
      srcDst[i] = std::log(x);
    }
  }
  return warning;
}

}  // namespace trivo
