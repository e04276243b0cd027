// Shared by the button and knob tests: a top-level parent window on the
// headless backend that records the widget notifications it receives, can
// paint from a back buffer of its own and lets a test handle its mouse and
// key messages; resources of a test module that the widgets load as the
// library's; pointer and key input at client positions; composed pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "support/drawing_fixtures.h"

namespace trivo::widget_test {

struct Notice {
  platform::UINT message;
  platform::WPARAM wParam;
  platform::LPARAM lParam;
};

// Answers a parent message itself (a value) or leaves it to the default.
using ParentHook =
    std::function<std::optional<platform::LRESULT>(platform::UINT, platform::WPARAM, platform::LPARAM)>;

class ControlsTest : public ::testing::Test {
 protected:
  static constexpr int kParentX = 100;
  static constexpr int kParentY = 80;
  static constexpr int kParentWidth = 160;
  static constexpr int kParentHeight = 120;

  void SetUp() override;
  void TearDown() override;

  // Registers the module's table and makes it the library's module.
  void UseModule();
  // The parent window, created on first use (WS_POPUP | WS_VISIBLE, no
  // caption, so client and screen differ by the parent's position).
  platform::HWND Parent();
  // Paints the parent from `dc` (client coordinates, SRCCOPY) from now on.
  void PaintParentFrom(platform::HDC dc);
  void SetParentHook(ParentHook hook);

  // Widget notifications (0x8000 and above) the parent received, in order.
  const std::vector<Notice>& Notices() const;
  std::vector<Notice> NoticesOf(platform::UINT message) const;
  void ClearNotices();

  // Input at a client point of `hwnd`, then every queued message handled.
  static void MoveTo(platform::HWND hwnd, int x, int y);
  static void Press(platform::HWND hwnd, int x, int y);
  static void Release(platform::HWND hwnd, int x, int y);
  static void Click(platform::HWND hwnd, int x, int y);
  static void Key(int vk, bool down);
  static void Wheel(int delta);

  // 0x00RRGGBB of a client pixel of the parent window as composed on screen.
  std::uint32_t ParentPixel(int x, int y);
  // Every client pixel of the parent, row by row.
  std::vector<std::uint32_t> ParentPixels();

  TestModule module_;
  platform::HWND parent_ = nullptr;
};

}  // namespace trivo::widget_test
