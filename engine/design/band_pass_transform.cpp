/*
 * Turns band edges into substitution constants, then uses them to expand a first-order or
 * quadratic low-pass factor into one band-pass section. Both builders read just K, r and u, so T,
 * k and alpha act through those. Sections come out unnormalised: a[0] is generally not 1.
 */
#include "engine/design/band_pass_transform.h"

#include <cmath>

#include "engine/design/prewarp.h"

namespace trivo {

BandPassTransform MakeBandPassTransform(double f1, double f2, double fs) {
  return MakeBandPassTransformWithCutoff(std::tan(kPi * (f2 - f1) / (2.0 * fs)), f1, f2, fs);
}

BandPassTransform MakeBandPassTransformWithCutoff(double K, double f1, double f2, double fs) {
  BandPassTransform t;
  t.K = K;
  // The edges must differ, since equal ones make k 0/0. With K = 0.414 for a width of fs/4, T = 1,
  // k = 0.414 and r = -0.414.
  t.T = std::tan(kPi * (f2 - f1) / fs);
  t.k = t.K / t.T;
  t.alpha = std::cos(kPi * (f1 + f2) / fs) / std::cos(kPi * (f2 - f1) / fs);
  t.r = (t.k - 1.0) / (t.k + 1.0);
  t.u = -2.0 * t.alpha * t.k / (t.k + 1.0);
  return t;
}

FilterSection BandPassSectionFromFirstOrder(const BandPassTransform& t) {
  const double K = t.K;
  const double r = t.r;
  const double gain = K * (1.0 - r);
  // Taps above 2 are not written below and stay at their identity values.
  FilterSection s = FilterSection::Identity();
  s.b[0] = gain;
  s.b[1] = 0.0;
  s.b[2] = -gain;
  s.a[0] = 1.0 + K + r - r * K;
  s.a[1] = 2.0 * t.u;
  s.a[2] = 1.0 - K + r + r * K;
  return s;
}

FilterSection BandPassSectionFromQuadratic(const BandPassTransform& t, double g) {
  const double K = t.K;
  const double r = t.r;
  const double u = t.u;
  const double d0 = 1.0 + g * K + K * K;
  const double d1 = 2.0 * (K * K - 1.0);
  const double d2 = 1.0 - g * K + K * K;
  const double gain = K * K * (1.0 - r) * (1.0 - r);
  FilterSection s;
  s.b[0] = gain;
  s.b[1] = 0.0;
  s.b[2] = -2.0 * gain;
  s.b[3] = 0.0;
  s.b[4] = gain;
  s.a[0] = d0 - d1 * r + d2 * r * r;
  s.a[1] = 2.0 * u * d0 - d1 * u * (1.0 + r) + 2.0 * u * r * d2;
  s.a[2] = (u * u + 2.0 * r) * (d0 + d2) - d1 * (r * r + u * u + 1.0);
  s.a[3] = 2.0 * u * r * d0 - d1 * u * (1.0 + r) + 2.0 * u * d2;
  s.a[4] = r * r * d0 - r * d1 + d2;
  return s;
}

}  // namespace trivo
