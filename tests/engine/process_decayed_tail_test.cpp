// Silence stays silence: after loud noise and then zeros, the recursive
// sections' tail decays below 1e-30 of full scale, is cleared, and every pin
// carries exact zeros from then on, in every sample format.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/design/band_design.h"
#include "engine/sample_format.h"
#include "support/chain_memory.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

constexpr int kBlock = 64;

struct FormatCase {
  const char* name;
  std::int32_t flags;
};

class ProcessDecayedTailTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ProcessDecayedTailTest, ZerosAfterLoudNoiseComeOutAsExactZeros) {
  const std::int32_t flags = GetParam().flags;
  ProcessRig rig;
  rig.Allocate(kBlock);
  // Steep, low and narrow designs ring longest.
  const BandDesign designs[kBandCount] = {DesignBand(kLowPass, kLinkwitzRiley, 8, 5, 40, kRigSampleRate),
                                          DesignBand(kBandPass, kButterworth, 8, 40, 400, kRigSampleRate),
                                          DesignBand(kBandPass, kBessel, 4, 200, 3000, kRigSampleRate),
                                          DesignBand(kHighPass, kLinkwitzRiley, 8, 3000, 3001, kRigSampleRate)};
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      rig.band(c, b).design.currentChain = designs[b].running;
      rig.band(c, b).gainLinear = 1.0;
    }
  }
  PinBank pins(kBlock, 16, flags);
  pins.SetOutputCount(kBlock);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> noise(-30000.0, 30000.0);
  std::vector<double> block(kBlock);
  auto feed = [&](bool loud) {
    for (int c = 0; c < kChannelCount; ++c) {
      for (double& x : block) x = loud ? noise(random) : 0.0;
      ASSERT_TRUE(WritePinSamples(block.data(), kBlock, flags, pins.inputs[c].data));
      pins.inputs[c].sampleCount = kBlock;
    }
    Process(rig, pins);
  };
  for (int i = 0; i < 200; ++i) feed(true);
  // Five seconds of zeros (the 40 Hz tails fall by some 600 dB in four);
  // the last second must be exact zeros.
  const int silentBlocks = 5 * kRigSampleRate / kBlock;
  int nonZero = 0;
  for (int i = 0; i < silentBlocks; ++i) {
    feed(false);
    if (i < silentBlocks - kRigSampleRate / kBlock) continue;
    for (int p = 0; p < 8; ++p) {
      ASSERT_TRUE(ReadPinSamples(pins.outputs[p].data, flags, kBlock, block.data()));
      for (double y : block) nonZero += y != 0.0;
    }
  }
  EXPECT_EQ(nonZero, 0);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) EXPECT_TRUE(MemoryIsZero(rig.band(c, b).design.currentMemory));
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ProcessDecayedTailTest,
                         ::testing::Values(FormatCase{"f64", kSampleFloat64}, FormatCase{"f32", kSampleFloat32},
                                           FormatCase{"s32", kSampleInt32}, FormatCase{"s16", kSampleInt16},
                                           FormatCase{"s8", kSampleInt8}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// The clearing level is 1e-30 of full scale (3.3e-26 for the rig's 32768):
// y[i] = x[i] + 0.5 y[i-1] leaves its memory at A 2^-64 after an impulse A
// and 63 zeros, which is cleared for A = 1e-8 (5.4e-28) and kept exactly for
// A = 1e-3 (5.4e-23).
TEST(ProcessDecayedTailLevelTest, OnlyATailBelowTheLevelIsCleared) {
  const struct {
    double amplitude;
    bool cleared;
  } cases[] = {{1e-8, true}, {1e-3, false}};
  for (const auto& c : cases) {
    const double amplitude = c.amplitude;
    SCOPED_TRACE(amplitude);
    ProcessRig rig;
    rig.Allocate(kBlock);
    rig.InstallCurrent(0, 0, {Section({1.0}, {1.0, -0.5})});
    PinBank pins(kBlock);
    pins.SetOutputCount(kBlock);
    std::vector<double> impulse(kBlock, 0.0);
    impulse[0] = amplitude;
    pins.SetInput(0, impulse);
    Process(rig, pins);
    const double expected = c.cleared ? 0.0 : amplitude * std::ldexp(1.0, -64);
    EXPECT_EQ(rig.CurrentMemory(0, 0, 0)[0], expected);
  }
}

}  // namespace
}  // namespace trivo::test
