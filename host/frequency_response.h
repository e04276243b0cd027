// Magnitude, phase and group delay of measured impulse responses at chosen
// frequencies, from the discrete-time Fourier transform of each response:
//   H(w) = sum h[n] e^(-jwn),  G(w) = sum n h[n] e^(-jwn),
//   group delay = -d arg H / dw = Re(G / H) samples (no phase unwrapping).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/band_sink.h"

namespace trivo {

struct ResponsePoint {
  double magnitudeDb = 0.0;   // -inf where the response is exactly zero
  double phaseDegrees = 0.0;  // -180 .. 180
  double groupDelayMs = 0.0;  // NaN where the response is exactly zero
};

struct ResponseCurve {
  std::string name;  // "left_band1" .. "left_sum", "right_band1" .. "right_sum"
  int channel = 0;   // 0 left, 1 right
  int band = 0;      // 1..4, or 0 for the channel's acoustic sum
  std::vector<ResponsePoint> points;
};

struct ResponseSet {
  std::int32_t sampleRate = 0;
  std::vector<double> frequencies;
  std::vector<ResponseCurve> curves;  // per channel: bands 1..4, then the sum
};

// count frequencies from `from` to `to` Hz, equally spaced in log frequency.
std::vector<double> LogFrequencies(double from, double to, int count);

// The range response draws: 10 Hz to 20 kHz, below 0.49 of the rate.
double ResponseLowestHz();
double ResponseHighestHz(std::int32_t sampleRate);

// One response at the frequencies.
std::vector<ResponsePoint> MeasureResponse(const std::vector<double>& impulse,
                                           std::int32_t sampleRate,
                                           const std::vector<double>& frequencies);

// Every band of the eight outputs (pin order) and each channel's sum of its
// four bands, the acoustic sum of speakers at one place.
ResponseSet MeasureResponses(const std::array<std::vector<double>, kBandOutputs>& impulses,
                             std::int32_t sampleRate, const std::vector<double>& frequencies);

}  // namespace trivo
