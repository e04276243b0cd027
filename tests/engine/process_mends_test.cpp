// Blocks that do not fit the buffers, processing without buffers, poisoned
// filter memories and damaged section counts: never a write out of bounds,
// never a band lost for good.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/block_processor.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

constexpr int kBlock = 32;
constexpr int kGuard = 40;  // pin storage reaches well past the allocated length

std::vector<double> Counting(int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = 1.0 + i;
  return x;
}

struct CountCase {
  const char* name;
  int inputCount;
  int outputCount;
  int processed;  // samples that reach the capture
  int written;    // values written to each output pin
};

class ProcessCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ProcessCountTest, ProcessesWhatFitsAndLeavesTheRestOfThePins) {
  const CountCase& c = GetParam();
  ProcessRig rig;
  rig.Allocate(kBlock);
  rig.settings().bypass = 1;
  PinBank pins(kBlock, kGuard);
  pins.SetInput(0, Counting(kBlock + kGuard));
  pins.SetInput(1, Counting(kBlock + kGuard));
  pins.inputs[0].sampleCount = pins.inputs[1].sampleCount = c.inputCount;
  pins.SetOutputCount(c.outputCount);
  Process(rig, pins);
  for (int p = 0; p < 8; ++p) {
    SCOPED_TRACE(p);
    const std::vector<double> out = pins.Output(p, c.written);
    for (int i = 0; i < c.written; ++i) {
      // Samples past what this block processed hold the zeros of the fresh buffer.
      const double expected = i < c.processed ? 1.0 + i : 0.0;
      EXPECT_EQ(out[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_TRUE(pins.OutputGuardsIntact(p, c.written));
  }
  const double* history = rig.band(1, 3).capture.LatestHistory();
  for (int i = 0; i < kSpectrumHistoryLength; ++i) {
    const int fromEnd = kSpectrumHistoryLength - i;  // 1 for the newest
    const double expected = fromEnd <= c.processed ? (1.0 + c.processed - fromEnd) / kRigFullScale : 0.0;
    ASSERT_EQ(history[i], expected) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ProcessCountTest,
    ::testing::Values(CountCase{"Fits", kBlock, kBlock, kBlock, kBlock},
                      CountCase{"InputOversize", kBlock + 20, kBlock, kBlock, kBlock},
                      CountCase{"AllOversize", kBlock + 20, kBlock + 20, kBlock, kBlock},
                      CountCase{"OutputOversize", kBlock, kBlock + 1, kBlock, kBlock},
                      CountCase{"InputShortOutputOversize", 10, kBlock + 30, 10, kBlock},
                      CountCase{"InputNegative", -5, kBlock, 0, kBlock},
                      CountCase{"OutputNegative", kBlock, -1, kBlock, 0},
                      CountCase{"HugeCounts", std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::max(), kBlock, kBlock}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(ProcessWithoutBuffersTest, WritesNothingBeforeAllocationOrAfterRelease) {
  ProcessRig rig;
  rig.settings().bypass = 1;
  PinBank pins(kBlock, kGuard);
  pins.SetInput(0, Counting(kBlock));
  pins.SetInput(1, Counting(kBlock));
  pins.SetOutputCount(kBlock);
  Process(rig, pins);  // never allocated
  rig.Allocate(kBlock);
  ReleaseProcessingBuffers(rig.buffers(), rig.settings());
  Process(rig, pins);  // released again
  for (int p = 0; p < 8; ++p) EXPECT_TRUE(pins.OutputGuardsIntact(p, 0)) << p;
  EXPECT_EQ(rig.band(0, 0).capture.LatestHistory()[kSpectrumHistoryLength - 1], 0.0);
}

TEST(ProcessWithoutBuffersTest, NegativeSampleRateWritesNothing) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  rig.settings().bypass = 1;
  PinBank pins(kBlock);
  pins.SetInput(0, Counting(kBlock));
  pins.SetOutputCount(kBlock);
  ProcessBlock(rig.settings(), rig.buffers(), -1, 1.0, pins.inputs, pins.outputs);
  for (int p = 0; p < 8; ++p) EXPECT_TRUE(pins.OutputGuardsIntact(p, 0)) << p;
  ProcessBlock(rig.settings(), rig.buffers(), 0, 1.0, pins.inputs, pins.outputs);  // 0 still processes
  EXPECT_EQ(pins.Output(0, kBlock), Counting(kBlock));
}

TEST(ProcessFilterRecoveryTest, NonFiniteMemoriesResetOnTheNextBlock) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  for (double poison : values) {
    SCOPED_TRACE(poison);
    ProcessRig rig;
    rig.Allocate(kBlock);
    PinBank pins(kBlock);
    pins.SetOutputCount(kBlock);
    // y[i] = x[i] + 0.5 y[i-1] in band 2 (index 1); band 1 stays clean.
    const SectionList ringing = {Section({1.0}, {1.0, -0.5}), Section({1.0}, {1.0})};
    rig.InstallCurrent(0, 1, ringing);
    rig.InstallCurrent(0, 0, ringing);
    std::vector<double> x(kBlock, 0.0);
    x[3] = poison;
    pins.SetInput(0, x);
    pins.SetInput(1, std::vector<double>(kBlock, 1.0));
    // Only band 2 sees the poisoned block.
    rig.band(0, 0).active = 0;
    Process(rig, pins);
    EXPECT_FALSE(std::isfinite(pins.Output(1, kBlock)[5]));

    // The next block starts from rest: an impulse rings as 0.5^i.
    std::vector<double> impulse(kBlock, 0.0);
    impulse[0] = 1.0;
    pins.SetInput(0, impulse);
    rig.band(0, 0).active = 1;
    Process(rig, pins);
    const std::vector<double> out = pins.Output(1, kBlock);
    for (int i = 0; i < kBlock; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], std::ldexp(1.0, -i)) << i;
    EXPECT_EQ(pins.Output(0, kBlock), out);  // the clean band ran the same impulse from rest
  }
}

TEST(ProcessFilterRecoveryTest, FiniteMemoriesAreKept) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  PinBank pins(kBlock);
  pins.SetOutputCount(kBlock);
  rig.InstallCurrent(1, 0, {Section({1.0}, {1.0, -0.5})});
  // Memories near the largest double are finite and must survive.
  rig.SetCurrentMemory(1, 0, 0, {1e308, 0.0, 0.0, 0.0});
  pins.SetInput(1, std::vector<double>(kBlock, 0.0));
  Process(rig, pins);
  EXPECT_EQ(pins.Output(4, kBlock)[0], 1e308);
}

TEST(ProcessDamagedDesignTest, SectionCountsOutsideZeroToFourRunNoMissingStates) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  PinBank pins(kBlock);
  pins.SetOutputCount(kBlock);
  pins.SetInput(0, Counting(kBlock));
  const FilterSection half = Section({0.5}, {1.0});
  rig.InstallCurrent(0, 0, {half, half, half, half});
  rig.InstallPrevious(0, 0, {half, half, half, half});
  BandFilterDesign& design = rig.band(0, 0).design;
  design.sectionCount = 1000;
  design.previousSectionCount = 77;
  design.crossfadePending = 1;
  rig.InstallCurrent(0, 1, {half});
  rig.band(0, 1).design.sectionCount = -3;
  Process(rig, pins);
  const std::vector<double> x = Counting(kBlock);
  const std::vector<double> out = pins.Output(0, kBlock);
  const double* ramp = rig.buffers().crossfadeRamp;
  for (int i = 0; i < kBlock; ++i) {
    const double fourHalves = x[static_cast<std::size_t>(i)] / 16.0;
    EXPECT_EQ(out[static_cast<std::size_t>(i)], fourHalves * ramp[kBlock + i] + fourHalves * ramp[i]) << i;
  }
  EXPECT_EQ(pins.Output(1, kBlock), x);
}

}  // namespace
}  // namespace trivo::test
