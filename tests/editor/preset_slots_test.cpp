#include "editor/preset_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/crossover.h"
#include "support/recording_host.h"

namespace {

using editor_test::RecordingHost;

// Three radio buttons that uncheck themselves when clicked while checked,
// as a check button does before it notifies its parent.
class FakePresetButtons final : public trivo::PresetButtons {
 public:
  bool IsChecked(int slot) const override { return checked[slot]; }
  void ShowChecked(int slot, bool on) override { checked[slot] = on; }
  // Toggles before it notifies, so OnPresetClicked finds the button already changed: clicking the
  // checked slot 0 arrives with no button checked, and clicking slot 1 arrives with slots 0 and 1
  // both checked.
  void Click(trivo::PresetSlots& slots, int slot) {
    checked[slot] = !checked[slot];
    slots.OnPresetClicked(slot);
  }
  // Slot 0 starts checked, matching the slot that the tests treat as selected before the first
  // click.
  std::array<bool, 3> checked{true, false, false};
  int CheckedCount() const {
    return static_cast<int>(std::count(checked.begin(), checked.end(), true));
  }
};

class CountingObserver final : public trivo::SettingsObserver {
 public:
  void RefreshResponse() override { ++refreshes; }
  int refreshes = 0;
};

class PresetSlotsTest : public ::testing::Test {
 protected:
  PresetSlotsTest()
      : crossover(std::make_unique<trivo::Crossover>(host, 48000, 32768.0)),
        slots(*crossover, ui, buttons) {
    crossover->SetObserver(&observer);
    // Drops whatever building the engine recorded, so a test starts with an empty event list.
    host.Clear();
  }
  // The observer is declared after the engine and so is destroyed before it; detaching it first
  // keeps the engine from holding a pointer to a dead object.
  ~PresetSlotsTest() override { crossover->SetObserver(nullptr); }

  trivo::ChannelSettings& Channel(int ch) { return crossover->settings().channels[ch]; }
  // "131" is what RecordingHost records for BeginCriticalChange, so this tells whether a critical
  // change was opened since the last Clear.
  bool Redesigned() const {
    return std::find(host.events.begin(), host.events.end(), "131") != host.events.end();
  }

  // The order of these members matters: the engine is built on host, and slots on the engine, ui
  // and buttons, so slots must come last and is destroyed first.
  RecordingHost host;
  std::unique_ptr<trivo::Crossover> crossover;
  trivo::EditorUiState ui;
  FakePresetButtons buttons;
  CountingObserver observer;
  trivo::PresetSlots slots;
};

TEST_F(PresetSlotsTest, LeavingASlotStoresItAndEnteringAnEmptyOneChangesNothing) {
  crossover->SetBandGain(0, 0, 4.5, trivo::kLockWalkAndLink);
  host.Clear();

  // Slot 0 is left and takes the current settings; slot 1 has stored == 0, so there is nothing to
  // recall from it.
  buttons.Click(slots, 1);

  const trivo::PresetRecord& a = crossover->settings().presets[0];
  EXPECT_EQ(a.stored, 1);
  EXPECT_EQ(a.gainDb[0], 4.5);
  // The test did not set this frequency, so the record covers values still at their defaults too,
  // not just the changed gain.
  EXPECT_EQ(a.lowFreq[1], 600.0);
  EXPECT_EQ(crossover->settings().presets[1].stored, 0);
  EXPECT_EQ(ui.selectedPreset, 1);
  EXPECT_EQ(buttons.checked, (std::array<bool, 3>{false, true, false}));
  EXPECT_TRUE(host.events.empty()) << "no setter, no redesign";
  EXPECT_EQ(observer.refreshes, 0);
}

TEST_F(PresetSlotsTest, ReturningToAStoredSlotStoresTheOtherAndRecallsIt) {
  buttons.Click(slots, 1);  // A stored with the defaults
  crossover->SetBandGain(0, 0, -7.0, trivo::kLockWalkAndLink);
  crossover->SetSlopeOrder(0, 2, 8, trivo::kLinked);
  crossover->DesignBandFilters();  // as every caller of a setter that returns 2
  host.Clear();
  observer.refreshes = 0;

  // Storing has to come before recalling: slot 1 must receive -7.0 dB and order 8 before slot 0
  // puts 0.0 dB and order 4 back into the channel.
  buttons.Click(slots, 0);

  EXPECT_EQ(crossover->settings().presets[1].gainDb[0], -7.0);
  EXPECT_EQ(crossover->settings().presets[1].slopeOrder[2], 8);
  EXPECT_EQ(Channel(0).bands[0].gainDb, 0.0);
  EXPECT_EQ(Channel(0).bands[2].slopeOrder, 4);
  const std::vector<int> notices = host.Notices();
  EXPECT_NE(std::find(notices.begin(), notices.end(), 8), notices.end())
      << "the current band's gain is announced";
  EXPECT_TRUE(Redesigned());
  EXPECT_GE(observer.refreshes, 1);
  EXPECT_EQ(buttons.checked, (std::array<bool, 3>{true, false, false}));
}

TEST_F(PresetSlotsTest, ClickingTheSelectedSlotOnlyChecksItAgain) {
  // The fake unchecks slot 0 before the call, so the check found afterwards was put back by
  // OnPresetClicked.
  buttons.Click(slots, 0);

  EXPECT_EQ(buttons.checked, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(crossover->settings().presets[0].stored, 0);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(PresetSlotsTest, SlotsFollowTheCurrentChannel) {
  crossover->SetBandGain(0, 3, 6.0, trivo::kLockWalkAndLink);
  buttons.Click(slots, 1);  // A holds the left channel
  // currentChannel counts from 1 while channels is indexed from 0, so 2 selects channels[1].
  crossover->SetCurrentChannel(2);
  host.Clear();

  buttons.Click(slots, 0);  // B holds the right channel, A goes onto the right

  EXPECT_EQ(crossover->settings().presets[1].gainDb[3], 0.0);
  EXPECT_EQ(Channel(1).bands[3].gainDb, 6.0);
  EXPECT_EQ(Channel(0).bands[3].gainDb, 6.0);
  EXPECT_EQ(crossover->settings().currentChannel, 2);
}

TEST_F(PresetSlotsTest, WithLinkOnARecallSetsBothChannels) {
  crossover->SetMasterGain(0, -4.0, trivo::kAlone);
  buttons.Click(slots, 1);  // A: left at -4 dB master
  // Moves the left channel away from the stored -4 dB, so that finding -4 afterwards proves the
  // recall wrote it.
  crossover->SetMasterGain(0, 0.0, trivo::kAlone);
  crossover->SetLinkChannels(1);

  buttons.Click(slots, 0);

  EXPECT_EQ(Channel(0).masterGainDb, -4.0);
  EXPECT_EQ(Channel(1).masterGainDb, -4.0);
}

TEST_F(PresetSlotsTest, ARecallLeavesTheInstanceSwitchesAndTheEditorsChoices) {
  crossover->SetDelay(0, 1, 96, trivo::kLinked);
  buttons.Click(slots, 1);
  // Changed after slot 0 was stored, so a recall that reached these switches would show up in the
  // checks below.
  crossover->SetBypass(1);
  crossover->SetFftFloor(-120);
  // Differs from the stored 96, so reading 96 back shows that the recall ran and the other checks
  // do not pass merely because nothing happened.
  crossover->SetDelay(0, 1, 0, trivo::kLinked);
  ui.delayInMs[1] = 1;

  buttons.Click(slots, 0);

  EXPECT_EQ(Channel(0).bands[1].delaySamples, 96);
  EXPECT_EQ(crossover->settings().bypass, 1);
  EXPECT_EQ(crossover->settings().linkChannels, 0);
  EXPECT_EQ(crossover->settings().fftFloorDb, -120);
  EXPECT_EQ(ui.delayInMs[1], 1);
}

TEST_F(PresetSlotsTest, SelectPresetButtonMovesTheCheckWithoutStoring) {
  slots.SelectPresetButton(2);

  EXPECT_EQ(buttons.checked, (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(ui.selectedPreset, 2);
  for (const trivo::PresetRecord& p : crossover->settings().presets) EXPECT_EQ(p.stored, 0);

  // There are slots 0 to 2 only; a number outside them is ignored and leaves both the selection
  // and the single check in place.
  slots.SelectPresetButton(5);
  EXPECT_EQ(ui.selectedPreset, 2);
  EXPECT_EQ(buttons.CheckedCount(), 1);
}

struct CopyCase {
  int source;
  int current;
};

// PresetSlotsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChannelCopyTest : public PresetSlotsTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(ChannelCopyTest, DestinationTakesEverySettingOfTheSource) {
  const int src = GetParam().source;
  const int dst = 1 - src;
  // A setting equal on both channels from the start would pass the comparisons below without being
  // copied, so the source gets values of its own first.
  crossover->SetMuteAll(src, 1, trivo::kLinked);
  crossover->SetMasterGain(src, 3.5, trivo::kLinked);
  crossover->SetPrototype(src, 1, trivo::kButterworth, trivo::kLinked);
  crossover->SetSlopeOrder(src, 1, 3, trivo::kLinked);
  crossover->SetHighFrequency(src, 1, 2500, trivo::kLockWalkAndLink);
  crossover->SetBandGain(src, 2, -2.0, trivo::kLinked);
  crossover->SetInvertPhase(src, 3, 1, trivo::kLinked);
  crossover->SetDelay(src, 0, 77, trivo::kLinked);
  // The lock number passed here counts from 1: lock 2 is expected in crossoverLock[1] below.
  crossover->SetCrossoverLock(src, 2, 1, trivo::kLinked);
  crossover->SetBandActive(src, 0, 0, trivo::kLinked);
  crossover->SetCurrentChannel(GetParam().current + 1);
  host.Clear();

  if (src == 0)
    slots.CopyLeftToRight();
  else
    slots.CopyRightToLeft();

  const trivo::ChannelSettings& s = Channel(src);
  const trivo::ChannelSettings& d = Channel(dst);
  EXPECT_EQ(d.muteAll, s.muteAll);
  EXPECT_EQ(d.masterGainDb, s.masterGainDb);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d.crossoverLock[k], s.crossoverLock[k]) << k;
  // Two zeros would also compare equal, so this checks the value itself.
  EXPECT_EQ(d.crossoverLock[1], 1);
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(d.bands[b].lowFreq, s.bands[b].lowFreq);
    EXPECT_EQ(d.bands[b].highFreq, s.bands[b].highFreq);
    EXPECT_EQ(d.bands[b].gainDb, s.bands[b].gainDb);
    EXPECT_EQ(d.bands[b].invertPhase, s.bands[b].invertPhase);
    EXPECT_EQ(d.bands[b].delaySamples, s.bands[b].delaySamples);
    EXPECT_EQ(d.bands[b].filterKind, s.bands[b].filterKind);
    EXPECT_EQ(d.bands[b].prototype, s.bands[b].prototype);
    EXPECT_EQ(d.bands[b].slopeOrder, s.bands[b].slopeOrder);
    EXPECT_EQ(d.bands[b].active, s.bands[b].active);
  }
  // Must hold as well when the destination is not the current channel.
  EXPECT_EQ(crossover->settings().currentChannel, GetParam().current + 1);
  EXPECT_TRUE(Redesigned());
}

INSTANTIATE_TEST_SUITE_P(Directions, ChannelCopyTest,
                         ::testing::Values(CopyCase{0, 0}, CopyCase{0, 1}, CopyCase{1, 0},
                                           CopyCase{1, 1}),
                         [](const ::testing::TestParamInfo<CopyCase>& info) {
                           // The std::string makes + join the parts, which are plain literals
                           // otherwise; CopyCase{1, 0} becomes RightToLeft_LeftCurrent.
                           return std::string(info.param.source == 0 ? "LeftToRight"
                                                                     : "RightToLeft") +
                                  (info.param.current == 0 ? "_LeftCurrent" : "_RightCurrent");
                         });

}  // namespace
