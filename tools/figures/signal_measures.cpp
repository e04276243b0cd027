/*
 * Computes three figures from a vector of samples, without keeping state between calls. The peak
 * and step searches clip their range to the vector, and the spectral one reads zeros past its end.
 * The last sums Fourier bins directly, so its time grows with the square of the segment length.
 */
#include "tools/figures/signal_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace trivo::figures {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Peak PeakOf(const std::vector<double>& x, std::size_t from, std::size_t to) {
  Peak peak;
  for (std::size_t n = from; n < std::min(to, x.size()); ++n) {
    // The strict comparison keeps the first of equal peaks; an empty or silent range leaves {0,
    // 0}.
    if (std::fabs(x[n]) > peak.value) peak = {std::fabs(x[n]), n};
  }
  return peak;
}

Peak LargestStep(const std::vector<double>& x, std::size_t from, std::size_t to) {
  Peak step;
  for (std::size_t n = std::max<std::size_t>(from, 1); n < std::min(to, x.size()); ++n) {
    const double d = std::fabs(x[n] - x[n - 1]);
    if (d > step.value) step = {d, n};
  }
  return step;
}

double RmsAbove(const std::vector<double>& x, std::size_t from, std::size_t length, double hz, double rate) {
  std::vector<double> w(length), xw(length);
  double windowEnergy = 0;
  for (std::size_t n = 0; n < length; ++n) {
    w[n] = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(n) / static_cast<double>(length));
    windowEnergy += w[n] * w[n];
    xw[n] = from + n < x.size() ? x[from + n] * w[n] : 0.0;
  }
  // Bins k and length - k carry the same frequency k rate / length; the sum
  // over both halves by Parseval is the windowed segment's energy above hz.
  double energy = 0;
  for (std::size_t k = 1; k <= length / 2; ++k) {
    // At 48000 and length 4096 the bins lie 11.72 Hz apart; 6000 Hz is exactly bin 512, so the sum
    // starts at 513.
    if (static_cast<double>(k) * rate / static_cast<double>(length) <= hz) continue;
    const std::complex<double> step = std::polar(1.0, -2 * kPi * static_cast<double>(k) / static_cast<double>(length));
    std::complex<double> phasor = 1, sum = 0;
    for (std::size_t n = 0; n < length; ++n) {
      sum += xw[n] * phasor;
      phasor *= step;
    }
    // The bin at length / 2 is its own mirror and counts once.
    const double both = (2 * k == length) ? 1.0 : 2.0;
    energy += both * std::norm(sum);
  }
  // Dividing by the window's energy instead of the length makes up for what the Hann taper
  // removes.
  return std::sqrt(energy / static_cast<double>(length) / windowEnergy);
}

}  // namespace trivo::figures
