/*
 * Evaluates impulse responses directly at each wanted frequency, without an FFT, so the
 * frequencies can be spaced freely. MeasureResponses runs MeasureResponse over each band output
 * and over each channel's sum. The sum is added up sample by sample before it is measured, so that
 * phase differences between the bands count.
 */
#include "host/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace trivo {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Samples between exact phasors: the recurrence in between drifts by a few
// ulps only.
constexpr std::size_t kReseed = 256;
// Samples below this fraction of the peak add nothing the figures show.
constexpr double kNegligible = 1e-17;

}  // namespace

// From 10 to 1000 with count 3 gives 10, 100 and 1000. A single point is split off because i /
// (count - 1.0) would be 0 / 0; a count of zero or less gives an empty list.
std::vector<double> LogFrequencies(double from, double to, int count) {
  std::vector<double> f;
  for (int i = 0; i < count; ++i) {
    f.push_back(count == 1 ? from : from * std::pow(to / from, i / (count - 1.0)));
  }
  return f;
}

double ResponseLowestHz() { return 10.0; }

double ResponseHighestHz(std::int32_t sampleRate) {
  // A rate of 48000 gives min(20000, 23520) = 20000; 32000 gives 15680.
  return std::min(20000.0, 0.49 * sampleRate);
}

std::vector<ResponsePoint> MeasureResponse(const std::vector<double>& impulse,
                                           std::int32_t sampleRate,
                                           const std::vector<double>& frequencies) {
  double peak = 0.0;
  for (double v : impulse) peak = std::max(peak, std::fabs(v));
  // These start values make an empty range, which remains when the impulse is empty or all zeros:
  // the peak is then 0 and no sample exceeds it. The sums stay 0 and the point takes the
  // zero-magnitude branch.
  std::size_t first = impulse.size(), last = 0;
  for (std::size_t n = 0; n < impulse.size(); ++n) {
    if (std::fabs(impulse[n]) > kNegligible * peak) {
      first = std::min(first, n);
      last = n + 1;
    }
  }
  std::vector<ResponsePoint> points;
  for (double f : frequencies) {
    const double w = 2.0 * kPi * f / sampleRate;
    const std::complex<double> step = std::polar(1.0, -w);
    std::complex<double> h = 0.0, g = 0.0, phasor = 0.0;
    for (std::size_t n = first; n < last; ++n) {
      // The phase is counted from sample 0, not from `first`, so skipping the leading silence
      // loses no delay.
      phasor = (n - first) % kReseed == 0 ? std::polar(1.0, -w * static_cast<double>(n)) : phasor * step;
      const std::complex<double> term = impulse[n] * phasor;
      h += term;
      g += static_cast<double>(n) * term;
    }
    ResponsePoint p;
    const double magnitude = std::abs(h);
    if (magnitude == 0.0) {
      p.magnitudeDb = -std::numeric_limits<double>::infinity();
      p.phaseDegrees = 0.0;
      p.groupDelayMs = std::numeric_limits<double>::quiet_NaN();
    } else {
      p.magnitudeDb = 20.0 * std::log10(magnitude);
      p.phaseDegrees = std::arg(h) * 180.0 / kPi;
      // A lone 1 at n = 48 makes g = 48 h, so at 48000 Hz the delay is 1 ms.
      p.groupDelayMs = (g / h).real() * 1000.0 / sampleRate;
    }
    points.push_back(p);
  }
  return points;
}

ResponseSet MeasureResponses(const std::array<std::vector<double>, kBandOutputs>& impulses,
                             std::int32_t sampleRate, const std::vector<double>& frequencies) {
  ResponseSet set;
  set.sampleRate = sampleRate;
  set.frequencies = frequencies;
  for (int channel = 0; channel < 2; ++channel) {
    const char* side = channel == 0 ? "left" : "right";
    std::vector<double> sum;
    for (int band = 1; band <= 4; ++band) {
      const std::vector<double>& h = impulses[static_cast<std::size_t>(channel * 4 + band - 1)];
      // The bands may differ in length: the sum grows to the longest, and a shorter one counts as
      // silent after its end.
      if (sum.size() < h.size()) sum.resize(h.size(), 0.0);
      for (std::size_t n = 0; n < h.size(); ++n) sum[n] += h[n];
      set.curves.push_back({std::string(side) + "_band" + std::to_string(band), channel, band,
                            MeasureResponse(h, sampleRate, frequencies)});
    }
    set.curves.push_back({std::string(side) + "_sum", channel, 0,
                          MeasureResponse(sum, sampleRate, frequencies)});
  }
  return set;
}

}  // namespace trivo
