// The embedded test signal against its definition: 4 s of exponential sweep
// 10 Hz .. 22 kHz at -6 dBFS peak, then 4 s of pink noise at -12 dBFS RMS,
// right equal to left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/test_signal.h"

namespace trivo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Zero crossings per second in a window centred on t, as a frequency.
double CrossingFrequency(const std::vector<double>& x, int rate, double t, double window) {
  const auto first = static_cast<std::size_t>((t - window / 2) * rate);
  const auto last = static_cast<std::size_t>((t + window / 2) * rate);
  int crossings = 0;
  for (std::size_t i = first + 1; i <= last; ++i) {
    if ((x[i - 1] < 0) != (x[i] < 0)) ++crossings;
  }
  return crossings / (2.0 * window);
}

// Mean power of the noise near frequency f: Hann-windowed DFT bins of
// segments of 4096 samples, averaged over segments and nine bins.
double NoisePowerDb(const std::vector<double>& noise, int rate, double f) {
  const int n = 4096;
  const int centre = static_cast<int>(std::lround(f * n / rate));
  double sum = 0;
  int terms = 0;
  for (std::size_t start = 0; start + n <= noise.size(); start += n) {
    for (int k = centre - 4; k <= centre + 4; ++k) {
      double re = 0, im = 0;
      for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * kPi * i / n);
        re += w * noise[start + i] * std::cos(2 * kPi * k * i / n);
        im -= w * noise[start + i] * std::sin(2 * kPi * k * i / n);
      }
      sum += re * re + im * im;
      ++terms;
    }
  }
  return 10 * std::log10(sum / terms);
}

TEST(TestSignal, SweepThenPinkNoiseAtTheirLevels) {
  const int rate = 48000;
  const StereoSignal s = MakeTestSignal(rate);
  ASSERT_EQ(s.sampleRate, rate);
  ASSERT_EQ(s.left.size(), static_cast<std::size_t>(8 * rate));
  EXPECT_EQ(s.right, s.left);

  const std::vector<double> sweep(s.left.begin(), s.left.begin() + 4 * rate);
  const std::vector<double> noise(s.left.begin() + 4 * rate, s.left.end());
  double peak = 0;
  for (double v : sweep) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(20 * std::log10(peak), -6.0, 0.01);

  double squares = 0;
  for (double v : noise) squares += v * v;
  EXPECT_NEAR(10 * std::log10(squares / noise.size()), -12.0, 1e-9);

  // The sweep's frequency grows exponentially: f(t) = 10 (2200)^(t / 4).
  for (double t : {2.0, 3.0, 3.5}) {
    const double expected = 10.0 * std::pow(2200.0, t / 4.0);
    EXPECT_NEAR(CrossingFrequency(sweep, rate, t, 0.02), expected, 0.03 * expected) << t;
  }
  // Pink: the power density falls by 3 dB per octave, 6 dB per factor 4.
  const double p200 = NoisePowerDb(noise, rate, 200);
  const double p800 = NoisePowerDb(noise, rate, 800);
  const double p3200 = NoisePowerDb(noise, rate, 3200);
  EXPECT_NEAR(p200 - p800, 6.02, 1.0);
  EXPECT_NEAR(p800 - p3200, 6.02, 1.0);
}

TEST(TestSignal, SweepStopsBelowTheNyquistFrequency) {
  EXPECT_EQ(SweepEndHz(48000), 22000.0);
  EXPECT_EQ(SweepEndHz(32000), 16000.0);
  const StereoSignal s = MakeTestSignal(22050);
  EXPECT_EQ(s.left.size(), static_cast<std::size_t>(8 * 22050));
}

}  // namespace
}  // namespace trivo
