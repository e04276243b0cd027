// Knob drags change a band's frequency; a locked band refuses its knobs,
// phase button and gain slider but can still be unlocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/backends/backend_control.h"
#include "platform/windows/user_api.h"
#include "support/editor_rig.h"

namespace editor_test {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinAngle = kPi / 6;
constexpr double kSweep = 10 * kPi / 6;

// A band knob's square at (x, 197), 28 x 28: its centre and its dot circle.
struct KnobPlace {
  double cx, cy, r;
};
KnobPlace BandKnob(int x) { return KnobPlace{x + 14.0, 197 + 14.0, 10.0}; }

double AngleOfValue(double hz) {
  return kMinAngle + std::log(hz / 5.0) / std::log(22000.0 / 5.0) * kSweep;
}
double ValueOfAngle(double a) { return 5.0 * std::pow(22000.0 / 5.0, (a - kMinAngle) / kSweep); }

// Clockwise on the screen from straight down, as the dot is placed.
double PointerAngle(const KnobPlace& k, int x, int y) {
  double a = std::atan2(k.cx - x, y - k.cy);
  if (a < 0) a += 2 * kPi;
  return a;
}

class EditorKnobTest : public EditorTest {
 protected:
  // Grabs the dot of the knob at x showing `hz` and drags it to (toX, toY).
  void DragKnob(int x, double hz, int toX, int toY) {
    const KnobPlace k = BandKnob(x);
    const double a = AngleOfValue(hz);
    const int dotX = static_cast<int>(std::lround(k.cx - k.r * std::sin(a)));
    const int dotY = static_cast<int>(std::lround(k.cy + k.r * std::cos(a)));
    Press(dotX, dotY);
    MoveTo(toX, toY);
    Release(toX, toY);
  }
};

TEST_F(EditorKnobTest, DraggingBand1HighKnobSetsItsFrequency) {
  DragKnob(87, 400.0, 99, 195);

  const double expected = ValueOfAngle(PointerAngle(BandKnob(87), 99, 195));
  EXPECT_NEAR(Band(0, 0).highFreq, expected, 1e-3 * expected);
  EXPECT_LT(Band(0, 0).highFreq, 400.0);
  const std::vector<int> notices = host.Notices();
  EXPECT_NE(std::find(notices.begin(), notices.end(), 10), notices.end());
  EXPECT_EQ(settings().currentBand, 1) << "a knob does not select its band";
  char label[16];
  std::snprintf(label, sizeof label, "%.0f", Band(0, 0).highFreq);  // whole hertz, rounded
  EXPECT_STREQ(editor().controls().bands[0].highFreqReadout->text(), label);
}

TEST_F(EditorKnobTest, DraggingTheMasterKnobSetsTheMasterGain) {
  // Centre (401, 336); 0 dB sits at the top of the sweep.
  Press(401, 326);
  MoveTo(395, 330);
  Release(395, 330);
  const double a = std::atan2(401.0 - 395, 330.0 - 336);
  const double expected = -10.0 + (a - kMinAngle) / kSweep * 20.0;
  EXPECT_NEAR(settings().channels[0].masterGainDb, expected, 1e-3);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", settings().channels[0].masterGainDb);
  EXPECT_STREQ(editor().controls().masterReadout->text(), text);
}

// A knob selected by a press on its square (off its dot) turns one step of
// 1 / (4 pi) per wheel notch or arrow key; a double click puts it at its
// default, 1000 Hz.
enum class Gesture { kWheelUp, kArrowDown, kDoubleClick };

struct GestureCase {
  const char* name;
  Gesture gesture;
  double angleChange;  // NaN: the default value
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class EditorKnobGestureTest : public EditorKnobTest,
                              public ::testing::WithParamInterface<GestureCase> {};

TEST_P(EditorKnobGestureTest, TurnsBand2LowKnob) {
  Click(150, 200);  // band 2's f1 square, off the dot: selected
  switch (GetParam().gesture) {
    case Gesture::kWheelUp:
      platform::InjectWheel(120);
      Pump();
      break;
    case Gesture::kArrowDown:
      Key(platform::VK_DOWN);
      break;
    case Gesture::kDoubleClick:  // the second press comes at once
      Press(150, 200);
      Release(150, 200);
      Press(150, 200);
      Release(150, 200);
      break;
  }
  const double change = GetParam().angleChange;
  const double expected = change == change ? ValueOfAngle(AngleOfValue(600.0) + change) : 1000.0;
  EXPECT_NEAR(Band(0, 1).lowFreq, expected, 1e-6 * expected);
  EXPECT_DOUBLE_EQ(editor().knobs()->ValueOf(2), Band(0, 1).lowFreq);
}

constexpr double kStep = 1.0 / (4 * kPi);

INSTANTIATE_TEST_SUITE_P(
    Gestures, EditorKnobGestureTest,
    ::testing::Values(GestureCase{"WheelUp", Gesture::kWheelUp, kStep},
                      GestureCase{"ArrowDown", Gesture::kArrowDown, -kStep},
                      GestureCase{"DoubleClick", Gesture::kDoubleClick, std::nan("")}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

class EditorLockedBandTest : public EditorKnobTest {
 protected:
  void SetUp() override {
    EditorKnobTest::SetUp();
    Click(237, 294);  // band 2's lock button
    ASSERT_EQ(Band(0, 1).bandLock, 1);
    host.Clear();
  }
};

TEST_F(EditorLockedBandTest, KnobSnapsBackToTheFrequency) {
  DragKnob(147, 600.0, 159, 195);
  EXPECT_EQ(Band(0, 1).lowFreq, 600.0);
  EXPECT_DOUBLE_EQ(editor().knobs()->ValueOf(2), 600.0);
}

TEST_F(EditorLockedBandTest, PhaseButtonStaysAsThePhase) {
  Click(144, 294);
  EXPECT_EQ(Band(0, 1).invertPhase, 0);
  const Pixels unchecked = ButtonFrame(113, 2, 0);
  EXPECT_EQ(DifferingPixels(ClientRegion(141, 291, unchecked.width, unchecked.height), unchecked),
            0);
}

TEST_F(EditorLockedBandTest, GainSliderIsPutBack) {
  const Pixels before = ClientRegion(183, 184, 21, 56);
  // The thumb of a slider at 0 dB sits at the middle of the track.
  Press(193, 212);
  MoveTo(193, 195);
  Release(193, 195);
  EXPECT_EQ(Band(0, 1).gainDb, 0.0);
  EXPECT_FLOAT_EQ(editor().controls().bands[1].gainSlider->value(), 0.0f);
  EXPECT_EQ(DifferingPixels(ClientRegion(183, 184, 21, 56), before), 0);
}

TEST_F(EditorLockedBandTest, DelayUnitAndFieldRefuse) {
  Click(228, 265);  // unit label
  EXPECT_EQ(editor().uiState().delayInMs[1], 0);
  EXPECT_STREQ(editor().controls().bands[1].delayUnitLabel->text(), "sam.");
  EXPECT_EQ(editor().controls().bands[1].delayField->editable, 0);
}

TEST_F(EditorLockedBandTest, LockButtonStillUnlocks) {
  Click(237, 294);
  EXPECT_EQ(Band(0, 1).bandLock, 0);
  EXPECT_EQ(editor().controls().bands[1].delayField->editable, 1);
  DragKnob(147, 600.0, 159, 195);
  EXPECT_LT(Band(0, 1).lowFreq, 600.0);
}

}  // namespace
}  // namespace editor_test
