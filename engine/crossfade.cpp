/*
 * Computes raised-cosine fade weights and blends two signals with them, leaving the result in the
 * incoming buffer.
 */
#include "engine/crossfade.h"

#include <cmath>

namespace trivo {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void FillCrossfadeWeights(double* weights, int n) {
  // For n = 3 the step is pi/4 and the weights are about 0.146, 0.5 and 0.854.
  const double step = kPi / (static_cast<double>(n) + 1.0);
  for (int i = 0; i < n; ++i) weights[i] = 0.5 - 0.5 * std::cos(step * (i + 1));
}

void CrossfadeInto(const double* outgoing, const double* weights, double* incoming, int n) {
  for (int i = 0; i < n; ++i) incoming[i] = outgoing[i] + weights[i] * (incoming[i] - outgoing[i]);
}

}  // namespace trivo
