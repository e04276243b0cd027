// The facade's lifecycle: Start prepares buffers and zeroes the memories,
// Stop releases, a block-length change keeps the memories, and Process runs
// the settings that the setters made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/chain_memory.h"
#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

constexpr int kBlock = 16;

void FillMemories(Crossover& c) {
  for (ChannelSettings& channel : c.settings().channels) {
    for (BandSettings& band : channel.bands) {
      band.design.currentMemory = test::NumberedMemory();
      band.design.previousMemory = test::NumberedMemory();
      for (int i = 0; i < band.delaySamples; ++i) band.delayLine[i] = 5;
      const double newest = 6;
      band.capture.Append(&newest, 1.0, 1);
    }
  }
}

bool MemoriesAreZero(Crossover& c) {
  for (ChannelSettings& channel : c.settings().channels) {
    for (BandSettings& band : channel.bands) {
      if (!test::MemoryIsZero(band.design.currentMemory) || !test::MemoryIsZero(band.design.previousMemory)) {
        return false;
      }
      for (int i = 0; i < band.delaySamples; ++i) {
        if (band.delayLine[i] != 0) return false;
      }
      if (band.capture.LatestHistory()[kSpectrumHistoryLength - 1] != 0) return false;
    }
  }
  return true;
}

bool AllOutputBlocks(Crossover& c, bool present) {
  for (ChannelSettings& channel : c.settings().channels) {
    for (BandSettings& band : channel.bands) {
      if ((band.outputBlock != nullptr) != present) return false;
    }
  }
  return true;
}

// Two 64-bit float input pins and eight output pins of one block.
struct Pins {
  std::vector<double> in[2] = {std::vector<double>(kBlock), std::vector<double>(kBlock)};
  std::vector<double> out[8];
  SampleBlock inputs[2];
  SampleBlock outputs[8];
  Pins() {
    for (int i = 0; i < 2; ++i) inputs[i] = {in[i].data(), 0x02, kBlock};
    for (int i = 0; i < 8; ++i) {
      out[i].assign(kBlock, -1.0);
      outputs[i] = {out[i].data(), 0x02, kBlock};
    }
  }
};

TEST(CrossoverLifecycle, StartZeroesMemoriesAndStopReleasesBuffers) {
  CrossoverRig rig;
  rig->SetDelay(0, 1, 7, kAlone);
  rig->SetDelay(1, 3, 3, kAlone);
  rig->Stop();  // without Start: nothing to release, still usable
  EXPECT_FALSE(rig->running());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("start " + std::to_string(round + 1));
    FillMemories(*rig);
    rig->Start(kBlock * (round + 1));
    EXPECT_TRUE(rig->running());
    EXPECT_TRUE(MemoriesAreZero(*rig));
    EXPECT_TRUE(AllOutputBlocks(*rig, true));
  }
  rig->Stop();
  EXPECT_FALSE(rig->running());
  EXPECT_TRUE(AllOutputBlocks(*rig, false));
}

TEST(CrossoverLifecycle, BlockBufferResizeKeepsTheMemories) {
  CrossoverRig rig;
  rig->SetDelay(0, 0, 4, kAlone);
  rig->ResizeBlockBuffers(kBlock);  // not running: no buffers made
  EXPECT_TRUE(AllOutputBlocks(*rig, false));
  rig->Start(kBlock);
  FillMemories(*rig);
  rig->ResizeBlockBuffers(2 * kBlock);
  EXPECT_TRUE(AllOutputBlocks(*rig, true));
  EXPECT_EQ(rig->settings().channels[0].bands[0].delayLine[3], 5);
}

TEST(CrossoverLifecycle, ProcessRunsWhatTheSettersSet) {
  CrossoverRig rig;
  // Left band 2 passes everything (an all pass has no sections), 3 samples late.
  rig->SetFilterKind(0, 1, kAllPass, kAlone);
  rig->SetDelay(0, 1, 3, kAlone);
  rig->SetInvertPhase(0, 1, 1, kAlone);
  rig->DesignBandFilters();
  rig->Start(kBlock);
  Pins silent;
  rig->Process(silent.inputs, silent.outputs);  // the crossfade after the design
  Pins impulse;
  impulse.in[0][0] = 1;
  rig->Process(impulse.inputs, impulse.outputs);
  std::vector<double> expected(kBlock, 0.0);
  expected[3] = -1;
  EXPECT_EQ(impulse.out[1], expected);

  // Bypass hands every band the input unchanged.
  rig->SetBypass(1);
  Pins ramp;
  for (int i = 0; i < kBlock; ++i) ramp.in[1][i] = i;
  rig->Process(ramp.inputs, ramp.outputs);
  for (int pin = 4; pin < 8; ++pin) EXPECT_EQ(ramp.out[pin], ramp.in[1]) << "pin " << pin;

  // Mute silences every band.
  rig->SetBypass(0);
  rig->SetMute(1);
  rig->Process(ramp.inputs, ramp.outputs);
  for (int pin = 0; pin < 8; ++pin)
    EXPECT_EQ(ramp.out[pin], std::vector<double>(kBlock, 0.0)) << "pin " << pin;
  rig->Stop();
}

}  // namespace
}  // namespace trivo::crossover_test
