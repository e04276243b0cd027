// Portable transposed direct form II filter loop.
#include "engine/primitives/plain_kernels.h"

namespace trivo {
namespace plain {

namespace {

// Order 4, the order every band section uses, with the delay line in locals.
void FilterOrder4(double* s, int len, const double* b, const double* a, double* d) {
  const double b0 = b[0], b1 = b[1], b2 = b[2], b3 = b[3], b4 = b[4];
  const double a1 = a[1], a2 = a[2], a3 = a[3], a4 = a[4];
  double d0 = d[0], d1 = d[1], d2 = d[2], d3 = d[3];
  for (int n = 0; n < len; ++n) {
    const double x = s[n];
    const double y = b0 * x + d0;
    d0 = b1 * x - a1 * y + d1;
    d1 = b2 * x - a2 * y + d2;
    d2 = b3 * x - a3 * y + d3;
    d3 = b4 * x - a4 * y;
    s[n] = y;
  }
  d[0] = d0;
  d[1] = d1;
  d[2] = d2;
  d[3] = d3;
}

}  // namespace

void IirFilter(double* s, int len, int order, const double* b, const double* a, double* d) {
  if (order == 4) {
    FilterOrder4(s, len, b, a, d);
    return;
  }
  const int last = order - 1;
  for (int n = 0; n < len; ++n) {
    const double x = s[n];
    const double y = b[0] * x + d[0];
    for (int i = 0; i < last; ++i) d[i] = b[i + 1] * x - a[i + 1] * y + d[i + 1];
    d[last] = b[order] * x - a[order] * y;
    s[n] = y;
  }
}

}  // namespace plain
}  // namespace trivo
