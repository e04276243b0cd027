// Pin sample conversion against literal little-endian byte layouts.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sample_block.h"
#include "engine/sample_format.h"

namespace trivo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Output buffers are filled with this before a write, so a byte that no longer holds it shows that
// the conversion touched it.
constexpr std::uint8_t kGuardByte = 0xA5;
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Shifting out the lowest byte first makes the layout independent of the machine the test runs on:
// 0xFFFD at width 2 gives FD FF. Bits above the width are dropped, and the width must stay within
// 8, since a shift by 64 is undefined.
Bytes LittleEndian(std::uint64_t bits, int width) {
  Bytes out;
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return out;
}

// Joins the parts without padding, so a table row can list one part per sample, each with its own
// width.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Comparing bit patterns tells -0.0 from 0.0, which == treats as equal. The memcpy reads the
// representation without breaking the aliasing rules.
std::uint64_t DoubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The size of `expected` also fixes how many bytes the write may touch, and `flags` may combine
// several format bits. The name becomes part of the test name, so it must be unique in the table
// and hold only characters gtest accepts there.
struct WriteCase {
  const char* name;
  std::int32_t flags;
  std::vector<double> samples;
  Bytes expected;
};

class WritePinSamplesTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritePinSamplesTest, StoresExactBytesAndNothingBeyond) {
  const WriteCase& c = GetParam();
  // Eight spare bytes leave room for one whole extra sample of the widest format, so a write that
  // runs one sample too far lands on guard bytes instead of outside the vector.
  Bytes pin(c.expected.size() + 8, kGuardByte);
  ASSERT_TRUE(WritePinSamples(c.samples.data(), static_cast<int>(c.samples.size()), c.flags, pin.data()));
  EXPECT_EQ(Bytes(pin.begin(), pin.begin() + static_cast<long>(c.expected.size())), c.expected);
  for (std::size_t i = c.expected.size(); i < pin.size(); ++i) EXPECT_EQ(pin[i], kGuardByte) << "byte " << i;
}

// Integer rows separate three rules. Fractions are cut toward zero, so 2147483646.7 is still in
// range and gives 0x7FFFFFFE. Finite values out of range saturate: 70000.5 as 16 bits gives
// 0x7FFF, where wrapping would give 4464. Infinities and NaN become 0, so at 8 bits -1e300 gives
// 0x80 but +infinity gives 0x00. For Float32, 1 + 2^-24 + 2^-30 lies just above the midpoint
// between 1 and the next float, so rounding must go up to 0x3F800001. The extra 0x80 in one row
// must not disturb the choice of format.
INSTANTIATE_TEST_SUITE_P(
    Formats, WritePinSamplesTest,
    ::testing::Values(
        WriteCase{"Float64Copied", kSampleFloat64, {1.5, -0.1},
                  Concat({LittleEndian(0x3FF8000000000000u, 8), LittleEndian(DoubleBits(-0.1), 8)})},
        WriteCase{"Int32TruncatedTowardZero", kSampleInt32, {2.9, -2.9, 2147483647.0, -2147483648.0, -0.5},
                  Concat({LittleEndian(2, 4), LittleEndian(0xFFFFFFFEu, 4), LittleEndian(0x7FFFFFFFu, 4),
                          LittleEndian(0x80000000u, 4), LittleEndian(0, 4)})},
        // Beyond the limits the nearer limit, never a wrapped value; what is not
        // a number at all writes silence.
        WriteCase{"Int32Saturated", kSampleInt32, {2147483648.0, -2147483649.0, 3e9, -3e9, 2147483646.7},
                  Concat({LittleEndian(0x7FFFFFFFu, 4), LittleEndian(0x80000000u, 4), LittleEndian(0x7FFFFFFFu, 4),
                          LittleEndian(0x80000000u, 4), LittleEndian(0x7FFFFFFEu, 4)})},
        WriteCase{"Int32NonFiniteIsZero", kSampleInt32, {kInf, -kInf, kNan, -kNan},
                  Concat({LittleEndian(0, 4), LittleEndian(0, 4), LittleEndian(0, 4), LittleEndian(0, 4)})},
        WriteCase{"Int16Saturated", kSampleInt16, {40000.0, 32767.9, -1.7, 70000.5, -40000.0, 3e9, -32768.9, kNan, -kInf},
                  Concat({LittleEndian(0x7FFF, 2), LittleEndian(0x7FFF, 2), LittleEndian(0xFFFF, 2),
                          LittleEndian(0x7FFF, 2), LittleEndian(0x8000, 2), LittleEndian(0x7FFF, 2),
                          LittleEndian(0x8000, 2), LittleEndian(0x0000, 2), LittleEndian(0x0000, 2)})},
        WriteCase{"Int8Saturated", kSampleInt8, {200.0, -129.5, 127.99, -0.9, 300.0, -1e300, kInf},
                  {0x7F, 0x80, 0x7F, 0x00, 0x7F, 0x80, 0x00}},
        // Float pins are not clipped: out-of-range values and non-finite ones pass as they are.
        WriteCase{"Float64Unclipped", kSampleFloat64, {40000.0, -3e9, kInf},
                  Concat({LittleEndian(DoubleBits(40000.0), 8), LittleEndian(DoubleBits(-3e9), 8),
                          LittleEndian(DoubleBits(kInf), 8)})},
        WriteCase{"Float32RoundedToNearest", kSampleFloat32,
                  {0.1, 1.0 + std::ldexp(1.0, -24) + std::ldexp(1.0, -30), 1e300, -1e300},
                  Concat({LittleEndian(0x3DCCCCCDu, 4), LittleEndian(0x3F800001u, 4), LittleEndian(0x7F800000u, 4),
                          LittleEndian(0xFF800000u, 4)})},
        WriteCase{"EightByteCopied", kSample8Byte, {-2.25}, LittleEndian(DoubleBits(-2.25), 8)},
        // The first set flag in the order 02, 04, 08, 10, 20, 40 decides.
        WriteCase{"Float64BeforeInt32", kSampleFloat64 | kSampleInt32, {3.5}, LittleEndian(DoubleBits(3.5), 8)},
        WriteCase{"Int16BeforeFloat32", kSampleInt16 | kSampleFloat32 | 0x80, {-3.5}, LittleEndian(0xFFFD, 2)},
        WriteCase{"Int16BeforeInt8", kSampleInt8 | kSampleInt16, {-2.0}, LittleEndian(0xFFFE, 2)},
        WriteCase{"Int8BeforeEightByte", kSampleInt8 | kSample8Byte, {5.9}, {0x05}},
        WriteCase{"Float32BeforeEightByte", kSampleFloat32 | kSample8Byte, {1.0}, LittleEndian(0x3F800000u, 4)}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// The size of `expected` is the sample count handed to the read, so `pin` must hold at least that
// many samples in the chosen format.
struct ReadCase {
  const char* name;
  std::int32_t flags;
  Bytes pin;
  std::vector<double> expected;
};

class ReadPinSamplesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPinSamplesTest, ConvertsWithoutScaling) {
  const ReadCase& c = GetParam();
  // Starting one byte into the storage: pin data carries no alignment promise.
  Bytes storage(c.pin.size() + 1);
  std::memcpy(storage.data() + 1, c.pin.data(), c.pin.size());
  // The slots past the expected samples start at -99.0, a value no row expects, so a read that
  // runs one sample too far shows in the slot right after them.
  std::vector<double> block(c.expected.size() + 2, -99.0);
  ASSERT_TRUE(ReadPinSamples(storage.data() + 1, c.flags, static_cast<int>(c.expected.size()), block.data()));
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    // Bits are compared rather than values, as the -0.0 row would otherwise also accept 0.0.
    EXPECT_EQ(DoubleBits(block[i]), DoubleBits(c.expected[i])) << "sample " << i << ": " << block[i];
  }
  EXPECT_EQ(block[c.expected.size()], -99.0);
}

// Integers arrive at their own magnitude, not scaled to the range -1 to 1: 0x8000 as 16 bits reads
// as -32768.0. The Float32 row expects the exact double value of the stored float,
// 0.10000000149..., because widening adds no rounding and does not bring back 0.1.
INSTANTIATE_TEST_SUITE_P(
    Formats, ReadPinSamplesTest,
    ::testing::Values(
        ReadCase{"Float64Copied", kSampleFloat64, Concat({LittleEndian(DoubleBits(-0.0), 8), LittleEndian(DoubleBits(0.3), 8)}),
                 {-0.0, 0.3}},
        ReadCase{"Int32Exact", kSampleInt32,
                 Concat({LittleEndian(0x80000000u, 4), LittleEndian(0x7FFFFFFFu, 4), LittleEndian(0xFFFFFFFFu, 4)}),
                 {-2147483648.0, 2147483647.0, -1.0}},
        ReadCase{"Int16SignExtended", kSampleInt16,
                 Concat({LittleEndian(0x7FFF, 2), LittleEndian(0x8000, 2), LittleEndian(0xFFFE, 2)}),
                 {32767.0, -32768.0, -2.0}},
        ReadCase{"Int8SignExtended", kSampleInt8, {0x7F, 0x80, 0xFF, 0x01}, {127.0, -128.0, -1.0, 1.0}},
        ReadCase{"Float32Widened", kSampleFloat32, Concat({LittleEndian(0x3DCCCCCDu, 4), LittleEndian(0xC0490FDBu, 4)}),
                 {0.100000001490116119384765625, -3.1415927410125732421875}},
        ReadCase{"EightByteAsFloat64", kSample8Byte, LittleEndian(DoubleBits(1e-300), 8), {1e-300}},
        ReadCase{"Int32BeforeInt8", kSampleInt32 | kSampleInt8, LittleEndian(0xFFFFFF9Cu, 4), {-100.0}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(SampleFormatTest, UnknownFlagsNeitherReadNorWrite) {
  // None of these sets a bit from 0x02 to 0x40: 0x01 lies below them, and 0x7FFFFF80 sets all of
  // bits 7 to 30.
  for (std::int32_t flags : {0x00, 0x01, 0x80, 0x100, 0x7FFFFF80}) {
    SCOPED_TRACE(flags);
    EXPECT_EQ(SampleFormatOfFlags(flags), SampleFormat::kNone);
    std::vector<double> block = {4.0, 5.0};
    // These values differ from those in `block`, so even a partial read would show there.
    const double pin[2] = {1.0, 2.0};
    EXPECT_FALSE(ReadPinSamples(pin, flags, 2, block.data()));
    EXPECT_EQ(block, (std::vector<double>{4.0, 5.0}));
    // Sixteen bytes hold two samples of the widest format, so a write in any format would stay
    // inside the vector and disturb the guard bytes.
    Bytes out(16, kGuardByte);
    EXPECT_FALSE(WritePinSamples(block.data(), 2, flags, out.data()));
    EXPECT_EQ(out, Bytes(16, kGuardByte));
  }
}

// With a known format, an empty or negative count still returns true; false is the answer to
// unknown flags. A stray read would turn the guard bytes A5 A5 into -23131 and replace the 7.0,
// and a stray write would store 01 00 over them.
TEST(SampleFormatTest, CountsOfZeroOrLessTouchNothing) {
  Bytes out(8, kGuardByte);
  const double one = 1.0;
  double block = 7.0;
  for (int count : {0, -1, -100}) {
    EXPECT_TRUE(WritePinSamples(&one, count, kSampleInt16, out.data()));
    EXPECT_TRUE(ReadPinSamples(out.data(), kSampleInt16, count, &block));
  }
  EXPECT_EQ(out, Bytes(8, kGuardByte));
  EXPECT_EQ(block, 7.0);
}

}  // namespace
}  // namespace trivo
