/*
 * Computes filter responses directly from their pole positions, so that drawn curves can be
 * checked against independent values. Butterworth turns a frequency into a point on the imaginary
 * axis and hands it to the low-pass prototype, LinkwitzRiley squares a Butterworth of half the
 * order, and Db turns either result into a level. Nothing here keeps state.
 */
#include "graph_analytic.h"

#include <cmath>

namespace trivo::graph_test {
namespace {

const double kPi = std::acos(-1.0);

// Normalised Butterworth low pass: 1 / prod (s - p_k), poles on the unit
// circle in the left half plane.
std::complex<double> NormalisedLowPass(int order, std::complex<double> s) {
  std::complex<double> denominator = 1.0;
  for (int k = 1; k <= order; ++k) {
    // For order 2 the angles are 3pi/4 and 5pi/4, a conjugate pair.
    const double angle = kPi * (2.0 * k + order - 1.0) / (2.0 * order);
    denominator *= s - std::polar(1.0, angle);
  }
  return 1.0 / denominator;
}

}  // namespace

std::complex<double> Butterworth(Pass pass, int order, double fc, double f, double fs) {
  // At f = fc the ratio is 1, which gives -3.01 dB for each Butterworth order and -6.02 dB for
  // Linkwitz-Riley.
  const double r = std::tan(kPi * f / fs) / std::tan(kPi * fc / fs);
  const std::complex<double> s(0.0, r);
  return pass == Pass::kLow ? NormalisedLowPass(order, s) : NormalisedLowPass(order, 1.0 / s);
}

std::complex<double> LinkwitzRiley(Pass pass, int order, double fc, double f, double fs) {
  const std::complex<double> half = Butterworth(pass, order / 2, fc, f, fs);
  return half * half;
}

double Db(std::complex<double> h) { return 20.0 * std::log10(std::abs(h)); }

double GridLog10Hz(int i) { return 1.0 + i * (std::log10(20000.0) - 1.0) / 139.0; }

}  // namespace trivo::graph_test
