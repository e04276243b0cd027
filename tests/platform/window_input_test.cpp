// Pointer and keyboard input injected at screen positions: routing to the
// window under the pointer or to the capture, signed coordinates, focus
// messages, leave and hover tracking, double clicks, the wheel and key state.
#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowInputTest : public WindowTest {
 protected:
  // The pop-up has no border, so its client origin is its screen position, 100,100. left_ then
  // covers 110,110 to 210,210 on the screen and right_ 250,110 to 350,210. Clearing the log last
  // removes the messages of creation and first painting.
  void SetUp() override {
    WindowTest::SetUp();
    cls_ = RecordingClass(CS_DBLCLKS);
    top_ = Create(cls_, WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    left_ = Create(cls_, WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top_);
    right_ = Create(cls_, WS_CHILD | WS_VISIBLE, 150, 10, 100, 100, top_);
    ProcessPendingMessages();
    Log().clear();
  }
  std::string cls_;
  HWND top_ = nullptr, left_ = nullptr, right_ = nullptr;
};

TEST_F(WindowInputTest, PointerGoesToTheDeepestChildUnderItInClientCoordinates) {
  Click(left_, 20, 30);
  ProcessPendingMessages();
  const std::vector<Logged> downs = Messages(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, left_);
  EXPECT_EQ(X(downs[0].lParam), 20);
  EXPECT_EQ(Y(downs[0].lParam), 30);
  EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
  EXPECT_EQ(Messages(WM_LBUTTONUP, left_).size(), 1u);
  // The point lies between the children horizontally and below both of them, as they end at y =
  // 110 in the parent.
  EXPECT_EQ(WindowFromPoint(OnScreen(top_, 120, 150)), top_) << "between the children";
}

TEST_F(WindowInputTest, CaptureDeliversNegativeCoordinatesOutsideTheWindow) {
  MoveTo(right_, 50, 50);
  // The press is injected while the pointer is inside right_, before the capture is set; the log
  // is then cleared so that only the captured moves are examined.
  InjectButton(0, TRUE);
  SetCapture(right_);
  ProcessPendingMessages();
  Log().clear();
  // right_ starts at 250,110 on the screen, so {-30, 20} is 220,130, over the parent, and {-140,
  // -60} is 110,50, outside all three windows. The coordinates travel as 16-bit halves of lParam
  // and must be read as signed.
  struct Case {
    int screenDx, screenDy;  // from the right child's client origin
  } const cases[] = {{-30, 20}, {20, -15}, {-140, -60}, {400, 300}};
  for (const Case& c : cases) {
    const POINT origin = OnScreen(right_, 0, 0);
    InjectMouseMove(origin.x + c.screenDx, origin.y + c.screenDy);
    ProcessPendingMessages();
    const std::vector<Logged> moves = Messages(WM_MOUSEMOVE);
    ASSERT_FALSE(moves.empty());
    // The log is not cleared between cases, so the last move is the one of this case.
    EXPECT_EQ(moves.back().hwnd, right_);
    EXPECT_EQ(X(moves.back().lParam), c.screenDx);
    EXPECT_EQ(Y(moves.back().lParam), c.screenDy);
  }
  InjectButton(0, FALSE);
  // The release was injected while the capture was held but is pumped after it ends. The pointer
  // is then at 650,410, outside the windows, so reaching right_ depends on the capture at the time
  // of injection.
  ReleaseCapture();
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_LBUTTONUP).back().hwnd, right_);
  EXPECT_EQ(Messages(WM_CAPTURECHANGED, right_).size(), 1u);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowInputTest, FocusChangesSendKillThenSetWithTheOtherWindow) {
  // SetFocus returns the window that had the focus before; nothing in the fixture has taken it
  // yet, hence null.
  EXPECT_EQ(SetFocus(left_), nullptr);
  Log().clear();
  EXPECT_EQ(SetFocus(right_), left_);
  // Exactly two messages, sent during the call itself: no pump runs in between. Each names the
  // other window in wParam.
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].message, WM_KILLFOCUS);
  EXPECT_EQ(Log()[0].hwnd, left_);
  EXPECT_EQ(Log()[0].wParam, reinterpret_cast<WPARAM>(right_));
  EXPECT_EQ(Log()[1].message, WM_SETFOCUS);
  EXPECT_EQ(Log()[1].hwnd, right_);
  EXPECT_EQ(Log()[1].wParam, reinterpret_cast<WPARAM>(left_));
  EXPECT_EQ(GetFocus(), right_);
  Log().clear();
  SetFocus(right_);
  EXPECT_TRUE(Log().empty()) << "no messages when the focus stays";
  DestroyWindow(right_);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(Messages(WM_KILLFOCUS, right_).size(), 1u) << "a destroyed focus window loses the focus first";
}

TEST_F(WindowInputTest, LeaveIsPostedOncePerExitAndOnlyWhileTracked) {
  // One request yields one leave message at the most; after that the window must ask again.
  auto track = [&] {
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, left_, 0};
    EXPECT_TRUE(TrackMouseEvent(&tme));
  };
  MoveTo(left_, 50, 50);
  track();
  MoveTo(left_, 60, 50);  // moving inside: no leave
  ProcessPendingMessages();
  EXPECT_TRUE(Messages(WM_MOUSELEAVE).empty());
  MoveTo(top_, 130, 50);  // out to the parent
  MoveTo(top_, 135, 60);  // further outside
  MoveTo(right_, 10, 10);
  ProcessPendingMessages();
  // Three moves outside the window still count as a single exit.
  EXPECT_EQ(Messages(WM_MOUSELEAVE, left_).size(), 1u);
  MoveTo(left_, 50, 50);  // back in, not tracked: nothing on the next exit
  MoveTo(top_, 130, 50);
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_MOUSELEAVE, left_).size(), 1u);
  MoveTo(left_, 50, 50);
  track();
  MoveTo(top_, 130, 50);
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_MOUSELEAVE, left_).size(), 2u);
  // Asking while the pointer is elsewhere answers at once.
  track();
  // The pointer still rests over top_ from the last move, so the request is answered without
  // another move.
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_MOUSELEAVE, left_).size(), 3u);
}

TEST_F(WindowInputTest, HoverComesAfterTheHoverTimeWhileThePointerRests) {
  MoveTo(left_, 40, 40);
  // The fields are the size, the flags, the window and the hover time, here 300 ms.
  TRACKMOUSEEVENT tme{sizeof(tme), TME_HOVER | TME_LEAVE, left_, 300};
  ASSERT_TRUE(TrackMouseEvent(&tme));
  AdvanceClock(200);
  // If this one-pixel move restarted the wait, the hover would be due at 500 ms instead of 300.
  // The checks below sit on either side of the limit: nothing at 200 + 99 = 299, the message at
  // 300.
  MoveTo(left_, 41, 40);  // a small move does not restart it
  AdvanceClock(99);
  ProcessPendingMessages();
  EXPECT_TRUE(Messages(WM_MOUSEHOVER).empty());
  AdvanceClock(1);
  ProcessPendingMessages();
  const std::vector<Logged> hovers = Messages(WM_MOUSEHOVER, left_);
  ASSERT_EQ(hovers.size(), 1u);
  // The message reports where the pointer is when the time is up, 41, not where it was when asked.
  EXPECT_EQ(X(hovers[0].lParam), 41);
  AdvanceClock(1000);
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_MOUSEHOVER).size(), 1u) << "once per request";
}

TEST_F(WindowInputTest, DoubleClicksNeedTheClassStyleTheTimeAndTheDistance) {
  const std::string plain = RecordingClass(0, "_plain");
  // Placed below left_ in the same parent, so that the class style is what sets it apart from the
  // other targets.
  HWND noDbl = Create(plain, WS_CHILD | WS_VISIBLE, 10, 120, 60, 60, top_);
  // The limits are inclusive in time: a gap of 500 ms still makes a pair, 501 does not. One pixel
  // of movement is accepted and three are too many.
  struct Case {
    const char* what;
    HWND target;
    DWORD gapMs;
    int dx, dy;
    UINT second;
  } const cases[] = {
      {"quick and close", left_, 200, 1, 1, WM_LBUTTONDBLCLK},
      {"at the time limit", left_, 500, 0, 0, WM_LBUTTONDBLCLK},
      {"too slow", left_, 501, 0, 0, WM_LBUTTONDOWN},
      {"too far", left_, 100, 3, 0, WM_LBUTTONDOWN},
      {"class without CS_DBLCLKS", noDbl, 100, 0, 0, WM_LBUTTONDOWN},
  };
  for (const Case& c : cases) {
    // Well beyond the 500 ms limit, so the last click of one case cannot pair with the first of
    // the next.
    AdvanceClock(5000);  // forget earlier clicks
    ProcessPendingMessages();
    Log().clear();
    Click(c.target, 20, 20);
    AdvanceClock(c.gapMs);
    Click(c.target, 20 + c.dx, 20 + c.dy);
    // The pump comes after both clicks, so the gap has to be judged by when the clicks were
    // injected, not by when they are retrieved.
    ProcessPendingMessages();
    std::vector<UINT> presses;
    for (const Logged& m : Log())
      if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK) presses.push_back(m.message);
    ASSERT_EQ(presses.size(), 2u) << c.what;
    EXPECT_EQ(presses[0], WM_LBUTTONDOWN) << c.what;
    EXPECT_EQ(presses[1], c.second) << c.what;
  }
  // A third quick click starts a new pair.
  AdvanceClock(5000);
  Log().clear();
  // The presses come out as down, double click, down: the double click uses up the pair, so the
  // third cannot join it.
  for (int i = 0; i < 3; ++i) Click(left_, 20, 20);
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_LBUTTONDBLCLK).size(), 1u);
  EXPECT_EQ(Messages(WM_LBUTTONDOWN).size(), 2u);
}

TEST_F(WindowInputTest, WheelGoesToTheFocusWindowWithScreenCoordinatesAndUpToItsParent) {
  SetFocus(left_);
  MoveTo(right_, 5, 6);  // the pointer elsewhere does not matter
  // Control is released again before the pump, so MK_CONTROL in the message has to reflect the
  // state at the wheel event, not at the end of the injected input.
  InjectKey(VK_CONTROL, TRUE);
  // Two notches of 120 each; the negative sign means towards the user.
  InjectWheel(-240);
  InjectKey(VK_CONTROL, FALSE);
  ProcessPendingMessages();
  const std::vector<Logged> wheels = Messages(WM_MOUSEWHEEL);
  ASSERT_EQ(wheels.size(), 2u) << "the child's default procedure passes it to the parent";
  EXPECT_EQ(wheels[0].hwnd, left_);
  EXPECT_EQ(wheels[1].hwnd, top_);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), -240);
  EXPECT_EQ(GET_KEYSTATE_WPARAM(wheels[0].wParam) & MK_CONTROL, static_cast<int>(MK_CONTROL));
  // Unlike the button messages, the wheel carries screen coordinates: 255,116 here, although left_
  // receives it.
  const POINT screen = OnScreen(right_, 5, 6);
  EXPECT_EQ(X(wheels[0].lParam), screen.x);
  EXPECT_EQ(Y(wheels[0].lParam), screen.y);
}

TEST_F(WindowInputTest, KeyStateFollowsTheKeyMessagesTakenForEachSideOfShiftAndControl) {
  SetFocus(left_);
  // The generic VK_SHIFT counts as the left key, so the third case expects the same states as the
  // first.
  struct Case {
    int key;
    bool shift, lshift, rshift, control, lcontrol, rcontrol;
  } const cases[] = {
      {VK_LSHIFT, true, true, false, false, false, false},
      {VK_RSHIFT, true, false, true, false, false, false},
      {VK_SHIFT, true, true, false, false, false, false},
      {VK_LCONTROL, false, false, false, true, true, false},
      {VK_RCONTROL, false, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    SHORT seen[6] = {};
    // GetKeyState follows the messages already taken from the queue, so it is read while the key
    // press is being handled. After the pump the test could not tell when the state changed.
    CurrentHook() = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg == WM_KEYDOWN) {
        const int keys[6] = {VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL, VK_LCONTROL, VK_RCONTROL};
        for (int i = 0; i < 6; ++i) seen[i] = GetKeyState(keys[i]);
      }
      return std::nullopt;
    };
    InjectKey(c.key, TRUE);
    EXPECT_LT(GetAsyncKeyState(c.key), 0) << "the device state changes at once";
    ProcessPendingMessages();
    const bool expected[6] = {c.shift, c.lshift, c.rshift, c.control, c.lcontrol, c.rcontrol};
    // The high bit of the SHORT marks a key as down, which makes the value negative.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(seen[i] < 0, expected[i]) << "key " << c.key << " index " << i;
    // The release also resets the state, so the next case does not see this key as held.
    InjectKey(c.key, FALSE);
    ProcessPendingMessages();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
  }
  const std::vector<Logged> downs = Messages(WM_KEYDOWN, left_);
  // One press per case, in table order: index 0 was the left shift and index 3 the left control.
  ASSERT_EQ(downs.size(), 5u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_SHIFT)) << "the message carries the generic key";
  EXPECT_EQ(downs[3].wParam, static_cast<WPARAM>(VK_CONTROL));
}

TEST_F(WindowInputTest, HeldKeysRepeatWithThePreviousStateBitAndTranslateToCharacters) {
  SetFocus(left_);
  InjectKey(VK_SHIFT, TRUE);
  InjectKey(VK_SHIFT, TRUE);
  InjectKey('A', TRUE);
  InjectKey('A', FALSE);
  InjectKey(VK_SHIFT, FALSE);
  InjectKey('B', TRUE);
  ProcessPendingMessages();
  const std::vector<Logged> downs = Messages(WM_KEYDOWN, left_);
  // Shift twice, then A and B. Bit 30 of lParam says whether the key was already down before the
  // message.
  ASSERT_EQ(downs.size(), 4u);
  EXPECT_EQ(downs[0].lParam & (1 << 30), 0);
  EXPECT_NE(downs[1].lParam & (1 << 30), 0) << "a repeat";
  std::string typed;
  for (const Logged& m : Messages(WM_CHAR, left_)) typed.push_back(static_cast<char>(m.wParam));
  // Shift is held for 'A' and released before 'B', so the second letter comes out in lower case.
  // The characters come from translating the key messages in the pump.
  EXPECT_EQ(typed, "Ab");
}

TEST_F(WindowInputTest, ADisabledChildPassesThePointerToItsParentAndADisabledTopLevelGetsNothing) {
  EnableWindow(left_, FALSE);
  Click(left_, 20, 20);
  ProcessPendingMessages();
  ASSERT_EQ(Messages(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Messages(WM_LBUTTONDOWN)[0].hwnd, top_);
  // The position is converted to the parent's client area: 20 in the child plus the child's offset
  // of 10.
  EXPECT_EQ(X(Messages(WM_LBUTTONDOWN)[0].lParam), 30);
  EnableWindow(top_, FALSE);
  Click(right_, 20, 20);
  ProcessPendingMessages();
  // Still the one press from before: right_ itself is enabled, but its disabled top-level window
  // blocks it.
  EXPECT_EQ(Messages(WM_LBUTTONDOWN).size(), 1u);
}

}  // namespace
}  // namespace platform_test
