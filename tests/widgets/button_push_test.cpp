// BtnWnd: frames shown while the pointer is pressed on it and moves in and
// out, the click posted on release inside, capture, one-frame buttons,
// double clicks, Shift, enabling.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/backend_control.h"
#include "support/button_art.h"
#include "support/controls_harness.h"
#include "widgets/button.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

constexpr int kX = 20;  // the button's place in the parent
constexpr int kY = 30;

class ButtonPushTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    AddButtonStrips(module_);
    UseModule();
  }

  // The frame colour the button's square shows, checked at two corners.
  void ExpectShows(int frame) {
    EXPECT_EQ(ParentPixel(kX, kY), FrameColour(frame));
    EXPECT_EQ(ParentPixel(kX + kFrameWidth - 1, kY + kFrameHeight - 1), FrameColour(frame));
  }
};

// Each act stands for a fixed point in the button's client coordinates, except PressOnParent. In a
// frame 10 wide and 8 high, (6, 3) is inside, x = 40 is past the right edge and x = -3 is past the
// left.
enum class Act {
  PressInside,
  PressOnParent,
  MoveInside,
  MoveOutside,
  MoveLeftOutside,
  ReleaseInside,
  ReleaseOutside
};

// The frame and the capture are the state expected after the act, not before it.
struct Step {
  Act act;
  int shownFrame;
  bool captured;
};

struct PathCase {
  const char* name;
  std::vector<Step> steps;
  size_t clicks;
};

// A press takes the capture and holds it while the pointer is outside, so moving back in shows the
// pressed frame again. A click needs both the press and the release on the button; either one
// alone posts nothing.
TEST_F(ButtonPushTest, PressedFrameFollowsThePointerAndReleaseInsideClicks) {
  const PathCase cases[] = {
      {"release inside", {{Act::PressInside, 1, true}, {Act::ReleaseInside, 0, false}}, 1},
      {"drag out and release outside",
       {{Act::PressInside, 1, true}, {Act::MoveOutside, 0, true}, {Act::ReleaseOutside, 0, false}},
       0},
      {"drag out to the left, back in, release inside",
       {{Act::PressInside, 1, true},
        {Act::MoveLeftOutside, 0, true},
        {Act::MoveInside, 1, true},
        {Act::ReleaseInside, 0, false}},
       1},
      {"press elsewhere, release on the button",
       {{Act::PressOnParent, 0, false},
        {Act::MoveInside, 0, false},
        {Act::ReleaseInside, 0, false}},
       0},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearNotices();
    BtnWnd button(2, kTwoFrameStrip, Parent(), kX, kY);
    const HWND b = button.window();
    ASSERT_NE(b, nullptr);
    for (const Step& s : c.steps) {
      switch (s.act) {
        case Act::PressInside:
          Press(b, 4, 4);
          break;
        case Act::PressOnParent:
          // The press lands on the parent, so the button never takes the capture. The later move
          // and release over it must then leave it at frame 0.
          Press(Parent(), 100, 100);
          break;
        case Act::MoveInside:
          MoveTo(b, 6, 3);
          break;
        case Act::MoveOutside:
          MoveTo(b, 40, 4);
          break;
        case Act::MoveLeftOutside:
          // The left side gets its own case because the x coordinate is negative here, which a
          // check against the right edge alone would not cover.
          MoveTo(b, -3, 4);
          break;
        case Act::ReleaseInside:
          Release(b, 6, 3);
          break;
        case Act::ReleaseOutside:
          Release(b, 40, 4);
          break;
      }
      ExpectShows(s.shownFrame);
      // Comparing for equality checks both directions: the capture must be held during the drag
      // and given up on release, even when the release is outside.
      EXPECT_EQ(GetCapture() == b, s.captured);
    }
    const std::vector<Notice> clicks = NoticesOf(MSG_CLICKED);
    ASSERT_EQ(clicks.size(), c.clicks);
    for (const Notice& n : clicks) {
      EXPECT_EQ(n.wParam, 0u);
      EXPECT_EQ(n.lParam, reinterpret_cast<LPARAM>(b));
    }
    EXPECT_FALSE(button.Pressed());
    // Capture and mouse button are put back to a neutral state before this case's button is
    // destroyed, so that a failed case cannot leave the next one with a press in progress.
    ReleaseCapture();
    Release(Parent(), 100, 100);
    AdvanceClock(1000);  // no double click across cases
  }
}

// Frame 1 does not exist in this strip, so a press has no picture to draw, yet capture and click
// work as they do for a two-frame button.
TEST_F(ButtonPushTest, OneFrameButtonKeepsItsPictureButStillClicks) {
  BtnWnd button(1, kOneFrameStrip, Parent(), kX, kY);
  Press(button.window(), 4, 4);
  ExpectShows(0);
  EXPECT_EQ(GetCapture(), button.window());
  Release(button.window(), 4, 4);
  ExpectShows(0);
  EXPECT_EQ(NoticesOf(MSG_CLICKED).size(), 1u);
}

// The ignored double click takes no capture, so the release that follows it has no press to
// complete and posts nothing. After the clock advance the next click counts as a new one.
TEST_F(ButtonPushTest, DoubleClickGivesOneClickAndALaterClickAnother) {
  BtnWnd button(2, kTwoFrameStrip, Parent(), kX, kY);
  Click(button.window(), 4, 4);
  Click(button.window(), 4, 4);  // arrives as a double click, which the button ignores
  EXPECT_EQ(NoticesOf(MSG_CLICKED).size(), 1u);
  ExpectShows(0);
  EXPECT_EQ(GetCapture(), nullptr);
  AdvanceClock(1000);
  Click(button.window(), 4, 4);
  EXPECT_EQ(NoticesOf(MSG_CLICKED).size(), 2u);
}

TEST_F(ButtonPushTest, PressTakesTheFocusAndShiftIsReportedWhileFocused) {
  BtnWnd button(2, kTwoFrameStrip, Parent(), kX, kY);
  Click(button.window(), 4, 4);
  ASSERT_EQ(GetFocus(), button.window());
  // The click that gave the focus also posted a notice. It is dropped so that the indexes below
  // count key notices only.
  ClearNotices();
  Key(VK_SHIFT, true);
  Key(VK_SHIFT, true);  // key repeats
  Key(VK_SHIFT, true);
  Key('A', true);
  Key('A', false);
  Key(VK_SHIFT, false);
  // Three downs and one up make four. The presses of A contribute nothing, because only Shift is
  // reported.
  ASSERT_EQ(Notices().size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Notices()[i].message, MSG_SHIFT_DOWN);
    EXPECT_EQ(Notices()[i].wParam, 0u);
    EXPECT_EQ(Notices()[i].lParam, reinterpret_cast<LPARAM>(button.window()));
  }
  EXPECT_EQ(Notices()[3].message, MSG_SHIFT_UP);
  EXPECT_EQ(Notices()[3].lParam, reinterpret_cast<LPARAM>(button.window()));
}

// This is the difference from ChkWnd, which posts a notice for every move over it and another when
// the pointer leaves.
TEST_F(ButtonPushTest, PushButtonDoesNotReportThePointerOverIt) {
  BtnWnd button(2, kTwoFrameStrip, Parent(), kX, kY);
  MoveTo(button.window(), 2, 2);
  MoveTo(button.window(), 5, 5);
  MoveTo(Parent(), 120, 100);
  EXPECT_TRUE(Notices().empty());
}

// In the four-frame strip, frame 2 is the disabled picture and frame 3 the disabled one with the
// checked bit. Unlike the two-frame check button, this strip has both, so disabling is visible.
TEST_F(ButtonPushTest, DisabledFrameWhileDisabledAndNoClicks) {
  BtnWnd button(4, kFourFrameStrip, Parent(), kX, kY);
  button.Enable(FALSE, 0);
  EXPECT_FALSE(IsWindowEnabled(button.window()));
  EXPECT_EQ(button.CurrentFrame(), 2);
  ExpectShows(2);
  Click(button.window(), 4, 4);
  EXPECT_TRUE(NoticesOf(MSG_CLICKED).empty());
  ExpectShows(2);

  button.SetCheck(1);  // the checked bit joins the disabled frame
  EXPECT_EQ(button.CurrentFrame(), 3);
  ExpectShows(3);

  // Enabling a push button returns it to frame 0 even though the frame was 3. The checked bit is
  // not kept, whereas ChkWnd keeps it.
  button.Enable(TRUE, 0);
  EXPECT_TRUE(IsWindowEnabled(button.window()));
  EXPECT_EQ(button.CurrentFrame(), 0);
  ExpectShows(0);
}

TEST_F(ButtonPushTest, FrameAtOrBeyondTheFrameCountIsNeverDrawn) {
  // Three frames of 10 in a strip of 31: a fourth frame would start at the
  // strip's last column, so drawing it would change the button's first column.
  BtnWnd button(3, kOddWidthStrip, Parent(), kX, kY);
  button.SetCurrentFrame(2);
  button.DrawFrame();
  ExpectShows(2);
  // The first value equals the frame count, the second lies past it, and the third checks the
  // lower bound: a frame is drawn only from 0 to 2. Frame 2 was drawn beforehand, so a wrong draw
  // would replace its colour.
  const int beyond[] = {3, 4, -1};
  for (int frame : beyond) {
    SCOPED_TRACE(frame);
    button.SetCurrentFrame(frame);
    button.DrawFrame();
    ExpectShows(2);
  }
}

}  // namespace
}  // namespace trivo
