// The window procedure of BaseWnd: which virtual operation each message
// reaches, with which arguments, and what the message returns.
#include <memory>
#include <vector>

#include "support/base_widget_harness.h"
#include "widgets/base_wnd.h"

namespace trivo::widget_test::base {
namespace {

using namespace platform;

// One value for each operation that RecordingWnd overrides, plus kNone for a message that should
// reach none of them.
enum class Slot {
  kNone, kSize, kLButtonDown, kLButtonUp, kLButtonDblClk, kRButtonDown, kRButtonUp, kMouseMove,
  kMouseWheel, kNcLButtonDblClk, kNcLButtonDown, kMouseLeave, kKillFocus, kSetFocus, kMouseHover,
  kKeyDown, kKeyUp, kCommand, kTimer, kUserMessage, kClose, kShowWindow
};

// One recorded call, with its arguments in the order the operation takes them and 0 for those it
// lacks. OnUserMessage's window handle is not kept.
struct Call {
  Slot slot;
  long long a, b, c;
};

// These two differ from each other and from 0, so a result that matches shows the operation's own
// return value came back through the window procedure.
constexpr LRESULT kKeyResult = 0x55;
constexpr LRESULT kUserResult = 0x66;

// Records every slot call; results of the slots that return one are chosen
// by the test.
class RecordingWnd : public BaseWnd {
 public:
  // The last two arguments are the right and bottom edges, not a size: at (40, 30) the window
  // spans 40..140 by 30..90 in the parent.
  RecordingWnd(HWND parent, int left, int top)
      : BaseWnd(0, RGB(10, 20, 30), WS_CHILD | WS_VISIBLE, parent, left, top, left + 100, top + 60) {}

  // While the BaseWnd constructor runs, virtual calls go to BaseWnd's own versions, so messages
  // sent during creation are not logged here and cannot touch this vector before it exists.
  std::vector<Call> calls;
  // What OnClose returns: 0 keeps the window, and the default of 1 lets WM_CLOSE destroy it.
  int close_result = 1;

  void OnSize(unsigned w, unsigned h, WPARAM type) override { Log(Slot::kSize, w, h, type); }
  void OnLButtonDown(int x, int y, WPARAM k) override { Log(Slot::kLButtonDown, x, y, k); }
  void OnLButtonUp(int x, int y, WPARAM k) override { Log(Slot::kLButtonUp, x, y, k); }
  void OnLButtonDblClk(int x, int y, WPARAM k) override { Log(Slot::kLButtonDblClk, x, y, k); }
  void OnRButtonDown(int x, int y, WPARAM k) override { Log(Slot::kRButtonDown, x, y, k); }
  void OnRButtonUp(int x, int y, WPARAM k) override { Log(Slot::kRButtonUp, x, y, k); }
  void OnMouseMove(int x, int y, WPARAM k) override { Log(Slot::kMouseMove, x, y, k); }
  void OnMouseWheel(int x, int y, WPARAM w) override { Log(Slot::kMouseWheel, x, y, static_cast<long long>(w)); }
  void OnNcLButtonDblClk(WPARAM h, LPARAM l) override { Log(Slot::kNcLButtonDblClk, h, l, 0); }
  void OnNcLButtonDown(WPARAM h, LPARAM l) override { Log(Slot::kNcLButtonDown, h, l, 0); }
  void OnMouseLeave() override { Log(Slot::kMouseLeave, 0, 0, 0); }
  void OnKillFocus() override { Log(Slot::kKillFocus, 0, 0, 0); }
  void OnSetFocus() override { Log(Slot::kSetFocus, 0, 0, 0); }
  void OnMouseHover(int x, int y) override { Log(Slot::kMouseHover, x, y, 0); }
  LRESULT OnKeyDown(WPARAM vk, LPARAM data) override { Log(Slot::kKeyDown, vk, data, 0); return kKeyResult; }
  LRESULT OnKeyUp(WPARAM vk, LPARAM data) override { Log(Slot::kKeyUp, vk, data, 0); return kKeyResult; }
  void OnCommand(WPARAM w, LPARAM l) override { Log(Slot::kCommand, w, l, 0); }
  void OnTimer(WPARAM id, LPARAM l) override { Log(Slot::kTimer, id, l, 0); }
  LRESULT OnUserMessage(HWND, UINT msg, WPARAM w, LPARAM l) override {
    Log(Slot::kUserMessage, msg, w, l);
    return kUserResult;
  }
  int OnClose() override {
    Log(Slot::kClose, 0, 0, 0);
    return close_result;
  }
  void OnShowWindow(WPARAM show) override { Log(Slot::kShowWindow, show, 0, 0); }

  std::vector<Slot> Slots() const {
    std::vector<Slot> out;
    for (const Call& c : calls) out.push_back(c.slot);
    return out;
  }

 private:
  void Log(Slot s, long long a, long long b, long long c) { calls.push_back(Call{s, a, b, c}); }
};

// Packs x into the low word and y into the high word, as mouse messages do. The casts keep the
// 16-bit pattern of a negative value: Point(-7, 12) is 0x000CFFF9.
LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// A message to send, then the operation, arguments and result expected from it.
struct DispatchCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  Slot slot;  // kNone: no slot is called
  long long a, b, c;
  LRESULT result;
};

// The rows fix the edges as well as the routing. Mouse coordinates are signed, but sizes are not:
// 40000 x 50000 would turn into -25536 x -15536 if sign-extended. 0x8000 is the first message that
// reaches OnUserMessage, while 0x7FFF reaches no operation and returns 0.
const DispatchCase kDispatch[] = {
    {"size", WM_SIZE, 2, Point(300, 200), Slot::kSize, 300, 200, 2, 0},
    {"size_is_unsigned", WM_SIZE, 0, Point(40000, 50000), Slot::kSize, 40000, 50000, 0, 0},
    {"left_down_negative_x", WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Point(-7, 12), Slot::kLButtonDown, -7, 12,
     MK_LBUTTON | MK_SHIFT, 0},
    {"left_up_negative_y", WM_LBUTTONUP, 0, Point(5, -3), Slot::kLButtonUp, 5, -3, 0, 0},
    {"left_double", WM_LBUTTONDBLCLK, MK_LBUTTON, Point(1, 2), Slot::kLButtonDblClk, 1, 2, MK_LBUTTON, 0},
    {"right_down", WM_RBUTTONDOWN, MK_RBUTTON, Point(3, 4), Slot::kRButtonDown, 3, 4, MK_RBUTTON, 0},
    {"right_up", WM_RBUTTONUP, MK_CONTROL, Point(6, 7), Slot::kRButtonUp, 6, 7, MK_CONTROL, 0},
    {"move", WM_MOUSEMOVE, MK_CONTROL, Point(-20, -30), Slot::kMouseMove, -20, -30, MK_CONTROL, 0},
    {"nc_double", WM_NCLBUTTONDBLCLK, HTCAPTION, 0x00100020, Slot::kNcLButtonDblClk, HTCAPTION, 0x00100020, 0, 0},
    {"nc_down", WM_NCLBUTTONDOWN, HTBORDER, 0x00300040, Slot::kNcLButtonDown, HTBORDER, 0x00300040, 0, 0},
    {"leave", WM_MOUSELEAVE, 0, 0, Slot::kMouseLeave, 0, 0, 0, 0},
    {"hover", WM_MOUSEHOVER, 0, Point(8, 9), Slot::kMouseHover, 8, 9, 0, 0},
    {"key_down", WM_KEYDOWN, VK_LEFT, 0x14B0001, Slot::kKeyDown, VK_LEFT, 0x14B0001, 0, kKeyResult},
    {"key_up", WM_KEYUP, VK_RIGHT, static_cast<LPARAM>(0xC14D0001u), Slot::kKeyUp, VK_RIGHT,
     static_cast<LPARAM>(0xC14D0001u), 0, kKeyResult},
    {"command", WM_COMMAND, 0x1234, 0x5678, Slot::kCommand, 0x1234, 0x5678, 0, 0},
    {"timer", WM_TIMER, 1, 0, Slot::kTimer, 1, 0, 0, 0},
    {"show", WM_SHOWWINDOW, TRUE, 0, Slot::kShowWindow, TRUE, 0, 0, 0},
    {"first_application_message", 0x8000, 1, 2, Slot::kUserMessage, 0x8000, 1, 2, kUserResult},
    {"widget_notification", 0x8044, 3, 0x1000, Slot::kUserMessage, 0x8044, 3, 0x1000, kUserResult},
    {"below_application_range", 0x7FFF, 1, 2, Slot::kNone, 0, 0, 0, 0},
    {"dialog_code_wants_all_keys", WM_GETDLGCODE, 0, 0, Slot::kNone, 0, 0, 0, DLGC_WANTALLKEYS},
};

class BaseWndDispatchTest : public BaseWidgetTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(BaseWndDispatchTest, MessageReachesItsSlot) {
  const DispatchCase& c = GetParam();
  RecordingWnd w(Parent(), 40, 30);
  ASSERT_NE(w.window(), nullptr);
  w.calls.clear();
  const LRESULT result = SendMessageA(w.window(), c.message, c.wParam, c.lParam);
  EXPECT_EQ(result, c.result);
  // A button press also moves the focus, which logs a focus call of its own. Those calls are left
  // out here so that exactly one call remains to compare; the focus has its own tests below.
  std::vector<Call> matching;
  for (const Call& call : w.calls)
    if (call.slot != Slot::kSetFocus && call.slot != Slot::kKillFocus) matching.push_back(call);
  // The result was already compared above, so a kNone row still checks its return value, such as
  // DLGC_WANTALLKEYS for WM_GETDLGCODE.
  if (c.slot == Slot::kNone) {
    EXPECT_TRUE(matching.empty());
    return;
  }
  ASSERT_EQ(matching.size(), 1u);
  EXPECT_EQ(matching[0].slot, c.slot);
  EXPECT_EQ(matching[0].a, c.a);
  EXPECT_EQ(matching[0].b, c.b);
  EXPECT_EQ(matching[0].c, c.c);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, BaseWndDispatchTest, ::testing::ValuesIn(kDispatch),
                         [](const auto& info) { return std::string(info.param.name); });

class BaseWndInputTest : public BaseWidgetTest {};

TEST_F(BaseWndInputTest, CapturedPointerLeftOfAndAboveTheWindowGivesNegativeCoordinates) {
  RecordingWnd w(Parent(), 40, 30);
  Press(w.window(), 10, 10);
  // Without the capture, the move and release outside the window would go to whatever lies under
  // the pointer.
  SetCapture(w.window());
  w.calls.clear();
  // For a window at (40, 30) this point is (25, 26) in the parent. A coordinate read without its
  // sign would arrive as 65521 instead of -15.
  MoveTo(w.window(), -15, -4);
  Release(w.window(), -15, -4);
  ReleaseCapture();
  ASSERT_EQ(w.Slots(), (std::vector<Slot>{Slot::kMouseMove, Slot::kLButtonUp}));
  for (const Call& call : w.calls) {
    EXPECT_EQ(call.a, -15);
    EXPECT_EQ(call.b, -4);
  }
}

// WM_MOUSEWHEEL carries screen coordinates, unlike the client-area mouse messages, so getting 25
// and 17 back shows that they were converted before the operation ran.
TEST_F(BaseWndInputTest, WheelReachesTheSlotInClientCoordinatesWithDeltaAndKeys) {
  RecordingWnd w(Parent(), 40, 30);
  // The wheel message is meant for the window with the focus, so the focus is set first; the calls
  // this and the move log are cleared below.
  SetFocus(w.window());
  MoveTo(w.window(), 25, 17);
  w.calls.clear();
  Wheel(-120);
  ASSERT_EQ(w.Slots(), std::vector<Slot>{Slot::kMouseWheel});
  EXPECT_EQ(w.calls[0].a, 25);
  EXPECT_EQ(w.calls[0].b, 17);
  // The third argument is the whole wParam: the wheel delta in the high word and the key state in
  // the low word.
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(static_cast<WPARAM>(w.calls[0].c)), -120);
  EXPECT_EQ(GET_KEYSTATE_WPARAM(static_cast<WPARAM>(w.calls[0].c)), 0);
}

// A button message sent to an enabled or disabled window, and whether the focus should move there.
struct PressCase {
  const char* name;
  UINT message;
  bool enabled;
  bool takes_focus;
};

class BaseWndPressFocusTest : public BaseWidgetTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(BaseWndPressFocusTest, PressFocusesAndRaisesAnEnabledWindow) {
  const PressCase& c = GetParam();
  RecordingWnd lower(Parent(), 40, 30);
  RecordingWnd upper(Parent(), 80, 50);  // overlaps the lower one at (80..140, 50..90)
  // Getting the focus also raises a window, so upper covers the overlap until the press. It also
  // gives the focus a known place to stay when the press must not move it.
  SetFocus(upper.window());
  if (!c.enabled) EnableWindow(lower.window(), FALSE);
  lower.calls.clear();
  // A sent message reaches a disabled window, which real mouse input would not, so the disabled
  // row tests the window procedure's own choice to leave the focus alone.
  SendMessageA(lower.window(), c.message, 0, Point(60, 30));
  // This point lies in both windows: lower spans 40..140 by 30..90 and upper 80..180 by 50..110.
  // WindowFromPoint takes screen coordinates, hence the conversion, and returns the topmost of the
  // two.
  POINT overlap{100, 70};
  ClientToScreen(Parent(), &overlap);
  if (c.takes_focus) {
    EXPECT_EQ(GetFocus(), lower.window());
    EXPECT_EQ(WindowFromPoint(overlap), lower.window()) << "brought to the top of its siblings";
  } else {
    EXPECT_EQ(GetFocus(), upper.window());
  }
  ASSERT_FALSE(lower.calls.empty());
  // The last call is compared because a press that takes the focus logs kSetFocus first. The
  // button's operation is expected even when the window is disabled.
  EXPECT_EQ(lower.calls.back().slot, c.message == WM_LBUTTONDOWN ? Slot::kLButtonDown : Slot::kRButtonDown)
      << "the slot runs after the focus moved";
}

const PressCase kPress[] = {
    {"left_enabled", WM_LBUTTONDOWN, true, true},
    {"right_enabled", WM_RBUTTONDOWN, true, true},
    {"left_disabled", WM_LBUTTONDOWN, false, false},
};

INSTANTIATE_TEST_SUITE_P(Buttons, BaseWndPressFocusTest, ::testing::ValuesIn(kPress),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the focus moves through SetFocus alone, with no button message, so the raising must come
// from handling the focus itself.
TEST_F(BaseWndInputTest, GettingTheFocusRaisesTheWindowBeforeTheSlot) {
  RecordingWnd lower(Parent(), 40, 30);
  RecordingWnd upper(Parent(), 80, 50);
  lower.calls.clear();
  SetFocus(lower.window());
  POINT overlap{100, 70};
  ClientToScreen(Parent(), &overlap);
  EXPECT_EQ(WindowFromPoint(overlap), lower.window());
  // Comparing the whole list also shows that raising the window logs no other call, such as kSize
  // or kShowWindow.
  EXPECT_EQ(lower.Slots(), std::vector<Slot>{Slot::kSetFocus});
  lower.calls.clear();
  SetFocus(upper.window());
  EXPECT_EQ(lower.Slots(), std::vector<Slot>{Slot::kKillFocus});
}

// What OnClose returns, and whether the window should still exist afterwards.
struct CloseCase {
  const char* name;
  int close_result;
  bool survives;
};

class BaseWndCloseTest : public BaseWidgetTest, public ::testing::WithParamInterface<CloseCase> {};

// WM_CLOSE returns 0 in both cases, so the result does not tell the sender whether the window was
// destroyed; IsWindow does.
TEST_P(BaseWndCloseTest, CloseDestroysTheWindowOnlyWhenTheSlotAllowsIt) {
  RecordingWnd w(Parent(), 40, 30);
  w.close_result = GetParam().close_result;
  const LRESULT result = SendMessageA(w.window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(result, 0);
  // The object outlives its window in the destroyed case and can still be asked for window() and
  // its calls.
  EXPECT_EQ(IsWindow(w.window()) != FALSE, GetParam().survives);
  // OnClose runs exactly once, and destroying the window logs no further call.
  EXPECT_EQ(w.Slots(), std::vector<Slot>{Slot::kClose});
}

// The second row's 1 is also the value that RecordingWnd starts with.
const CloseCase kClose[] = {{"kept_when_zero", 0, true}, {"destroyed_by_default", 1, false}};

INSTANTIATE_TEST_SUITE_P(Results, BaseWndCloseTest, ::testing::ValuesIn(kClose),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::widget_test::base
