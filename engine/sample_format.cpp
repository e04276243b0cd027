#include "engine/sample_format.h"

#include <cstring>
#include <limits>

#include "engine/sample_block.h"

namespace trivo {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
              "double to float conversion relies on IEEE rounding and overflow to infinity");

SampleFormat SampleFormatOfFlags(std::int32_t formatFlags) {
  if (formatFlags & kSampleFloat64) return SampleFormat::kFloat64;
  if (formatFlags & kSampleInt32) return SampleFormat::kInt32;
  if (formatFlags & kSampleInt16) return SampleFormat::kInt16;
  if (formatFlags & kSampleInt8) return SampleFormat::kInt8;
  if (formatFlags & kSampleFloat32) return SampleFormat::kFloat32;
  if (formatFlags & kSample8Byte) return SampleFormat::k8Byte;
  return SampleFormat::kNone;
}

std::int32_t TruncateToInt32(double value) {
  // The negated test also catches NaN.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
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
    dst[i] = static_cast<double>(sample);
  }
}

template <typename Sample>
void Store(void* data, int i, Sample sample) {
  std::memcpy(static_cast<unsigned char*>(data) + static_cast<std::size_t>(i) * sizeof(Sample),
              &sample, sizeof(Sample));
}

}  // namespace

bool ReadPinSamples(const void* data, std::int32_t formatFlags, int count, double* dst) {
  const SampleFormat format = SampleFormatOfFlags(formatFlags);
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
      for (int i = 0; i < count; ++i) Store(data, i, TruncateToInt32(src[i]));
      break;
    case SampleFormat::kInt16:
      // Unsigned narrowing keeps the low bits by definition.
      for (int i = 0; i < count; ++i) {
        Store(data, i, static_cast<std::uint16_t>(static_cast<std::uint32_t>(TruncateToInt32(src[i]))));
      }
      break;
    case SampleFormat::kInt8:
      for (int i = 0; i < count; ++i) {
        Store(data, i, static_cast<std::uint8_t>(static_cast<std::uint32_t>(TruncateToInt32(src[i]))));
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

}  // namespace trivo
