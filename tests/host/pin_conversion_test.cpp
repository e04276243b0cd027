// Host side of the pin formats: integer pins carry integer scale (a 16-bit
// pin +-32768, a 32-bit pin +-2147483648, an 8-bit pin +-128), float pins
// 16-bit scale; conversions round, saturate at the integer range and come
// back exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "host/pin_conversion.h"
#include "shell/kv_effect.h"

namespace trivo {
namespace {

struct IntegerCase {
  PinSampleFormat format;
  double normalised;
  long long pinValue;  // the integer expected on the pin
};

// Copies the bytes out because the pin is a plain byte buffer, then widens with the sign kept so
// that one table can hold the expected values of all three widths. Float formats have no integer
// to read and give 0.
long long ReadPinInteger(const void* pin, PinSampleFormat format) {
  switch (format) {
    case PinSampleFormat::kInt32: { std::int32_t v; std::memcpy(&v, pin, 4); return v; }
    case PinSampleFormat::kInt16: { std::int16_t v; std::memcpy(&v, pin, 2); return v; }
    case PinSampleFormat::kInt8: { std::int8_t v; std::memcpy(&v, pin, 1); return v; }
    default: return 0;
  }
}

// The pin value is the normalised one times 32768, 2147483648 or 128. For 16 bits, 3/65536 becomes
// 1.5 and rounds to the even 2, while 1.0 becomes 32768, one above the range, and is held at
// 32767. NaN is expected to land on the lowest value.
TEST(PinConversion, IntegerPinsCarryIntegerScaleAndSaturate) {
  const IntegerCase cases[] = {
      {PinSampleFormat::kInt16, 0.5, 16384},
      {PinSampleFormat::kInt16, -1.0, -32768},
      {PinSampleFormat::kInt16, 1.0, 32767},        // +full scale saturates
      {PinSampleFormat::kInt16, 3.0, 32767},
      {PinSampleFormat::kInt16, -3.0, -32768},
      {PinSampleFormat::kInt16, 1.0 / 65536.0, 0},  // half a step rounds to even
      {PinSampleFormat::kInt16, 3.0 / 65536.0, 2},
      {PinSampleFormat::kInt32, 0.5, 1073741824},
      {PinSampleFormat::kInt32, -1.0, -2147483648LL},
      {PinSampleFormat::kInt32, 1.0, 2147483647},
      {PinSampleFormat::kInt8, 0.25, 32},
      {PinSampleFormat::kInt8, -1.0, -128},
      {PinSampleFormat::kInt8, 1.5, 127},
      {PinSampleFormat::kInt8, std::numeric_limits<double>::quiet_NaN(), -128},
  };
  for (const IntegerCase& c : cases) {
    // Eight bytes are enough for one sample of any format.
    unsigned char pin[8] = {};
    ToPin(&c.normalised, 1, c.format, pin);
    EXPECT_EQ(ReadPinInteger(pin, c.format), c.pinValue)
        << PinFormatName(c.format) << " of " << c.normalised;
  }
}

// Both float widths use the factor 32768: 0.5 gives 16384, and 3/65536 gives 1.5, which an integer
// pin would have rounded.
TEST(PinConversion, FloatPinsCarrySixteenBitScale) {
  const double normalised[3] = {0.5, -1.0, 3.0 / 65536.0};
  double wide[3] = {};
  ToPin(normalised, 3, PinSampleFormat::kFloat64, wide);
  EXPECT_EQ(wide[0], 16384.0);
  EXPECT_EQ(wide[1], -32768.0);
  EXPECT_EQ(wide[2], 1.5) << "no rounding on float pins";
  float narrow[3] = {};
  ToPin(normalised, 3, PinSampleFormat::kFloat32, narrow);
  EXPECT_EQ(narrow[0], 16384.0f);
  EXPECT_EQ(narrow[1], -32768.0f);
  EXPECT_EQ(narrow[2], 1.5f);
}

TEST(PinConversion, EveryFormatReturnsRepresentableValuesExactly) {
  // Multiples of 1/128 within full scale are exact in every format.
  std::vector<double> values;
  // Runs from -128 to 124, so -1.0 is included but +1.0 is not: that would saturate on integer
  // pins and not come back. On an 8-bit pin each value is k itself.
  for (int k = -128; k < 128; k += 7) values.push_back(k / 128.0);
  const PinSampleFormat formats[] = {PinSampleFormat::kFloat64, PinSampleFormat::kFloat32,
                                     PinSampleFormat::kInt32, PinSampleFormat::kInt16,
                                     PinSampleFormat::kInt8};
  for (PinSampleFormat format : formats) {
    // Doubles serve as storage for every format, since none needs more than 8 bytes a sample;
    // narrower formats fill just the front of the buffer.
    std::vector<double> pin(values.size());
    // 99.0 lies outside the values tested, so a frame that FromPin fails to write shows up in the
    // comparison.
    std::vector<double> back(values.size(), 99.0);
    ToPin(values.data(), static_cast<int>(values.size()), format, pin.data());
    FromPin(pin.data(), static_cast<int>(values.size()), format, back.data());
    EXPECT_EQ(back, values) << PinFormatName(format);
  }
}

TEST(PinConversion, FloatPinsReadAsTheQuotientByFullScale) {
  // Any value, subnormal and extreme ones too, gives the bits of value / 32768.
  const double values[] = {1.0,     -0.0,   3.0e-310, -4.9e-324, 1.7e308, -123456.789,
                           1.0 / 3, 32767.5, std::numeric_limits<double>::infinity()};
  constexpr int kCount = static_cast<int>(sizeof values / sizeof values[0]);
  double back[kCount];
  FromPin(values, kCount, PinSampleFormat::kFloat64, back);
  for (int i = 0; i < kCount; ++i) {
    const double expected = values[i] / kFloatPinFullScale;
    // Compares bits because == would take -0.0 for 0.0. The sign matters here: -4.9e-324, the
    // smallest subnormal, divided by 32768 underflows to -0.0.
    EXPECT_EQ(0, std::memcmp(&back[i], &expected, sizeof(double))) << values[i];
  }
  // Must list kCount values in step with the doubles above; fewer would silently be filled up with
  // zeros.
  const float floats[kCount] = {1.0f,        -0.0f,      1.0e-40f, -1.4e-45f, 3.4e38f, -123456.79f,
                                1.0f / 3.0f, 32767.5f, -std::numeric_limits<float>::infinity()};
  FromPin(floats, kCount, PinSampleFormat::kFloat32, back);
  for (int i = 0; i < kCount; ++i) {
    // Widening comes before the division. In double, -1.4e-45f / 32768 is still about -4.3e-50,
    // whereas a division in float would underflow to -0.0.
    const double expected = static_cast<double>(floats[i]) / kFloatPinFullScale;
    EXPECT_EQ(0, std::memcmp(&back[i], &expected, sizeof(double))) << floats[i];
  }
}

// When several flags are set, Int16 wins over Float32 and Int32 over Int8, whatever their order in
// the expression. The bit 0x01 names no format: it is ignored beside a known flag and refused
// alone, as is 0.
TEST(PinConversion, FlagsAndNamesFollowTheEffectsPrecedence) {
  struct FlagCase {
    std::int32_t flags;
    bool known;
    PinSampleFormat format;
  };
  const FlagCase cases[] = {
      {kv::kSampleFloat64, true, PinSampleFormat::kFloat64},
      {kv::kSampleFloat32 | kv::kSampleInt16, true, PinSampleFormat::kInt16},
      {kv::kSampleFloat32 | 0x01, true, PinSampleFormat::kFloat32},
      {kv::kSampleInt8 | kv::kSampleInt32, true, PinSampleFormat::kInt32},
      {kv::kSample8Byte, true, PinSampleFormat::kFloat64},
      {0x01, false, PinSampleFormat::kFloat64},
      {0, false, PinSampleFormat::kFloat64},
  };
  for (const FlagCase& c : cases) {
    PinSampleFormat format = PinSampleFormat::kFloat64;
    EXPECT_EQ(PinFormatFromFlags(c.flags, &format), c.known) << c.flags;
    // For unknown flags the format column is only a filler, so the output is compared only when
    // the call is expected to succeed.
    if (c.known) {
      EXPECT_EQ(format, c.format) << c.flags;
    }
  }
  EXPECT_EQ(PinFormatFlag(PinSampleFormat::kInt16), 0x08);
  EXPECT_EQ(PinFormatFlag(PinSampleFormat::kFloat32), 0x20);
  PinSampleFormat parsed;
  EXPECT_TRUE(ParsePinFormat("s32", &parsed));
  EXPECT_EQ(parsed, PinSampleFormat::kInt32);
  // There is no 24-bit format, and the names are case-sensitive, so "F64" is refused as well.
  EXPECT_FALSE(ParsePinFormat("s24", &parsed));
  EXPECT_FALSE(ParsePinFormat("F64", &parsed));
}

}  // namespace
}  // namespace trivo
