// Window creation and destruction: message order, the creation parameter,
// refused creations, children destroyed first, and WM_CLOSE.
#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowLifecycleTest : public WindowTest {};

// Lists the messages logged for one window since the log was last cleared, in order of arrival.
std::vector<UINT> MessageOrder(HWND hwnd) {
  std::vector<UINT> order;
  for (const Logged& m : Log())
    if (m.hwnd == hwnd) order.push_back(m.message);
  return order;
}

TEST_F(WindowLifecycleTest, CreationSendsNcCreateCreateSizeMoveWithTheCreationParameter) {
  const std::string cls = RecordingClass();
  int token = 7;
  void* seenParam = nullptr;
  CREATESTRUCTA seen{};
  // Installed before the window exists, because the creation messages run inside the create call,
  // before it returns a handle.
  CurrentHook() = [&](HWND, UINT msg, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (msg == WM_CREATE) {
      // Copied because the structure is only valid while WM_CREATE is being handled.
      seen = *reinterpret_cast<CREATESTRUCTA*>(l);
      seenParam = seen.lpCreateParams;
    }
    return std::nullopt;
  };
  HWND w = Create(cls, WS_POPUP | WS_VISIBLE, 30, 40, 200, 100, nullptr, &token, "title");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(seenParam, &token);
  EXPECT_EQ(seen.x, 30);
  EXPECT_EQ(seen.y, 40);
  EXPECT_EQ(seen.cx, 200);
  EXPECT_EQ(seen.cy, 100);
  EXPECT_STREQ(seen.lpszName, "title");
  // The comparison is exact: a further logged message for this window, or another order, fails the
  // test.
  const std::vector<UINT> expected = {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE};
  EXPECT_EQ(MessageOrder(w), expected);
  const std::vector<Logged> sizes = Messages(WM_SIZE, w);
  // WM_SIZE packs the client width into the low word and the height into the high word. They equal
  // the requested 200 by 100 because the pop-up has no border.
  EXPECT_EQ(LOWORD(sizes[0].lParam), 200);
  EXPECT_EQ(HIWORD(sizes[0].lParam), 100);
  EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(WindowLifecycleTest, RefusedCreationsLeaveNoWindow) {
  const std::string cls = RecordingClass();
  CurrentHook() = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Returning -1 from WM_CREATE refuses the window; the create call then destroys it and returns
    // null.
    if (msg == WM_CREATE) return -1;
    return std::nullopt;
  };
  EXPECT_EQ(Create(cls, WS_POPUP, 0, 0, 10, 10), nullptr);
  EXPECT_EQ(Messages(WM_DESTROY).size(), 1u);  // the half-made window was torn down
  // Without the hook, the two refusals below can only come from the missing parent and the unknown
  // class.
  CurrentHook() = nullptr;
  EXPECT_EQ(Create(cls, WS_CHILD, 0, 0, 10, 10, nullptr), nullptr) << "a child needs a parent";
  EXPECT_EQ(Create("NO_SUCH_CLASS", WS_POPUP, 0, 0, 10, 10), nullptr);
}

TEST_F(WindowLifecycleTest, DestroyWindowDestroysChildrenFirstAndInvalidatesHandles) {
  const std::string cls = RecordingClass();
  HWND parent = Create(cls, WS_POPUP, 0, 0, 100, 100);
  HWND child = Create(cls, WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent);
  HWND grandchild = Create(cls, WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, child);
  // A pop-up given a parent window is owned by it rather than being its child, yet it is destroyed
  // along with it.
  HWND owned = Create(cls, WS_POPUP, 0, 0, 20, 20, parent);
  ASSERT_TRUE(parent && child && grandchild && owned);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetParent(owned), parent) << "owner of a pop-up";
  Log().clear();
  EXPECT_TRUE(DestroyWindow(parent));
  std::vector<HWND> destroyed;
  for (const Logged& m : Messages(WM_DESTROY)) destroyed.push_back(m.hwnd);
  // The owned pop-up goes first, then the child tree from the deepest window up, and the window
  // itself last.
  const std::vector<HWND> expected = {owned, grandchild, child, parent};
  EXPECT_EQ(destroyed, expected);
  for (HWND h : expected) EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(DestroyWindow(parent));
  // A post to a destroyed window is refused with FALSE rather than queued.
  EXPECT_FALSE(PostMessageA(child, WM_USER, 0, 0));
}

TEST_F(WindowLifecycleTest, CloseDestroysByDefaultAndARefusedCloseKeepsTheWindow) {
  const std::string cls = RecordingClass();
  struct Case {
    bool refuse;
    bool alive;
  } const cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    HWND w = Create(cls, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    // Replaced on each pass, because it refers to this pass's window and case.
    CurrentHook() = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg == WM_CLOSE && c.refuse) {
        ShowWindow(w, SW_HIDE);  // the editor hides itself and refuses
        // Returning a value ends the handling here, so the message does not reach the default
        // procedure, which would destroy the window.
        return 0;
      }
      return std::nullopt;
    };
    // Posted rather than sent, so the window is closed during the pump on the next line.
    PostMessageA(w, WM_CLOSE, 0, 0);
    ProcessPendingMessages();
    EXPECT_EQ(IsWindow(w) != FALSE, c.alive) << "refuse=" << c.refuse;
    if (c.alive) {
      EXPECT_FALSE(IsWindowVisible(w));
    }
  }
}

TEST_F(WindowLifecycleTest, UserDataPropertiesAndTextBelongToTheWindow) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, "first");
  int object = 0;
  // Returns the value replaced, which is 0 for a new window. GWLP_USERDATA and GWL_USERDATA name
  // the same slot.
  EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object)), 0);
  EXPECT_EQ(GetWindowLongPtrA(w, GWL_USERDATA), reinterpret_cast<LONG_PTR>(&object));
  EXPECT_TRUE(SetPropA(w, "AN_WP", &object));
  // Property names are compared without regard to case.
  EXPECT_EQ(GetPropA(w, "an_wp"), &object);
  EXPECT_EQ(RemovePropA(w, "AN_WP"), &object);
  EXPECT_EQ(GetPropA(w, "AN_WP"), nullptr);
  char buffer[4];
  // Four bytes hold three characters of "first" and the terminator; the returned length leaves the
  // terminator out.
  EXPECT_EQ(GetWindowTextA(w, buffer, sizeof buffer), 3) << "truncated to the buffer, terminated";
  EXPECT_STREQ(buffer, "fir");
  EXPECT_TRUE(SetWindowTextA(w, "second"));
  EXPECT_EQ(GetWindowTextLengthA(w), 6);
  // With a size of 0 there is no room even for a terminator, so nothing is copied.
  EXPECT_EQ(GetWindowTextA(w, buffer, 0), 0);
}

}  // namespace
}  // namespace platform_test
