// The short text under each crossover knob: whole hertz below 1 kHz, one
// decimal of kilohertz up to 10 kHz, whole kilohertz above.
#pragma once

namespace trivo {

struct FrequencyLabel {
  char text[24];
};

// "15", "600" (hertz, truncated toward zero); "1.5k", "5.0k" (from 1000 up to
// but not including 10000); "15k", "20k" (10000 and above, truncated).
FrequencyLabel FormatFrequencyLabel(double hz);

}  // namespace trivo
