// The delay fields of the real editor: one text per value on every path,
// fitting the 18-pixel field at the largest values of both units; a rate
// change that keeps both channels' delays in milliseconds; and the wheel
// over a closed delay field or a gain slider, stepping them as it steps the
// knobs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <string>
#include <tuple>

#include "support/editor_rig.h"

namespace editor_test {
namespace {

constexpr int kFieldX[4] = {83, 207, 332, 455};
constexpr int kUnitX[4] = {101, 225, 350, 473};
constexpr int kFieldY = 262, kFieldWidth = 18, kFieldHeight = 10;

class EditorDelayFieldTest : public EditorTest {
 protected:
  trivo::EditBox& Field(int b) { return *editor().controls().bands[b].delayField; }
  bool InMs(int b) { return editor().uiState().delayInMs[b] != 0; }
  void ToggleUnit(int b) { Click(kUnitX[b] + 8, 266); }
  void UseUnit(int b, bool ms) {
    if (InMs(b) != ms) ToggleUnit(b);
  }
  void Type(int b, const char* text) {
    Click(kFieldX[b] + 9, 266);
    TypeText(text);
    Key(platform::VK_RETURN);
  }
  // Focus on the editor, away from every control, then the pointer over `x, y`.
  void PointAt(int x, int y) {
    Click(250, 235);
    MoveTo(x, y);
  }
};

// One text per value.
enum class Path { kSetter, kTyped, kChannelRefresh, kUnitToggle, kWheel };

struct TextCase {
  const char* name;
  int rate;
  int samples;
  bool ms;
  const char* text;
};

class EditorDelayTextTest : public EditorDelayFieldTest,
                            public ::testing::WithParamInterface<std::tuple<TextCase, Path>> {};

TEST_P(EditorDelayTextTest, EveryPathShowsOneTextThatFits) {
  const TextCase& c = std::get<0>(GetParam());
  const Path path = std::get<1>(GetParam());
  Build(c.rate);
  switch (path) {
    case Path::kSetter:
      UseUnit(0, c.ms);
      crossover().SetDelay(0, 0, c.samples, trivo::kLinked);
      break;
    case Path::kTyped: {
      UseUnit(0, c.ms);
      char typed[32];
      std::snprintf(typed, sizeof typed, "%.6f", c.ms ? c.samples * 1000.0 / c.rate : 1.0 * c.samples);
      Type(0, typed);
      break;
    }
    case Path::kChannelRefresh:
      UseUnit(0, c.ms);
      Click(96, 336);  // right channel shown
      crossover().SetDelay(0, 0, c.samples, trivo::kAlone);
      Click(16, 336);  // left again: every control refreshed
      break;
    case Path::kUnitToggle:
      UseUnit(0, !c.ms);
      crossover().SetDelay(0, 0, c.samples, trivo::kLinked);
      ToggleUnit(0);
      break;
    case Path::kWheel:
      UseUnit(0, c.ms);
      crossover().SetDelay(0, 0, c.samples - 1, trivo::kLinked);
      PointAt(kFieldX[0] + 9, 266);
      Wheel(120);
      break;
  }
  ASSERT_EQ(Band(0, 0).delaySamples, c.samples);
  EXPECT_STREQ(Field(0).text(), c.text);
  EXPECT_STREQ(editor().controls().bands[0].delayUnitLabel->text(), c.ms ? "ms" : "sam.");

  // The text fits: the field's first column holds none of it, and some of
  // it is drawn.
  const Pixels field = ClientRegion(kFieldX[0], kFieldY, kFieldWidth, kFieldHeight);
  const std::uint32_t background = field.At(0, kFieldHeight - 1);
  int inked = 0;
  for (int y = 0; y < kFieldHeight; ++y) {
    EXPECT_EQ(field.At(0, y), background) << "text cut at the left edge, row " << y;
    for (int x = 0; x < kFieldWidth; ++x) inked += field.At(x, y) != background ? 1 : 0;
  }
  EXPECT_GT(inked, 10);
}

const TextCase kTextCases[] = {
    {"LargestCountInSamples", 48000, 65536, false, "65536"},
    {"SamplesAt8k", 8000, 65536, false, "65536"},
    {"JustUnderATenthOfASecond", 48000, 4799, true, "99.98"},
    {"ATenthOfASecond", 48000, 4800, true, "100"},
    {"HundredFiftyMs", 48000, 7200, true, "150"},
    {"LargestTimeAt44k1", 44100, 65536, true, "1486"},
    {"LargestTimeAt8k", 8000, 65536, true, "8192"},
    {"LargestTimeAt192k", 192000, 65536, true, "341"},
    {"OneSampleAt96k", 96000, 1, true, "0.01"},
};

using TextParam = std::tuple<TextCase, Path>;

std::string TextCaseName(const ::testing::TestParamInfo<TextParam>& info) {
  static const char* const kPaths[] = {"Setter", "Typed", "ChannelRefresh", "UnitToggle", "Wheel"};
  return std::string(std::get<0>(info.param).name) + "_" +
         kPaths[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Paths, EditorDelayTextTest,
                         ::testing::Combine(::testing::ValuesIn(kTextCases),
                                            ::testing::Values(Path::kSetter, Path::kTyped,
                                                              Path::kChannelRefresh,
                                                              Path::kUnitToggle, Path::kWheel)),
                         TextCaseName);

// A rate change keeps the time of every delay shown in milliseconds, in
// both channels, whichever is shown.
struct RateCase {
  const char* name;
  int from, to;
  int left, right;  // band 1's delays before, samples
  int shown;        // channel shown, 0 left
};

class EditorDelayRateTest : public EditorDelayFieldTest,
                            public ::testing::WithParamInterface<RateCase> {};

TEST_P(EditorDelayRateTest, BothChannelsKeepTheirTime) {
  const RateCase& c = GetParam();
  Build(c.from);
  crossover().SetDelay(0, 0, c.left, trivo::kAlone);
  crossover().SetDelay(1, 0, c.right, trivo::kAlone);
  crossover().SetDelay(0, 2, 300, trivo::kAlone);
  crossover().SetDelay(1, 2, 500, trivo::kAlone);
  ToggleUnit(0);
  if (c.shown == 1) Click(96, 336);

  editor().UpdateSampleRate(c.to);
  crossover().ChangeSampleRate(c.to);

  auto kept = [&](int samples) {
    return static_cast<int>(std::floor(static_cast<double>(samples) * c.to / c.from + 0.5));
  };
  EXPECT_EQ(Band(0, 0).delaySamples, kept(c.left));
  EXPECT_EQ(Band(1, 0).delaySamples, kept(c.right));
  EXPECT_EQ(Band(0, 2).delaySamples, 300) << "a delay in samples keeps its count";
  EXPECT_EQ(Band(1, 2).delaySamples, 500);
  char text[16];
  const int shownSamples = c.shown == 0 ? kept(c.left) : kept(c.right);
  const double ms = shownSamples * 1000.0 / c.to;
  std::snprintf(text, sizeof text, ms < 100 ? "%.2f" : "%.0f", ms);
  EXPECT_STREQ(Field(0).text(), text);
  EXPECT_DOUBLE_EQ(Field(0).maximum, 65536000.0 / c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, EditorDelayRateTest,
    ::testing::Values(RateCase{"Up44k1To88k2", 44100, 88200, 441, 441, 0},
                      RateCase{"Up48kTo96kRightShown", 48000, 96000, 480, 1200, 1},
                      RateCase{"Down96kTo44k1", 96000, 44100, 9600, 960, 0},
                      RateCase{"Down48kTo32kRightShown", 48000, 32000, 7203, 17, 1}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

// The wheel over a closed delay field or a gain slider steps it: one step a
// notch, four with Control, eight with Shift (one sample, or one pixel of
// the slider's track).
enum class Target { kDelaySamples, kDelayMs, kGainSlider };

struct WheelCase {
  const char* name;
  Target target;
  int delta;
  int modifier;
  double change;  // in samples, or in pixels of the slider's track
};

// The gain at the slider's thumb position 28 - pixels (track 8..49, -18..18 dB).
double GainAtPixelsUp(double pixels) { return -18.0 + 36.0 * (49.0 - (28.0 - pixels)) / 41.0; }

class EditorWheelTest : public EditorDelayFieldTest,
                        public ::testing::WithParamInterface<WheelCase> {};

TEST_P(EditorWheelTest, WheelStepsTheControlUnderThePointer) {
  const WheelCase& c = GetParam();
  crossover().SetDelay(0, 1, 1000, trivo::kLinked);
  if (c.target == Target::kDelayMs) ToggleUnit(1);
  const double before = c.target == Target::kGainSlider ? Band(0, 1).gainDb : Band(0, 1).delaySamples;
  if (c.target == Target::kGainSlider) {
    PointAt(183 + 10, 184 + 40);  // band 2's slider, below its thumb
  } else {
    PointAt(kFieldX[1] + 9, 266);
  }
  Wheel(c.delta, c.modifier);
  if (c.target == Target::kGainSlider) {
    EXPECT_NEAR(Band(0, 1).gainDb, GainAtPixelsUp(c.change), 1e-5);
    EXPECT_EQ(before, 0.0);
    EXPECT_EQ(Band(0, 0).gainDb, 0.0);
  } else {
    EXPECT_EQ(Band(0, 1).delaySamples - before, c.change);
    EXPECT_FALSE(platform::IsWindowVisible(Field(1).edit_control())) << "the field stays closed";
    char text[16];
    const double shown = c.target == Target::kDelayMs ? Band(0, 1).delaySamples * 1000.0 / kRate
                                                      : Band(0, 1).delaySamples;
    std::snprintf(text, sizeof text, c.target == Target::kDelayMs ? "%.2f" : "%.0f", shown);
    EXPECT_STREQ(Field(1).text(), text);
  }
  EXPECT_EQ(Band(0, 1).highFreq, 3000.0) << "no knob turned";
}

INSTANTIATE_TEST_SUITE_P(
    Turns, EditorWheelTest,
    ::testing::Values(WheelCase{"DelayUp", Target::kDelaySamples, 120, 0, 1},
                      WheelCase{"DelayDownTwoNotches", Target::kDelaySamples, -240, 0, -2},
                      WheelCase{"DelayUpWithControl", Target::kDelaySamples, 120, platform::VK_CONTROL, 4},
                      WheelCase{"DelayUpWithShift", Target::kDelaySamples, 120, platform::VK_SHIFT, 8},
                      WheelCase{"MillisecondsUpOneSample", Target::kDelayMs, 120, 0, 1},
                      WheelCase{"MillisecondsDownWithShift", Target::kDelayMs, -120, platform::VK_SHIFT, -8},
                      WheelCase{"SliderUp", Target::kGainSlider, 120, 0, 1},
                      WheelCase{"SliderDownWithShift", Target::kGainSlider, -120, platform::VK_SHIFT, -8}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
