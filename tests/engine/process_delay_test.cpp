// The band delay across block boundaries: the output is the input shifted by
// exactly delaySamples, whether the delay is shorter or longer than a block.
#include <vector>

#include <gtest/gtest.h>

#include "support/process_rig.h"

namespace trivo::test {
namespace {

struct DelayCase {
  const char* name;
  int block;
  int delay;
};

class ProcessDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(ProcessDelayTest, OutputIsTheInputShiftedByTheDelay) {
  const DelayCase& c = GetParam();
  constexpr int kBlocks = 7;
  ProcessRig rig;
  rig.Allocate(c.block);
  rig.SetDelay(1, 2, c.delay);
  rig.band(1, 2).gainLinear = 2.0;  // the delay takes the gained signal
  PinBank pins(c.block);
  pins.SetOutputCount(c.block);

  std::vector<double> input, output;
  for (int k = 0; k < kBlocks; ++k) {
    std::vector<double> x(static_cast<std::size_t>(c.block));
    for (int i = 0; i < c.block; ++i) x[static_cast<std::size_t>(i)] = 1.0 + k * c.block + i;
    pins.SetInput(1, x);
    Process(rig, pins);
    const std::vector<double> y = pins.Output(6, c.block);
    input.insert(input.end(), x.begin(), x.end());
    output.insert(output.end(), y.begin(), y.end());
    // The capture records the delayed output.
    EXPECT_EQ(rig.band(1, 2).capture.LatestHistory()[kSpectrumHistoryLength - 1], y.back() / kRigFullScale);
  }
  for (std::size_t i = 0; i < output.size(); ++i) {
    const double expected = i < static_cast<std::size_t>(c.delay) ? 0.0 : 2.0 * input[i - static_cast<std::size_t>(c.delay)];
    ASSERT_EQ(output[i], expected) << "sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProcessDelayTest,
                         ::testing::Values(DelayCase{"None", 64, 0}, DelayCase{"One", 64, 1},
                                           DelayCase{"BlockLessOne", 64, 63}, DelayCase{"OneBlock", 64, 64},
                                           DelayCase{"OneAndAHalfBlocks", 64, 96},
                                           DelayCase{"OddBlockOneAndAHalf", 33, 50},
                                           DelayCase{"ThreeBlocksAndSome", 20, 67}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

TEST(ProcessDelayEdgeTest, OneAndAHalfBlocksGivesSamplesFromTwoBlocksBack) {
  // Blocks of 4 holding their own index; a delay of 6 shows, in block k, the
  // second half of block k-2 and the first half of block k-1.
  ProcessRig rig;
  rig.Allocate(4);
  rig.SetDelay(0, 0, 6);
  PinBank pins(4);
  pins.SetOutputCount(4);
  for (double k = 1; k <= 4; ++k) {
    pins.SetInput(0, {k, k, k, k});
    Process(rig, pins);
  }
  EXPECT_EQ(pins.Output(0, 4), (std::vector<double>{2, 2, 3, 3}));
}

TEST(ProcessDelayEdgeTest, BlocksOfEveryLengthAddUpToOneShiftedStream) {
  // Blocks shorter and longer than the delay, some of one sample, so the
  // line's oldest sample sits at every kind of place when a block starts.
  constexpr int kDelay = 67;
  const int lengths[] = {1, 5, 64, 3, 66, 67, 1, 20, 64, 2, 40, 64, 7, 1, 64};
  ProcessRig rig;
  rig.Allocate(64);
  rig.SetDelay(0, 3, kDelay);
  PinBank pins(64);
  std::vector<double> output;
  double next = 1;
  for (int n : lengths) {
    std::vector<double> x(static_cast<std::size_t>(n));
    for (double& v : x) v = next++;
    pins.SetInput(0, x);
    pins.SetOutputCount(n);
    Process(rig, pins);
    const std::vector<double> y = pins.Output(3, n);
    output.insert(output.end(), y.begin(), y.end());
  }
  for (std::size_t i = 0; i < output.size(); ++i) {
    ASSERT_EQ(output[i], i < kDelay ? 0.0 : static_cast<double>(i + 1 - kDelay)) << "sample " << i;
  }
}

}  // namespace
}  // namespace trivo::test
