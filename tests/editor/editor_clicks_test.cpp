// Clicks on the editor's controls reach the settings through the setters:
// the setting changes and the host receives the setter's notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/editor_rig.h"

namespace editor_test {
namespace {

// One click and what must follow from it. The predicate must be false before the click and true
// after it.
struct ClickCase {
  const char* name;
  int x, y;  // a point inside the control
  std::function<bool(const trivo::CrossoverSettings&)> changed;
  // Other notices may arrive beside the listed one without failing the case; -1 is strict and
  // demands an empty list.
  int notice;  // a parameter index the host must receive; -1: no notice at all
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of a dump
// of its bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

std::vector<ClickCase> ClickCases() {
  using S = const trivo::CrossoverSettings&;
  // Array indices count from 0 but currentBand and currentChannel from 1, so a click in the second
  // band changes bands[1] and makes currentBand 2.
  return {
      {"Bypass", 475, 341, [](S s) { return s.bypass == 1; }, 1},
      {"Link", 55, 334, [](S s) { return s.linkChannels == 1; }, 3},
      {"ChannelRight", 96, 336, [](S s) { return s.currentChannel == 2; }, 4},
      {"MuteRightWhileLeftIsCurrent", 150, 335,
       [](S s) { return s.channels[1].muteAll == 1 && s.channels[0].muteAll == 0; }, -1},
      {"MuteLeft", 126, 335, [](S s) { return s.channels[0].muteAll == 1; }, 6},
      {"CrossoverLock23", 251, 190, [](S s) { return s.channels[0].crossoverLock[1] == 1; }, 20},
      {"Phase2SelectsBand2", 144, 294,
       [](S s) { return s.channels[0].bands[1].invertPhase == 1 && s.currentBand == 2; }, 7},
      {"Active3", 363, 277,
       [](S s) { return s.channels[0].bands[2].active == 0 && s.currentBand == 3; }, 7},
      {"BandLock4", 485, 293,
       [](S s) { return s.channels[0].bands[3].bandLock == 1 && s.currentBand == 4; }, 7},
      {"FilterKind1LowPassToBandPass", 20, 280,
       [](S s) { return s.channels[0].bands[0].filterKind == trivo::kBandPass; }, 12},
      {"FilterKind4HighPassToLowPass", 392, 280,
       [](S s) { return s.channels[0].bands[3].filterKind == trivo::kLowPass; }, 7},
  };
}

class EditorClickTest : public EditorTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(EditorClickTest, ChangesTheSettingThroughItsSetter) {
  const ClickCase& c = GetParam();
  // Guards against a default that already satisfies the predicate, which would let a click without
  // effect pass.
  ASSERT_FALSE(c.changed(settings()));

  Click(c.x, c.y);

  EXPECT_TRUE(c.changed(settings()));
  const std::vector<int> notices = host.Notices();
  if (c.notice < 0)
    EXPECT_TRUE(notices.empty());
  else
    EXPECT_NE(std::find(notices.begin(), notices.end(), c.notice), notices.end());
}

INSTANTIATE_TEST_SUITE_P(Controls, EditorClickTest, ::testing::ValuesIn(ClickCases()),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// The left channel is current at the start. Clicking its button again must neither uncheck it nor
// send a notice, and the pixels are compared as well because the settings alone would not show a
// wrongly drawn button.
TEST_F(EditorTest, ClickingTheCheckedChannelButtonKeepsItCheckedAndChangesNothing) {
  Click(16, 336);

  EXPECT_EQ(settings().currentChannel, 1);
  EXPECT_TRUE(host.Notices().empty());
  const Pixels checked = ButtonFrame(132, 2, 1);
  EXPECT_EQ(DifferingPixels(ClientRegion(13, 333, checked.width, checked.height), checked), 0);
}

// The table above steps from low pass to band pass and from high pass to low pass. This step needs
// the kind set beforehand, so it has a test of its own.
TEST_F(EditorTest, FilterKindSelectorCyclesFromAllPassToHighPass) {
  crossover().SetFilterKind(0, 1, trivo::kAllPass, trivo::kLinked);
  Click(144, 280);
  EXPECT_EQ(Band(0, 1).filterKind, trivo::kHighPass);
}

TEST_F(EditorTest, ChannelButtonShowsTheOtherChannelsValues) {
  // kAlone keeps the gain on the right channel. The left one, still shown, must go on reading 0.0,
  // which proves that the later -4.5 comes from switching channels.
  crossover().SetBandGain(1, 2, -4.5, trivo::kAlone);
  const trivo::EditorControls& c = editor().controls();
  EXPECT_STREQ(c.bands[2].gainReadout->text(), "0.0");

  Click(96, 336);

  EXPECT_STREQ(c.bands[2].gainReadout->text(), "-4.5");
  EXPECT_FLOAT_EQ(c.bands[2].gainSlider->value(), -4.5f);
  // After the switch both buttons must be redrawn: the left one with frame 0, the right one with
  // frame 1.
  const Pixels left = ButtonFrame(132, 2, 0);
  const Pixels right = ButtonFrame(133, 2, 1);
  EXPECT_EQ(DifferingPixels(ClientRegion(13, 333, left.width, left.height), left), 0);
  EXPECT_EQ(DifferingPixels(ClientRegion(93, 333, right.width, right.height), right), 0);
}

}  // namespace
}  // namespace editor_test
