/*
 * Builds each polynomial in z^-1 as a weighted sum of basis products, gathering numerator and
 * denominator side by side so that both share every scale factor.
 */
#include "engine/design/bilinear_expand.h"

#include <cmath>

#include "engine/primitives/convolve.h"
#include "engine/primitives/vector.h"

namespace trivo {
namespace {

// (1 - z^-1)^m (1 + z^-1)^(N-1-m) into out (N coefficients), by repeated
// convolution with (1, -1) and (1, 1).
void BilinearBasis(int m, int N, double* out) {
  static const double kMinusOne[2] = {1.0, -1.0};
  static const double kPlusOne[2] = {1.0, 1.0};
  double poly[kMaxBilinearLength] = {1.0};
  double next[kMaxBilinearLength] = {};
  int len = 1;
  for (int i = 0; i < N - 1; ++i) {
    // The first m rounds multiply by (1, -1), the rest by (1, 1): N = 3, m = 1 goes 1, then 1, -1,
    // then 1, 0, -1.
    Convolve(poly, len, i < m ? kMinusOne : kPlusOne, 2, next);
    ++len;
    for (int j = 0; j < len; ++j) poly[j] = next[j];
  }
  for (int j = 0; j < N; ++j) out[j] = poly[j];
}

}  // namespace

void BilinearExpand(double* b, double* a, int N, double g) {
  double sumB[kMaxBilinearLength] = {};
  double sumA[kMaxBilinearLength] = {};
  double basis[kMaxBilinearLength];
  double term[kMaxBilinearLength];
  for (int j = 0; j < N; ++j) {
    const int m = N - 1 - j;
    BilinearBasis(m, N, basis);
    const double scale = std::ldexp(1.0, m) * g;
    VecMulConst(basis, scale * b[j], term, N);
    VecAddInPlace(term, sumB, N);
    VecMulConst(basis, scale * a[j], term, N);
    VecAddInPlace(term, sumA, N);
  }
  // The inputs are overwritten only now, since the loop above reads b[j] and a[j] until its last
  // pass.
  for (int j = 0; j < N; ++j) {
    b[j] = sumB[j];
    a[j] = sumA[j];
  }
}

}  // namespace trivo
