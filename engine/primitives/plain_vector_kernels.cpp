// Portable element-wise kernels.
#include "engine/primitives/plain_kernels.h"

namespace trivo {
namespace plain {

void Set(double value, double* dst, int len) {
  for (int i = 0; i < len; ++i) dst[i] = value;
}

// Element i is read before it is written, so dst may be src itself, as VecMulConstInPlace passes
// it. A dst that starts inside src, past its first element, would make later reads see values
// already overwritten.
void MulConst(const double* src, double value, double* dst, int len) {
  for (int i = 0; i < len; ++i) dst[i] = value * src[i];
}

void AddConst(const double* src, double value, double* dst, int len) {
  for (int i = 0; i < len; ++i) dst[i] = value + src[i];
}

void Add(const double* src1, const double* src2, double* dst, int len) {
  for (int i = 0; i < len; ++i) dst[i] = src1[i] + src2[i];
}

void Mul(const double* src1, const double* src2, double* dst, int len) {
  for (int i = 0; i < len; ++i) dst[i] = src1[i] * src2[i];
}

}  // namespace plain
}  // namespace trivo
