// The texts that the setters hand to the editor's read-outs.
#pragma once

#include <cstddef>

namespace trivo {

// Room for any text below, terminator included.
constexpr std::size_t kSetterTextSize = 48;

// A gain read-out in dB: "%.1f".
void FormatGainText(double gainDb, char (&text)[kSetterTextSize]);
// A slope read-out: the dB/oct value of a filter order, "%d" of 6 x order.
// Orders far outside the offered ones still give their exact product.
void FormatSlopeText(int order, char (&text)[kSetterTextSize]);
// A delay field: in samples "%.0f" of the count; in milliseconds the count
// x 1000 / sampleRate, "%.2f" below a tenth of a second, else "%.0f".
void FormatDelayText(int samples, int sampleRate, bool inMilliseconds,
                     char (&text)[kSetterTextSize]);

}  // namespace trivo
