// Host side of the pin sample formats: the file's normalised floats (+-1.0 full
// scale) to and from the samples the host puts on a pin. Integer pins carry
// integer scale: a 16-bit pin holds +-32768, a 32-bit pin +-2147483648, an
// 8-bit pin +-128. Float pins carry 16-bit integer scale, +-32768: the effect
// takes 32768 as full scale for its spectrum analyser (unless integer samples
// are 32-bit, which only s32 pins announce). The factor is a power of two, so
// float samples go there and back exactly.
#pragma once

#include <cstdint>
#include <string>

namespace trivo {

enum class PinSampleFormat { kFloat64, kFloat32, kInt32, kInt16, kInt8 };

constexpr double kFloatPinFullScale = 32768.0;

// The format flag of the effect interface that announces this format.
std::int32_t PinFormatFlag(PinSampleFormat format);
// Bytes of one sample.
int PinSampleBytes(PinSampleFormat format);
// The value of a full-scale sample on the pin.
double PinFullScale(PinSampleFormat format);
// "f64", "f32", "s32", "s16", "s8".
const char* PinFormatName(PinSampleFormat format);
// Parses one of the names above; false for anything else.
bool ParsePinFormat(const std::string& text, PinSampleFormat* format);
// The format that the first set flag names, in the effect's order of
// precedence (64-bit float, 32/16/8-bit integer, 32-bit float, 8-byte samples
// taken as 64-bit float); false when no flag of the table is set.
bool PinFormatFromFlags(std::int32_t flags, PinSampleFormat* format);

// Writes count normalised samples onto a pin of the format. Integer formats
// round to nearest and saturate at the integer range (a full-scale +1.0 on a
// 16-bit pin becomes 32767).
void ToPin(const double* normalised, int count, PinSampleFormat format, void* pin);
// Reads count samples of the format from a pin into normalised floats.
void FromPin(const void* pin, int count, PinSampleFormat format, double* normalised);

}  // namespace trivo
