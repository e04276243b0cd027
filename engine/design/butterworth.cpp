/*
 * Offers each band filter in two forms: expanded taps written to the caller's sections, and a
 * cascade built from the prototype's unexpanded factors. Both forms cap the order and prewarp the
 * band edges first, so they describe the same design. The expanded low pass uses closed formulas,
 * the high pass reuses them, and the band pass hands each factor to the band-pass transform.
 */
#include "engine/design/butterworth.h"

#include <algorithm>
#include <cmath>

#include "engine/design/band_pass_transform.h"
#include "engine/design/butterworth_prototype.h"
#include "engine/design/cascade_from_factors.h"
#include "engine/design/prewarp.h"

namespace trivo {
namespace {

// Orders the designs accept: above 8 would need more than four sections.
int SupportedOrder(int order) { return std::min(order, kMaxButterworthOrder); }

FilterSection FirstOrderLowPass(double K) {
  FilterSection s = FilterSection::Identity();
  // The gain makes the response 1 at DC; K = 1 gives b = 0.5, 0.5 and a1 = 0.
  const double gain = K / (K + 1.0);
  s.b[0] = gain;
  s.b[1] = gain;
  s.a[0] = 1.0;
  s.a[1] = 2.0 * K / (K + 1.0) - 1.0;
  return s;
}

FilterSection QuadraticLowPass(double K, double theta) {
  FilterSection s = FilterSection::Identity();
  const double c = std::cos(theta);
  // The pole angles lie between pi/2 and pi, so c is negative and D exceeds 1 for positive K.
  // Order 2 with K = 1 has D = 3.414, b0 = 0.293, a1 = 0 and a2 = 0.172.
  const double D = 1.0 - 2.0 * K * c + K * K;
  s.b[0] = K * K / D;
  s.b[1] = 2.0 * K * K / D;
  s.b[2] = K * K / D;
  s.a[0] = 1.0;
  s.a[1] = 2.0 * (K * K - 1.0) / D;
  s.a[2] = (1.0 + 2.0 * K * c + K * K) / D;
  return s;
}

// The low-pass sections for prewarped cutoff K into sections[0..count).
int LowPassSections(double K, int order, FilterSection* sections) {
  if (order <= 0) return 0;
  int slot = 0;
  if (order % 2 == 1) sections[slot++] = FirstOrderLowPass(K);
  for (int i = 1; i <= order / 2; ++i)
    sections[slot++] = QuadraticLowPass(K, ButterworthPoleAngle(order, i));
  return slot;
}

}  // namespace

int DesignButterworthLowPass(double f2, double fs, int order, FilterSection* sections) {
  return LowPassSections(PrewarpedCutoff(f2, fs), SupportedOrder(order), sections);
}

int DesignButterworthHighPass(double f1, double fs, int order, FilterSection* sections) {
  const int count = LowPassSections(1.0 / PrewarpedCutoff(f1, fs), SupportedOrder(order), sections);
  // Replacing z by -z flips only odd powers, and these sections have no taps beyond the second, so
  // b1 and a1 suffice.
  for (int i = 0; i < count; ++i) {
    sections[i].b[1] = -sections[i].b[1];
    sections[i].a[1] = -sections[i].a[1];
  }
  return count;
}

int DesignButterworthBandPass(double f1, double f2, double fs, int order, FilterSection* sections) {
  order = SupportedOrder(order);
  if (order <= 0) return 0;
  const BandPassTransform t = MakeBandPassTransform(f1, f2, fs);
  int slot = 0;
  if (order % 2 == 1) sections[slot++] = BandPassSectionFromFirstOrder(t);
  for (int i = 1; i <= order / 2; ++i) {
    sections[slot++] = BandPassSectionFromQuadratic(t, ButterworthQuadraticDamping(order, i));
  }
  return slot;
}

SectionCascade ButterworthLowPassCascade(double f2, double fs, int order) {
  return LowPassCascade(ButterworthFactors(SupportedOrder(order)), PrewarpedCutoff(f2, fs));
}

// The cutoff goes in without the reciprocal used above, because HighPassCascade itself swaps the
// roles of each factor's coefficients.
SectionCascade ButterworthHighPassCascade(double f1, double fs, int order) {
  return HighPassCascade(ButterworthFactors(SupportedOrder(order)), PrewarpedCutoff(f1, fs));
}

SectionCascade ButterworthBandPassCascade(double f1, double f2, double fs, int order) {
  return BandPassCascade(ButterworthFactors(SupportedOrder(order)), PrewarpedCutoff(f1, fs),
                         PrewarpedCutoff(f2, fs));
}

}  // namespace trivo
