/*
 * Converts between a pin's raw bytes and doubles, resolving the flag word to one format per call
 * and then running that format's own loop. Eight-byte formats are copied as one block in both
 * directions, while the others go sample by sample. On output, integer formats pass through
 * SaturateToInteger before they are narrowed. Silence needs only the sample size, so it takes that
 * from BytesPerSample and skips conversion.
 */
#include "engine/sample_format.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/sample_block.h"

namespace trivo {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
              "double to float conversion relies on IEEE rounding and overflow to infinity");

// The order of the tests is the priority: flags 0x0C carry both the int32 and int16 bits and give
// kInt32.
SampleFormat SampleFormatOfFlags(std::int32_t formatFlags) {
  if (formatFlags & kSampleFloat64) return SampleFormat::kFloat64;
  if (formatFlags & kSampleInt32) return SampleFormat::kInt32;
  if (formatFlags & kSampleInt16) return SampleFormat::kInt16;
  if (formatFlags & kSampleInt8) return SampleFormat::kInt8;
  if (formatFlags & kSampleFloat32) return SampleFormat::kFloat32;
  if (formatFlags & kSample8Byte) return SampleFormat::k8Byte;
  return SampleFormat::kNone;
}

int BytesPerSample(std::int32_t formatFlags) {
  switch (SampleFormatOfFlags(formatFlags)) {
    case SampleFormat::kFloat64:
    case SampleFormat::k8Byte: return 8;
    case SampleFormat::kInt32:
    case SampleFormat::kFloat32: return 4;
    case SampleFormat::kInt16: return 2;
    case SampleFormat::kInt8: return 1;
    case SampleFormat::kNone: break;
  }
  return 0;
}

std::int32_t SaturateToInteger(double value, std::int32_t low, std::int32_t high) {
  // This test has to come first: NaN fails both comparisons below and would reach the cast, which
  // is undefined for it, and an infinity would come out as a limit instead of 0. With 16-bit
  // limits, 40000.0 stops at high and gives 32767, while -1.9 reaches the cast and gives -1.
  if (!std::isfinite(value)) return 0;
  // Every int32 limit is exact in a double, and a finite value inside them
  // truncates without overflow.
  if (value <= static_cast<double>(low)) return low;
  if (value >= static_cast<double>(high)) return high;
  return static_cast<std::int32_t>(value);
}

namespace {

// Pin data carries no alignment promise: every access goes through memcpy,
// which the compiler turns into plain loads and stores.
template <typename Sample>
void ReadAs(const void* data, int count, double* dst) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  for (int i = 0; i < count; ++i) {
    Sample sample;
    std::memcpy(&sample, bytes + static_cast<std::size_t>(i) * sizeof(Sample), sizeof(Sample));
    // Widening is exact, since a double holds every int32 and every float value.
    dst[i] = static_cast<double>(sample);
  }
}

// Sample is deduced from the argument, so the caller's cast sets both the stride and the bytes
// written: an int16_t at i = 3 lands on bytes 6 and 7.
template <typename Sample>
void Store(void* data, int i, Sample sample) {
  std::memcpy(static_cast<unsigned char*>(data) + static_cast<std::size_t>(i) * sizeof(Sample),
              &sample, sizeof(Sample));
}

}  // namespace

bool ReadPinSamples(const void* data, std::int32_t formatFlags, int count, double* dst) {
  const SampleFormat format = SampleFormatOfFlags(formatFlags);
  // Tested before the count, so an unknown format is reported even for an empty block.
  if (format == SampleFormat::kNone) return false;
  if (count <= 0) return true;
  switch (format) {
    case SampleFormat::kFloat64:
    case SampleFormat::k8Byte:
      std::memcpy(dst, data, static_cast<std::size_t>(count) * sizeof(double));
      break;
    case SampleFormat::kInt32: ReadAs<std::int32_t>(data, count, dst); break;
    case SampleFormat::kInt16: ReadAs<std::int16_t>(data, count, dst); break;
    case SampleFormat::kInt8: ReadAs<std::int8_t>(data, count, dst); break;
    case SampleFormat::kFloat32: ReadAs<float>(data, count, dst); break;
    case SampleFormat::kNone: break;
  }
  return true;
}

bool WritePinSamples(const double* src, int count, std::int32_t formatFlags, void* data) {
  const SampleFormat format = SampleFormatOfFlags(formatFlags);
  if (format == SampleFormat::kNone) return false;
  if (count <= 0) return true;
  switch (format) {
    case SampleFormat::kFloat64:
    case SampleFormat::k8Byte:
      std::memcpy(data, src, static_cast<std::size_t>(count) * sizeof(double));
      break;
    case SampleFormat::kInt32:
      for (int i = 0; i < count; ++i) Store(data, i, SaturateToInteger(src[i], INT32_MIN, INT32_MAX));
      break;
    case SampleFormat::kInt16:
      for (int i = 0; i < count; ++i) {
        // The narrowing cast keeps the value, because saturation has already brought it within the
        // 16-bit limits.
        Store(data, i, static_cast<std::int16_t>(SaturateToInteger(src[i], INT16_MIN, INT16_MAX)));
      }
      break;
    case SampleFormat::kInt8:
      for (int i = 0; i < count; ++i) {
        Store(data, i, static_cast<std::int8_t>(SaturateToInteger(src[i], INT8_MIN, INT8_MAX)));
      }
      break;
    case SampleFormat::kFloat32:
      // IEEE rounding to nearest; magnitudes beyond the float range become
      // infinities (the compilers of both targets follow IEC 559 here).
      for (int i = 0; i < count; ++i) Store(data, i, static_cast<float>(src[i]));
      break;
    case SampleFormat::kNone: break;
  }
  return true;
}

bool WritePinSilence(int count, std::int32_t formatFlags, void* data) {
  const int bytes = BytesPerSample(formatFlags);
  if (bytes == 0) return false;
  // Zero bytes are 0 in every integer format and +0.0 in both float formats.
  if (count > 0) std::memset(data, 0, static_cast<std::size_t>(count) * static_cast<std::size_t>(bytes));
  return true;
}

}  // namespace trivo
