// The built-in "EDIT" control, used as the edit boxes use it: subclassed with
// its previous procedure kept in a property, opened over its box, committed on
// Enter (through the subclass's WM_COMMAND) or on focus loss (EN_KILLFOCUS).
#include "window_test_support.h"

namespace platform_test {
namespace {

// Travels in the high word of WM_COMMAND's wParam, the place of a control's notification code, so
// the box can tell a forwarded key from a real notification such as EN_KILLFOCUS.
constexpr WORD kKeyNotify = 0x8047;
constexpr WORD kEditId = 33;

// Sends each key press to the parent before the control sees it. The send is synchronous, so a
// parent reacting to Enter reads the text as it stood before the key was handled. The low word
// holds the virtual key rather than a control id, and lParam is the key's own, not a window
// handle.
LRESULT KeyForwardingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN)
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(wParam), kKeyNotify), lParam);
  // Looked up anew for every message, so removing the property changes where the very next message
  // goes.
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, "AN_WP"));
  return previous ? CallWindowProcA(previous, hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
}

class WindowEditTest : public WindowTest {
 protected:
  // Builds a pop-up with two children, box_ and other_, and puts the edit control inside box_,
  // whose size it fills. The edit is created without WS_VISIBLE and stays hidden until Open shows
  // it.
  void SetUp() override {
    WindowTest::SetUp();
    const std::string cls = RecordingClass();
    top_ = Create(cls, WS_POPUP | WS_VISIBLE, 50, 50, 300, 100);
    box_ = Create(cls, WS_CHILD | WS_VISIBLE, 10, 10, 120, 20, top_);
    other_ = Create(cls, WS_CHILD | WS_VISIBLE, 200, 10, 50, 50, top_);
    // For a child window the menu argument carries the control id, which comes back in the low
    // word of the control's WM_COMMAND notifications.
    edit_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 120, 20, box_,
                            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kEditId)), nullptr, nullptr);
    ASSERT_NE(edit_, nullptr);
    const LONG_PTR old = SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyForwardingProc));
    ASSERT_NE(old, 0);
    // Must follow the subclassing directly: until the property exists, KeyForwardingProc hands
    // messages to DefWindowProcA instead of the control's own procedure.
    SetPropA(edit_, "AN_WP", reinterpret_cast<HANDLE>(old));
    CurrentHook() = [this](HWND h, UINT msg, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
      // other_ has to take the focus itself when pressed. That is what makes edit_ lose it and
      // send EN_KILLFOCUS.
      if (msg == WM_LBUTTONDOWN && h == other_) SetFocus(other_);
      if (msg != WM_COMMAND || h != box_) return std::nullopt;
      const bool killed = HIWORD(w) == EN_KILLFOCUS && reinterpret_cast<HWND>(l) == edit_;
      const bool enter = HIWORD(w) == kKeyNotify && LOWORD(w) == VK_RETURN;
      // A hidden edit has nothing open to commit, so notifications that arrive after it was hidden
      // are ignored.
      if ((killed || enter) && IsWindowVisible(edit_)) {
        char text[20];
        GetWindowTextA(edit_, text, sizeof text);
        commits_.push_back({text, enter ? "enter" : "focus"});
        // Hiding comes before the focus change. SetFocus(box_) makes edit_ send EN_KILLFOCUS back
        // into this hook while it is still running; with the edit already hidden the check above
        // rejects it. In the other order one Enter would commit twice.
        ShowWindow(edit_, SW_HIDE);
        SetFocus(box_);
      }
      return std::nullopt;
    };
    ProcessPendingMessages();
  }

  // Leaves the whole text selected (0 to -1 means everything), so the first character typed
  // replaces it.
  void Open(const char* text) {
    SetWindowTextA(edit_, text);
    ShowWindow(edit_, SW_SHOW);
    SetFocus(edit_);
    SendMessageA(edit_, EM_SETSEL, 0, -1);
  }

  // Passes characters as virtual key codes, which works for digits and capital letters because
  // their codes equal their ASCII values. The keys are only queued in the loop; the text changes
  // during the final pump.
  void Type(const std::string& keys) {
    for (char c : keys) {
      InjectKey(c, TRUE);
      InjectKey(c, FALSE);
    }
    ProcessPendingMessages();
  }

  HWND top_ = nullptr, box_ = nullptr, other_ = nullptr, edit_ = nullptr;
  // Pairs of the committed text and its cause, "enter" or "focus", in the order they happened.
  std::vector<std::pair<std::string, std::string>> commits_;
};

TEST_F(WindowEditTest, EnterCommitsWhatWasTypedOverTheSelection) {
  Open("12");
  Type("5000");
  // The four digits were forwarded to the box too, but the hook commits on VK_RETURN alone.
  EXPECT_TRUE(commits_.empty());
  InjectKey(VK_RETURN, TRUE);
  InjectKey(VK_RETURN, FALSE);
  ProcessPendingMessages();
  // Exactly one entry also shows that the focus change made during the commit did not add a second
  // one.
  ASSERT_EQ(commits_.size(), 1u);
  EXPECT_EQ(commits_[0].first, "5000");
  EXPECT_EQ(commits_[0].second, "enter");
  EXPECT_FALSE(IsWindowVisible(edit_));
  EXPECT_EQ(GetFocus(), box_);
  // Keeps the forwarded keys and drops the control's own notifications, which reach the box as
  // WM_COMMAND as well.
  std::vector<WORD> forwarded;
  for (const Logged& m : Messages(WM_COMMAND, box_))
    if (HIWORD(m.wParam) == kKeyNotify) forwarded.push_back(LOWORD(m.wParam));
  const std::vector<WORD> expected = {'5', '0', '0', '0', VK_RETURN};
  EXPECT_EQ(forwarded, expected) << "every key reached the box before the control";
}

// The press reaches other_, whose hook takes the focus; edit_ then notifies box_ with
// EN_KILLFOCUS, and the hook commits with the cause "focus".
TEST_F(WindowEditTest, ClickingElsewhereCommitsThroughKillFocus) {
  Open("3");
  Type("77");
  Click(other_, 5, 5);
  ProcessPendingMessages();
  ASSERT_EQ(commits_.size(), 1u);
  EXPECT_EQ(commits_[0].first, "77") << "the typed text replaced the selected one";
  EXPECT_EQ(commits_[0].second, "focus");
  bool sawKill = false;
  for (const Logged& m : Messages(WM_COMMAND, box_))
    if (HIWORD(m.wParam) == EN_KILLFOCUS && LOWORD(m.wParam) == kEditId && reinterpret_cast<HWND>(m.lParam) == edit_)
      sawKill = true;
  EXPECT_TRUE(sawKill);
}

TEST_F(WindowEditTest, WithoutTheKeptProcedureTheSubclassFallsBackToTheDefault) {
  // The subclass stays installed; it just no longer finds a procedure to call.
  RemovePropA(edit_, "AN_WP");
  Open("abc");  // WM_SETTEXT now reaches DefWindowProc, which keeps the window text
  char text[8];
  GetWindowTextA(edit_, text, sizeof text);
  EXPECT_STREQ(text, "abc");
}

// Every case starts with the full text selected, so a leading End or Home first collapses the
// selection. For "hello" with End, Back, Back the caret goes to 5, then two deletions leave "hel"
// with the caret at 3. With no keys, "abc" keeps its selection from 0 to 3.
TEST_F(WindowEditTest, EditingKeysMoveTheCaretAndChangeTheText) {
  struct Case {
    const char* initial;
    std::vector<int> keys;  // virtual keys; letters and digits type themselves
    const char* expected;
    DWORD selStart, selEnd;
  } const cases[] = {
      {"hello", {VK_END, 'X'}, "hellox", 6, 6},
      {"hello", {VK_HOME, VK_DELETE}, "ello", 0, 0},
      {"hello", {VK_END, VK_BACK, VK_BACK}, "hel", 3, 3},
      {"hello", {VK_HOME, VK_RIGHT, VK_RIGHT, '9'}, "he9llo", 3, 3},
      {"hello", {VK_END, VK_LEFT, VK_LEFT}, "hello", 3, 3},
      {"12.5", {VK_END, VK_BACK, VK_OEM_PERIOD}, "12..", 4, 4},
      {"abc", {}, "abc", 0, 3},
  };
  for (const Case& c : cases) {
    // The same control serves all cases, so the text and selection left by the previous case are
    // replaced here.
    Open(c.initial);
    for (int k : c.keys) {
      InjectKey(k, TRUE);
      InjectKey(k, FALSE);
    }
    ProcessPendingMessages();
    char text[32];
    GetWindowTextA(edit_, text, sizeof text);
    EXPECT_STREQ(text, c.expected) << c.initial;
    // 99 is no expected position, so a reply that leaves these untouched fails the checks.
    DWORD a = 99, b = 99;
    SendMessageA(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, c.selStart) << c.initial;
    EXPECT_EQ(b, c.selEnd) << c.initial;
  }
}

TEST_F(WindowEditTest, DrawsItsTextWithItsFontAndTheCaretWhenFocused) {
  ShowWindow(edit_, SW_SHOW);
  SetWindowTextA(edit_, "");
  ProcessPendingMessages();
  // Counts dark pixels over the whole 120 by 20 area, not columns. A pixel is dark when its low
  // byte is below 0x80. The composed image belongs to the caller and is destroyed on each call.
  auto inkColumns = [&] {
    cairo_surface_t* image = ComposeWindowImage(edit_);
    int dark = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 120; ++x) dark += (PixelAt(image, x, y) & 0xFF) < 0x80;
    cairo_surface_destroy(image);
    return dark;
  };
  EXPECT_EQ(inkColumns(), 0) << "empty and unfocused: all white";
  SetFocus(edit_);
  ProcessPendingMessages();
  const int caretOnly = inkColumns();
  EXPECT_GT(caretOnly, 0);
  // The control is 20 pixels high, so a caret one pixel wide can darken 20 at the most.
  EXPECT_LE(caretOnly, 20) << "a one-pixel caret";
  // A negative height asks for the character height rather than the cell height. Without
  // antialiasing there are no grey edge pixels to make the count depend on the threshold.
  HFONT small = CreateFontA(-8, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Verdana");
  HFONT large = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Verdana");
  SetWindowTextA(edit_, "8888");
  SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(small), TRUE);
  ProcessPendingMessages();
  const int smallInk = inkColumns();
  SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(large), TRUE);
  ProcessPendingMessages();
  const int largeInk = inkColumns();
  // Doubling the height and width gives about four times the area. Asking only for more than twice
  // leaves room for rounding and for the caret, which does not grow with the area.
  EXPECT_GT(largeInk, 2 * smallInk) << "twice the size, about four times the ink";
  EXPECT_EQ(SendMessageA(edit_, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(large));
  DeleteObject(small);
  DeleteObject(large);
}

}  // namespace
}  // namespace platform_test
