// Shared by the slider, text line and edit box tests: a top-level parent on
// the headless backend that records the widget notifications it receives
// (with the slider's change read during the call), resources of a test
// module made the library's, input at client points, composed pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "support/drawing_fixtures.h"

namespace trivo::widget_test {

struct Received {
  platform::UINT message;
  platform::WPARAM wParam;
  platform::LPARAM lParam;
  // MSG_SLIDER_MOVED: the float behind lParam, read while the message was
  // being handled.
  float change;
};

class ParentWindowTest : public ::testing::Test {
 public:
  // Notifications (0x8000 and above) in the order they arrived.
  static std::vector<Received>& Log();
  static std::vector<Received> LogOf(platform::UINT message);

 protected:
  static constexpr int kParentX = 40;
  static constexpr int kParentY = 30;
  static constexpr int kParentWidth = 520;
  static constexpr int kParentHeight = 300;

  void SetUp() override;
  void TearDown() override;

  // Registers the module's table and makes it the library's module; call
  // after adding the test's art to module_.
  void UseModule();
  platform::HWND parent() const { return parent_; }


  // Input at a client point of `hwnd`, each followed by handling every
  // queued message.
  static void MoveTo(platform::HWND hwnd, int x, int y);
  static void Button(bool down);
  static void Click(platform::HWND hwnd, int x, int y);
  static void Key(int vk, bool down);
  static void Wheel(int delta);

  // Composed pixels (0x00RRGGBB) of a window's client area as shown inside
  // the parent, at client coordinates of `hwnd`.
  std::uint32_t ShownPixel(platform::HWND hwnd, int x, int y);
  // The window's whole client area so, row by row.
  std::vector<std::uint32_t> ShownClient(platform::HWND hwnd);

  GdiplusSession session_;
  TestModule module_;
  platform::HWND parent_ = nullptr;
};

}  // namespace trivo::widget_test
