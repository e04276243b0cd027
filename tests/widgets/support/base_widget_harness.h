// Shared by the window-base, indicator, grid and list tests: a visible
// top-level parent on the headless backend that records the notifications it
// receives, a test module whose bitmaps the widgets load as the library's,
// input at client points, and client pixels of any window as composed on
// screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "support/drawing_fixtures.h"

namespace trivo::widget_test::base {

struct Received {
  platform::UINT message;
  platform::WPARAM wParam;
  platform::LPARAM lParam;
};

// Client pixels of a window (0x00RRGGBB), row by row.
struct ClientImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The client area of `hwnd` as its top-level window is composed on screen.
ClientImage CaptureClient(platform::HWND hwnd);

class BaseWidgetTest : public ::testing::Test {
 protected:
  static constexpr int kParentX = 60;
  static constexpr int kParentY = 40;
  static constexpr int kParentWidth = 513;
  static constexpr int kParentHeight = 365;

  void SetUp() override;
  void TearDown() override;

  // Registers the module's table and makes it the library's module.
  void UseModule();
  // The parent: WS_POPUP | WS_VISIBLE without caption, created on first use.
  platform::HWND Parent();

  // Notifications (0x8000 and above) the parent has handled, in order.
  std::vector<Received> ReceivedOf(platform::UINT message) const;
  // Notifications still waiting in the parent's queue.
  static int QueuedFor(platform::HWND hwnd, platform::UINT message);
  void ClearReceived();

  // Input at a client point of `hwnd`; every queued message is handled after.
  static void MoveTo(platform::HWND hwnd, int x, int y);
  static void Press(platform::HWND hwnd, int x, int y);
  static void Release(platform::HWND hwnd, int x, int y);
  static void Click(platform::HWND hwnd, int x, int y);
  static void Key(int vk, bool down);
  static void Wheel(int delta);
  static void Pump();

  static ClientImage Capture(platform::HWND hwnd) { return CaptureClient(hwnd); }

  TestModule module_;
  platform::HWND parent_ = nullptr;
};

}  // namespace trivo::widget_test::base
