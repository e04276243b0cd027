// ChkWnd: toggling on each press, the state posted with the click, pointer
// over and exit notices, enabling with the checked bit kept, SetCheck.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/backend_control.h"
#include "support/button_art.h"
#include "support/controls_harness.h"
#include "widgets/check_button.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

constexpr int kX = 50;
constexpr int kY = 12;

class ButtonCheckTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    AddButtonStrips(module_);
    UseModule();
  }

  // Checking the first and the last pixel of the frame catches a picture that is shifted or only
  // partly drawn, which one corner alone could miss.
  void ExpectShows(int frame) {
    EXPECT_EQ(ParentPixel(kX, kY), FrameColour(frame));
    EXPECT_EQ(ParentPixel(kX + kFrameWidth - 1, kY + kFrameHeight - 1), FrameColour(frame));
  }
};

TEST_F(ButtonCheckTest, EachPressTogglesAndPostsTheNewState) {
  ChkWnd check(kTwoFrameStrip, Parent(), kX, kY);
  ASSERT_NE(check.window(), nullptr);
  ExpectShows(0);
  // A new check button starts at frame 0, so three presses lead to 1, 0 and 1. The third shows
  // that the state keeps alternating after a full cycle.
  const int expected[] = {1, 0, 1};
  for (int state : expected) {
    SCOPED_TRACE(state);
    ClearNotices();
    Press(check.window(), 3, 3);
    EXPECT_EQ(GetCapture(), nullptr) << "a check button takes no capture";
    EXPECT_EQ(check.CurrentFrame(), state);
    ExpectShows(state);
    ASSERT_EQ(NoticesOf(MSG_CLICKED).size(), 1u) << "posted on the press";
    EXPECT_EQ(NoticesOf(MSG_CLICKED)[0].wParam, static_cast<WPARAM>(state));
    EXPECT_EQ(NoticesOf(MSG_CLICKED)[0].lParam, reinterpret_cast<LPARAM>(check.window()));
    Release(check.window(), 3, 3);
    EXPECT_EQ(NoticesOf(MSG_CLICKED).size(), 1u) << "nothing on the release";
    ExpectShows(state);
    // Moving the clock on keeps the next press from being taken as the second half of a double
    // click, which would not toggle.
    AdvanceClock(1000);
  }
}

// The second click follows with no clock advance, so its press arrives as a double click and is
// ignored. The state goes from 0 to 1 and stays there, with a single notice carrying 1.
TEST_F(ButtonCheckTest, DoubleClickTogglesOnce) {
  ChkWnd check(kTwoFrameStrip, Parent(), kX, kY);
  Click(check.window(), 3, 3);
  Click(check.window(), 3, 3);
  ASSERT_EQ(NoticesOf(MSG_CLICKED).size(), 1u);
  EXPECT_EQ(NoticesOf(MSG_CLICKED)[0].wParam, 1u);
  ExpectShows(1);
}

TEST_F(ButtonCheckTest, PointerOverEveryMoveAndOneExitWhenItLeaves) {
  ChkWnd check(kTwoFrameStrip, Parent(), kX, kY);
  MoveTo(check.window(), 2, 2);
  MoveTo(check.window(), 5, 5);
  MoveTo(check.window(), 7, 1);
  EXPECT_EQ(NoticesOf(MSG_POINTER_OVER).size(), 3u);
  EXPECT_TRUE(NoticesOf(MSG_POINTER_EXIT).empty());
  MoveTo(Parent(), 120, 100);
  // The second move over the parent must add nothing: the exit is reported once per departure, not
  // for each move outside.
  MoveTo(Parent(), 130, 100);
  ASSERT_EQ(NoticesOf(MSG_POINTER_EXIT).size(), 1u);
  const Notice exit = NoticesOf(MSG_POINTER_EXIT)[0];
  EXPECT_EQ(exit.wParam, 0u);
  EXPECT_EQ(exit.lParam, reinterpret_cast<LPARAM>(check.window()));
  for (const Notice& n : NoticesOf(MSG_POINTER_OVER)) {
    EXPECT_EQ(n.wParam, 0u);
    EXPECT_EQ(n.lParam, reinterpret_cast<LPARAM>(check.window()));
  }
  // The exit has to come after every pointer-over notice, so that a parent handling them in order
  // ends up with the pointer gone.
  EXPECT_EQ(Notices().back().message, MSG_POINTER_EXIT);
}

TEST_F(ButtonCheckTest, ShiftWhileFocusedIsReported) {
  ChkWnd check(kTwoFrameStrip, Parent(), kX, kY);
  Click(check.window(), 3, 3);
  ASSERT_EQ(GetFocus(), check.window());
  ClearNotices();
  Key(VK_SHIFT, true);
  // A second key-down without a key-up stands for a held key repeating. Each repeat is reported,
  // so the parent can see several downs for one up.
  Key(VK_SHIFT, true);
  Key(VK_SHIFT, false);
  ASSERT_EQ(Notices().size(), 3u);
  EXPECT_EQ(Notices()[0].message, MSG_SHIFT_DOWN);
  EXPECT_EQ(Notices()[1].message, MSG_SHIFT_DOWN);
  EXPECT_EQ(Notices()[2].message, MSG_SHIFT_UP);
  EXPECT_EQ(Notices()[2].lParam, reinterpret_cast<LPARAM>(check.window()));
}

// Disabling adds 2 to the frame and leaves the checked bit alone: 0 becomes 2 and 1 becomes 3. The
// two-frame strip has neither picture, so the screen keeps showing frame 0 or 1.
struct EnableCase {
  const char* name;
  bool checked;
  int disabledFrame;
  int shownWhileDisabled;  // frames 2 and 3 are not in the strip
};

TEST_F(ButtonCheckTest, DisablingKeepsThePictureAndEnablingShowsTheKeptState) {
  const EnableCase cases[] = {{"unchecked", false, 2, 0}, {"checked", true, 3, 1}};
  for (const EnableCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChkWnd check(kTwoFrameStrip, Parent(), kX, kY);
    if (c.checked) check.SetCheck(1);
    ClearNotices();
    check.Enable(FALSE, 0);
    EXPECT_EQ(check.CurrentFrame(), c.disabledFrame);
    EXPECT_FALSE(IsWindowEnabled(check.window()));
    ExpectShows(c.shownWhileDisabled);
    // This click must neither post nor toggle. A toggle would change the disabled frame from 2 to
    // 3 or back, which the CurrentFrame check below would show.
    Click(check.window(), 3, 3);
    EXPECT_TRUE(NoticesOf(MSG_CLICKED).empty());
    EXPECT_EQ(check.CurrentFrame(), c.disabledFrame);

    check.Enable(TRUE, 0);
    EXPECT_EQ(check.CurrentFrame(), c.checked ? 1 : 0);
    ExpectShows(c.checked ? 1 : 0);
    AdvanceClock(1000);
  }
}

TEST_F(ButtonCheckTest, SetCheckDrawsOnlyAChangeAndPostsNothing) {
  ChkWnd check(kTwoFrameStrip, Parent(), kX, kY);
  check.SetCheck(1);
  EXPECT_EQ(check.CurrentFrame(), 1);
  ExpectShows(1);

  // The owner rewrites the frame without drawing; SetCheck with that same
  // state must not draw either, so the old picture stays.
  check.SetCurrentFrame(0);
  // The comparison is made against the stored frame, not against what is on the screen. The frame
  // is already 0, so nothing is drawn and the picture of frame 1 remains until DrawFrame is
  // called.
  check.SetCheck(0);
  ExpectShows(1);
  check.DrawFrame();
  ExpectShows(0);

  check.Enable(FALSE, 0);
  // Disabling has made the frame 2, and the checked bit turns it into 3. That is a change, but the
  // strip has no such frame, so the picture stays at frame 0.
  check.SetCheck(1);
  EXPECT_EQ(check.CurrentFrame(), 3);
  ExpectShows(0);
  // Notices are posted, so one could still be waiting in the queue. Without this call the list
  // could be empty merely because nothing had been delivered yet.
  ProcessPendingMessages();
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace trivo
