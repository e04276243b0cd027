// The filter-kind indicator: one 13 x 10 frame of strip 121 on screen, frame
// 0 until the owner picks another, clicks and Shift posted to the parent.
#include <memory>

#include "support/base_widget_art.h"
#include "support/base_widget_harness.h"
#include "widgets/multi_state_wnd.h"
#include "widgets/widget_messages.h"

namespace trivo::widget_test::base {
namespace {

using namespace platform;

// The expected picture of one frame, collected row by row from the top left, in the order in which
// the captured pixels are compared with it.
std::vector<std::uint32_t> Frame(int frame) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < kStripHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) out.push_back(FramePixel(frame, x, y));
  return out;
}

class MultiStateTest : public BaseWidgetTest {
 protected:
  // The base set-up runs first, then the strip is added to module_, and the module is put in use
  // before a test creates an indicator. Without a module the strip cannot be found, as the last
  // test shows.
  void SetUp() override {
    BaseWidgetTest::SetUp();
    AddBaseArt(module_);
    UseModule();
  }
  // As the editor places the indicator of band 2.
  std::unique_ptr<MultiStateWnd> Make() { return std::make_unique<MultiStateWnd>(Parent(), 141, 277, 154, 287); }
  // Choosing a frame takes two calls: one stores the number, the other puts the picture on screen.
  static void Show(MultiStateWnd& w, int frame) {
    w.set_current_frame(frame);
    w.Redraw(1);
  }
};

struct PlacementCase {
  const char* name;
  RECT rect;
};

// Just the first rectangle has the size of a frame. The others are 200 x 150 and 0 x 0 and must
// still give a window of 13 x 10, because the strip decides the size.
const PlacementCase kPlacements[] = {
    {"as_the_editor_passes_it", {17, 277, 30, 287}},
    {"larger", {100, 50, 300, 200}},
    {"empty", {40, 60, 40, 60}},
};

class MultiStatePlacementTest : public MultiStateTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(MultiStatePlacementTest, WindowIsOneFrameAtItsPositionWhateverRectangleWasPassed) {
  const RECT& r = GetParam().rect;
  MultiStateWnd w(Parent(), r.left, r.top, r.right, r.bottom);
  ASSERT_NE(w.window(), nullptr);
  RECT client{}, outer{};
  GetClientRect(w.window(), &client);
  EXPECT_EQ(client.right, 13);
  EXPECT_EQ(client.bottom, 10);
  GetWindowRect(w.window(), &outer);
  // Left and top are used as given, in the parent's client coordinates, and are converted here to
  // compare with the screen rectangle.
  POINT origin{r.left, r.top};
  ClientToScreen(Parent(), &origin);
  EXPECT_EQ(outer.left, origin.x);
  EXPECT_EQ(outer.top, origin.y);
  EXPECT_EQ(w.frame_width(), kFrameWidth);
  // Five frames make 0 to 4 the valid numbers, which the frame tests below rely on.
  EXPECT_EQ(w.frame_count(), 5);
  EXPECT_EQ(GetParent(w.window()), Parent());
  EXPECT_TRUE(IsWindowVisible(w.window()));
}

INSTANTIATE_TEST_SUITE_P(Rects, MultiStatePlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiStateTest, NewIndicatorShowsTheEmptyFrame) {
  auto w = Make();
  EXPECT_EQ(w->current_frame(), 0);
  EXPECT_EQ(PixelDifference(Capture(w->window()).pixels, Frame(0), kFrameWidth), "");
}

class MultiStateFrameTest : public MultiStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(MultiStateFrameTest, ChosenFrameIsShownAtOnce) {
  auto w = Make();
  Show(*w, GetParam());
  EXPECT_EQ(PixelDifference(Capture(w->window()).pixels, Frame(GetParam()), kFrameWidth), "");
}

// The end of Range is left out, so this runs frames 0 to 4.
INSTANTIATE_TEST_SUITE_P(Frames, MultiStateFrameTest, ::testing::Range(0, 5));

class MultiStateOutOfRangeTest : public MultiStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(MultiStateOutOfRangeTest, FrameOutsideTheStripLeavesThePictureAndDoesNotRepaint) {
  auto w = Make();
  // Starts from a frame other than 0, so that falling back to the first frame would show up as a
  // difference.
  Show(*w, 3);
  // Scribble into the back buffer: a repaint would bring it on screen, a
  // draw would cover it.
  const HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
  const RECT all{0, 0, kFrameWidth, kStripHeight};
  FillRect(w->back_buffer(), &all, magenta);
  DeleteObject(magenta);
  Show(*w, GetParam());
  // Two checks for two mistakes: the screen still shows frame 3, so the buffer was not copied to
  // it, and the buffer is still magenta, so no frame was drawn into it.
  EXPECT_EQ(PixelDifference(Capture(w->window()).pixels, Frame(3), kFrameWidth), "");
  EXPECT_EQ(GetPixel(w->back_buffer(), 6, 5), RGB(255, 0, 255));
}

// -1 and 5 lie directly beside the valid range of 0 to 4, and 121 lies far outside it.
INSTANTIATE_TEST_SUITE_P(Frames, MultiStateOutOfRangeTest, ::testing::Values(-1, 5, 121));

TEST_F(MultiStateTest, ClickPostsClickedWithoutChangingThePicture) {
  auto w = Make();
  Show(*w, 2);
  ClearReceived();
  Click(w->window(), 6, 4);
  const auto clicked = ReceivedOf(MSG_CLICKED);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].wParam, 0u);
  EXPECT_EQ(clicked[0].lParam, reinterpret_cast<LPARAM>(w->window()));
  // The indicator reports the click and leaves its frame alone. Picking another frame is left to
  // the owner.
  EXPECT_EQ(w->current_frame(), 2);
  EXPECT_EQ(PixelDifference(Capture(w->window()).pixels, Frame(2), kFrameWidth), "");
}

TEST_F(MultiStateTest, NotificationsArePostedNotSent) {
  auto w = Make();
  ClearReceived();
  // The window has handled both messages when these calls return. Notifications that were sent
  // directly would therefore be on record before Pump runs, while posted ones are still in the
  // queue.
  SendMessageA(w->window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(w->window(), WM_KEYDOWN, VK_SHIFT, 0);
  EXPECT_TRUE(ReceivedOf(MSG_CLICKED).empty());
  EXPECT_EQ(QueuedFor(Parent(), MSG_CLICKED), 1);
  EXPECT_EQ(QueuedFor(Parent(), MSG_SHIFT_DOWN), 1);
  // Delivers the waiting messages, which shows that the queued click does reach the parent.
  Pump();
  EXPECT_EQ(ReceivedOf(MSG_CLICKED).size(), 1u);
}

struct PressCase {
  const char* name;
  int x, y;
  bool posts;
};

// The window covers x 0 to 12 and y 0 to 9. (12, 9) is thus the last pixel inside, while x = 13
// and y = 10 are the first ones outside.
const PressCase kPresses[] = {
    {"top_left", 0, 0, true},       {"bottom_right", 12, 9, true}, {"right_of", 13, 5, false},
    {"below", 5, 10, false},        {"left_of", -1, 5, false},     {"above", 5, -2, false},
};

class MultiStatePressTest : public MultiStateTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MultiStatePressTest, OnlyAPressInsideTheWindowCounts) {
  auto w = Make();
  ClearReceived();
  // Presses outside reach the window only while it holds the capture.
  SetCapture(w->window());
  // Each coordinate travels in 16 bits, so -1 is packed as 0xFFFF. The press is sent directly to
  // the window, with coordinates relative to its client area.
  SendMessageA(w->window(), WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM(static_cast<WORD>(GetParam().x), static_cast<WORD>(GetParam().y)));
  ReleaseCapture();
  Pump();
  EXPECT_EQ(ReceivedOf(MSG_CLICKED).size(), GetParam().posts ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Points, MultiStatePressTest, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiStateTest, ShiftKeyIsReportedOtherKeysAreNot) {
  auto w = Make();
  Click(w->window(), 5, 5);  // takes the focus
  // Without the focus the keys below would go elsewhere, and the test would say nothing about the
  // indicator.
  ASSERT_EQ(GetFocus(), w->window());
  // Removes the notice of the click that took the focus, as the last check expects no click on
  // record.
  ClearReceived();
  Key('A', true);
  Key('A', false);
  Key(VK_SHIFT, true);
  Key(VK_SHIFT, false);
  const auto down = ReceivedOf(MSG_SHIFT_DOWN);
  const auto up = ReceivedOf(MSG_SHIFT_UP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  for (const Received& r : {down[0], up[0]}) {
    EXPECT_EQ(r.wParam, 0u);
    EXPECT_EQ(r.lParam, reinterpret_cast<LPARAM>(w->window()));
  }
  // Neither the letter key nor Shift may be mistaken for a click.
  EXPECT_TRUE(ReceivedOf(MSG_CLICKED).empty());
}

TEST_F(MultiStateTest, SharesTheWindowBaseClassAndItsObjectCount) {
  // Both objects use the one window class of BaseWnd. It must stay registered while either of them
  // lives and go away with the last, whichever type that is.
  auto indicator = Make();
  auto plain = std::make_unique<BaseWnd>(0, 0, WS_CHILD | WS_VISIBLE, Parent(), 0, 0, 10, 10);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  indicator.reset();
  // The plain window is still alive, so destroying the indicator must not unregister the class.
  EXPECT_TRUE(GetClassInfoExA(nullptr, BaseWnd::kClassName, &wc));
  plain.reset();
  EXPECT_FALSE(GetClassInfoExA(nullptr, BaseWnd::kClassName, &wc));
}

TEST(MultiStateWithoutStripTest, MissingStripKeepsTheCreatedSize) {
  // This test has no fixture, so it selects the backend and creates its parent window itself, and
  // it puts no module in use.
  ASSERT_TRUE(SelectBackend("headless"));
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "T_MultiStateNoStripParent";
  RegisterClassExA(&wc);
  const HWND parent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                      nullptr, nullptr, nullptr);
  {
    // The inner block destroys the indicator before its parent window is destroyed.
    MultiStateWnd w(parent, 5, 5, 45, 25);  // no module: bitmap 121 is nowhere
    RECT client{};
    GetClientRect(w.window(), &client);
    // With no strip to set the size, the rectangle passed counts: 45 - 5 = 40 wide and 25 - 5 = 20
    // high.
    EXPECT_EQ(client.right, 40);
    EXPECT_EQ(client.bottom, 20);
  }
  DestroyWindow(parent);
  // A window class can be unregistered only when no window of it is left, so the parent is
  // destroyed first.
  UnregisterClassA(wc.lpszClassName, nullptr);
}

}  // namespace
}  // namespace trivo::widget_test::base
