// The block buffers of Start and the reset of the processing memories.
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/processing_buffers.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

// Checks what AllocateProcessingBuffers and ResetProcessingState leave behind, on a rig whose
// settings own the per-band blocks while the shared blocks and the fade ramp sit in its buffers.
// Allocation is tried on a fresh rig, over earlier buffers and with lengths it must refuse. The
// reset test first makes every memory non-zero, so that zeros afterwards can only come from the
// reset.
bool AllZero(const double* p, int n) {
  for (int i = 0; i < n; ++i) {
    if (p[i] != 0.0) return false;
  }
  return true;
}

class ProcessBuffersTest : public ::testing::TestWithParam<int> {};

// The incoming design's weight over a fade of n samples, from its formula.
double FadeWeight(int i, int n) { return 0.5 - 0.5 * std::cos(M_PI * (i + 1) / (n + 1.0)); }

TEST_P(ProcessBuffersTest, BlocksAreZeroedAndTheRampHoldsTheFadeWeightsOfABlock) {
  const int n = GetParam();
  ProcessRig rig;
  // ASSERT rather than EXPECT: after a failed allocation the loops below would read through null
  // pointers.
  ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), n));
  const ProcessingBuffers& buffers = rig.buffers();
  EXPECT_EQ(buffers.blockLength, n);
  EXPECT_EQ(buffers.rampLength, n);
  EXPECT_TRUE(AllZero(buffers.inputBlock, n));
  EXPECT_TRUE(AllZero(buffers.scratchBlock, n));
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) EXPECT_TRUE(AllZero(rig.band(c, b).outputBlock, n));
  }
  const double* ramp = buffers.crossfadeRamp;
  for (int i = 0; i < n; ++i) {
    // Dividing i + 1 by n + 1 keeps both ends off 0 and 1. For n = 3 the weights are about 0.146,
    // 0.5 and 0.854; for n = 1 the only weight is 0.5.
    EXPECT_NEAR(ramp[i], FadeWeight(i, n), 1e-15) << i;
    EXPECT_GT(ramp[i], 0.0) << i;
    EXPECT_LT(ramp[i], 1.0) << i;
    // Point-symmetric about the middle: the fade-in mirrors the fade-out.
    EXPECT_NEAR(ramp[i] + ramp[n - 1 - i], 1.0, 1e-15) << i;
  }
  for (int i = 1; i < n; ++i) EXPECT_GT(ramp[i], ramp[i - 1]) << i;
}

// Length 1 has no neighbours to compare, and odd lengths have a middle sample that mirrors itself
// at 0.5.
INSTANTIATE_TEST_SUITE_P(Lengths, ProcessBuffersTest, ::testing::Values(1, 2, 3, 64, 511, 4096));

TEST(ProcessBuffersReallocationTest, SecondAllocationReplacesTheFirst) {
  ProcessRig rig;
  ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 8));
  // Leaves marks in the first buffers; none may survive in the second, larger ones.
  rig.buffers().inputBlock[3] = 5.0;
  rig.band(1, 1).outputBlock[7] = 5.0;
  ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 300));
  EXPECT_EQ(rig.buffers().blockLength, 300);
  EXPECT_TRUE(AllZero(rig.buffers().inputBlock, 300));
  EXPECT_TRUE(AllZero(rig.band(1, 1).outputBlock, 300));
  // The ramp has to be computed anew for 300 samples, since its weights depend on the length and
  // not just on the index.
  EXPECT_NEAR(rig.buffers().crossfadeRamp[299], FadeWeight(299, 300), 1e-15);
}

TEST(ProcessBuffersReallocationTest, LengthsWithoutBuffersLeaveEverythingAbsent) {
  for (int n : {0, -1, INT_MIN, INT_MAX / 2 + 1, INT_MAX}) {
    SCOPED_TRACE(n);
    ProcessRig rig;
    // A valid allocation comes first, so a refused length must also drop the buffers already there
    // and not merely fail to make new ones.
    ASSERT_TRUE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), 16));
    EXPECT_FALSE(AllocateProcessingBuffers(rig.buffers(), rig.settings(), n));
    EXPECT_EQ(rig.buffers().inputBlock, nullptr);
    EXPECT_EQ(rig.buffers().scratchBlock, nullptr);
    EXPECT_EQ(rig.buffers().crossfadeRamp, nullptr);
    EXPECT_EQ(rig.buffers().blockLength, 0);
    EXPECT_EQ(rig.band(0, 0).outputBlock, nullptr);
    // Last band of the last channel: the cleanup has to reach past the first one.
    EXPECT_EQ(rig.band(1, 3).outputBlock, nullptr);
  }
}

TEST(ProcessResetTest, ZeroesBothChainsDelayLinesAndHistoriesAndDropsPendingFades) {
  ProcessRig rig;
  CascadeMemory dirty;
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    // Every section gets non-zero values, also those beyond a chain's count, because the reset
    // must clear the whole arrays.
    dirty.d0[k] = 1.0 + k;
    dirty.d1[k] = -2.0 - k;
  }
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      BandSettings& band = rig.band(c, b);
      band.design.currentMemory = dirty;
      band.design.previousMemory = dirty;
      // The delay grows from 3 to 6 samples across the bands, so a reset that assumed one common
      // length would leave some 9.0 behind.
      rig.SetDelay(c, b, 3 + b);
      for (int i = 0; i < 3 + b; ++i) band.delayLine[i] = 9.0;
      const std::vector<double> half(kSpectrumHistoryLength, 0.5);
      // A full history's worth of 0.5, so no entry is zero before the reset.
      band.capture.Append(half.data(), 1.0, kSpectrumHistoryLength);
      band.capture.LatestHistory();  // the reader holds the dirty history
      band.design.crossfadePending = 1;
      band.design.filteredSinceStart = 1;
    }
  }
  ResetProcessingState(rig.settings());
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      SCOPED_TRACE(testing::Message() << c << "/" << b);
      const BandSettings& band = rig.band(c, b);
      for (int k = 0; k < kMaxCascadeSections; ++k) {
        EXPECT_EQ(band.design.currentMemory.d0[k], 0.0);
        EXPECT_EQ(band.design.currentMemory.d1[k], 0.0);
        EXPECT_EQ(band.design.previousMemory.d0[k], 0.0);
        EXPECT_EQ(band.design.previousMemory.d1[k], 0.0);
      }
      EXPECT_TRUE(AllZero(band.delayLine, band.delaySamples));
      // The reader already took the dirty history above, so the reset must also reach what
      // LatestHistory returns next.
      EXPECT_TRUE(AllZero(band.capture.LatestHistory(), kSpectrumHistoryLength));
      // Nothing has sounded since: the first block has no design to fade from.
      EXPECT_EQ(band.design.crossfadePending, 0);
      EXPECT_EQ(band.design.filteredSinceStart, 0);
    }
  }
}

}  // namespace
}  // namespace trivo::test
