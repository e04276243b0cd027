// Hann window by a rotation recurrence.
#include "engine/primitives/window.h"

#include <cmath>

#include "engine/primitives/status.h"

namespace trivo {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

int WindowHannInPlace(double* srcDst, int len) {
  if (srcDst == nullptr) return kStatusNullPointer;
  if (len < 3) return kStatusBadLength;
  // cos(n theta) and sin(n theta), theta = 2 pi / (len - 1), advanced by a
  // rotation in its small-increment form (c -= alpha c + beta s), which keeps
  // the rounding drift far below that of the plain rotation. Index n from the
  // start and len-1-n from the end share cos(n theta) = cos(2 pi - n theta),
  // so both ends receive the same value and the window is exactly symmetric.
  const double theta = 2.0 * kPi / static_cast<double>(len - 1);
  const double sinHalf = std::sin(0.5 * theta);
  const double alpha = 2.0 * sinHalf * sinHalf;
  const double beta = std::sin(theta);
  double c = 1.0;
  double s = 0.0;
  int low = 0;
  int high = len - 1;
  while (low <= high) {
    const double w = 0.5 - 0.5 * c;
    srcDst[low] *= w;
    if (high != low) srcDst[high] *= w;
    const double nextC = c - (alpha * c + beta * s);
    const double nextS = s - (alpha * s - beta * c);
    c = nextC;
    s = nextS;
    ++low;
    --high;
  }
  return kStatusOk;
}

}  // namespace trivo
