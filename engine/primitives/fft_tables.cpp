#include "engine/primitives/fft_tables.h"

#include <cmath>
#include <initializer_list>

namespace trivo {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void Twiddle(std::int64_t k, std::int64_t n, double* re, double* im) {
  // 8k = octant * n + r with 0 <= r < n: angle = (pi / 4) (octant + r / n).
  const std::int64_t eightK = 8 * (k % n);
  const int octant = static_cast<int>(eightK / n);
  const std::int64_t r = eightK % n;
  // Within a quarter turn, the angle phi from the quarter's start; the second
  // octant of a quarter is taken from its end so both halves agree.
  const int quarter = octant / 2;
  double c;
  double s;
  if ((octant & 1) == 0) {
    const double phi = (kPi / 4.0) * static_cast<double>(r) / static_cast<double>(n);
    c = std::cos(phi);
    s = std::sin(phi);
  } else {
    const double phi = (kPi / 4.0) * static_cast<double>(n - r) / static_cast<double>(n);
    c = std::sin(phi);
    s = std::cos(phi);
  }
  // Rotate (c, s) by quarter * 90 degrees, then take the conjugate.
  double cosA;
  double sinA;
  switch (quarter) {
    case 0: cosA = c; sinA = s; break;
    case 1: cosA = -s; sinA = c; break;
    case 2: cosA = -c; sinA = -s; break;
    default: cosA = s; sinA = -c; break;
  }
  *re = cosA;
  *im = -sinA;
}

void FillFirstPassBlocks(const double* tw1, const double* tw2, int m4, double* blocks) {
  for (int p = 0; p < m4; p += 4) {
    for (int c = 0; c < 4; ++c) {
      for (int t = 0; t < 6; ++t) {
        for (int l = 0; l < 4; ++l) *blocks++ = tw1[t * 4 * m4 + p + c * m4 + l];
      }
    }
    for (int j = 0; j < 4; ++j) {
      for (int t = 0; t < 6; ++t) *blocks++ = tw2[t * m4 + p + j];
    }
  }
}

void FillSplitBlocks(const double* wr, const double* wi, int s, double* blocks) {
  for (int a = 1; a + 3 <= s / 2; a += 4) {
    const int b = s - a - 3;
    for (int o = 0; o < 8; ++o) {
      for (const int k : {s * o + a, s * o + b}) {
        for (int l = 0; l < 4; ++l) *blocks++ = wr[k + l];
        for (int l = 0; l < 4; ++l) *blocks++ = wi[k + l];
      }
    }
  }
}

}  // namespace trivo
