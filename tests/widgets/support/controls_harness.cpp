/*
 * Gives button and knob tests a parent window whose behaviour each test can shape. Messages reach
 * ParentProc, which records notifications, then offers the message to the test's hook, then paints
 * from the back buffer if one is set, and otherwise uses the default handling. The settings and
 * the records sit in one static ParentState, which SetUp and TearDown replace so that nothing
 * passes from one test to the next.
 */
#include "support/controls_harness.h"

#include <cairo.h>

#include <cstring>

#include "resources/library_module.h"

namespace trivo::widget_test {

using namespace platform;

namespace {

constexpr const char* kParentClass = "T_ControlsParent";

struct ParentState {
  std::vector<Notice> notices;
  HDC paintSource = nullptr;
  ParentHook hook;
};

ParentState& State() {
  static ParentState state;
  return state;
}

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ParentState& s = State();
  // Recording comes before the hook, so a notification is listed even when the hook answers it.
  if (msg >= 0x8000) s.notices.push_back(Notice{msg, wParam, lParam});
  // A hook that returns a value for WM_PAINT also replaces the back buffer painting below, and
  // must then validate the window itself.
  if (s.hook)
    if (std::optional<LRESULT> answer = s.hook(msg, wParam, lParam)) return *answer;
  if (msg == WM_PAINT && s.paintSource) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    const RECT& r = ps.rcPaint;
    // Source and target use the same coordinates, so the back buffer must be laid out like the
    // client area; only the invalid rectangle is copied.
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, s.paintSource, r.left, r.top,
           SRCCOPY);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void Pump() { ProcessPendingMessages(); }

POINT OnScreen(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

}  // namespace

void ControlsTest::SetUp() {
  ASSERT_TRUE(SelectBackend("headless"));
  State() = ParentState{};
  InjectMouseMove(-5000, -5000);
  Pump();
}

void ControlsTest::TearDown() {
  SetFocus(nullptr);
  ReleaseCapture();
  if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
  parent_ = nullptr;
  InjectMouseMove(-5000, -5000);
  Pump();
  UnregisterClassA(kParentClass, nullptr);
  // This waits until the window is destroyed, because DestroyWindow still sends messages through
  // ParentProc and thus to the hook.
  State() = ParentState{};
  SetLibraryModuleHandle(nullptr);
}

void ControlsTest::UseModule() {
  ASSERT_TRUE(module_.Register());
  SetLibraryModuleHandle(module_.handle());
}

HWND ControlsTest::Parent() {
  if (parent_) return parent_;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  // With this style the second press of a double click arrives as WM_LBUTTONDBLCLK, which a hook
  // has to expect.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ParentProc;
  wc.lpszClassName = kParentClass;
  RegisterClassExA(&wc);
  parent_ =
      CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kParentX,
                      kParentY, kParentWidth, kParentHeight, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(parent_, nullptr);
  Pump();
  return parent_;
}

// Only the handle is kept, so the caller must keep the DC alive while the parent can paint.
// Nothing is invalidated here; the new source shows at the next WM_PAINT.
void ControlsTest::PaintParentFrom(HDC dc) { State().paintSource = dc; }

void ControlsTest::SetParentHook(ParentHook hook) { State().hook = std::move(hook); }

// Refers to the live list: later notifications appear in it and ClearNotices empties it, whereas
// NoticesOf returns a copy.
const std::vector<Notice>& ControlsTest::Notices() const { return State().notices; }

std::vector<Notice> ControlsTest::NoticesOf(UINT message) const {
  std::vector<Notice> out;
  for (const Notice& n : State().notices)
    if (n.message == message) out.push_back(n);
  return out;
}

void ControlsTest::ClearNotices() { State().notices.clear(); }

void ControlsTest::MoveTo(HWND hwnd, int x, int y) {
  const POINT p = OnScreen(hwnd, x, y);
  InjectMouseMove(p.x, p.y);
  Pump();
}

void ControlsTest::Press(HWND hwnd, int x, int y) {
  MoveTo(hwnd, x, y);
  InjectButton(0, TRUE);
  Pump();
}

void ControlsTest::Release(HWND hwnd, int x, int y) {
  MoveTo(hwnd, x, y);
  InjectButton(0, FALSE);
  Pump();
}

void ControlsTest::Click(HWND hwnd, int x, int y) {
  Press(hwnd, x, y);
  Release(hwnd, x, y);
}

void ControlsTest::Key(int vk, bool down) {
  InjectKey(vk, down ? TRUE : FALSE);
  Pump();
}

void ControlsTest::Wheel(int delta) {
  InjectWheel(delta);
  Pump();
}

// The point must lie inside the parent's 160 by 120 area, as the row and column go straight into
// the address.
std::uint32_t ControlsTest::ParentPixel(int x, int y) {
  cairo_surface_t* image = ComposeWindowImage(Parent());
  cairo_surface_flush(image);
  const unsigned char* row =
      cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  std::uint32_t p;
  std::memcpy(&p, row + 4 * x, 4);
  cairo_surface_destroy(image);
  return p & 0xFFFFFF;
}

// Pixel (x, y) ends up at index y * width + x. Rows are found through the stride, which may be
// larger than 4 * width.
std::vector<std::uint32_t> ControlsTest::ParentPixels() {
  cairo_surface_t* image = ComposeWindowImage(Parent());
  cairo_surface_flush(image);
  std::vector<std::uint32_t> out;
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row =
        cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p;
      std::memcpy(&p, row + 4 * x, 4);
      out.push_back(p & 0xFFFFFF);
    }
  }
  cairo_surface_destroy(image);
  return out;
}

}  // namespace trivo::widget_test
