#include "engine/design/bessel.h"

#include <algorithm>
#include <cmath>

#include "engine/design/analog_band_pass.h"
#include "engine/design/bessel_factors.h"
#include "engine/design/bessel_prototype.h"
#include "engine/design/bilinear_expand.h"
#include "engine/design/cascade_from_factors.h"
#include "engine/design/prewarp.h"

namespace trivo {
namespace {

// Order 2 is the only order whose frequencies are moved (rounded factors).
constexpr double kOrder2LowPassShift = 1.272;
constexpr double kOrder2HighPassShift = 0.786;

// The highest edge a design can use, as a fraction of fs: within about
// 0.0001 fs of fs/2 the prewarped frequency grows without bound, and past
// fs/2 it turns negative (an unstable section, or a band pass centre that is
// not a number). The same limit as the band designs' upper edges.
constexpr double kHighestEdgeFraction = 0.4995;

// The order-2 upward move of f2, which only where it would reach past the
// highest usable edge stops there (never below f2 itself).
double RaisedUpperEdge(double f2, double fs) {
  const double raised = f2 * kOrder2LowPassShift;
  const double highest = kHighestEdgeFraction * fs;
  if (raised <= highest) return raised;
  return std::max(f2, highest);
}

// Low and high pass orders one section can hold; 0 for none.
int SupportedOrder(int order) { return order <= 0 ? 0 : std::min(order, kMaxBesselOrder); }

void StoreSection(const double* b, const double* a, int length, FilterSection& section) {
  for (int i = 0; i < length; ++i) {
    section.b[i] = b[i];
    section.a[i] = a[i];
  }
}

// One prototype factor F of degree m as a band-pass section.
void BandPassFactor(const double* F, int m, double omega0, double B, FilterSection& section) {
  double num[kMaxBilinearLength];
  double den[kMaxBilinearLength];
  AnalogBandPass(F, m, omega0, B, num, den);
  BilinearExpand(num, den, 2 * m + 1, 1.0);
  StoreSection(num, den, 2 * m + 1, section);
}

// The real factors of P of order n (1..4): P itself up to order 2, the
// first-order then the quadratic factor for order 3, the higher-Q then the
// lower-Q pair for order 4.
PrototypeFactors BesselFactors(int n) {
  double p[kMaxBilinearLength];
  BesselPrototype(n, p);
  PrototypeFactors f;
  switch (n) {
    case 1:
      f.AddLinear(p[0], p[1]);
      break;
    case 2:
      f.AddQuadratic(p[0], p[1], p[2]);
      break;
    case 3: {
      const CubicFactors c = FactorCubic(p);
      f.AddLinear(c.linear[0], c.linear[1]);
      f.AddQuadratic(c.quadratic[0], c.quadratic[1], c.quadratic[2]);
      break;
    }
    case 4: {
      const QuarticFactors q = FactorQuartic(p);
      f.AddQuadratic(q.higherQ[0], q.higherQ[1], q.higherQ[2]);
      f.AddQuadratic(q.lowerQ[0], q.lowerQ[1], q.lowerQ[2]);
      break;
    }
    default:
      break;
  }
  return f;
}

}  // namespace

int DesignBesselLowPass(double f2, double fs, int order, FilterSection* sections) {
  const int n = SupportedOrder(order);
  if (n == 0) return 0;
  if (n == 2) f2 = RaisedUpperEdge(f2, fs);
  const double omega = PrewarpedAnalogFrequency(f2, fs);
  double b[kMaxBilinearLength] = {};
  double a[kMaxBilinearLength];
  BesselPrototype(n, a);
  b[n] = 1.0;
  for (int j = 0; j < n; ++j) a[j] /= std::pow(omega, static_cast<double>(n - j));  // s^(n-j)
  BilinearExpand(b, a, n + 1, fs);
  StoreSection(b, a, n + 1, sections[0]);
  return 1;
}

int DesignBesselHighPass(double f1, double fs, int order, FilterSection* sections) {
  const int n = SupportedOrder(order);
  if (n == 0) return 0;
  if (n == 2) f1 *= kOrder2HighPassShift;
  const double omega = PrewarpedAnalogFrequency(f1, fs);
  double prototype[kMaxBilinearLength];
  BesselPrototype(n, prototype);
  double b[kMaxBilinearLength] = {};
  double a[kMaxBilinearLength];
  for (int j = 0; j <= n; ++j) a[j] = prototype[n - j];  // s^n P(1/s)
  b[0] = 1.0;                                            // s^n
  for (int j = 0; j < n; ++j) {
    const double scale = std::pow(omega, static_cast<double>(n - j));
    b[j] /= scale;
    a[j] /= scale;
  }
  BilinearExpand(b, a, n + 1, fs);
  StoreSection(b, a, n + 1, sections[0]);
  return 1;
}

int DesignBesselBandPass(double f1, double f2, double fs, int order, FilterSection* sections) {
  if (order < 2 || order > kMaxBesselOrder) return 0;
  if (order == 2) {
    f1 *= kOrder2HighPassShift;
    f2 = RaisedUpperEdge(f2, fs);
  }
  const double omega1 = PrewarpedAnalogFrequency(f1, fs);
  const double omega2 = PrewarpedAnalogFrequency(f2, fs);
  const double omega0 = std::sqrt(omega1 * omega2);
  const double B = omega2 - omega1;
  double prototype[kMaxBilinearLength];
  BesselPrototype(order, prototype);
  switch (order) {
    case 2:
      BandPassFactor(prototype, 2, omega0, B, sections[0]);
      return 1;
    case 3: {
      const CubicFactors f = FactorCubic(prototype);
      BandPassFactor(f.linear, 1, omega0, B, sections[0]);
      BandPassFactor(f.quadratic, 2, omega0, B, sections[1]);
      return 2;
    }
    default: {
      const QuarticFactors f = FactorQuartic(prototype);
      BandPassFactor(f.higherQ, 2, omega0, B, sections[0]);
      BandPassFactor(f.lowerQ, 2, omega0, B, sections[1]);
      return 2;
    }
  }
}

SectionCascade BesselLowPassCascade(double f2, double fs, int order) {
  const int n = SupportedOrder(order);
  if (n == 0) return SectionCascade{};
  if (n == 2) f2 = RaisedUpperEdge(f2, fs);
  return LowPassCascade(BesselFactors(n), PrewarpedCutoff(f2, fs));
}

SectionCascade BesselHighPassCascade(double f1, double fs, int order) {
  const int n = SupportedOrder(order);
  if (n == 0) return SectionCascade{};
  if (n == 2) f1 *= kOrder2HighPassShift;
  return HighPassCascade(BesselFactors(n), PrewarpedCutoff(f1, fs));
}

SectionCascade BesselBandPassCascade(double f1, double f2, double fs, int order) {
  if (order < 2 || order > kMaxBesselOrder) return SectionCascade{};
  if (order == 2) {
    f1 *= kOrder2HighPassShift;
    f2 = RaisedUpperEdge(f2, fs);
  }
  return BandPassCascade(BesselFactors(order), PrewarpedCutoff(f1, fs), PrewarpedCutoff(f2, fs));
}

}  // namespace trivo
