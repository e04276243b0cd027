/*
 * Gives each test a parent window on the headless backend, logs the notifications sent to it,
 * injects input and reads composed pixels. The input helpers handle the queue before they return,
 * so the log and the window state are up to date for the next check. The log is static and shared
 * between tests, and is therefore cleared at both ends of a test.
 */
#include "support/drawing_parent.h"

#include <cairo.h>

#include <cstring>

#include "resources/library_module.h"
#include "widgets/widget_messages.h"

namespace trivo::widget_test {

using namespace platform;

namespace {

constexpr const char* kParentClass = "T_DrawingParent";

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg >= 0x8000) {
    float change = 0;
    // The float is copied during the call because the sender's pointer need not stay valid once
    // the message has been handled.
    if (msg == MSG_SLIDER_MOVED && lParam != 0) change = *reinterpret_cast<const float*>(lParam);
    ParentWindowTest::Log().push_back(Received{msg, wParam, lParam, change});
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

// The window procedure is a plain function with no fixture at hand, so the log is reached through
// a static.
std::vector<Received>& ParentWindowTest::Log() {
  static std::vector<Received> log;
  return log;
}

std::vector<Received> ParentWindowTest::LogOf(UINT message) {
  std::vector<Received> out;
  for (const Received& r : Log())
    if (r.message == message) out.push_back(r);
  return out;
}

void ParentWindowTest::SetUp() {
  ASSERT_TRUE(SelectBackend("headless"));
  Log().clear();
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = ParentProc;
  wc.lpszClassName = kParentClass;
  ASSERT_NE(RegisterClassExA(&wc), 0);
  parent_ = CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kParentX,
                            kParentY, kParentWidth, kParentHeight, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent_, nullptr);
  // Messages caused by creating the window are handled here, so they do not mix with those of the
  // test.
  ProcessPendingMessages();
}

void ParentWindowTest::TearDown() {
  // Focus, capture, keys, button and pointer are put back so that a test which stopped halfway
  // leaves nothing held down for the next one.
  SetFocus(nullptr);
  ReleaseCapture();
  for (int vk : {VK_SHIFT, VK_CONTROL}) InjectKey(vk, FALSE);
  InjectButton(0, FALSE);
  InjectMouseMove(-5000, -5000);
  ProcessPendingMessages();
  // parent_ is still null if SetUp stopped early. The window has to go before its class, which
  // cannot be unregistered while a window uses it.
  if (parent_) DestroyWindow(parent_);
  ProcessPendingMessages();
  UnregisterClassA(kParentClass, nullptr);
  SetLibraryModuleHandle(nullptr);
  Log().clear();
}

void ParentWindowTest::UseModule() {
  // A failed assertion leaves this function at once, so the library is not pointed at an
  // unregistered module.
  ASSERT_TRUE(module_.Register());
  SetLibraryModuleHandle(module_.handle());
}

void ParentWindowTest::MoveTo(HWND hwnd, int x, int y) {
  POINT p{x, y};
  // Input is injected in screen coordinates, so the client point is converted first.
  ClientToScreen(hwnd, &p);
  InjectMouseMove(p.x, p.y);
  ProcessPendingMessages();
}

void ParentWindowTest::Button(bool down) {
  InjectButton(0, down ? TRUE : FALSE);
  ProcessPendingMessages();
}

void ParentWindowTest::Click(HWND hwnd, int x, int y) {
  // Button carries no position; the press lands where this move left the pointer.
  MoveTo(hwnd, x, y);
  Button(true);
  Button(false);
}

void ParentWindowTest::Key(int vk, bool down) {
  InjectKey(vk, down ? TRUE : FALSE);
  ProcessPendingMessages();
}

void ParentWindowTest::Wheel(int delta) {
  InjectWheel(delta);
  ProcessPendingMessages();
}

namespace {

std::uint32_t ImagePixel(cairo_surface_t* image, int ix, int iy) {
  // A point outside the image reads as 0, which cannot be told from black.
  std::uint32_t pixel = 0;
  if (ix >= 0 && iy >= 0 && ix < cairo_image_surface_get_width(image) &&
      iy < cairo_image_surface_get_height(image)) {
    const unsigned char* row = cairo_image_surface_get_data(image) + iy * cairo_image_surface_get_stride(image);
    std::memcpy(&pixel, row + 4 * ix, 4);
  }
  return pixel & 0xFFFFFF;
}

}  // namespace

std::uint32_t ParentWindowTest::ShownPixel(HWND hwnd, int x, int y) {
  // Pending paints are handled first, otherwise the image could show the state before the last
  // change.
  ProcessPendingMessages();
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  cairo_surface_t* image = ComposeWindowImage(parent_);
  cairo_surface_flush(image);
  // The image starts at the parent's corner, screen point (40, 30), so screen point (45, 37) is
  // image pixel (5, 7).
  const std::uint32_t pixel = ImagePixel(image, p.x - kParentX, p.y - kParentY);
  cairo_surface_destroy(image);
  return pixel;
}

std::vector<std::uint32_t> ParentWindowTest::ShownClient(HWND hwnd) {
  ProcessPendingMessages();
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  // One composed image serves the whole area, so the pixels belong to the same moment.
  cairo_surface_t* image = ComposeWindowImage(parent_);
  cairo_surface_flush(image);
  std::vector<std::uint32_t> out;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x)
      out.push_back(ImagePixel(image, origin.x - kParentX + x, origin.y - kParentY + y));
  cairo_surface_destroy(image);
  return out;
}

}  // namespace trivo::widget_test
