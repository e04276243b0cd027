// The natural logarithm of positive normal numbers in plain double
// arithmetic (no library call), so that a loop of it runs in vector lanes.
// Included by the plain and the AVX2 variant of LnLevelsInPlace, each getting
// its own copy in its instruction set's namespace.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/primitives/isa_namespace.h"

namespace trivo {
inline namespace TRIVO_ISA_NAMESPACE {
namespace level_logarithm {

// ln 2 split so that k * kLn2High is exact for every exponent k.
inline constexpr double kLn2High = 0x1.62e42p-1;
inline constexpr double kLn2Low = 0x1.fdf473de6af28p-22;
// The mantissa is taken from sqrt(1/2) up to sqrt(2): bits of sqrt(1/2).
inline constexpr std::uint64_t kMantissaStart = 0x3fe6a09e667f3bcdull;
inline constexpr std::uint64_t kExponentBias = 1024ull << 52;
// 2^52 as bits and value: an integer n < 2^52 put into its mantissa reads 2^52 + n.
inline constexpr std::uint64_t kTwo52Bits = 0x4330000000000000ull;
inline constexpr double kTwo52 = 4503599627370496.0;

inline double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

inline std::uint64_t ToBits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// ln x for a positive normal x. x = 2^k z with z in [sqrt(1/2), sqrt(2));
// with f = z - 1 (exact) and s = f / (2 + f), ln z = 2 atanh s
// = 2s + s R(s^2), R(t) = 2 (t/3 + t^2/5 + .. + t^10/21): |s| < 0.1716, so
// the first term left out is below 2^-60 of the result. 2s = f - s f keeps
// the big part exact: ln z = f - s (f - R).
inline double LnOfNormal(double x) {
  const std::uint64_t bits = ToBits(x);
  const std::uint64_t shifted = bits - kMantissaStart + kExponentBias;  // k + 1024 on top
  const std::uint64_t biasedExponent = shifted >> 52;
  const double k = (FromBits(kTwo52Bits | biasedExponent) - kTwo52) - 1024.0;
  const double z = FromBits(bits - (biasedExponent << 52) + kExponentBias);
  const double f = z - 1.0;
  const double s = f / (2.0 + f);
  const double t = s * s;
  // R by Estrin's scheme: pairs of terms in t^2 and t^4, short chains.
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double p1 = 2.0 / 3.0 + t * (2.0 / 5.0);
  const double p2 = 2.0 / 7.0 + t * (2.0 / 9.0);
  const double p3 = 2.0 / 11.0 + t * (2.0 / 13.0);
  const double p4 = 2.0 / 15.0 + t * (2.0 / 17.0);
  const double p5 = 2.0 / 19.0 + t * (2.0 / 21.0);
  const double r = t * ((p1 + t2 * p2) + t4 * ((p3 + t2 * p4) + t4 * p5));
  return k * kLn2High + ((k * kLn2Low) + (f - s * (f - r)));
}

// values[i] = ln(values[i]), every value positive and normal.
inline void LnOfNormals(double* values, int count) {
  for (int i = 0; i < count; ++i) values[i] = LnOfNormal(values[i]);
}

}  // namespace level_logarithm
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
