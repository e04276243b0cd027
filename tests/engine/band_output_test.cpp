// One band's pass from its filter output to its pin (EmitBand) against the
// steps written out one after the other: the gain, the delay as a queue of
// samples, the history appended, the pin converted. Every pin format, delays
// shorter and longer than the blocks, blocks of odd lengths and longer than a
// history, pins shorter than the block, absent or at odd addresses, and the
// factors 0, 1 and -1; pin bytes, histories and the delay line compared byte
// for byte.
#include "engine/band_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "engine/sample_block.h"
#include "engine/sample_format.h"

namespace trivo::test {
namespace {

constexpr unsigned char kGuardByte = 0x5A;
constexpr int kGuardBytes = 24;

struct OutputCase {
  const char* name;
  double factor;
  int delay;
  double scale;       // of the history; 0: no history kept
  std::int32_t format;
  int pinShortBy;     // the pin holds the block less this many samples; -1: no pin
  int misalign;       // bytes past an aligned address
  bool fromSource;    // the block comes from another array (a bypassed band)
  std::vector<int> blocks;
};

// Noise at integer scale with the values a pin conversion must treat apart.
std::vector<double> Block(int n, unsigned& state) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    double v = 50000.0 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);
    switch (state % 61) {
      case 0: v = std::numeric_limits<double>::infinity(); break;
      case 1: v = -std::numeric_limits<double>::quiet_NaN(); break;
      case 2: v = 3e9; break;
      case 3: v = -0.0; break;
      case 4: v = 1e-310; break;
      default: break;
    }
    x[static_cast<std::size_t>(i)] = v;
  }
  return x;
}

int PinBytes(const OutputCase& c, int n) {
  return std::max(0, n - c.pinShortBy) * BytesPerSample(c.format);
}

class BandOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(BandOutputTest, OnePassGivesTheBytesOfTheStepsOneAfterTheOther) {
  const OutputCase& c = GetParam();
  // The pass.
  std::vector<double> line(static_cast<std::size_t>(c.delay), 0.0);
  int position = 0;
  auto capture = std::make_unique<SpectrumCapture>();
  // The steps.
  std::deque<double> queue(static_cast<std::size_t>(c.delay), 0.0);
  auto expectedCapture = std::make_unique<SpectrumCapture>();

  unsigned state = 99;
  for (std::size_t k = 0; k < c.blocks.size(); ++k) {
    const int n = c.blocks[k];
    SCOPED_TRACE(testing::Message() << "block " << k << " of " << n);
    const std::vector<double> y = Block(n, state);

    std::vector<double> outputBlock = c.fromSource ? std::vector<double>(static_cast<std::size_t>(n), -7.0) : y;
    std::vector<unsigned char> pin(static_cast<std::size_t>(PinBytes(c, n) + kGuardBytes + c.misalign), kGuardByte);
    const BandOutput output{c.fromSource ? y.data() : outputBlock.data(),
                            c.factor,
                            c.delay > 0 ? line.data() : nullptr,
                            c.delay,
                            &position,
                            c.scale != 0 ? capture.get() : nullptr,
                            c.scale,
                            c.pinShortBy >= 0 ? pin.data() + c.misalign : nullptr,
                            c.format,
                            n - c.pinShortBy,
                            outputBlock.data()};
    EmitBand(output, n);

    std::vector<double> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const double v = c.factor == 0.0 ? 0.0 : c.factor * y[static_cast<std::size_t>(i)];
      queue.push_back(v);
      out[static_cast<std::size_t>(i)] = queue.front();
      queue.pop_front();
    }
    std::vector<unsigned char> expectedPin(pin.size(), kGuardByte);
    if (c.pinShortBy >= 0) WritePinSamples(out.data(), n - c.pinShortBy, c.format, expectedPin.data() + c.misalign);
    if (c.scale != 0) expectedCapture->Append(out.data(), c.scale, n);

    EXPECT_EQ(pin, expectedPin);
    if (c.scale != 0) {
      EXPECT_EQ(0, std::memcmp(capture->LatestHistory(), expectedCapture->LatestHistory(),
                               sizeof(double) * kSpectrumHistoryLength));
    }
    for (int i = 0; i < c.delay; ++i) {
      const double held = line[static_cast<std::size_t>((position + i) % c.delay)];
      EXPECT_EQ(0, std::memcmp(&held, &queue[static_cast<std::size_t>(i)], sizeof held)) << "line sample " << i;
    }
  }
}

const std::vector<int> kOdd = {1, 37, 512, 255, 3};
const std::vector<int> kLong = {100, 9000, 8192, 17, 8191};

INSTANTIATE_TEST_SUITE_P(
    Cases, BandOutputTest,
    ::testing::Values(
        OutputCase{"Float64GainDelayHistory", 0.7, 37, 1.0 / 32768, kSampleFloat64, 0, 0, false, kOdd},
        OutputCase{"Float64AtOddAddress", -1.0, 0, 1.0 / 32768, kSampleFloat64, 0, 3, false, kOdd},
        OutputCase{"Float64PinShorterThanBlock", 1.0, 300, 0.25, kSampleFloat64, 2, 0, false, kOdd},
        OutputCase{"EightByteFlag", 2.5, 1, 1.0, kSample8Byte, 0, 1, false, kOdd},
        OutputCase{"Int32Saturating", 40000.0, 64, 1.0 / 32768, kSampleInt32, 0, 0, false, kOdd},
        OutputCase{"Int16DelayLongerThanBlocks", -3.0, 700, 1.0 / 32768, kSampleInt16, 1, 1, false, kOdd},
        OutputCase{"Int8", 0.01, 5, 1.0 / 32768, kSampleInt8, 0, 0, false, kOdd},
        OutputCase{"Float32", -0.5, 512, 1.0 / 32768, kSampleFloat32, 0, 2, false, kOdd},
        OutputCase{"UnknownFlagsWriteNothing", 0.5, 3, 1.0 / 32768, 0x01, 0, 0, false, kOdd},
        OutputCase{"ZeroFactorWritesZerosOverNonFinite", 0.0, 11, 1.0 / 32768, kSampleFloat64, 0, 0, false, kOdd},
        OutputCase{"NoHistoryNoPin", 0.9, 20, 0.0, kSampleFloat64, -1, 0, false, kOdd},
        OutputCase{"FromAnotherArray", 1.0, 0, 1.0 / 32768, kSampleInt16, 0, 0, true, kOdd},
        OutputCase{"BlocksLongerThanTheHistory", 0.3, 4000, 1.0 / 32768, kSampleFloat64, 5, 0, false, kLong},
        OutputCase{"LongBlocksIntoInt32", -1.0, 0, 1.0 / 32768, kSampleInt32, 0, 0, false, kLong}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::test
