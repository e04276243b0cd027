// Turning the selected knob with the wheel and the arrow keys (with their
// Control and Shift factors), selection and deselection, double clicks back
// to the default, and which knob of several is hit.
#include <gtest/gtest.h>

#include <cmath>

#include "support/knob_harness.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

// The knob's square is 28 pixels a side, x 40 to 67 and y 30 to 57, so its centre is 40 + 14 = 54
// and 30 + 14 = 44. kCx and kCy have to change together with kLeft and kTop.
constexpr int kLeft = 40;
constexpr int kTop = 30;
constexpr int kCx = 54;
constexpr int kCy = 44;
// Spelled out to full double precision because turned angles are compared to within 1e-12.
constexpr double kOneStep = 0.07957747154594767;  // 1 / (4 pi), about 4.56 degrees

class KnobTurnTest : public KnobTest {
 protected:
  // A master knob at 0 (angle pi) selected by a press on its square off the dot.
  void SelectedMasterKnob() {
    MakeKnobs();
    AddMasterKnob(8, kLeft, kTop, 0);
    SetFocus(Parent());
    // At angle pi the dot is 10 pixels above the centre, at (54, 34). A press at (54, 52) is 18
    // pixels from it but still on the square, so it selects the knob without starting a drag.
    Click(Parent(), kCx, kCy + 8);
    ASSERT_EQ(knobs_->SelectedKnob(), 8);
    ASSERT_FALSE(knobs_->Dragging());
    // Drops whatever the selection caused, so that tests count just the notices of their own
    // turns.
    ClearNotices();
  }
};

// One row of the wheel table. steps is the expected turn from angle pi, with 120 units of delta
// making one step before the modifier factor.
struct WheelCase {
  const char* name;
  WORD keys;
  short delta;
  double steps;
};

TEST_F(KnobTurnTest, WheelTurnsTheSelectedKnobByStepsTimesItsModifierFactor) {
  const WheelCase cases[] = {
      {"one notch", 0, 120, 1},
      {"one notch back", 0, -120, -1},
      {"two notches back", 0, -240, -2},
      {"half a notch", 0, 60, 0.5},
      {"with Control", MK_CONTROL, 120, 4},
      {"with Shift", MK_SHIFT, 120, 8},
      {"with Control and Shift", MK_CONTROL | MK_SHIFT, 120, 8},
      {"with the left button held", MK_LBUTTON, 120, 1},
  };
  SelectedMasterKnob();
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the knob back to angle pi for each row, as the expected angles are not cumulative.
    knobs_->SetValue(8, 0);
    ClearNotices();
    // The keys go in the low word and the delta in the high word. The cast keeps the sign bits of
    // a negative delta: -120 travels as 0xFF88.
    knobs_->Wheel(MAKEWPARAM(c.keys, static_cast<WORD>(c.delta)));
    // Two notches back expect pi - 2 * 0.0796, about 2.98. With both modifiers held the factor is
    // 8, so Shift wins over Control on the wheel.
    EXPECT_NEAR(knobs_->Find(8)->angle, kPi + c.steps * kOneStep, 1e-12);
    // The notice is posted, so it has to be taken from the queue before it can be counted.
    ProcessPendingMessages();
    ASSERT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), 1u);
    EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED)[0].wParam, 8u);
  }
}

TEST_F(KnobTurnTest, WheelOverTheHostTurnsTheSelectedKnobWhereverThePointerIs) {
  SelectedMasterKnob();
  MoveTo(Parent(), 130, 100);  // far from the knob
  Wheel(120);
  EXPECT_NEAR(knobs_->Find(8)->angle, kPi + kOneStep, 1e-12);
  ASSERT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), 1u);
  EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED)[0].wParam, 8u);
  EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED)[0].lParam, 0);
}

// One row of the key table. posts is false for the keys that must leave the knob alone, and their
// steps are 0.
struct KeyCase {
  const char* name;
  int held[2];  // modifier keys held during the press (0: none)
  int key;
  double steps;
  bool posts;
};

// With both modifiers held the arrow keys use Control's factor of 4, the reverse of the wheel,
// where Shift's 8 wins. The row with both keys keeps the two rules apart.
TEST_F(KnobTurnTest, ArrowKeysTurnBySignedStepsControlBeforeShift) {
  const KeyCase cases[] = {
      {"up", {0, 0}, VK_UP, 1, true},
      {"down", {0, 0}, VK_DOWN, -1, true},
      {"up with Control", {VK_CONTROL, 0}, VK_UP, 4, true},
      {"down with right Control", {VK_RCONTROL, 0}, VK_DOWN, -4, true},
      {"down with Shift", {VK_SHIFT, 0}, VK_DOWN, -8, true},
      {"up with right Shift", {VK_RSHIFT, 0}, VK_UP, 8, true},
      {"up with Control and Shift", {VK_CONTROL, VK_SHIFT}, VK_UP, 4, true},
      {"left arrow", {0, 0}, VK_LEFT, 0, false},
      {"page up", {0, 0}, VK_PRIOR, 0, false},
  };
  SelectedMasterKnob();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    knobs_->SetValue(8, 0);
    for (int vk : c.held)
      if (vk) Key(vk, true);
    // Cleared after the modifiers go down, so that the count covers the tested key alone.
    ClearNotices();
    Key(c.key, true);
    Key(c.key, false);
    // The modifiers are released before the next row, which would otherwise be turned by their
    // factor too.
    for (int vk : c.held)
      if (vk) Key(vk, false);
    EXPECT_NEAR(knobs_->Find(8)->angle, kPi + c.steps * kOneStep, 1e-12);
    EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), c.posts ? 1u : 0u);
  }
}

TEST_F(KnobTurnTest, LogarithmicKnobTurnsByAConstantRatioPerStep) {
  MakeKnobs();
  AddBandKnob(2, kLeft, kTop, 1000);
  SetFocus(Parent());
  Click(Parent(), kCx, kCy);
  ASSERT_EQ(knobs_->SelectedKnob(), 2);
  // One step is kOneStep of a sweep of 5 pi / 3 spanning the ratio 22000 / 5.
  const double ratio = std::pow(22000.0 / 5.0, kOneStep / (5 * kPi / 3));
  // The ratio is about 1.136. From 1000 the two presses up give about 1136 and 1290, and the three
  // presses down end near 880, one step below the start.
  const double start = knobs_->ValueOf(2);
  Key(VK_UP, true);
  EXPECT_NEAR(knobs_->ValueOf(2), start * ratio, 1e-9 * start);
  // No release comes between the presses, so a repeated key-down must turn the knob again.
  Key(VK_UP, true);
  EXPECT_NEAR(knobs_->ValueOf(2), start * ratio * ratio, 1e-9 * start);
  Key(VK_DOWN, true);
  Key(VK_DOWN, true);
  Key(VK_DOWN, true);
  EXPECT_NEAR(knobs_->ValueOf(2), start / ratio, 1e-9 * start);
}

TEST_F(KnobTurnTest, TurnsStopAtBothEndsWithTheEndValues) {
  SelectedMasterKnob();
  // Twenty turns of 8 steps are 160 steps, about 12.7 radians, while the whole sweep is about
  // 5.24. Both loops therefore run well past their end.
  for (int i = 0; i < 20; ++i) knobs_->Wheel(MAKEWPARAM(MK_SHIFT, 120));
  // The comparison is exact: a turn past the end has to store the limit itself, not a sum close to
  // it.
  EXPECT_EQ(knobs_->Find(8)->angle, kMaxAngle);
  EXPECT_NEAR(knobs_->ValueOf(8), 10.0, 1e-12);
  for (int i = 0; i < 20; ++i) knobs_->Wheel(MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-120)));
  EXPECT_EQ(knobs_->Find(8)->angle, kMinAngle);
  EXPECT_NEAR(knobs_->ValueOf(8), -10.0, 1e-12);
  ProcessPendingMessages();
  // Nothing is cleared between the loops, so the 20 turns up and the 20 turns down add up to 40.
  EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), 40u) << "a turn at the end still posts";
}

// The ways to lose the selection: a press on empty ground, the host losing the focus, and a direct
// call.
enum class Unselect { PressElsewhere, LoseFocus, Deselect };

TEST_F(KnobTurnTest, WithoutASelectedKnobWheelAndKeysDoNothing) {
  const Unselect ways[] = {Unselect::PressElsewhere, Unselect::LoseFocus, Unselect::Deselect};
  for (Unselect way : ways) {
    SCOPED_TRACE(static_cast<int>(way));
    SelectedMasterKnob();
    switch (way) {
      case Unselect::PressElsewhere:
        Click(Parent(), 120, 100);
        break;
      case Unselect::LoseFocus:
        SetFocus(nullptr);
        ProcessPendingMessages();
        break;
      case Unselect::Deselect:
        knobs_->Deselect();
        break;
    }
    EXPECT_EQ(knobs_->SelectedKnob(), -1);
    ClearNotices();
    Key(VK_UP, true);
    knobs_->Wheel(MAKEWPARAM(0, 120));
    // The knob still exists and can be found by its id. It is just no longer the target of the
    // wheel and the keys.
    EXPECT_NEAR(knobs_->Find(8)->angle, kPi, 1e-12);
    EXPECT_TRUE(Notices().empty());
    AdvanceClock(1000);
  }
}

TEST_F(KnobTurnTest, DoubleClickRestoresTheDefaultAndPostsOnce) {
  const double starts[] = {3.0, 0.0};  // the second is already the default
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);
  for (double start : starts) {
    SCOPED_TRACE(start);
    knobs_->SetValue(8, start);
    ClearNotices();
    // At value 3 the angle is 1.25 pi and the dot lies near (61, 37); at 0 it is at (54, 34). The
    // press at (46, 52) is clear of both, so neither click starts a drag.
    Click(Parent(), kCx - 8, kCy + 8);  // on the square, off the dot
    Click(Parent(), kCx - 8, kCy + 8);
    EXPECT_EQ(knobs_->ValueOf(8), 0.0);
    EXPECT_NEAR(knobs_->Find(8)->angle, kPi, 1e-12);
    // One notice for the whole double click, also when the value was the default before and does
    // not change.
    ASSERT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), 1u);
    EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED)[0].wParam, 8u);
    EXPECT_FALSE(knobs_->Dragging());
    const std::optional<DotPosition> dot = MeasuredDot(RECT{kLeft, kTop, kLeft + 28, kTop + 28});
    ASSERT_TRUE(dot.has_value());
    EXPECT_NEAR(dot->x, kCx, 0.3);
    EXPECT_NEAR(dot->y, kCy - 10, 0.3);
    // Moves the clock on, so that the first click of the next round is not paired with the last
    // one of this round.
    AdvanceClock(1000);
  }
}

TEST_F(KnobTurnTest, FirstKnobInCreationOrderTakesAPressOnSharedPixels) {
  MakeKnobs();
  AddMasterKnob(5, kLeft, kTop, 0);
  AddMasterKnob(6, kLeft + 14, kTop, 0);  // overlaps the right half of knob 5
  // x = 60 lies in both squares, 40 to 67 for knob 5 and 54 to 81 for knob 6, so the order of
  // creation decides. The next press, at x = 70, is past knob 5 and can hit knob 6 alone.
  Press(Parent(), kLeft + 20, kTop + 20);
  EXPECT_EQ(knobs_->SelectedKnob(), 5);
  Press(Parent(), kLeft + 30, kTop + 20);
  EXPECT_EQ(knobs_->SelectedKnob(), 6);
  Press(Parent(), kLeft + 42, kTop + 20);  // right edge of knob 6 is outside
  EXPECT_EQ(knobs_->SelectedKnob(), -1);
  Press(Parent(), kLeft, kTop);  // left and top edges are inside
  EXPECT_EQ(knobs_->SelectedKnob(), 5);
}

TEST_F(KnobTurnTest, TurningAKnobRedrawsOnlyItsOwnSquare) {
  MakeKnobs();
  AddBandKnob(0, 10, 10, 1000);
  AddBandKnob(1, 60, 10, 100);
  AddMasterKnob(8, 110, 60, 2);
  SetFocus(Parent());
  // (74, 24) is the centre of the square at (60, 10), so knob 1 is the one selected.
  Click(Parent(), 74, 24);
  ASSERT_EQ(knobs_->SelectedKnob(), 1);
  // Taken after the selection, so that the comparison shows the effect of the turns alone.
  const std::vector<std::uint32_t> before = ParentPixels();
  Key(VK_UP, true);
  Key(VK_SHIFT, true);
  Key(VK_UP, true);
  Key(VK_SHIFT, false);
  const std::vector<std::uint32_t> after = ParentPixels();
  int changedInside = 0;
  for (int y = 0; y < kParentHeight; ++y)
    for (int x = 0; x < kParentWidth; ++x) {
      // The square of knob 1, with its right and bottom edges outside, as in the hit test.
      const bool inside = x >= 60 && x < 88 && y >= 10 && y < 38;
      const size_t i = static_cast<size_t>(y * kParentWidth + x);
      if (!inside) {
        ASSERT_EQ(after[i], before[i]) << x << "," << y;
      } else if (after[i] != before[i]) {
        ++changedInside;
      }
    }
  // Without this check the test would also pass if the turns drew nothing at all.
  EXPECT_GT(changedInside, 0);
  EXPECT_EQ(knobs_->ValueOf(0), 1000);
  EXPECT_EQ(knobs_->ValueOf(8), 2);
}

}  // namespace
}  // namespace trivo
