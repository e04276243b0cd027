/*
 * Turns an order into pole angles, then damping values, then a factor list.
 */
#include "engine/design/butterworth_prototype.h"

#include <cmath>

#include "engine/design/prewarp.h"

namespace trivo {

int ButterworthSectionCount(int order) { return order / 2 + order % 2; }

double ButterworthPoleAngle(int order, int i) {
  return kPi * static_cast<double>(2 * i + order - 1) / static_cast<double>(2 * order);
}

// Order 4 gives 0.765 for i = 1 and 1.848 for i = 2.
double ButterworthQuadraticDamping(int order, int i) {
  return -2.0 * std::cos(ButterworthPoleAngle(order, i));
}

PrototypeFactors ButterworthFactors(int order) {
  PrototypeFactors f;
  if (order <= 0) return f;
  if (order % 2 == 1) f.AddLinear(1.0, 1.0);
  // Orders above 8 would lose factors here, as the list ignores additions once full.
  for (int i = 1; i <= order / 2; ++i) f.AddQuadratic(1.0, ButterworthQuadraticDamping(order, i), 1.0);
  return f;
}

}  // namespace trivo
