/*
 * Turns a sample count into a field's text, range and step, and committed numbers back into
 * counts. Each path that deals in time asks UsableSampleRate first and has its own fallback.
 */
#include "editor/delay_field.h"

#include <cmath>

#include "editor/sample_count.h"
#include "engine/setter_texts.h"
#include "engine/settings.h"

namespace trivo {

// A NaN rate fails the first comparison and so counts as unusable. The upper limit keeps the cast
// to int in DelayFieldText defined.
bool UsableSampleRate(double rate) { return rate >= 1.0 && rate <= 2147483647.0; }

std::string DelayFieldText(int samples, bool inMilliseconds, double rate) {
  if (inMilliseconds && !UsableSampleRate(rate)) return "-";
  char text[kSetterTextSize];
  FormatDelayText(samples, UsableSampleRate(rate) ? static_cast<int>(rate) : 0, inMilliseconds,
                  text);
  return text;
}

DelayFieldRange DelayFieldRangeFor(bool inMilliseconds, double rate) {
  if (!inMilliseconds) return DelayFieldRange{static_cast<double>(kMaxDelaySamples), 1.0, "%.0f"};
  if (!UsableSampleRate(rate)) return DelayFieldRange{0.0, 0.0, "%.2f"};
  return DelayFieldRange{kMaxDelaySamples * 1000.0 / rate, 1000.0 / rate, "%.2f"};
}

int DelayOfCommittedNumber(double number, bool inMilliseconds, double rate, int current) {
  if (!inMilliseconds) return TruncatedSampleCount(std::floor(number + 0.5));
  if (!UsableSampleRate(rate)) return current;
  return SampleCountOfMilliseconds(number, rate);
}

int DelayKeptInTime(int samples, double oldRate, double newRate) {
  if (!UsableSampleRate(oldRate) || !UsableSampleRate(newRate) || oldRate == newRate) return samples;
  // For example, 480 samples at 48000 Hz become 441 at 44100 Hz, still 10 ms.
  return TruncatedSampleCount(std::floor(samples * newRate / oldRate + 0.5));
}

}  // namespace trivo
