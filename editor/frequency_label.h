// The short text under each crossover knob: whole hertz below 1 kHz, one
// decimal of kilohertz up to 10 kHz, whole kilohertz above. One rounding
// rule: the frequency is rounded to the tenth of a hertz that the display's
// marker read-out shows ("%.1f Hz"), and that to the label's precision, half
// up; so both name one edge alike ("934" and "934.0 Hz", "1.6k" and
// "1550.0 Hz").
#pragma once

namespace trivo {

struct FrequencyLabel {
  char text[32];
};

// "15", "600" (whole hertz, below 999.5); "1.5k", "5.0k" (below 9950);
// "10k", "16k", "20k" (whole kilohertz from 9950 up).
FrequencyLabel FormatFrequencyLabel(double hz);

}  // namespace trivo
