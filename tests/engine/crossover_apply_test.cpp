// Whole-channel changes: channel copy, preset store and recall, channel
// images, in their fixed order and under the lock rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/channel_image.h"
#include "support/crossover_recorders.h"
#include "support/design_marks.h"

namespace trivo::crossover_test {
namespace {

// Every setting field of a channel in one list, so that two channels or a
// channel and a preset compare as a whole.
std::vector<double> Fields(const ChannelImage& image) {
  std::vector<double> f = {static_cast<double>(image.muteAll), image.masterGainDb};
  for (int k = 0; k < kLockCount; ++k) f.push_back(image.crossoverLock[k]);
  for (const ChannelImage::Band& b : image.bands) {
    f.insert(f.end(), {b.lowFreq, b.highFreq, b.gainDb, static_cast<double>(b.invertPhase),
                       static_cast<double>(b.bandLock), static_cast<double>(b.delaySamples),
                       static_cast<double>(b.filterKind), static_cast<double>(b.prototype),
                       static_cast<double>(b.slopeOrder), static_cast<double>(b.active)});
  }
  return f;
}

std::vector<double> Fields(const ChannelSettings& channel) {
  return Fields(ImageOfChannel(channel));
}
std::vector<double> Fields(const PresetRecord& preset) { return Fields(ImageOfPreset(preset)); }

// A channel far from the defaults, made consistent through the setters.
void Customise(Crossover& c, int ch) {
  c.SetMuteAll(ch, 1, kAlone);
  c.SetMasterGain(ch, -3, kAlone);
  c.SetPrototype(ch, 0, kButterworth, kAlone);
  c.SetSlopeOrder(ch, 0, 3, kAlone);
  c.SetHighFrequency(ch, 0, 500, kAlone);
  c.SetBandGain(ch, 0, 2, kAlone);
  c.SetInvertPhase(ch, 0, 1, kAlone);
  c.SetFilterKind(ch, 1, kHighPass, kAlone);
  c.SetPrototype(ch, 2, kBessel, kAlone);
  c.SetSlopeOrder(ch, 2, 3, kAlone);
  c.SetBandGain(ch, 2, -5, kAlone);
  c.SetDelay(ch, 2, 12, kAlone);
  c.SetBandLock(ch, 2, 1, kAlone);
  c.SetBandActive(ch, 3, 0, kAlone);
  c.SetCrossoverLock(ch, 1, 1, kAlone);  // band 2's low edge meets band 1's 500 Hz
}


TEST(CrossoverApply, CopyChannelMakesTheDestinationEqualAndRedesigns) {
  CrossoverRig rig;
  Customise(*rig, 0);
  ASSERT_EQ(rig->settings().channels[0].bands[1].lowFreq, 500);
  ASSERT_EQ(rig->settings().channels[0].crossoverLock[0], 1);
  MarkDesignsStale(*rig);
  rig.ClearEvents();
  rig->ApplySettings(kApplyCopyChannel, 1, 0);
  const ChannelSettings& left = rig->settings().channels[0];
  const ChannelSettings& right = rig->settings().channels[1];
  EXPECT_EQ(Fields(right), Fields(left));
  EXPECT_NE(right.bands[2].delayLine, left.bands[2].delayLine);
  EXPECT_TRUE(AllDesignsFollowSettings(*rig));
  EXPECT_EQ(rig.observer.events.back(), "refresh");
}

TEST(CrossoverApply, SettersRunInTheirFixedOrder) {
  CrossoverRig rig;
  // The right channel differs from the left in band 1's every field, in its
  // channel switches and in lock 3.
  rig->SetMuteAll(1, 1, kAlone);
  rig->SetMasterGain(1, 2, kAlone);
  rig->SetBandActive(1, 0, 0, kAlone);
  rig->SetPrototype(1, 0, kButterworth, kAlone);
  rig->SetSlopeOrder(1, 0, 3, kAlone);
  rig->SetFilterKind(1, 0, kBandPass, kAlone);
  rig->SetLowFrequency(1, 0, 100, kAlone);
  rig->SetHighFrequency(1, 0, 1000, kAlone);
  rig->SetBandGain(1, 0, 1, kAlone);
  rig->SetInvertPhase(1, 0, 1, kAlone);
  rig->SetBandLock(1, 0, 1, kAlone);
  rig->SetDelay(1, 0, 5, kAlone);
  rig->SetCrossoverLock(1, 3, 1, kAlone);
  rig.ClearEvents();
  rig->CopyChannel(0, 1);  // onto the current channel, whose band 1 is current
  EXPECT_EQ(rig.host.Notices(), (std::vector<std::string>{"29:6", "29:5", "29:19", "30:1", "29:11",
                                                          "29:13", "29:12", "29:9", "29:10", "29:8",
                                                          "29:14", "29:17", "29:15", "29:20"}));
  EXPECT_EQ(Fields(rig->settings().channels[0]), Fields(rig->settings().channels[1]));
}

TEST(CrossoverApply, ChannelImageReadsOnlySettingsAndKeepsTheLockRules) {
  CrossoverRig rig;
  auto image = std::make_unique<ChannelSettings>();
  image->bands[0].filterKind = kHighPass;  // lock 1 cannot join a high pass below it
  image->bands[1].filterKind = kBandPass;
  image->bands[2].filterKind = kBandPass;
  image->bands[3].filterKind = kHighPass;
  for (int b = 0; b < kBandCount; ++b) {
    image->bands[b].lowFreq = b == 0 ? 40 : 1000.0 * b;
    image->bands[b].highFreq = 1000.0 * b + 500;
  }
  image->crossoverLock[0] = 1;
  image->crossoverLock[2] = 1;
  // Run-time parts of the record are not settings and must not be used.
  image->bands[2].delaySamples = 12;
  image->bands[2].delayLine = reinterpret_cast<double*>(0x10);
  image->bands[2].design.sectionCount = 99;
  image->bands[2].outputBlock = reinterpret_cast<double*>(0x20);

  rig->ApplySettings(kApplyChannelImage, 1, reinterpret_cast<std::intptr_t>(image.get()));
  const ChannelSettings& right = rig->settings().channels[1];
  EXPECT_EQ(right.crossoverLock[0], 0);
  EXPECT_EQ(right.crossoverLock[1], 0);
  EXPECT_EQ(right.crossoverLock[2], 1);
  EXPECT_EQ(right.bands[0].filterKind, kHighPass);
  EXPECT_EQ(right.bands[0].lowFreq, 40);
  EXPECT_EQ(right.bands[2].delaySamples, 12);
  ASSERT_NE(right.bands[2].delayLine, nullptr);
  EXPECT_NE(right.bands[2].delayLine, image->bands[2].delayLine);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(right.bands[2].delayLine[i], 0);
  EXPECT_EQ(right.bands[2].outputBlock, nullptr);
  EXPECT_LE(right.bands[2].design.sectionCount, kMaxSections);
  // Lock 3 is on as in the image, and each edge is the image's own: a
  // whole-channel apply reproduces the image (a saved channel whose locked
  // neighbour's limits kept an edge from following comes back as saved).
  EXPECT_EQ(right.bands[2].highFreq, 2500);
  EXPECT_EQ(right.bands[3].lowFreq, 3000);
}

TEST(CrossoverApply, StoreWritesThePresetAloneAndRecallAppliesIt) {
  CrossoverRig rig;
  Customise(*rig, 0);
  rig.ClearEvents();
  rig->ApplySettings(kApplyStorePreset, 2, 0);
  const PresetRecord& preset = rig->settings().presets[2];
  EXPECT_EQ(preset.stored, 1);
  EXPECT_EQ(Fields(preset), Fields(rig->settings().channels[0]));
  EXPECT_EQ(rig->settings().presets[0].stored, 0);
  EXPECT_TRUE(rig.host.events.empty());
  EXPECT_TRUE(rig.observer.events.empty());

  MarkDesignsStale(*rig);
  rig->ApplySettings(kApplyRecallPreset, 1, 2);
  EXPECT_EQ(Fields(rig->settings().channels[1]), Fields(preset));
  EXPECT_TRUE(AllDesignsFollowSettings(*rig));
  EXPECT_EQ(rig.observer.events.back(), "refresh");
}

TEST(CrossoverApply, RecallIgnoresTheStoredFlagAndClampsTheEmptySlot) {
  CrossoverRig rig;
  rig->RecallPreset(0, 1);  // never stored: zeros throughout
  const BandSettings& band = rig->settings().channels[0].bands[1];
  EXPECT_EQ(band.active, 0);
  EXPECT_EQ(band.filterKind, 0);
  EXPECT_EQ(band.slopeOrder, 0);
  EXPECT_EQ(band.lowFreq, 5);
  EXPECT_EQ(band.highFreq, 6);
}

TEST(CrossoverApply, LinkedRecallSetsBothChannels) {
  CrossoverRig source;
  Customise(*source, 0);
  source->StorePreset(0, 0);
  CrossoverRig rig;
  rig->settings().presets[0] = source->settings().presets[0];
  rig->SetLinkChannels(1);
  rig->RecallPreset(0, 0);
  EXPECT_EQ(Fields(rig->settings().channels[0]), Fields(rig->settings().presets[0]));
  EXPECT_EQ(Fields(rig->settings().channels[1]), Fields(rig->settings().presets[0]));
}

TEST(CrossoverApply, UnknownModesAndIndicesDoNothing) {
  CrossoverRig rig;
  Customise(*rig, 1);
  const std::vector<double> left = Fields(rig->settings().channels[0]);
  rig.ClearEvents();
  const struct {
    int mode;
    int index;
    std::intptr_t record;
  } kCases[] = {{4, 0, 1},
                {-1, 0, 1},
                {kApplyCopyChannel, 2, 1},
                {kApplyCopyChannel, 0, 2},
                {kApplyCopyChannel, 0, -1},
                {kApplyStorePreset, 3, 0},
                {kApplyStorePreset, 0, 2},
                {kApplyRecallPreset, 0, 3},
                {kApplyRecallPreset, -1, 0},
                {kApplyChannelImage, 0, 0},
                {kApplyChannelImage, 2, 1}};
  for (const auto& c : kCases) rig->ApplySettings(c.mode, c.index, c.record);
  EXPECT_EQ(Fields(rig->settings().channels[0]), left);
  for (const PresetRecord& preset : rig->settings().presets) EXPECT_EQ(preset.stored, 0);
  EXPECT_TRUE(rig.host.events.empty());
  EXPECT_TRUE(rig.observer.events.empty());
}

}  // namespace
}  // namespace trivo::crossover_test
