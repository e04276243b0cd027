// Dragging a knob's dot: the press that grabs it, the angle that follows the
// pointer around the centre, the stop at the ends of the sweep, the refused
// jump across the gap, release and capture.
#include <gtest/gtest.h>

#include <cmath>

#include "support/knob_harness.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

// A master knob (-10..10) whose square is (40, 30)-(68, 58): centre (54, 44).
constexpr int kLeft = 40;
constexpr int kTop = 30;
constexpr int kCx = 54;
constexpr int kCy = 44;
// The square is 28 pixels on a side, so the centre lies 14 from each edge; kCx and kCy have to
// move with kLeft and kTop.
constexpr RECT kSquare{kLeft, kTop, kLeft + 28, kTop + 28};

// One pointer position and the state expected after it. Steps build on each other, since an angle
// depends on where the step before left the dot.
struct DragStep {
  const char* where;
  int dx;  // pointer relative to the centre
  int dy;
  double angle;
  double value;
};

// Angles start at 0 straight down and grow clockwise: left is pi/2, up is pi, right is 3*pi/2. The
// sweep of 5*pi/3 maps onto -10 to 10. For 5*pi/4, or 225 degrees, the dot is 195 of 300 degrees
// past the minimum at 30, so the value is -10 + 20 * 195 / 300 = 3.
TEST_F(KnobTest, DraggedDotFollowsThePointerAndStopsAtTheEndOfTheSweep) {
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);  // dot straight above the centre, at (54, 34)
  // The cosine is dy over the distance, here -60 / 67.08, which gives about 153.4 degrees and a
  // value near -1.77. The arc cosine suffices because the pointer is left of the centre, where
  // angles stay below pi.
  const double aboveLeft = std::acos(-60 / std::hypot(30.0, 60.0));  // pointer above the host
  // A move over more than half a turn is refused: from 330 degrees, upper left at 135 is 195 away,
  // but upper right at 225 is only 105 away. A pointer exactly above, below or beside the centre
  // leaves the angle as it was.
  const DragStep steps[] = {
      {"upper right at 45 degrees", 20, -20, 5 * kPi / 4, 3.0},
      {"lower right at 45 degrees", 20, 20, 7 * kPi / 4, 9.0},
      {"on into the gap below", 5, 20, kMaxAngle, 10.0},
      {"across the gap to the minimum side", -5, 20, kMaxAngle, 10.0},
      {"straight below the centre", 0, 20, kMaxAngle, 10.0},
      {"upper left, more than half a turn away", -20, -20, kMaxAngle, 10.0},
      {"upper right again", 20, -20, 5 * kPi / 4, 3.0},
      {"straight above the centre", 0, -20, 5 * kPi / 4, 3.0},
      {"upper left at 45 degrees", -20, -20, 3 * kPi / 4, -3.0},
      {"left of the centre, on the horizontal line", -20, 0, 3 * kPi / 4, -3.0},
      {"lower left at 45 degrees", -20, 20, kPi / 4, -9.0},
      {"on into the gap below", -5, 20, kMinAngle, -10.0},
      {"far right of the host, across the gap", 130, -80, kMinAngle, -10.0},
      {"above the host, upper left", -30, -60, aboveLeft,
       -10.0 + 20.0 * (aboveLeft - kMinAngle) / (5 * kPi / 3)},
  };
  Press(Parent(), kCx, kCy - 10);
  ASSERT_TRUE(knobs_->Dragging());
  // Capture keeps the moves coming when the pointer leaves the host, which the last two steps rely
  // on.
  EXPECT_EQ(GetCapture(), Parent());
  EXPECT_EQ(knobs_->SelectedKnob(), 8);
  EXPECT_TRUE(NoticesOf(MSG_KNOB_CHANGED).empty()) << "a press alone changes nothing";

  size_t notices = 0;
  for (const DragStep& s : steps) {
    SCOPED_TRACE(s.where);
    MoveTo(Parent(), kCx + s.dx, kCy + s.dy);
    const Knob* knob = knobs_->Find(8);
    EXPECT_NEAR(knob->angle, s.angle, 1e-5);
    EXPECT_NEAR(knobs_->ValueOf(8), s.value, 1e-4);
    // Refused moves and moves that change nothing are counted too.
    ++notices;
    ASSERT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), notices) << "every move posts";
    EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED).back().wParam, 8u);
    EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED).back().lParam, 0);
  }
}

TEST_F(KnobTest, DotDrawnWhereTheDragLeftIt) {
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);
  Press(Parent(), kCx, kCy - 10);
  MoveTo(Parent(), kCx + 20, kCy - 20);
  const double angle = 5 * kPi / 4;
  const std::optional<DotPosition> dot = MeasuredDot(kSquare);
  ASSERT_TRUE(dot.has_value());
  // The dot runs on a circle of radius 10. At 225 degrees both sine and cosine are -0.707, so it
  // sits near (61.07, 36.93).
  EXPECT_NEAR(dot->x, kCx - 10 * std::sin(angle), 0.3);
  EXPECT_NEAR(dot->y, kCy + 10 * std::cos(angle), 0.3);
  EXPECT_TRUE(BackgroundOutside(kSquare));
}

TEST_F(KnobTest, ReleaseEndsTheDragAndFreesTheMouse) {
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);
  // One pixel off the dot's centre still grabs it, and the press by itself does not shift the dot.
  Press(Parent(), kCx + 1, kCy - 11);
  ASSERT_TRUE(knobs_->Dragging());
  MoveTo(Parent(), kCx + 20, kCy - 20);
  Release(Parent(), kCx + 20, kCy - 20);
  EXPECT_FALSE(knobs_->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
  const double value = knobs_->ValueOf(8);
  ClearNotices();
  // The pointer goes to the opposite side, where a drag still running would clearly change the
  // value.
  MoveTo(Parent(), kCx - 20, kCy + 20);
  EXPECT_EQ(knobs_->ValueOf(8), value);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(knobs_->SelectedKnob(), 8) << "the knob stays selected after the drag";
}

struct GrabCase {
  const char* where;
  int dx;  // press relative to the dot's centre (54, 34)
  int dy;
  bool grabs;
};

// Grabbing needs the dot, selecting only the square. The last case presses (40, 30), the top-left
// pixel of the square, which still selects.
TEST_F(KnobTest, OnlyAPressOnTheDotGrabsItButAnyPressOnTheSquareSelects) {
  // The dot's hit square is one pixel wider than the 7 x 7 image on each
  // side: from 4 pixels left and above its centre to 3 right and below.
  const GrabCase cases[] = {
      {"centre of the dot", 0, 0, true},   {"top-left of the hit square", -4, -4, true},
      {"bottom-right of it", 3, 3, true},  {"just right of it", 4, 0, false},
      {"just below it", 0, 4, false},      {"just left of it", -5, 0, false},
      {"the knob's centre", 0, 10, false}, {"the square's corner", -14, -4, false},
  };
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);
  for (const GrabCase& c : cases) {
    SCOPED_TRACE(c.where);
    ClearNotices();
    Press(Parent(), kCx + c.dx, kCy - 10 + c.dy);
    EXPECT_EQ(knobs_->Dragging(), c.grabs);
    EXPECT_EQ(GetCapture() == Parent(), c.grabs);
    EXPECT_EQ(knobs_->SelectedKnob(), 8);
    Release(Parent(), kCx + c.dx, kCy - 10 + c.dy);
    // A press and release without a move in between leaves the value alone and posts no change.
    EXPECT_EQ(knobs_->ValueOf(8), 0.0);
    EXPECT_TRUE(NoticesOf(MSG_KNOB_CHANGED).empty());
    // Time passes so that presses close together are not taken for a double click.
    AdvanceClock(1000);
  }
}

TEST_F(KnobTest, PressWhileDraggingDeselectsAndKeepsTheDrag) {
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);
  // The set is called directly, not through the host's messages, to get a second press with no
  // release between.
  knobs_->Press(kCx, kCy - 10);
  ASSERT_TRUE(knobs_->Dragging());
  // The knob's centre would normally select it; during a drag the same press clears the selection
  // instead.
  knobs_->Press(kCx, kCy);
  EXPECT_EQ(knobs_->SelectedKnob(), -1);
  EXPECT_TRUE(knobs_->Dragging());
  knobs_->Release();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(KnobTest, WithoutThePointerImageNothingIsDrawnAndNoDragStarts) {
  MakeKnobs(false);
  EXPECT_FALSE(knobs_->HasPointerImage());
  AddMasterKnob(8, kLeft, kTop, 0);
  // The empty rectangle excludes nothing, so the whole host must show plain background.
  EXPECT_TRUE(BackgroundOutside(RECT{0, 0, 0, 0})) << "the square keeps its background";
  Press(Parent(), kCx, kCy - 10);
  EXPECT_FALSE(knobs_->Dragging());
  EXPECT_EQ(knobs_->SelectedKnob(), 8);
  Key(VK_UP, true);
  // The keyboard needs no image: one key press turns the knob a single step from pi, the middle of
  // the sweep, and posts the change.
  EXPECT_NEAR(knobs_->Find(8)->angle, kPi + Knob::kStep, 1e-12);
  EXPECT_EQ(NoticesOf(MSG_KNOB_CHANGED).size(), 1u);
}

TEST_F(KnobTest, DestroyingTheSetEndsADragInProgress) {
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 0);
  Press(Parent(), kCx, kCy - 10);
  ASSERT_TRUE(knobs_->Dragging());
  // Destroy has to give up the capture itself, because no button release has reached the set yet.
  knobs_->Destroy();
  EXPECT_FALSE(knobs_->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
  ClearNotices();
  MoveTo(Parent(), kCx + 20, kCy - 20);  // the host still forwards its moves
  Release(Parent(), kCx + 20, kCy - 20);
  EXPECT_TRUE(Notices().empty());
  // The value can still be read after Destroy and is the one from before the drag.
  EXPECT_EQ(knobs_->ValueOf(8), 0.0);
}

}  // namespace
}  // namespace trivo
