// Push and check buttons: window class life, window size from the strip,
// objects without a window, and notifications that are posted, not sent.
#include <gtest/gtest.h>

#include <memory>

#include "support/button_art.h"
#include "support/controls_harness.h"
#include "widgets/button.h"
#include "widgets/check_button.h"
#include "widgets/library_instance.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

// BtnWnd and ChkWnd share this one window class, which is why their lifetimes have to be counted
// together.
constexpr const char* kButtonClass = "KV_MYBTNWND_Trivo4way";

class ButtonClassTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    AddButtonStrips(module_);
    UseModule();
  }

  // cbSize must be set before the query. The caller's structure is written even when the class is
  // not found, so its contents mean something only when the result is true.
  static bool ClassRegistered(WNDCLASSEXA* out = nullptr) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    const bool found = GetClassInfoExA(LibraryInstance(), kButtonClass, &wc) != FALSE;
    if (out) *out = wc;
    return found;
  }
};

// The class lives from the first object with a window to the last, whichever kind each is. Here
// the count goes 1, 2, 1, 0 and then 1 again, and the class has to be gone at 0.
TEST_F(ButtonClassTest, FirstObjectRegistersTheClassAndTheLastUnregistersIt) {
  ASSERT_FALSE(ClassRegistered());
  auto push = std::make_unique<BtnWnd>(2, kTwoFrameStrip, Parent(), 5, 5);
  WNDCLASSEXA wc{};
  ASSERT_TRUE(ClassRegistered(&wc));
  EXPECT_EQ(wc.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  EXPECT_EQ(wc.hIcon, nullptr);
  EXPECT_EQ(wc.hbrBackground, nullptr);
  EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW));

  auto check = std::make_unique<ChkWnd>(kTwoFrameStrip, Parent(), 30, 5);
  ASSERT_NE(push->window(), nullptr);
  ASSERT_NE(check->window(), nullptr);
  EXPECT_NE(push->window(), check->window());
  EXPECT_EQ(GetParent(check->window()), Parent());
  // The window carries a pointer to its own object in its user data. The object must therefore
  // stay at the same address for as long as the window exists.
  EXPECT_EQ(GetWindowLongPtr(check->window(), GWL_USERDATA),
            reinterpret_cast<LONG_PTR>(check.get()));

  push.reset();
  EXPECT_TRUE(ClassRegistered()) << "a live check button still uses the class";
  EXPECT_TRUE(IsWindow(check->window()));
  // The handle is copied out because the object is about to be destroyed, and the test must still
  // ask whether that window exists.
  const HWND checkWindow = check->window();
  check.reset();
  EXPECT_FALSE(ClassRegistered());
  EXPECT_FALSE(IsWindow(checkWindow));

  // The count is back at zero: the next object registers again.
  BtnWnd again(1, kOneFrameStrip, Parent(), 5, 5);
  EXPECT_NE(again.window(), nullptr);
  EXPECT_TRUE(ClassRegistered());
}

// The window's width is the strip's width divided by the frame count, rounded down. The two-frame
// strip is 20 wide: with 2 frames the window is 10 wide, with 1 it is 20 and its last column falls
// in frame 1.
struct SizeCase {
  const char* name;
  WORD strip;
  int frames;
  int width;
  int height;
  int rightEdgeFrame;  // frame colour of the window's last column
};

TEST_F(ButtonClassTest, WindowIsOneFrameOfTheStripAtTheGivenPosition) {
  // A width of 31 split into 3 frames gives 10, and the spare column is not shown. A count of 0 is
  // treated as 1, which also avoids a division by zero.
  const SizeCase cases[] = {
      {"two frames", kTwoFrameStrip, 2, 10, 8, 0},
      {"one frame", kOneFrameStrip, 1, 10, 8, 0},
      {"four frames", kFourFrameStrip, 4, 10, 8, 0},
      {"odd width divides down", kOddWidthStrip, 3, 10, 8, 0},
      {"two frames as one", kTwoFrameStrip, 1, 20, 8, 1},
      {"no frames counts as one", kTwoFrameStrip, 0, 20, 8, 1},
      {"four frames as two", kFourFrameStrip, 2, 20, 8, 1},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    BtnWnd button(c.frames, c.strip, Parent(), 12, 20);
    ASSERT_NE(button.window(), nullptr);
    RECT client{};
    GetClientRect(button.window(), &client);
    EXPECT_EQ(client.right - client.left, c.width);
    EXPECT_EQ(client.bottom - client.top, c.height);
    POINT origin{0, 0};
    ClientToScreen(button.window(), &origin);
    EXPECT_EQ(origin.x, kParentX + 12);
    EXPECT_EQ(origin.y, kParentY + 20);
    EXPECT_EQ(ParentPixel(12, 20), FrameColour(0));
    // The last column tells which part of the strip is visible. With four frames taken as two, the
    // window shows columns 0 to 19, so its right edge has the colour of frame 1.
    EXPECT_EQ(ParentPixel(12 + c.width - 1, 20 + c.height - 1), FrameColour(c.rightEdgeFrame));
  }
}

// An object whose strip cannot be loaded registers nothing. It must remain destructible, and
// destroying it must leave the class of the other buttons in place.
TEST_F(ButtonClassTest, MissingBitmapLeavesTheObjectWithoutWindowOrClass) {
  auto missing = std::make_unique<ChkWnd>(kMissingStrip, Parent(), 5, 5);
  EXPECT_EQ(missing->window(), nullptr);
  EXPECT_FALSE(ClassRegistered());

  BtnWnd working(2, kTwoFrameStrip, Parent(), 40, 5);
  missing.reset();  // never counted, so it must not take the class away
  EXPECT_TRUE(ClassRegistered());
  Click(working.window(), 3, 3);
  ASSERT_EQ(NoticesOf(MSG_CLICKED).size(), 1u);
  EXPECT_EQ(NoticesOf(MSG_CLICKED)[0].lParam, reinterpret_cast<LPARAM>(working.window()));
}

// Here the working button comes first, so the count is already 1 when the other object fails. It
// must still be 1 after that object is destroyed, and reach 0 only with the working one.
TEST_F(ButtonClassTest, ObjectWithoutWindowDoesNotUpsetTheCount) {
  auto working = std::make_unique<BtnWnd>(2, kTwoFrameStrip, Parent(), 40, 5);
  auto missing = std::make_unique<BtnWnd>(2, kMissingStrip, Parent(), 5, 5);
  EXPECT_EQ(missing->window(), nullptr);
  missing.reset();
  EXPECT_TRUE(ClassRegistered());
  working.reset();
  EXPECT_FALSE(ClassRegistered()) << "the last object with a window unregisters";
}

// The check button's notice carries its new state, which is 1 after the first press. A push button
// has no state to report and sends 0.
struct PostedCase {
  const char* name;
  bool check;
  WPARAM expectedWParam;
};

TEST_F(ButtonClassTest, ClickNoticeIsPostedToTheParentNotSent) {
  const PostedCase cases[] = {{"push button", false, 0}, {"check button", true, 1}};
  for (const PostedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearNotices();
    // A ChkWnd is held and deleted through a pointer to BtnWnd here, which the language allows
    // only when BtnWnd has a virtual destructor.
    std::unique_ptr<BtnWnd> button =
        c.check ? std::make_unique<ChkWnd>(kTwoFrameStrip, Parent(), 5, 5)
                : std::make_unique<BtnWnd>(2, kTwoFrameStrip, Parent(), 5, 5);
    ASSERT_NE(button->window(), nullptr);
    // The messages are sent straight to the window, so its handler has finished when the call
    // returns. A notice that was sent rather than posted would already be in the list.
    SendMessageA(button->window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(button->window(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(Notices().empty()) << "nothing reaches the parent synchronously";
    MSG queued{};
    ASSERT_TRUE(PeekMessageA(&queued, Parent(), MSG_CLICKED, MSG_CLICKED, PM_REMOVE));
    EXPECT_EQ(queued.wParam, c.expectedWParam);
    EXPECT_EQ(queued.lParam, reinterpret_cast<LPARAM>(button->window()));
    // The first call removed the notice from the queue, so finding nothing now proves that exactly
    // one was posted.
    EXPECT_FALSE(PeekMessageA(&queued, Parent(), MSG_CLICKED, MSG_CLICKED, PM_REMOVE));
  }
}

}  // namespace
}  // namespace trivo
