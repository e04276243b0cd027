// One block through the four bands of each channel: bypass, silence, the
// filter chain, gain and polarity, the capture of each band's output, the
// order of channels and the wiring of integer pins.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/block_processor.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

// Each test starts from a fixture in which every band filters, amplifies and delays, overrides
// only the settings it is about, runs Process on 64 samples and reads back output pins, capture
// histories and filter memories. Pins are numbered 4 * channel + band, so pin 7 is the last band
// of the right channel. Comparisons are exact, without a tolerance, which is why gains and
// coefficients are mostly powers of two or the reference goes through FilterThrough. The integer
// test stands apart: it builds its own pins and calls ProcessBlock directly.
constexpr int kBlock = 64;

// Computes each sample from its index rather than by adding up, so no rounding error builds up.
// Ramp(64, -100, 2) runs from -100 to 26; with neighbouring samples all different, a shift by one
// sample shows.
std::vector<double> Ramp(int n, double start, double step) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = start + step * i;
  return x;
}

std::vector<double> Scaled(const std::vector<double>& x, double factor) {
  std::vector<double> out(x);
  for (double& v : out) v *= factor;
  return out;
}

// Copies the newest n samples, since the history is stored oldest first: n = 64 takes its last 64
// entries. n must not exceed kSpectrumHistoryLength.
std::vector<double> HistoryTail(const BandSettings& band, int n) {
  const double* h = band.capture.LatestHistory();
  return std::vector<double>(h + kSpectrumHistoryLength - n, h + kSpectrumHistoryLength);
}

class ProcessBandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Allocate(kBlock);
    // Every band filters, gains and delays, so a bypass or a silence that
    // leaked any of it would show.
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        // y[i] = 0.5 x[i] + 0.25 y[i-1]: the left input 1, 2 becomes 0.5, 1.125, and the gain of 3
        // makes that 1.5, 3.375.
        rig_.InstallCurrent(c, b, {Section({0.5}, {1.0, -0.25})});
        rig_.band(c, b).gainLinear = 3.0;
        rig_.SetDelay(c, b, 5);
      }
    }
    left_ = Ramp(kBlock, 1.0, 1.0);
    // Shares no offset or slope with the left ramp, so swapped channels cannot pass.
    right_ = Ramp(kBlock, -100.0, 2.0);
    pins_.SetInput(0, left_);
    pins_.SetInput(1, right_);
    pins_.SetOutputCount(kBlock);
  }

  ProcessRig rig_;
  PinBank pins_{kBlock};
  std::vector<double> left_, right_;
};

TEST_F(ProcessBandsTest, BypassCarriesTheInputToEveryPinAndCapture) {
  rig_.settings().bypass = 1;
  rig_.settings().mute = 1;  // bypass wins over every silence
  // An inactive band has to carry the input under bypass as well.
  rig_.band(1, 2).active = 0;
  Process(rig_, pins_);
  for (int c = 0; c < kChannelCount; ++c) {
    const std::vector<double>& input = c == 0 ? left_ : right_;
    for (int b = 0; b < kBandCount; ++b) {
      SCOPED_TRACE(testing::Message() << "channel " << c << " band " << b);
      EXPECT_EQ(pins_.Output(4 * c + b, kBlock), input);
      EXPECT_EQ(HistoryTail(rig_.band(c, b), kBlock), Scaled(input, 1.0 / kRigFullScale));
      EXPECT_EQ(rig_.CurrentMemory(c, b, 0), (Memory{0, 0}));  // the filter did not run
    }
  }
}

// apply changes the settings between two blocks. silent has to name every band the change
// silences, because the test requires the bands left out to keep sounding.
struct SilenceCase {
  const char* name;
  std::function<void(CrossoverSettings&)> apply;
  std::vector<std::pair<int, int>> silent;  // (channel, band)
};

class ProcessSilenceTest : public ProcessBandsTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(ProcessSilenceTest, SilentBandsGiveZerosAndKeepTheirMemories) {
  const SilenceCase& c = GetParam();
  Process(rig_, pins_);  // one normal block first: memories and captures are non-zero
  std::vector<Memory> before;
  // Taken before apply, in the order of c.silent, so that before[i] belongs to silent[i] in the
  // last loop.
  for (const auto& [ch, b] : c.silent) before.push_back(rig_.CurrentMemory(ch, b, 0));
  c.apply(rig_.settings());
  Process(rig_, pins_);
  for (int ch = 0; ch < kChannelCount; ++ch) {
    for (int b = 0; b < kBandCount; ++b) {
      SCOPED_TRACE(testing::Message() << "channel " << ch << " band " << b);
      bool silent = false;
      for (const auto& entry : c.silent) silent = silent || entry == std::make_pair(ch, b);
      const std::vector<double> out = pins_.Output(4 * ch + b, kBlock);
      if (silent) {
        // Exact zeros, although the band's delay line still holds five samples of the first block:
        // the delayed tail must not come out.
        EXPECT_EQ(out, std::vector<double>(kBlock, 0.0));
        // The zeros are captured like any other output. They fill the last 64 entries and push the
        // first block's newest sample to index kSpectrumHistoryLength - 65.
        EXPECT_EQ(HistoryTail(rig_.band(ch, b), kBlock), std::vector<double>(kBlock, 0.0));
        // The previous block's capture moved left by one block.
        EXPECT_NE(rig_.band(ch, b).capture.LatestHistory()[kSpectrumHistoryLength - kBlock - 1], 0.0);
      } else {
        EXPECT_NE(out, std::vector<double>(kBlock, 0.0));
      }
    }
  }
  for (std::size_t i = 0; i < c.silent.size(); ++i) {
    // A silent band's filter stands still. Had it been run on zeros instead, its memories would
    // have decayed and differ here.
    EXPECT_EQ(rig_.CurrentMemory(c.silent[i].first, c.silent[i].second, 0), before[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ProcessSilenceTest,
    ::testing::Values(
        SilenceCase{"Mute", [](CrossoverSettings& s) { s.mute = 1; },
                    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        SilenceCase{"MuteAllRight", [](CrossoverSettings& s) { s.channels[1].muteAll = 1; },
                    {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        SilenceCase{"InactiveBand", [](CrossoverSettings& s) { s.channels[0].bands[2].active = 0; }, {{0, 2}}}),
    [](const ::testing::TestParamInfo<SilenceCase>& info) { return std::string(info.param.name); });

TEST_F(ProcessBandsTest, FilterChainRunsExactlyItsCountOfSections) {
  // Pure gains of powers of two: the expected output is exact.
  for (int b = 0; b < kBandCount; ++b) {
    // Without delay and with unit gain, the pins show the filter chain alone.
    rig_.SetDelay(0, b, 0);
    rig_.band(0, b).gainLinear = 1.0;
  }
  const CascadeSection half = Section({0.5}, {1.0});
  const CascadeSection quarter = Section({0.25}, {1.0});
  // An empty chain hands the input through unchanged.
  rig_.InstallCurrent(0, 0, {});
  rig_.InstallCurrent(0, 1, {half});
  // 0.5 * 0.25 * 0.5 * 0.25 = 1/64, reached only if all four sections run.
  rig_.InstallCurrent(0, 2, {half, quarter, half, quarter});
  rig_.InstallCurrent(0, 3, {half, half, half});
  // Two halves give 0.25; running the third as well would give 0.125.
  rig_.band(0, 3).design.currentChain.count = 2;  // the third installed section stays out
  Process(rig_, pins_);
  EXPECT_EQ(pins_.Output(0, kBlock), left_);
  EXPECT_EQ(pins_.Output(1, kBlock), Scaled(left_, 0.5));
  EXPECT_EQ(pins_.Output(2, kBlock), Scaled(left_, 1.0 / 64));
  EXPECT_EQ(pins_.Output(3, kBlock), Scaled(left_, 0.25));
}

TEST_F(ProcessBandsTest, FilterMemoriesCarryAcrossBlocks) {
  // y[i] = x[i] + 0.5 y[i-1]: an impulse of 2^100 rings as 2^(100-i),
  // exactly (and stays above the level where a decayed tail is cleared).
  rig_.InstallCurrent(0, 0, {Section({1.0}, {1.0, -0.5})});
  rig_.band(0, 0).gainLinear = 1.0;
  rig_.SetDelay(0, 0, 0);
  std::vector<double> impulse(kBlock, 0.0);
  impulse[0] = std::ldexp(1.0, 100);
  std::vector<double> response;
  for (int block = 0; block < 3; ++block) {
    // Only the first block has input. It ends at 2^37, so the second must open with 2^36, purely
    // from the memory carried over; a filter restarted per block would give zeros.
    pins_.SetInput(0, block == 0 ? impulse : std::vector<double>(kBlock, 0.0));
    Process(rig_, pins_);
    const std::vector<double> out = pins_.Output(0, kBlock);
    response.insert(response.end(), out.begin(), out.end());
  }
  for (int i = 0; i < 3 * kBlock; ++i) {
    EXPECT_EQ(response[static_cast<std::size_t>(i)], std::ldexp(1.0, 100 - i)) << i;
  }
}

// expected is the signed factor on the filter's output. invert is an integer rather than a bool so
// that values other than 0 and 1 can be tried.
struct GainCase {
  double master;
  double band;
  std::int32_t invert;
  double expected;
};

class ProcessGainTest : public ProcessBandsTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(ProcessGainTest, GainIsMasterTimesBandWithPolarity) {
  const GainCase& c = GetParam();
  const SectionList chain = {Section({0.3, 0.2}, {1.0, -0.6, 0.1})};
  rig_.InstallCurrent(1, 3, chain);
  // With no delay, output sample i lines up with filtered sample i.
  rig_.SetDelay(1, 3, 0);
  rig_.settings().channels[1].masterGainLinear = c.master;
  rig_.band(1, 3).gainLinear = c.band;
  rig_.band(1, 3).invertPhase = c.invert;
  Process(rig_, pins_);
  const std::vector<double> filtered = FilterThrough(chain, right_);
  const std::vector<double> out = pins_.Output(7, kBlock);
  for (int i = 0; i < kBlock; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // The gains used are powers of two or zero, so the product is the same in whatever order
    // master, band and polarity are applied. Zero compares equal to -0.0, so the last case accepts
    // either sign.
    EXPECT_EQ(out[k], c.expected * filtered[k]) << i;
    // The capture is taken after gain and polarity: it equals the pin's sample times the
    // reciprocal of full scale.
    EXPECT_EQ(rig_.band(1, 3).capture.LatestHistory()[kSpectrumHistoryLength - kBlock + i], out[k] * (1.0 / kRigFullScale));
  }
}

INSTANTIATE_TEST_SUITE_P(Gains, ProcessGainTest,
                         ::testing::Values(GainCase{1.0, 1.0, 0, 1.0},    // 0 dB: the filter's output
                                           GainCase{1.0, 1.0, 1, -1.0},   // exact negation
                                           GainCase{0.5, 4.0, 0, 2.0},    // product of both gains
                                           GainCase{0.5, 4.0, 1, -2.0},
                                           GainCase{2.0, 1.0, 2, 2.0},    // only 1 inverts
                                           GainCase{0.0, 3.0, 1, -0.0}));

TEST_F(ProcessBandsTest, LeftPinsAreCompleteBeforeTheRightInputIsRead) {
  // The right input pin is the left band 1 output pin itself.
  rig_.InstallCurrent(0, 0, {});
  rig_.SetDelay(0, 0, 0);
  rig_.band(0, 0).gainLinear = 2.0;
  // Copies the block description, not the samples: the right input now points at the memory pin 0
  // is written to. Reading it before the left bands are written would give that buffer's earlier
  // contents instead of the doubled ramp.
  pins_.inputs[1] = pins_.outputs[0];
  for (int b = 0; b < kBandCount; ++b) {
    rig_.InstallCurrent(1, b, {});
    rig_.SetDelay(1, b, 0);
    rig_.band(1, b).gainLinear = 1.0;
  }
  Process(rig_, pins_);
  EXPECT_EQ(pins_.Output(4, kBlock), Scaled(left_, 2.0));
}

TEST_F(ProcessBandsTest, UnknownInputFlagsKeepTheBufferAndNullInputsReadAsZeros) {
  rig_.settings().bypass = 1;
  // Both channels are read into one input buffer, so an input that is not converted leaves the
  // previous channel's samples there.
  pins_.inputs[1].formatFlags = 0x80;  // right: the left samples stay in the buffer
  Process(rig_, pins_);
  EXPECT_EQ(pins_.Output(5, kBlock), left_);
  pins_.inputs[0].data = nullptr;
  Process(rig_, pins_);
  EXPECT_EQ(pins_.Output(0, kBlock), std::vector<double>(kBlock, 0.0));
  // The right input still has the unknown flags and so inherits the zeros that the null left input
  // put into the buffer.
  EXPECT_EQ(pins_.Output(6, kBlock), std::vector<double>(kBlock, 0.0));
}

TEST_F(ProcessBandsTest, NullOrUnknownOutputPinsAreSkipped) {
  rig_.settings().bypass = 1;
  pins_.outputs[1].formatFlags = 0;
  pins_.outputs[2].data = nullptr;
  Process(rig_, pins_);
  // The count of 0 says that not a single sample of this pin may have been written.
  EXPECT_TRUE(pins_.OutputGuardsIntact(1, 0));
  EXPECT_TRUE(pins_.OutputGuardsIntact(2, 0));
  EXPECT_EQ(pins_.Output(0, kBlock), left_);
  EXPECT_EQ(pins_.Output(3, kBlock), left_);  // the pins after a skipped one are still written
  // The capture does not depend on the pin: the band whose output has no memory still records its
  // samples.
  EXPECT_EQ(HistoryTail(rig_.band(0, 2), kBlock), Scaled(left_, 1.0 / kRigFullScale));
}

TEST(ProcessIntegerPinsTest, SixteenBitPinsConvertInAndOut) {
  ProcessRig rig;
  rig.Allocate(4);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) rig.band(c, b).gainLinear = 1.5;
  }
  std::int16_t in[2][4] = {{1000, -1001, 30000, -3}, {0, 1, 2, 3}};
  // Two samples more per pin than the block has, to catch writes past its end.
  std::int16_t out[8][6];
  std::memset(out, 0x5A, sizeof out);
  SampleBlock inputs[2], outputs[8];
  for (int c = 0; c < 2; ++c) inputs[c] = SampleBlock{in[c], kSampleInt16, 4};
  for (int p = 0; p < 8; ++p) outputs[p] = SampleBlock{out[p], kSampleInt16, 4};
  ProcessBlock(rig.settings(), rig.buffers(), kRigSampleRate, 1.0 / kRigFullScale, inputs, outputs);
  // 1500, -1501.5 -> -1501, 45000 -> saturated at 32767, -4.5 -> -4
  const std::int16_t expected[4] = {1500, -1501, 32767, -4};
  // Pin 2 is left band 2. Both halves go toward zero: -1501.5 becomes -1501, not -1502.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out[2][i], expected[i]) << i;
  EXPECT_EQ(out[2][4], 0x5A5A);
  // The third of four samples sits two from the end. It is 45000, not 32767, so the capture sees
  // the value before it is saturated for the pin.
  EXPECT_EQ(rig.band(0, 2).capture.LatestHistory()[kSpectrumHistoryLength - 2], 45000.0 / kRigFullScale);
}

}  // namespace
}  // namespace trivo::test
