// The embedded test signal: 4 s of a logarithmic sweep from 10 Hz to 22 kHz
// at -6 dBFS, then 4 s of pink noise at -12 dBFS RMS; the right channel a copy
// of the left.
#pragma once

#include <cstdint>

#include "host/stereo_signal.h"

namespace trivo {

constexpr double kSweepSeconds = 4.0;
constexpr double kNoiseSeconds = 4.0;
constexpr double kSweepStartHz = 10.0;
constexpr double kSweepEndHz = 22000.0;
constexpr double kSweepPeakDbfs = -6.0;
constexpr double kNoiseRmsDbfs = -12.0;

// The signal at the rate. Below 44 kHz the sweep ends at half the rate
// instead of 22 kHz, so that it never folds back below the Nyquist frequency.
StereoSignal MakeTestSignal(std::int32_t sampleRate);

// The sweep's end frequency at the rate.
double SweepEndHz(std::int32_t sampleRate);

}  // namespace trivo
