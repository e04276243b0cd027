#include "engine/design/linkwitz_riley.h"

#include <cmath>

#include "engine/design/band_pass_transform.h"
#include "engine/design/butterworth_prototype.h"
#include "engine/design/cascade_from_factors.h"
#include "engine/design/prewarp.h"

namespace trivo {
namespace {

// Rounded coefficients of the fourth-order Butterworth polynomial, and their doubles.
constexpr double kC1 = 2.613;
constexpr double kC2 = 3.414;
constexpr double kTwoC1 = 5.226;
constexpr double kTwoC2 = 6.828;

// Denominator of the half-order Butterworth section for prewarped cutoff K,
// shared by low and high pass. Leaves a untouched for unsupported orders.
bool HalfOrderDenominator(double K, int order, double* a) {
  const double K2 = K * K;
  const double K3 = K2 * K;
  const double K4 = K2 * K2;
  switch (order) {
    case 2:
      a[0] = K + 1.0;
      a[1] = K - 1.0;
      return true;
    case 4: {
      const double sqrt2 = std::sqrt(2.0);
      a[0] = 1.0 + sqrt2 * K + K2;
      a[1] = 2.0 * K2 - 2.0;
      a[2] = 1.0 - sqrt2 * K + K2;
      return true;
    }
    case 6:
      a[0] = 1.0 + 2.0 * K + 2.0 * K2 + K3;
      a[1] = -3.0 - 2.0 * K + 2.0 * K2 + 3.0 * K3;
      a[2] = 3.0 - 2.0 * K - 2.0 * K2 + 3.0 * K3;
      a[3] = -1.0 + 2.0 * K - 2.0 * K2 + K3;
      return true;
    case 8:
      a[0] = 1.0 + kC1 * K + kC2 * K2 + kC1 * K3 + K4;
      a[1] = -4.0 - kTwoC1 * K + kTwoC1 * K3 + 4.0 * K4;
      a[2] = 6.0 - kTwoC2 * K2 + 6.0 * K4;
      a[3] = -4.0 + kTwoC1 * K - kTwoC1 * K3 + 4.0 * K4;
      a[4] = 1.0 - kC1 * K + kC2 * K2 - kC1 * K3 + K4;
      return true;
    default:
      return false;
  }
}

// Binomial coefficients of (1 + z^-1)^m for m = order / 2.
constexpr double kBinomial[5][5] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};

double CutoffFor(double f, double fs, int order) {
  // The order-6 design takes K = 1 exactly at a quarter of the sample rate.
  if (order == 6 && fs == 4.0 * f) return 1.0;
  return PrewarpedCutoff(f, fs);
}

// The factors of the half-order Butterworth section S; order 8 uses the
// rounded quartic, which splits into (s^2 + p s + 1)(s^2 + q s + 1) with
// p + q = C1 and p q = C2 - 2. Count 0 for an unsupported order.
PrototypeFactors HalfOrderFactors(int order) {
  PrototypeFactors f;
  if (order == 8) {
    const double root = std::sqrt(kC1 * kC1 - 4.0 * (kC2 - 2.0));
    const double p = 0.5 * (kC1 + root);
    f.AddQuadratic(1.0, (kC2 - 2.0) / p, 1.0);  // q, the higher-Q pair, from the product
    f.AddQuadratic(1.0, p, 1.0);
    return f;
  }
  if (order == 2 || order == 4 || order == 6) return ButterworthFactors(order / 2);
  return f;
}

// The factors of S, twice.
PrototypeFactors Doubled(const PrototypeFactors& half) {
  PrototypeFactors f;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < half.count; ++i) f.Add(half.factors[i]);
  return f;
}

}  // namespace

bool DesignLinkwitzRileyLowPass(double f2, double fs, int order, FilterSection& section) {
  const double K = CutoffFor(f2, fs, order);
  FilterSection s = FilterSection::Identity();
  if (!HalfOrderDenominator(K, order, s.a)) return false;
  const int m = order / 2;
  const double K2 = K * K;
  const double powers[5] = {1.0, K, K2, K2 * K, K2 * K2};
  const double gain = powers[m];
  for (int i = 0; i <= m; ++i) s.b[i] = gain * kBinomial[m][i];
  section = s;
  return true;
}

bool DesignLinkwitzRileyHighPass(double f1, double fs, int order, FilterSection& section) {
  const double K = CutoffFor(f1, fs, order);
  FilterSection s = FilterSection::Identity();
  if (!HalfOrderDenominator(K, order, s.a)) return false;
  const int m = order / 2;
  for (int i = 0; i <= m; ++i) s.b[i] = (i % 2 == 0 ? 1.0 : -1.0) * kBinomial[m][i];
  section = s;
  return true;
}

int DesignLinkwitzRileyBandPass(double f1, double f2, double fs, int order,
                                FilterSection* sections) {
  switch (order) {
    case 2:
      sections[0] = BandPassSectionFromFirstOrder(MakeBandPassTransform(f1, f2, fs));
      return 1;
    case 4: {
      // K = 1 exactly when the band is half the sample rate wide.
      const BandPassTransform t = fs == 2.0 * (f2 - f1)
                                      ? MakeBandPassTransformWithCutoff(1.0, f1, f2, fs)
                                      : MakeBandPassTransform(f1, f2, fs);
      sections[0] = BandPassSectionFromQuadratic(t, std::sqrt(2.0));
      return 1;
    }
    case 6: {
      const BandPassTransform t = MakeBandPassTransform(f1, f2, fs);
      sections[0] = BandPassSectionFromFirstOrder(t);
      sections[1] = BandPassSectionFromQuadratic(t, 1.0);
      return 2;
    }
    case 8: {
      const BandPassTransform t = MakeBandPassTransform(f1, f2, fs);
      sections[0] = BandPassSectionFromQuadratic(t, -2.0 * std::cos(5.0 * kPi / 8.0));
      sections[1] = BandPassSectionFromQuadratic(t, -2.0 * std::cos(7.0 * kPi / 8.0));
      return 2;
    }
    default:
      return 0;
  }
}

SectionCascade LinkwitzRileyLowPassCascade(double f2, double fs, int order) {
  return LowPassCascade(Doubled(HalfOrderFactors(order)), CutoffFor(f2, fs, order));
}

SectionCascade LinkwitzRileyHighPassCascade(double f1, double fs, int order) {
  return HighPassCascade(Doubled(HalfOrderFactors(order)), CutoffFor(f1, fs, order));
}

SectionCascade LinkwitzRileyBandPassCascade(double f1, double f2, double fs, int order) {
  PrototypeFactors f;
  switch (order) {
    case 2:
      f.AddLinear(1.0, 1.0);
      f.AddLinear(1.0, 1.0);
      break;
    case 4:
      f.AddQuadratic(1.0, std::sqrt(2.0), 1.0);
      f.AddQuadratic(1.0, std::sqrt(2.0), 1.0);
      break;
    case 6:
      f.AddLinear(1.0, 1.0);
      f.AddLinear(1.0, 1.0);
      f.AddQuadratic(1.0, 1.0, 1.0);
      f.AddQuadratic(1.0, 1.0, 1.0);
      break;
    case 8:
      for (const double angle : {5.0 * kPi / 8.0, 7.0 * kPi / 8.0}) {
        f.AddQuadratic(1.0, -2.0 * std::cos(angle), 1.0);
        f.AddQuadratic(1.0, -2.0 * std::cos(angle), 1.0);
      }
      break;
    default:
      return SectionCascade{};
  }
  return BandPassCascade(f, PrewarpedCutoff(f1, fs), PrewarpedCutoff(f2, fs));
}

}  // namespace trivo
