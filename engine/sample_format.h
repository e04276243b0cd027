// Conversion of one pin's samples into and out of the engine's 64-bit floats.
//
// Integer samples keep their integer scale (a 16-bit full-scale sample is
// 32767.0). On output, integers are truncated toward zero; 16- and 8-bit pins
// store the low bits of the 32-bit result; nothing is clipped. A value that no
// 32-bit integer holds (beyond the range, infinity, NaN) becomes -2147483648,
// the value the processor's own truncating conversion gives, so 16- and 8-bit
// pins store 0 for it.
//
// [audio thread] Both run inside Process; per-sample loops, no allocation.
#pragma once

#include <cstdint>

namespace trivo {

enum class SampleFormat {
  kNone,  // no known flag set
  kFloat64,
  kInt32,
  kInt16,
  kInt8,
  kFloat32,
  k8Byte,
};

// The format that a pin's flags select: the first set flag in the order of
// the flag constants in engine/sample_block.h.
SampleFormat SampleFormatOfFlags(std::int32_t formatFlags);

// Reads count samples from a pin's data into dst. Returns false and leaves
// dst as it was when no known flag is set. count <= 0 reads nothing.
bool ReadPinSamples(const void* data, std::int32_t formatFlags, int count, double* dst);

// Writes count values of src into a pin's data in its format. Returns false
// and writes nothing when no known flag is set. count <= 0 writes nothing.
bool WritePinSamples(const double* src, int count, std::int32_t formatFlags, void* data);

// Truncation toward zero to a 32-bit integer, defined for every double:
// values outside the range and NaN give -2147483648.
std::int32_t TruncateToInt32(double value);

}  // namespace trivo
