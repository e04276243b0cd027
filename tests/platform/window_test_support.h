// Shared by the window and GDI tests: a recording window class whose
// procedure logs every message and lets a test answer messages itself, and a
// fixture that destroys what a test created and unregisters its classes.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"

namespace platform_test {

using namespace platform;

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

using Hook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

inline Hook& CurrentHook() {
  static Hook hook;
  return hook;
}

inline LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_NCHITTEST) Log().push_back(Logged{hwnd, msg, wParam, lParam});
  if (CurrentHook())
    if (std::optional<LRESULT> answer = CurrentHook()(hwnd, msg, wParam, lParam)) return *answer;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The logged messages of one kind (all windows when hwnd is null).
inline std::vector<Logged> Messages(UINT message, HWND hwnd = nullptr) {
  std::vector<Logged> out;
  for (const Logged& m : Log())
    if (m.message == message && (hwnd == nullptr || m.hwnd == hwnd)) out.push_back(m);
  return out;
}

inline int X(LPARAM l) { return GET_X_LPARAM(l); }
inline int Y(LPARAM l) { return GET_Y_LPARAM(l); }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SelectBackend("headless"));
    Log().clear();
    CurrentHook() = nullptr;
  }

  void TearDown() override {
    CurrentHook() = nullptr;
    SetFocus(nullptr);
    ReleaseCapture();
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
    InjectMouseMove(-5000, -5000);
    ProcessPendingMessages();
    for (const std::string& name : classes_) UnregisterClassA(name.c_str(), nullptr);
    Log().clear();
  }

  // Registers a recording class with a name unique to the test.
  std::string RecordingClass(UINT style = 0, const char* suffix = "") {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("T_") + info->test_suite_name() + "_" + info->name() + suffix;
    std::replace(name.begin(), name.end(), '/', '_');
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = name.c_str();
    EXPECT_NE(RegisterClassExA(&wc), 0) << name;
    classes_.push_back(name);
    return name;
  }

  HWND Create(const std::string& cls, DWORD style, int x, int y, int w, int h, HWND parent = nullptr,
              void* param = nullptr, const char* title = "") {
    HWND hwnd = CreateWindowExA(0, cls.c_str(), title, style, x, y, w, h, parent, nullptr, nullptr, param);
    if (hwnd) created_.push_back(hwnd);
    return hwnd;
  }

  // Screen point of a client point of a window.
  static POINT OnScreen(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
  }

  static void MoveTo(HWND hwnd, int x, int y) {
    const POINT p = OnScreen(hwnd, x, y);
    InjectMouseMove(p.x, p.y);
  }

  static void Click(HWND hwnd, int x, int y, int button = 0) {
    MoveTo(hwnd, x, y);
    InjectButton(button, TRUE);
    InjectButton(button, FALSE);
  }

  std::vector<HWND> created_;
  std::vector<std::string> classes_;
};

// Pixels of an image surface as 0x00RRGGBB (alpha ignored).
inline std::uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  std::uint32_t p;
  std::memcpy(&p, row + 4 * x, 4);
  return p & 0xFFFFFF;
}

inline std::uint32_t Rgb(BYTE r, BYTE g, BYTE b) { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }

}  // namespace platform_test
