#include "engine/design/analog_band_pass.h"

#include "engine/primitives/convolve.h"
#include "engine/primitives/vector.h"

namespace trivo {
namespace {

constexpr int kMaxDegree = 2;
constexpr int kMaxLength = 2 * kMaxDegree + 1;

}  // namespace

void AnalogBandPass(const double* F, int m, double omega0, double B, double* num, double* den) {
  const int length = 2 * m + 1;
  const double resonator[3] = {1.0, 0.0, omega0 * omega0};  // s^2 + omega0^2
  VecSet(0.0, num, length);
  VecSet(0.0, den, length);

  double resonatorPower[kMaxLength] = {1.0};  // (s^2 + omega0^2)^(m-k), built downwards from k = m
  int resonatorLength = 1;
  double bandWidthPower[kMaxDegree + 1] = {1.0};  // B^k
  for (int k = 1; k <= m; ++k) bandWidthPower[k] = bandWidthPower[k - 1] * B;

  double next[kMaxLength];
  double term[kMaxLength];
  for (int k = m; k >= 0; --k) {
    // F_k (s^2 + omega0^2)^(m-k) (B s)^k: degree 2m - k with the lowest k powers 0,
    // so it sits at offset k of the 2m + 1 descending coefficients.
    const int termLength = resonatorLength;  // 2(m - k) + 1 coefficients
    VecMulConst(resonatorPower, F[k] * bandWidthPower[k], term, termLength);
    VecAddInPlace(term, den + k, termLength);
    if (k > 0) {
      Convolve(resonatorPower, resonatorLength, resonator, 3, next);
      resonatorLength += 2;
      for (int j = 0; j < resonatorLength; ++j) resonatorPower[j] = next[j];
    }
  }
  num[m] = bandWidthPower[m];
}

}  // namespace trivo
