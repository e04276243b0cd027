// A new instance: band defaults by sample rate, the other construction
// values, the filter states of both chains and the first design.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/chain_memory.h"
#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

struct BandDefaultCase {
  int sampleRate;
  double low[4];
  double high[4];
};

const BandDefaultCase kBandDefaultCases[] = {
    {48000, {15, 600, 5000, 15000}, {400, 3000, 9000, 20000}},
    {32000, {15, 600, 5000, 15000}, {400, 3000, 9000, 16000}},
    {22050, {15, 600, 5000, 11024}, {400, 3000, 9000, 11025}},
    {11025, {15, 600, 5000, 5511.5}, {400, 3000, 5512.5, 5512.5}},
};

TEST(CrossoverDefaults, BandFrequenciesFollowTheSampleRate) {
  const int kKinds[4] = {kLowPass, kBandPass, kBandPass, kHighPass};
  for (const BandDefaultCase& c : kBandDefaultCases) {
    CrossoverRig rig(c.sampleRate);
    for (int ch = 0; ch < kChannelCount; ++ch) {
      for (int b = 0; b < kBandCount; ++b) {
        SCOPED_TRACE("rate " + std::to_string(c.sampleRate) + " channel " + std::to_string(ch) +
                     " band " + std::to_string(b));
        const BandSettings& band = rig->settings().channels[ch].bands[b];
        EXPECT_EQ(band.lowFreq, c.low[b]);
        EXPECT_EQ(band.highFreq, c.high[b]);
        EXPECT_EQ(band.filterKind, kKinds[b]);
      }
    }
  }
}

TEST(CrossoverDefaults, EverythingElseStartsNeutral) {
  CrossoverRig rig(44100, 2147483392.0);
  const CrossoverSettings& s = rig->settings();
  EXPECT_EQ(rig->sampleRate(), 44100);
  EXPECT_EQ(rig->fullScale(), 2147483392.0);
  EXPECT_FALSE(rig->running());
  EXPECT_EQ(s.bypass, 0);
  EXPECT_EQ(s.mute, 0);
  EXPECT_EQ(s.linkChannels, 0);
  EXPECT_EQ(s.currentChannel, 1);
  EXPECT_EQ(s.currentBand, 1);
  EXPECT_EQ(s.fftFloorDb, -80);
  for (const PresetRecord& preset : s.presets) {
    EXPECT_EQ(preset.stored, 0);
    EXPECT_EQ(preset.masterGainDb, 0);
    EXPECT_EQ(preset.filterKind[0], 0);
  }
  for (const ChannelSettings& channel : s.channels) {
    EXPECT_EQ(channel.muteAll, 0);
    EXPECT_EQ(channel.masterGainDb, 0);
    EXPECT_EQ(channel.masterGainLinear, 1);
    for (int k = 0; k < kLockCount; ++k) EXPECT_EQ(channel.crossoverLock[k], 0);
    for (const BandSettings& band : channel.bands) {
      EXPECT_EQ(band.slopeOrder, 4);
      EXPECT_EQ(band.prototype, kLinkwitzRiley);
      EXPECT_EQ(band.markerLevelDb, -6);
      EXPECT_EQ(band.gainDb, 0);
      EXPECT_EQ(band.gainLinear, 1);
      EXPECT_EQ(band.invertPhase, 0);
      EXPECT_EQ(band.bandLock, 0);
      EXPECT_EQ(band.delaySamples, 0);
      EXPECT_EQ(band.delayLine, nullptr);
      EXPECT_EQ(band.outputBlock, nullptr);
      EXPECT_EQ(band.active, 1);
      EXPECT_EQ(band.design.redesignRequested, 1);
    }
  }
}

TEST(CrossoverDefaults, EveryBandHasBothChainsAndIsDesignedOnce) {
  HostEventRecorder host;
  const auto crossover = std::make_unique<Crossover>(host, 48000, 32768.0);
  // One bracket per band for the first design, nothing else.
  EXPECT_EQ(host.events.size(), 16u);
  EXPECT_EQ(host.BracketPairs(), 8);
  for (const ChannelSettings& channel : crossover->settings().channels) {
    for (const BandSettings& band : channel.bands) {
      const BandFilterDesign& design = band.design;
      EXPECT_TRUE(test::MemoryIsZero(design.currentMemory));
      EXPECT_TRUE(test::MemoryIsZero(design.previousMemory));
      // Designed: Linkwitz-Riley 24 dB/oct is two order-4 sections, run as
      // two second-order sections (four for a band pass). Nothing has
      // sounded yet, so there is no crossfade from the identity chain that
      // the design replaced: the first block is filtered by the design alone.
      EXPECT_EQ(design.sectionCount, 2);
      EXPECT_EQ(design.currentChain.count, band.filterKind == kBandPass ? 4 : 2);
      EXPECT_EQ(design.crossfadePending, 0);
    }
  }
}

}  // namespace
}  // namespace trivo::crossover_test
