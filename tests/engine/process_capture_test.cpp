// The spectrum capture: each band's history holds its last 8192 output
// samples scaled by 1/fullScale, oldest first.
#include <vector>

#include <gtest/gtest.h>

#include "support/process_rig.h"

namespace trivo::test {
namespace {

std::vector<double> Counting(int n, double start) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = start + i;
  return x;
}

TEST(ProcessCaptureTest, LongBlockFillsTheHistoryWithItsLast8192Samples) {
  constexpr int n = 10000;
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);
  pins.SetInput(0, Counting(n, 1.0));
  rig.settings().channels[0].bands[3].gainLinear = 4.0;
  Process(rig, pins);
  const double* history = rig.band(0, 3).capture.history;
  for (int i = 0; i < kSpectrumHistoryLength; ++i) {
    ASSERT_EQ(history[i], 4.0 * (1.0 + (n - kSpectrumHistoryLength) + i) / kRigFullScale) << i;
  }
}

TEST(ProcessCaptureTest, ShortBlocksShiftTheHistoryLeft) {
  constexpr int n = 3000;  // three blocks overrun the history by 808 samples
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);
  for (int k = 0; k < 3; ++k) {
    pins.SetInput(1, Counting(n, 1.0 + k * n));
    Process(rig, pins);
  }
  const double* history = rig.band(1, 0).capture.history;
  const int first = 3 * n - kSpectrumHistoryLength + 1;  // value of the oldest sample kept
  for (int i = 0; i < kSpectrumHistoryLength; ++i) ASSERT_EQ(history[i], (first + i) / kRigFullScale) << i;
}

TEST(ProcessCaptureTest, EmptyBlockLeavesHistoriesAndOutputsUnchanged) {
  constexpr int n = 16;
  ProcessRig rig;
  rig.Allocate(n);
  rig.SetDelay(0, 1, 5);
  PinBank pins(n);
  pins.SetOutputCount(n);
  pins.SetInput(0, Counting(n, 10.0));
  pins.SetInput(1, Counting(n, -10.0));
  Process(rig, pins);

  std::vector<std::vector<double>> histories, outputs;
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      const double* h = rig.band(c, b).capture.history;
      histories.emplace_back(h, h + kSpectrumHistoryLength);
      outputs.push_back(pins.OutputWithGuard(4 * c + b));
    }
  }
  std::vector<double> line(rig.band(0, 1).delayLine, rig.band(0, 1).delayLine + 5);

  pins.SetInput(0, {});
  pins.SetInput(1, {});
  pins.SetOutputCount(0);
  Process(rig, pins);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      const double* h = rig.band(c, b).capture.history;
      EXPECT_EQ(std::vector<double>(h, h + kSpectrumHistoryLength), histories[static_cast<std::size_t>(4 * c + b)]);
      EXPECT_EQ(pins.OutputWithGuard(4 * c + b), outputs[static_cast<std::size_t>(4 * c + b)]);
    }
  }
  EXPECT_EQ(std::vector<double>(rig.band(0, 1).delayLine, rig.band(0, 1).delayLine + 5), line);
}

}  // namespace
}  // namespace trivo::test
