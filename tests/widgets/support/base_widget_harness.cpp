/*
 * Runs widget tests against a recording parent window on the headless backend. Injected input is
 * followed by a pump, so the widget has handled it when the helper returns; whatever it notifies
 * goes through ParentProc into one log that the fixture reads back. SetUp and TearDown reset that
 * log, the pointer, the focus and the library module, because they are shared by the whole
 * process.
 */
#include "support/base_widget_harness.h"

#include <cairo.h>

#include <cstring>

#include "resources/library_module.h"

namespace trivo::widget_test::base {

using namespace platform;

namespace {

constexpr const char* kParentClass = "T_BaseWidgetParent";

// ParentProc is a plain function without access to the fixture, so the log lives in a
// function-local static that both can reach.
std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg >= WM_APP) Log().push_back(Received{msg, wParam, lParam});
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

POINT OnScreen(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

}  // namespace

void BaseWidgetTest::SetUp() {
  ASSERT_TRUE(SelectBackend("headless"));
  Log().clear();
  // Parks the pointer far from the parent, so that a window created later does not start out under
  // it.
  InjectMouseMove(-5000, -5000);
  Pump();
}

void BaseWidgetTest::TearDown() {
  SetFocus(nullptr);
  ReleaseCapture();
  if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
  parent_ = nullptr;
  InjectMouseMove(-5000, -5000);
  AdvanceClock(1000);  // no double click carries over into the next test
  Pump();
  // A window class can only be unregistered once its windows are gone, so this has to follow
  // DestroyWindow.
  UnregisterClassA(kParentClass, nullptr);
  Log().clear();
  SetLibraryModuleHandle(nullptr);
}

void BaseWidgetTest::UseModule() {
  ASSERT_TRUE(module_.Register());
  SetLibraryModuleHandle(module_.handle());
}

HWND BaseWidgetTest::Parent() {
  if (parent_) return parent_;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = ParentProc;
  wc.lpszClassName = kParentClass;
  RegisterClassExA(&wc);
  parent_ = CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kParentX, kParentY,
                            kParentWidth, kParentHeight, nullptr, nullptr, nullptr, nullptr);
  Pump();
  return parent_;
}

std::vector<Received> BaseWidgetTest::ReceivedOf(UINT message) const {
  std::vector<Received> out;
  for (const Received& r : Log())
    if (r.message == message) out.push_back(r);
  return out;
}

int BaseWidgetTest::QueuedFor(HWND hwnd, UINT message) {
  // Take them out to count them, then put them back in their order.
  std::vector<MSG> taken;
  MSG m{};
  while (PeekMessageA(&m, hwnd, message, message, PM_REMOVE)) taken.push_back(m);
  // Posting again puts these messages behind others already queued for the window; only their
  // order among themselves is kept.
  for (const MSG& t : taken) PostMessageA(t.hwnd, t.message, t.wParam, t.lParam);
  return static_cast<int>(taken.size());
}

void BaseWidgetTest::ClearReceived() { Log().clear(); }

void BaseWidgetTest::Pump() { ProcessPendingMessages(); }

void BaseWidgetTest::MoveTo(HWND hwnd, int x, int y) {
  const POINT p = OnScreen(hwnd, x, y);
  InjectMouseMove(p.x, p.y);
  Pump();
}

void BaseWidgetTest::Press(HWND hwnd, int x, int y) {
  MoveTo(hwnd, x, y);
  InjectButton(0, TRUE);
  Pump();
}

void BaseWidgetTest::Release(HWND hwnd, int x, int y) {
  MoveTo(hwnd, x, y);
  InjectButton(0, FALSE);
  Pump();
}

void BaseWidgetTest::Click(HWND hwnd, int x, int y) {
  Press(hwnd, x, y);
  Release(hwnd, x, y);
}

void BaseWidgetTest::Key(int vk, bool down) {
  InjectKey(vk, down ? TRUE : FALSE);
  Pump();
}

void BaseWidgetTest::Wheel(int delta) {
  InjectWheel(delta);
  Pump();
}

ClientImage CaptureClient(HWND hwnd) {
  ClientImage out;
  const HWND top = GetAncestor(hwnd, GA_ROOT);
  // Without a composed image the result stays 0 by 0 with no pixels, so check the size before
  // calling at().
  cairo_surface_t* image = ComposeWindowImage(top);
  if (!image) return out;
  RECT outer{}, client{};
  GetWindowRect(top, &outer);
  GetClientRect(hwnd, &client);
  const POINT origin = OnScreen(hwnd, 0, 0);
  // The image covers the whole top-level window, so client points need this offset: a child whose
  // client area begins 20 right of and 10 below the outer corner reads its pixel (0, 0) from image
  // pixel (20, 10).
  const int dx = origin.x - outer.left, dy = origin.y - outer.top;
  out.width = client.right;
  out.height = client.bottom;
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      std::uint32_t p = 0;
      // Points outside the image stay 0, so the result has width * height entries even when the
      // window sticks out of its top-level window.
      if (x + dx >= 0 && x + dx < iw && y + dy >= 0 && y + dy < ih)
        std::memcpy(&p, data + (y + dy) * stride + 4 * (x + dx), 4);
      out.pixels.push_back(p & 0xFFFFFF);
    }
  cairo_surface_destroy(image);
  return out;
}

}  // namespace trivo::widget_test::base
