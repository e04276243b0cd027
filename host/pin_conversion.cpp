/*
 * Converts blocks of samples between normalised doubles and the five pin formats, and maps those
 * formats to flags, sizes, scales and names. ToPin multiplies by the format's full scale and
 * FromPin multiplies by its inverse, so both must use the same scale for a format. Integer formats
 * are also rounded and limited on the way to the pin. Samples pass through memcpy, so the untyped
 * pin memory is never accessed through a cast sample pointer.
 */
#include "host/pin_conversion.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "shell/kv_effect.h"

namespace trivo {
namespace {

// Rounds in the current rounding mode, by default to nearest with ties to even, then limits. For
// 16 bits 0.5 gives 16384, while 1.0 gives 32768 and is held at 32767.
template <typename Int>
Int SaturatedRound(double value, double scale) {
  const double scaled = std::nearbyint(value * scale);
  constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
  // Written as a negation because every comparison with NaN is false, which sends NaN here.
  // Casting NaN or an out-of-range value to an integer would be undefined.
  if (!(scaled > lowest)) return std::numeric_limits<Int>::min();  // also NaN
  if (scaled >= highest) return std::numeric_limits<Int>::max();
  return static_cast<Int>(scaled);
}

template <typename Int>
void IntegersToPin(const double* in, int count, double scale, void* pin) {
  for (int i = 0; i < count; ++i) {
    const Int v = SaturatedRound<Int>(in[i], scale);
    std::memcpy(static_cast<unsigned char*>(pin) + i * sizeof(Int), &v, sizeof(Int));
  }
}

// Every full scale is a power of two, so the product with its inverse is the
// quotient exactly, and a product runs many times faster than a division.
template <typename Sample>
void PinToDoubles(const void* pin, int count, double scale, double* out) {
  const double inverse = 1.0 / scale;
  for (int i = 0; i < count; ++i) {
    Sample v;
    std::memcpy(&v, static_cast<const unsigned char*>(pin) + i * sizeof(Sample), sizeof(Sample));
    // A 16-bit -32768 comes back as exactly -1.0, and 32767 as just under 1.0.
    out[i] = static_cast<double>(v) * inverse;
  }
}

}  // namespace

std::int32_t PinFormatFlag(PinSampleFormat format) {
  switch (format) {
    case PinSampleFormat::kFloat64: return kv::kSampleFloat64;
    case PinSampleFormat::kFloat32: return kv::kSampleFloat32;
    case PinSampleFormat::kInt32: return kv::kSampleInt32;
    case PinSampleFormat::kInt16: return kv::kSampleInt16;
    case PinSampleFormat::kInt8: return kv::kSampleInt8;
  }
  // Reached only by a value that is none of the enumerators; the size, scale and name functions
  // likewise fall back to a float format.
  return kv::kSampleFloat64;
}

int PinSampleBytes(PinSampleFormat format) {
  switch (format) {
    case PinSampleFormat::kFloat64: return 8;
    case PinSampleFormat::kFloat32: return 4;
    case PinSampleFormat::kInt32: return 4;
    case PinSampleFormat::kInt16: return 2;
    case PinSampleFormat::kInt8: return 1;
  }
  return 8;
}

double PinFullScale(PinSampleFormat format) {
  switch (format) {
    case PinSampleFormat::kInt32: return 2147483648.0;
    case PinSampleFormat::kInt16: return 32768.0;
    case PinSampleFormat::kInt8: return 128.0;
    case PinSampleFormat::kFloat64:
    case PinSampleFormat::kFloat32: return kFloatPinFullScale;
  }
  return kFloatPinFullScale;
}

const char* PinFormatName(PinSampleFormat format) {
  switch (format) {
    case PinSampleFormat::kFloat64: return "f64";
    case PinSampleFormat::kFloat32: return "f32";
    case PinSampleFormat::kInt32: return "s32";
    case PinSampleFormat::kInt16: return "s16";
    case PinSampleFormat::kInt8: return "s8";
  }
  return "f64";
}

// Compares with the names PinFormatName gives, so the two cannot drift apart. Case matters: "F32"
// is refused, and *format then stays as it was.
bool ParsePinFormat(const std::string& text, PinSampleFormat* format) {
  static const PinSampleFormat all[] = {PinSampleFormat::kFloat64, PinSampleFormat::kFloat32,
                                        PinSampleFormat::kInt32, PinSampleFormat::kInt16,
                                        PinSampleFormat::kInt8};
  for (PinSampleFormat f : all) {
    if (text == PinFormatName(f)) {
      *format = f;
      return true;
    }
  }
  return false;
}

// The order decides when several bits are set: 64-bit float first, then the integers from wide to
// narrow, then 32-bit float. The 8-byte bit counts only when none of these is set. Without a known
// bit *format is left alone.
bool PinFormatFromFlags(std::int32_t flags, PinSampleFormat* format) {
  if (flags & kv::kSampleFloat64) *format = PinSampleFormat::kFloat64;
  else if (flags & kv::kSampleInt32) *format = PinSampleFormat::kInt32;
  else if (flags & kv::kSampleInt16) *format = PinSampleFormat::kInt16;
  else if (flags & kv::kSampleInt8) *format = PinSampleFormat::kInt8;
  else if (flags & kv::kSampleFloat32) *format = PinSampleFormat::kFloat32;
  else if (flags & kv::kSample8Byte) *format = PinSampleFormat::kFloat64;
  else return false;
  return true;
}

// The pin memory must hold count samples of the format's size. Float pins are scaled but not
// limited, so a value beyond full scale passes through.
void ToPin(const double* normalised, int count, PinSampleFormat format, void* pin) {
  switch (format) {
    case PinSampleFormat::kFloat64:
      for (int i = 0; i < count; ++i) {
        const double v = normalised[i] * kFloatPinFullScale;
        std::memcpy(static_cast<unsigned char*>(pin) + i * sizeof(double), &v, sizeof(double));
      }
      break;
    case PinSampleFormat::kFloat32:
      for (int i = 0; i < count; ++i) {
        const float v = static_cast<float>(normalised[i] * kFloatPinFullScale);
        std::memcpy(static_cast<unsigned char*>(pin) + i * sizeof(float), &v, sizeof(float));
      }
      break;
    case PinSampleFormat::kInt32:
      IntegersToPin<std::int32_t>(normalised, count, PinFullScale(format), pin);
      break;
    case PinSampleFormat::kInt16:
      IntegersToPin<std::int16_t>(normalised, count, PinFullScale(format), pin);
      break;
    case PinSampleFormat::kInt8:
      IntegersToPin<std::int8_t>(normalised, count, PinFullScale(format), pin);
      break;
  }
}

// The sample type named in each case must match the one ToPin writes for that format, or the bytes
// would be read at the wrong width.
void FromPin(const void* pin, int count, PinSampleFormat format, double* normalised) {
  switch (format) {
    case PinSampleFormat::kFloat64:
      PinToDoubles<double>(pin, count, kFloatPinFullScale, normalised);
      break;
    case PinSampleFormat::kFloat32:
      PinToDoubles<float>(pin, count, kFloatPinFullScale, normalised);
      break;
    case PinSampleFormat::kInt32:
      PinToDoubles<std::int32_t>(pin, count, PinFullScale(format), normalised);
      break;
    case PinSampleFormat::kInt16:
      PinToDoubles<std::int16_t>(pin, count, PinFullScale(format), normalised);
      break;
    case PinSampleFormat::kInt8:
      PinToDoubles<std::int8_t>(pin, count, PinFullScale(format), normalised);
      break;
  }
}

}  // namespace trivo
