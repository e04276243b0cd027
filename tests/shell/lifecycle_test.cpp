/*
 * Follows effect instances from their defaults after loading, through Start, Process and Stop, to
 * destruction in memory the caller owns. The default values are checked against a table by sample
 * rate. The block tests set the length the host reports, call Start and push hand-built pin
 * buffers through Process; outputs prefilled with a marker let them tell silence that was written
 * from samples never touched.
 */
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "support/loaded_effect.h"

namespace shell_test {
namespace {

struct BandDefault {
  double lowFreq;
  double highFreq;
  std::int32_t kind;
};

struct DefaultsCase {
  std::int32_t sampleRate;
  BandDefault bands[4];
};

// The high edge of band 4 is capped at half the sample rate: 20000 fits at 48000, but 32000 allows
// 16000 and 22050 allows 11025. In the last case the low edge of 15000 would lie above the high
// one, so it drops to 11024, one below it. Bands 1 to 3 end at 9000 at most and stay the same.
const DefaultsCase kDefaults[] = {
    {48000, {{15, 400, 2}, {600, 3000, 3}, {5000, 9000, 3}, {15000, 20000, 1}}},
    {32000, {{15, 400, 2}, {600, 3000, 3}, {5000, 9000, 3}, {15000, 16000, 1}}},
    {22050, {{15, 400, 2}, {600, 3000, 3}, {5000, 9000, 3}, {11024, 11025, 1}}},
};

class Defaults : public LoadedEffect, public ::testing::WithParamInterface<DefaultsCase> {
 protected:
  void SetUp() override {
    // Must precede the base SetUp: construction asks the host for the rate and derives the band
    // edges from it.
    host.sampleRate = GetParam().sampleRate;
    LoadedEffect::SetUp();
  }
};

TEST_P(Defaults, EveryBandOfBothChannelsByTheSampleRate) {
  for (int ch = 0; ch < 2; ++ch) {
    const trivo::ChannelSettings& channel = settings().channels[ch];
    EXPECT_EQ(channel.masterGainDb, 0.0);
    // A gain of 0 dB is a linear factor of 1; both forms are stored and have to agree.
    EXPECT_EQ(channel.masterGainLinear, 1.0);
    EXPECT_EQ(channel.muteAll, 0);
    for (int lock = 0; lock < 3; ++lock) EXPECT_EQ(channel.crossoverLock[lock], 0);
    for (int b = 0; b < 4; ++b) {
      const trivo::BandSettings& s = band(ch, b);
      const BandDefault& d = GetParam().bands[b];
      SCOPED_TRACE(testing::Message() << "channel " << ch << " band " << b + 1);
      EXPECT_EQ(s.lowFreq, d.lowFreq);
      EXPECT_EQ(s.highFreq, d.highFreq);
      EXPECT_EQ(s.filterKind, d.kind);
      EXPECT_EQ(s.slopeOrder, 4);
      EXPECT_EQ(s.prototype, 0);
      EXPECT_EQ(s.markerLevelDb, -6.0);
      EXPECT_EQ(s.gainDb, 0.0);
      EXPECT_EQ(s.gainLinear, 1.0);
      EXPECT_EQ(s.invertPhase, 0);
      EXPECT_EQ(s.bandLock, 0);
      EXPECT_EQ(s.delaySamples, 0);
      EXPECT_EQ(s.active, 1);
    }
  }
  // Current channel and band count from 1, so 1 means the first, while the arrays above are
  // indexed from 0.
  EXPECT_EQ(settings().currentChannel, 1);
  EXPECT_EQ(settings().currentBand, 1);
  EXPECT_EQ(settings().fftFloorDb, -80);
  EXPECT_EQ(settings().linkChannels, 0);
  EXPECT_FALSE(effect->crossover().running());
  for (const trivo::PresetRecord& preset : settings().presets) EXPECT_EQ(preset.stored, 0);
}

INSTANTIATE_TEST_SUITE_P(SampleRates, Defaults, ::testing::ValuesIn(kDefaults));

TEST(PrototypeNames, LongAndShort) {
  RecordingHost host;
  auto* effect = static_cast<trivo::PlugIn*>(LoadEffect(&TestCallback, 0, nullptr));
  ASSERT_NE(effect, nullptr);
  EXPECT_STREQ(effect->LongPrototypeName(0), "Linkwitz-Riley");
  EXPECT_STREQ(effect->LongPrototypeName(1), "Butterworth");
  EXPECT_STREQ(effect->LongPrototypeName(2), "Bessel");
  EXPECT_STREQ(effect->ShortPrototypeName(0), "L-RILEY");
  EXPECT_STREQ(effect->ShortPrototypeName(1), "BUTTW");
  EXPECT_STREQ(effect->ShortPrototypeName(2), "BESSEL");
  // The valid indices are 0 to 2; one step past either end gives null rather than a neighbouring
  // name.
  EXPECT_EQ(effect->LongPrototypeName(3), nullptr);
  EXPECT_EQ(effect->ShortPrototypeName(-1), nullptr);
  UnLoadEffect(effect);
}

// Runs one 64-bit float block of n samples of `input` on both channels and
// returns the left band 1 pin, which starts filled with a marker value.
class Blocks : public LoadedEffect {
 protected:
  std::vector<double> RunBlock(const std::vector<double>& input) {
    const int n = static_cast<int>(input.size());
    // A private copy, because the pins take a pointer to writable samples. Both input pins share
    // it, so left and right get the same signal.
    std::vector<double> in = input;
    // Eight outputs, four bands for each of two channels, as long as the input and filled with the
    // marker.
    std::vector<std::vector<double>> outs(8, std::vector<double>(input.size(), kMarker));
    kv::PinBuffer inPins[2] = {};
    kv::PinBuffer outPins[8] = {};
    kv::PinBuffer* inputs[2];
    kv::PinBuffer* outputs[8];
    for (int i = 0; i < 2; ++i) {
      inPins[i] = kv::PinBuffer{in.data(), 0x02, 0, {}, n, n, {}};
      inputs[i] = &inPins[i];
    }
    for (int i = 0; i < 8; ++i) {
      outPins[i] = kv::PinBuffer{outs[static_cast<std::size_t>(i)].data(), 0x02, 0, {}, n, n, {}};
      outputs[i] = &outPins[i];
    }
    effect->Process(inputs, outputs, 0);
    return outs[0];
  }
  // Neither silence nor a test input has this value, so finding it in the output means that the
  // sample was not written.
  static constexpr double kMarker = -12345.0;
};

// The second Start follows without a Stop. The first block leaves the impulse in the filters and
// the delay line; the second is silent, so any other value than zero would be a remainder of the
// first, and a marker after sample 32 would show that the old length still applied.
TEST_F(Blocks, StartTwiceRenewsMemoriesAndSizesByTheSecondReport) {
  // Shorter than the 32-sample block, so the delayed impulse, due from sample 10 on, still comes
  // out within it.
  const std::int32_t delay = 10;
  effect->SetParameter(15, &delay, 0);  // left band 1: a delay line to fill

  host.pinSampleCount = 32;
  effect->Start();
  std::vector<double> impulse(32, 0.0);
  impulse[0] = 1000.0;
  const std::vector<double> first = RunBlock(impulse);
  EXPECT_NE(first, std::vector<double>(32, 0.0)) << "the impulse reaches the output";

  host.pinSampleCount = 128;
  effect->Start();
  EXPECT_TRUE(effect->crossover().running());
  const std::vector<double> after = RunBlock(std::vector<double>(128, 0.0));
  EXPECT_EQ(after, std::vector<double>(128, 0.0))
      << "filter memories and delay line zeroed, all 128 samples written";
  effect->Stop();
  EXPECT_FALSE(effect->crossover().running());
}

// Stop has to cope with an instance that was never started, and with being called twice. The zeros
// afterwards replace the marker, which shows that a later Start still makes blocks run.
TEST_F(Blocks, StopWithoutStartLeavesTheInstanceUsable) {
  effect->Stop();
  effect->Stop();
  EXPECT_FALSE(effect->crossover().running());
  host.pinSampleCount = 16;
  effect->Start();
  EXPECT_EQ(RunBlock(std::vector<double>(16, 0.0)), std::vector<double>(16, 0.0));
  effect->Stop();
}

// A host that reports a negative block length gets no buffers, and blocks
// are then left alone rather than written past what exists.
TEST_F(Blocks, NegativeReportedLengthProcessesNothing) {
  host.pinSampleCount = -5;
  effect->Start();
  // The input is 1.0 throughout, yet the marker must survive: neither signal nor zeros may be
  // written.
  EXPECT_EQ(RunBlock(std::vector<double>(16, 1.0)), std::vector<double>(16, kMarker));
  effect->Stop();
}

// Slot 0 without bit 0 destroys the instance but leaves its memory to the caller.
TEST(Destroy, WithoutTheFreeBitKeepsTheMemory) {
  // Needed although it isn't used by name below, since the constructor already calls the host.
  RecordingHost host;
  // Allocated apart from the object, so that the test alone decides when the memory is freed.
  void* memory = ::operator new(sizeof(trivo::PlugIn));
  auto* effect = new (memory) trivo::PlugIn(&TestCallback, 0, nullptr);
  // Returns the same address, which is still allocated but no longer holds a living object.
  EXPECT_EQ(effect->Destroy(0), effect);
  ::operator delete(memory);  // a second free would abort here
}

}  // namespace
}  // namespace shell_test
