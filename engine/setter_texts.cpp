/*
 * Formats setting values as short texts in the caller's fixed-size array, which snprintf never
 * overruns and always terminates.
 */
#include "engine/setter_texts.h"

#include <cstdio>

namespace trivo {

void FormatGainText(double gainDb, char (&text)[kSetterTextSize]) {
  std::snprintf(text, kSetterTextSize, "%.1f", gainDb);
}

void FormatSlopeText(int order, char (&text)[kSetterTextSize]) {
  // In 64 bits: 6 x order overflows an int for orders beyond 357913941.
  std::snprintf(text, kSetterTextSize, "%lld", 6LL * order);
}

void FormatDelayText(int samples, int sampleRate, bool inMilliseconds,
                     char (&text)[kSetterTextSize]) {
  const double n = samples;
  if (!inMilliseconds) {
    std::snprintf(text, kSetterTextSize, "%.0f", n);
    return;
  }
  const double fs = sampleRate;
  const double ms = n * 1000.0 / fs;
  // The switch is decided in samples: at 48000 Hz, 4799 samples give "99.98" and 4800 give "100".
  std::snprintf(text, kSetterTextSize, n < 0.1 * fs ? "%.2f" : "%.0f", ms);
}

}  // namespace trivo
