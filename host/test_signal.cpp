#include "host/test_signal.h"

#include <algorithm>
#include <cmath>

namespace trivo {
namespace {

constexpr double kPi = 3.14159265358979323846;

double DbToAmplitude(double db) { return std::pow(10.0, db / 20.0); }

// Exponential sweep: the phase grows so that the instantaneous frequency runs
// from f1 to f2 exponentially over the duration T:
// phi(t) = 2 pi f1 T / ln(f2/f1) (e^(t ln(f2/f1) / T) - 1).
void AppendSweep(std::int32_t rate, std::vector<double>* out) {
  const double f1 = kSweepStartHz;
  const double f2 = SweepEndHz(rate);
  const double T = kSweepSeconds;
  const double rateLog = std::log(f2 / f1);
  const double amplitude = DbToAmplitude(kSweepPeakDbfs);
  const auto count = static_cast<std::size_t>(std::lround(T * rate));
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / rate;
    const double phase = 2.0 * kPi * f1 * T / rateLog * (std::exp(t * rateLog / T) - 1.0);
    out->push_back(amplitude * std::sin(phase));
  }
}

// A fixed-seed generator so that the signal is the same on every run and
// both targets (xorshift64*, uniform in [-1, 1)).
class NoiseSource {
 public:
  double Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t value = state_ * 2685821657736338717ULL;
    return static_cast<double>(value >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Pink (-3 dB/octave) noise from white noise through a sum of first-order
// low passes spread over the audio band (Kellett's filter), scaled to the RMS.
void AppendPinkNoise(std::int32_t rate, std::vector<double>* out) {
  const auto count = static_cast<std::size_t>(std::lround(kNoiseSeconds * rate));
  std::vector<double> pink;
  pink.reserve(count);
  NoiseSource white;
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  double sumSquares = 0.0;
  for (std::size_t n = 0; n < count; ++n) {
    const double w = white.Next();
    b0 = 0.99886 * b0 + w * 0.0555179;
    b1 = 0.99332 * b1 + w * 0.0750759;
    b2 = 0.96900 * b2 + w * 0.1538520;
    b3 = 0.86650 * b3 + w * 0.3104856;
    b4 = 0.55000 * b4 + w * 0.5329522;
    b5 = -0.7616 * b5 - w * 0.0168980;
    const double p = b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362;
    b6 = w * 0.115926;
    pink.push_back(p);
    sumSquares += p * p;
  }
  const double rms = count > 0 ? std::sqrt(sumSquares / static_cast<double>(count)) : 1.0;
  const double gain = rms > 0.0 ? DbToAmplitude(kNoiseRmsDbfs) / rms : 0.0;
  for (double p : pink) out->push_back(p * gain);
}

}  // namespace

double SweepEndHz(std::int32_t sampleRate) {
  return std::min(kSweepEndHz, 0.5 * sampleRate);
}

StereoSignal MakeTestSignal(std::int32_t sampleRate) {
  StereoSignal signal;
  signal.sampleRate = sampleRate;
  if (sampleRate <= 0) return signal;
  AppendSweep(sampleRate, &signal.left);
  AppendPinkNoise(sampleRate, &signal.left);
  signal.right = signal.left;
  return signal;
}

}  // namespace trivo
