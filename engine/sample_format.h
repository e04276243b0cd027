// Conversion of one pin's samples into and out of the engine's 64-bit floats.
//
// Integer samples keep their integer scale (a 16-bit full-scale sample is
// 32767.0). On output, integers are truncated toward zero and saturate at the
// limits of their width (a 16-bit 40000.0 is 32767, never a wrapped -25536),
// and a sample that is not finite writes 0: an output pin drives a
// loudspeaker, and a full-scale spike of the wrong sign is the worst it can
// get. Float pins carry the values as they are, unclipped.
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

// Bytes of one sample in the format that the flags select; 0 for none.
int BytesPerSample(std::int32_t formatFlags);

// Reads count samples from a pin's data into dst. Returns false and leaves
// dst as it was when no known flag is set. count <= 0 reads nothing.
bool ReadPinSamples(const void* data, std::int32_t formatFlags, int count, double* dst);

// Writes count values of src into a pin's data in its format. Returns false
// and writes nothing when no known flag is set. count <= 0 writes nothing.
bool WritePinSamples(const double* src, int count, std::int32_t formatFlags, void* data);

// Writes count zero samples (silence in every format). Returns false and
// writes nothing when no known flag is set. count <= 0 writes nothing.
bool WritePinSilence(int count, std::int32_t formatFlags, void* data);

// Truncation toward zero into [low, high], defined for every double: values
// beyond the limits give the nearer limit, NaN and infinities give 0.
std::int32_t SaturateToInteger(double value, std::int32_t low, std::int32_t high);

}  // namespace trivo
