// The block buffers of Start and the reset of the processing memories.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/primitives/iir.h"
#include "engine/processing_buffers.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

bool AllZero(const double* p, int n) {
  for (int i = 0; i < n; ++i) {
    if (p[i] != 0.0) return false;
  }
  return true;
}

class ProcessBuffersTest : public ::testing::TestWithParam<int> {};

TEST_P(ProcessBuffersTest, BlocksAreZeroedAndTheRampIsAHannWindowOfTwoBlocks) {
  const int n = GetParam();
  ProcessRig rig;
  ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), n));
  const ProcessingBuffers& buffers = rig.buffers();
  EXPECT_EQ(buffers.blockLength, n);
  EXPECT_TRUE(AllZero(buffers.inputBlock, n));
  EXPECT_TRUE(AllZero(buffers.scratchBlock, n));
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) EXPECT_TRUE(AllZero(rig.band(c, b).outputBlock, n));
  }
  const double* ramp = buffers.crossfadeRamp;
  EXPECT_EQ(ramp[0], 0.0);
  EXPECT_EQ(ramp[2 * n - 1], 0.0);
  for (int i = 0; i < 2 * n; ++i) {
    EXPECT_NEAR(ramp[i], HannValue(i, 2 * n), 1e-13) << i;
    EXPECT_EQ(ramp[i], ramp[2 * n - 1 - i]) << i;  // the falling half mirrors the rising one
  }
  for (int i = 1; i < n; ++i) EXPECT_GT(ramp[i], ramp[i - 1]) << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProcessBuffersTest, ::testing::Values(2, 3, 64, 511, 4096));

TEST(ProcessBuffersReallocationTest, SecondAllocationReplacesTheFirst) {
  ProcessRig rig;
  ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 8));
  rig.buffers().inputBlock[3] = 5.0;
  rig.band(1, 1).outputBlock[7] = 5.0;
  ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 300));
  EXPECT_EQ(rig.buffers().blockLength, 300);
  EXPECT_TRUE(AllZero(rig.buffers().inputBlock, 300));
  EXPECT_TRUE(AllZero(rig.band(1, 1).outputBlock, 300));
  EXPECT_NEAR(rig.buffers().crossfadeRamp[300], HannValue(300, 600), 1e-13);
}

TEST(ProcessBuffersReallocationTest, LengthsWithoutBuffersLeaveEverythingAbsent) {
  for (int n : {0, -1, INT_MIN, INT_MAX / 2 + 1, INT_MAX}) {
    SCOPED_TRACE(n);
    ProcessRig rig;
    ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 16));
    EXPECT_FALSE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), n));
    EXPECT_EQ(rig.buffers().inputBlock, nullptr);
    EXPECT_EQ(rig.buffers().scratchBlock, nullptr);
    EXPECT_EQ(rig.buffers().crossfadeRamp, nullptr);
    EXPECT_EQ(rig.buffers().blockLength, 0);
    EXPECT_EQ(rig.band(0, 0).outputBlock, nullptr);
    EXPECT_EQ(rig.band(1, 3).outputBlock, nullptr);
  }
}

TEST(ProcessResetTest, ZeroesBothChainsDelayLinesAndHistories) {
  ProcessRig rig;
  const Memory dirty = {1.0, -2.0, 3.0, -4.0};
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      BandSettings& band = rig.band(c, b);
      for (int k = 0; k < kMaxSections; ++k) {
        IirSetDelayLine(band.design.currentStates[k], dirty.data());
        IirSetDelayLine(band.design.previousStates[k], dirty.data());
      }
      rig.SetDelay(c, b, 3 + b);
      for (int i = 0; i < 3 + b; ++i) band.delayLine[i] = 9.0;
      const std::vector<double> half(kSpectrumHistoryLength, 0.5);
      band.capture.Append(half.data(), 1.0, kSpectrumHistoryLength);
      band.capture.LatestHistory();  // the reader holds the dirty history
    }
  }
  ResetProcessingState(rig.settings());
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      SCOPED_TRACE(testing::Message() << c << "/" << b);
      const BandSettings& band = rig.band(c, b);
      for (int k = 0; k < kMaxSections; ++k) {
        Memory current{}, previous{};
        IirGetDelayLine(band.design.currentStates[k], current.data());
        IirGetDelayLine(band.design.previousStates[k], previous.data());
        EXPECT_EQ(current, (Memory{}));
        EXPECT_EQ(previous, (Memory{}));
      }
      EXPECT_TRUE(AllZero(band.delayLine, band.delaySamples));
      EXPECT_TRUE(AllZero(band.capture.LatestHistory(), kSpectrumHistoryLength));
    }
  }
}

}  // namespace
}  // namespace trivo::test
