// The message queue: posted messages wait while sent ones run at once, the
// retrieval order (posted, input, paint, timer), quit, painting with update
// rectangles, timers on the manual clock and posts from another thread.
#include <thread>

#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowQueueTest : public WindowTest {};

// Keeps messages from WM_USER upwards, which leaves out those the system sends when it creates a
// window.
std::vector<UINT> UserMessages() {
  std::vector<UINT> out;
  for (const Logged& m : Log())
    if (m.message >= WM_USER) out.push_back(m.message);
  return out;
}

TEST_F(WindowQueueTest, SentMessagesRunBeforePostedOnesAndPostsKeepTheirOrder) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP, 0, 0, 10, 10);
  CurrentHook() = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) {
      // Both posts are made before the nested send, yet that send runs at once, inside this
      // handler. It returns 41, so the outer send gives 42, while the posts wait for the pump.
      PostMessageA(h, WM_USER + 1, 0, 0);
      PostMessageA(h, WM_USER + 2, 0, 0);
      return SendMessageA(h, WM_USER + 3, 0, 0) + 1;
    }
    if (msg == WM_USER + 3) return 41;
    return std::nullopt;
  };
  EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 42);
  const std::vector<UINT> beforePump = {WM_USER, WM_USER + 3};
  EXPECT_EQ(UserMessages(), beforePump);
  ProcessPendingMessages();
  const std::vector<UINT> afterPump = {WM_USER, WM_USER + 3, WM_USER + 1, WM_USER + 2};
  EXPECT_EQ(UserMessages(), afterPump);
}

TEST_F(WindowQueueTest, PostedBeforeInputBeforePaintBeforeTimer) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
  // Drains the first paint of the newly shown window, which would otherwise mix with the messages
  // under test.
  ProcessPendingMessages();
  Log().clear();
  // The four sources are made ready in the reverse of the expected order, so the result cannot
  // come from the order of arrival.
  SetTimer(w, 5, 10, nullptr);
  AdvanceClock(10);
  InvalidateRect(w, nullptr, FALSE);
  MoveTo(w, 5, 5);
  PostMessageA(w, WM_USER, 0, 0);
  MSG msg;
  std::vector<UINT> order;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    // Dispatching matters: WM_PAINT is generated again as long as the window has an invalid area,
    // and handling it is what clears that area and lets the timer have its turn.
    DispatchMessageA(&msg);
    if (msg.message == WM_TIMER) break;
  }
  const std::vector<UINT> expected = {WM_USER, WM_MOUSEMOVE, WM_PAINT, WM_TIMER};
  EXPECT_EQ(order, expected);
  KillTimer(w, 5);
}

TEST_F(WindowQueueTest, PeekWithoutRemoveLeavesTheMessageAndQuitEndsGetMessage) {
  // With a null window this is a message to the thread itself, which GetMessageA retrieves like
  // the others.
  PostMessageA(nullptr, WM_USER + 9, 3, 4);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 9u);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 9u);
  EXPECT_EQ(msg.wParam, 3u);
  PostQuitMessage(5);
  // GetMessageA returns 0 for WM_QUIT, the usual end of a message loop, and wParam carries the
  // exit code. Taking it uses it up, so the peek afterwards finds an empty queue.
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowQueueTest, PaintComesOnlyForInvalidatedShownWindowsWithTheUnionOfTheAreas) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP, 0, 0, 100, 80);
  std::vector<RECT> painted;
  CurrentHook() = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    // BeginPaint validates the update area. Returning 0 without it would make WM_PAINT come back
    // again and again, and the pump would not run dry.
    BeginPaint(h, &ps);
    painted.push_back(ps.rcPaint);
    EndPaint(h, &ps);
    return 0;
  };
  RECT a{10, 10, 20, 20}, b{50, 5, 60, 70};
  InvalidateRect(w, &a, FALSE);
  ProcessPendingMessages();
  EXPECT_TRUE(painted.empty()) << "hidden windows are not painted";
  ShowWindow(w, SW_SHOW);
  ProcessPendingMessages();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].right, 100) << "showing invalidates the whole window";
  painted.clear();
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  // Lies wholly outside the 100 by 80 client area, so it adds nothing. The union of the first two
  // is 10,5 to 60,70.
  RECT outside{200, 200, 300, 300};
  InvalidateRect(w, &outside, FALSE);
  UpdateWindow(w);
  ASSERT_EQ(painted.size(), 1u) << "UpdateWindow paints at once";
  EXPECT_EQ(painted[0].left, 10);
  EXPECT_EQ(painted[0].top, 5);
  EXPECT_EQ(painted[0].right, 60);
  EXPECT_EQ(painted[0].bottom, 70);
  ProcessPendingMessages();
  EXPECT_EQ(painted.size(), 1u) << "nothing left to paint";
}

TEST_F(WindowQueueTest, TimersFireOnTheManualClockOncePerTakeAndStopWhenKilled) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP, 0, 0, 10, 10);
  ASSERT_NE(SetTimer(w, 1, 120, nullptr), 0u);
  // The period is 120 ms. Ticks come at 120 and 240; the jump of 500 to 740 passes several periods
  // but gives a single tick. The next is due 120 ms after that one was taken, at 860, not at the
  // multiple 840: nothing at 859, the fourth tick at 860.
  struct Step {
    DWORD advance;
    std::size_t ticksAfter;
  } const steps[] = {{0, 0}, {119, 0}, {1, 1}, {60, 1}, {60, 2}, {500, 3}, {119, 3}, {1, 4}};
  for (const Step& s : steps) {
    AdvanceClock(s.advance);
    ProcessPendingMessages();
    EXPECT_EQ(Messages(WM_TIMER, w).size(), s.ticksAfter) << "after advancing " << s.advance;
  }
  EXPECT_EQ(Messages(WM_TIMER, w)[0].wParam, 1u);
  EXPECT_TRUE(KillTimer(w, 1));
  // The second call finds no such timer and reports FALSE.
  EXPECT_FALSE(KillTimer(w, 1));
  AdvanceClock(1000);
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_TIMER, w).size(), 4u);
}

TEST_F(WindowQueueTest, GetMessageWaitsForAPostFromAnotherThread) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP, 0, 0, 10, 10);
  // The post may arrive before or after GetMessageA starts waiting; the test holds in either case.
  std::thread poster([w] { PostMessageA(w, WM_USER + 4, 11, 0); });
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  poster.join();
  EXPECT_EQ(msg.message, WM_USER + 4u);
  EXPECT_EQ(msg.hwnd, w);
}

TEST_F(WindowQueueTest, SendFromAnotherThreadRunsOnTheWindowsThread) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP, 0, 0, 10, 10);
  std::thread::id ranOn;
  CurrentHook() = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_USER + 5) return std::nullopt;
    // Recorded inside the handler to compare with the test's thread, which created the window.
    ranOn = std::this_thread::get_id();
    // Runs on the window's thread, so it is that thread's loop below that ends.
    PostQuitMessage(0);
    return 99;
  };
  LRESULT result = 0;
  // The send blocks until the window's thread handles the message, so it needs its own thread
  // while this one pumps. The message is run inside GetMessageA instead of being returned by it.
  std::thread sender([&] { result = SendMessageA(w, WM_USER + 5, 0, 0); });
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
  // Joining comes before reading result: the sender writes it only after its call returns, which
  // may be later than the end of the loop.
  sender.join();
  EXPECT_EQ(result, 99);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform_test
