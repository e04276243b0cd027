// How a band's delay field shows its delay, in the band's unit (samples or
// milliseconds), and how the numbers it commits become sample counts.
//
// One text per value on every path (construction, setter, channel refresh,
// unit toggle, commit, wheel, rate change, loads): the setter's rule, a
// count in samples ("65536"), or in milliseconds "%.2f" below a tenth of a
// second and "%.0f" from there ("99.98", "100", "8192" at 8 kHz). At most
// five digits, so every text fits the 18-pixel field in its narrow face.
// Without a usable sample rate a time in milliseconds is unknown: "-".
#pragma once

#include <string>

namespace trivo {

// The face of the delay fields' digits (metric-compatible narrow sans).
constexpr const char* kDelayFieldFace = "Arial Narrow";

// A sample rate from which times can be told (1 Hz .. 2^31 - 1 Hz).
bool UsableSampleRate(double rate);

// The field's text for `samples` shown in milliseconds or in samples.
std::string DelayFieldText(int samples, bool inMilliseconds, double rate);

// The range and wheel step of a field in its unit: samples 0..65536 by 1;
// milliseconds 0..65536 samples' time by one sample's time.
struct DelayFieldRange {
  double maximum;
  double step;
  const char* numberFormat;
};
DelayFieldRange DelayFieldRangeFor(bool inMilliseconds, double rate);

// A committed number as a sample count: samples rounded to the nearest
// whole one (what "%.0f" shows); milliseconds as floor(ms / 1000 x rate +
// 0.5). Without a usable rate a time cannot be converted: `current` stays.
int DelayOfCommittedNumber(double number, bool inMilliseconds, double rate, int current);

// A delay kept in time across a rate change: floor(samples x new / old +
// 0.5); `samples` unchanged when either rate is not usable.
int DelayKeptInTime(int samples, double oldRate, double newRate);

}  // namespace trivo
