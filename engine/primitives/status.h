// Status codes returned by every signal primitive. Negative values are errors
// after which no output was touched; positive values are warnings after which
// the result is complete.
#pragma once

namespace trivo {

constexpr int kStatusOk = 0;
constexpr int kStatusBadLength = -6;        // a length not greater than 0 (Hann window: less than 3)
constexpr int kStatusNullPointer = -8;      // a required pointer is null
constexpr int kStatusNoMemory = -9;         // allocation failed; no object was left behind
constexpr int kStatusDivisionByZero = -10;  // an IIR denominator a0 of 0
constexpr int kStatusBadFftOrder = -15;     // FFT order outside 0..27
constexpr int kStatusBadFftFlag = -16;      // FFT flag not 1, 2, 4 or 8
constexpr int kStatusWrongObject = -17;     // an object of another kind was passed
constexpr int kStatusBadIirOrder = -25;     // IIR order not greater than 0

constexpr int kWarningLogOfZero = 7;      // a logarithm of +0.0 gave minus infinity
constexpr int kWarningLogOfNegative = 8;  // a logarithm of a value with its sign bit set gave NaN

}  // namespace trivo
