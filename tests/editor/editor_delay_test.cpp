// The delay fields and their unit labels: samples or milliseconds, typed
// commits, and a sample-rate change that keeps a delay's time.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/windows/user_api.h"
#include "support/editor_rig.h"

namespace editor_test {
namespace {

// Left edges of the four bands' delay fields and unit labels, in editor client coordinates. The
// helpers add 9 or 8 pixels to click inside them.
constexpr int kFieldX[4] = {83, 207, 332, 455};
constexpr int kUnitX[4] = {101, 225, 350, 473};

class EditorDelayTest : public EditorTest {
 protected:
  const trivo::BandControls& Controls(int b) { return editor().controls().bands[b]; }
  void ToggleUnit(int b) { Click(kUnitX[b] + 8, 266); }
  // The click opens the field for typing and Return commits the text, so the typed value takes the
  // same path as a user's entry.
  void Commit(int b, const char* typed) {
    Click(kFieldX[b] + 9, 266);
    TypeText(typed);
    Key(platform::VK_RETURN);
  }
};

TEST_F(EditorDelayTest, UnitToggleShowsMillisecondsAndBack) {
  // 480 samples at 48000 Hz are exactly 10 ms, so the text has no rounding in it.
  crossover().SetDelay(0, 0, 480, trivo::kLinked);
  ToggleUnit(0);
  EXPECT_STREQ(Controls(0).delayField->text(), "10.00");
  EXPECT_STREQ(Controls(0).delayUnitLabel->text(), "ms");
  EXPECT_DOUBLE_EQ(Controls(0).delayField->maximum, 65536.0 * 1000.0 / 48000.0);
  // The toggle changes only how the delay is shown; the stored count of samples stays. The field's
  // maximum follows the unit: 65536 samples read as about 1365.33 ms.
  EXPECT_EQ(Band(0, 0).delaySamples, 480);

  ToggleUnit(0);
  EXPECT_STREQ(Controls(0).delayField->text(), "480");
  EXPECT_STREQ(Controls(0).delayUnitLabel->text(), "sam.");
  EXPECT_DOUBLE_EQ(Controls(0).delayField->maximum, 65536.0);
}

// `typed` is in the unit that `milliseconds` selects, while `before` and `samples` are always
// counts of samples.
struct CommitCase {
  const char* name;
  int rate;
  int before;  // samples
  bool milliseconds;
  const char* typed;
  int samples;
  const char* shown;
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

class EditorDelayCommitTest : public EditorDelayTest,
                              public ::testing::WithParamInterface<CommitCase> {};

TEST_P(EditorDelayCommitTest, TypedNumberSetsTheDelay) {
  const CommitCase& c = GetParam();
  // Sets up the editor at the case's rate before the delay and the unit are set.
  Build(c.rate);
  crossover().SetDelay(0, 1, c.before, trivo::kLinked);
  if (c.milliseconds) ToggleUnit(1);
  host.Clear();

  Commit(1, c.typed);

  EXPECT_EQ(Band(0, 1).delaySamples, c.samples);
  EXPECT_STREQ(Controls(1).delayField->text(), c.shown);
  // The commit was in the band with index 1, which currentBand counts as 2.
  EXPECT_EQ(settings().currentBand, 2);
}

// Typed values are rounded to whole samples: 0.01 ms at 44100 Hz is 0.441 samples and becomes 0,
// and 12.9 becomes 13. The rounding to zero starts from 100 samples, so an ignored entry would
// fail.
INSTANTIATE_TEST_SUITE_P(
    Commits, EditorDelayCommitTest,
    ::testing::Values(CommitCase{"TenMsAt44k1", 44100, 0, true, "10", 441, "10.00"},
                      CommitCase{"HundredthOfAMsRoundsToZero", 44100, 100, true, "0.01", 0, "0.00"},
                      CommitCase{"FractionalSamplesShowRounded", 48000, 0, false, "12.9", 13, "13"},
                      CommitCase{"BeyondTheLineIsClamped", 48000, 0, false, "70000", 65536,
                                 "65536"}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

// Band 1 is shown in milliseconds and band 3 in samples, so one rate change exercises both rules.
TEST_F(EditorDelayTest, SampleRateChangeKeepsTheTimeOfADelayInMilliseconds) {
  Build(44100);
  crossover().SetDelay(0, 0, 441, trivo::kLinked);
  crossover().SetDelay(0, 2, 300, trivo::kLinked);
  ToggleUnit(0);
  ASSERT_STREQ(Controls(0).delayField->text(), "10.00");

  // The editor is told the new rate before the crossover changes to it; the checks below cover the
  // two calls in this order.
  editor().UpdateSampleRate(88200);
  crossover().ChangeSampleRate(88200);

  // Twice the rate needs twice the samples for the same 10 ms: 441 becomes 882. The longest delay,
  // still 65536 samples, shrinks to about 743.04 ms.
  EXPECT_EQ(Band(0, 0).delaySamples, 882);
  EXPECT_STREQ(Controls(0).delayField->text(), "10.00");
  EXPECT_EQ(Band(0, 2).delaySamples, 300) << "a delay in samples keeps its count";
  EXPECT_DOUBLE_EQ(Controls(0).delayField->maximum, 65536000.0 / 88200.0);
}

}  // namespace
}  // namespace editor_test
