// A captioned pop-up: geometry of the non-client area, hit-testing of the
// title bar, the collapse on a caption double click, and moving, sizing and
// Z-order of windows.
#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowCaptionTest : public WindowTest {};

constexpr DWORD kEditorStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

TEST_F(WindowCaptionTest, TheCaptionLiesAboveTheClientArea) {
  const std::string cls = RecordingClass(CS_DBLCLKS);
  HWND w = Create(cls, kEditorStyle | WS_VISIBLE, 100, 50, 519, 391);
  RECT window, client;
  GetWindowRect(w, &window);
  GetClientRect(w, &client);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  EXPECT_EQ(window.right - window.left, 519);
  // There is no side or bottom frame: the client keeps the full width and loses only the caption's
  // height.
  EXPECT_EQ(client.right, 519);
  EXPECT_EQ(client.bottom, 391 - caption);
  // The editor's resize to a 513 x 365 client: outer + wanted - client.
  SetWindowPos(w, nullptr, 0, 0, 519 + 513 - client.right, 391 + 365 - client.bottom,
               SWP_NOMOVE | SWP_NOZORDER);
  // The width asked for was 519 + 513 - 519 = 513 and the height 391 + 365 - (391 - caption) = 365
  // + caption, so taking off the caption again leaves the wanted client.
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, 513);
  EXPECT_EQ(client.bottom, 365);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  EXPECT_EQ(origin.x, 100);
  EXPECT_EQ(origin.y, 50 + caption);
  // Converting back must undo the caption offset as well as the window position.
  POINT back = origin;
  ScreenToClient(w, &back);
  EXPECT_EQ(back.x, 0);
  EXPECT_EQ(back.y, 0);
}

TEST_F(WindowCaptionTest, TitleBarHitsAsCaptionAndItsDoubleClickCollapsesThenRestores) {
  const std::string cls = RecordingClass(0);  // no CS_DBLCLKS: caption double clicks still come
  HWND w = Create(cls, kEditorStyle | WS_VISIBLE, 100, 50, 300, 200);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  // No client has this height, so it would show that the double click never reached the hook.
  LONG clientHeightSeen = -1;
  // Records the height while the double click is being handled, so the test covers the size at
  // that moment and not just the final one.
  CurrentHook() = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_NCLBUTTONDBLCLK) {
      RECT r;
      GetClientRect(h, &r);
      clientHeightSeen = r.bottom;
    }
    return std::nullopt;
  };
  // Hit-test points are in screen coordinates. The window spans x 100 to 399 from y 50, so (150,
  // 60) is 10 pixels into the caption, and x = 50 below lies left of the window.
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(150, 60)), HTCAPTION);
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(150, 50 + caption + 5)), HTCLIENT);
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(50, 60)), HTNOWHERE);
  // Double clicks alternate: collapsed to the caption, restored to the full client height,
  // collapsed again.
  struct Step {
    LONG clientHeight;
  } const steps[] = {{0}, {200 - caption}, {0}};
  for (const Step& s : steps) {
    // Five pixels into the caption, a point that stays on the window when only the caption is
    // left.
    InjectMouseMove(150, 55);
    InjectButton(0, TRUE);
    InjectButton(0, FALSE);
    InjectButton(0, TRUE);
    InjectButton(0, FALSE);
    ProcessPendingMessages();
    EXPECT_EQ(clientHeightSeen, s.clientHeight) << "the handler reads the new client size";
    RECT r;
    GetClientRect(w, &r);
    EXPECT_EQ(r.bottom, s.clientHeight);
    // Lets time pass so that the next round's first press counts as a new click and not as a pair
    // with this round's last one.
    AdvanceClock(1000);
  }
  const std::vector<Logged> downs = Messages(WM_NCLBUTTONDOWN, w);
  // In each round the first press arrives as WM_NCLBUTTONDOWN and the second as the double click,
  // so three rounds leave three.
  ASSERT_EQ(downs.size(), 3u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(Messages(WM_NCLBUTTONDBLCLK, w)[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_TRUE(Messages(WM_LBUTTONDOWN, w).empty()) << "caption clicks are not client clicks";
}

TEST_F(WindowCaptionTest, CloseBoxSendsClose) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, kEditorStyle | WS_VISIBLE, 0, 0, 200, 100);
  // Ten pixels from the right edge of the 200 wide window, where the caption has its close box.
  InjectMouseMove(190, 8);
  InjectButton(0, TRUE);
  InjectButton(0, FALSE);
  ProcessPendingMessages();
  EXPECT_EQ(Messages(WM_CLOSE, w).size(), 1u);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowCaptionTest, MovingAndSizingSendSizeAndZOrderDecidesWhoIsHit) {
  const std::string cls = RecordingClass();
  HWND top = Create(cls, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
  HWND a = Create(cls, WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
  HWND b = Create(cls, WS_CHILD | WS_VISIBLE, 50, 50, 100, 100, top);  // created later: on top
  // In the parent's coordinates a covers 10 to 109 and b 50 to 149 both ways, so (70, 70) lies in
  // both and Z-order decides.
  const POINT overlap = OnScreen(top, 70, 70);
  EXPECT_EQ(WindowFromPoint(overlap), b);
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(overlap), a);
  // Drops the messages from creation, so that only those of the move are counted.
  Log().clear();
  MoveWindow(a, 20, 30, 40, 50, TRUE);
  const std::vector<Logged> sizes = Messages(WM_SIZE, a);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(LOWORD(sizes[0].lParam), 40);
  EXPECT_EQ(HIWORD(sizes[0].lParam), 50);
  RECT r;
  GetWindowRect(a, &r);
  // Screen and parent coordinates agree here because the parent is a pop-up without a caption at
  // (0, 0).
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 30);
  // The smaller window a now covers x 20 to 59, so it no longer reaches x = 70 although it is
  // still above b.
  EXPECT_EQ(WindowFromPoint(overlap), b);
  Log().clear();
  MoveWindow(a, 25, 30, 40, 50, TRUE);
  EXPECT_TRUE(Messages(WM_SIZE, a).empty()) << "a move alone does not resize";
  EXPECT_EQ(Messages(WM_MOVE, a).size(), 1u);
  ShowWindow(b, SW_HIDE);
  EXPECT_EQ(Messages(WM_SHOWWINDOW, b).size(), 1u);
  // A hidden window is passed over, and a does not cover the point, which leaves the parent.
  EXPECT_EQ(WindowFromPoint(overlap), top);
  // ShowWindow returns the earlier visibility; the unchanged count below shows that hiding twice
  // sends no second message.
  EXPECT_FALSE(ShowWindow(b, SW_HIDE)) << "was already hidden";
  EXPECT_EQ(Messages(WM_SHOWWINDOW, b).size(), 1u);
}

}  // namespace
}  // namespace platform_test
