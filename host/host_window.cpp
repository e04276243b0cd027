/*
 * Wraps one plain overlapped window in a HostWindow and counts the users of the window class they
 * share. Create takes a count before it makes the window and gives it back if that fails. The
 * destructor destroys the window first and then drops its count, because Windows refuses to
 * unregister a class that still has a window.
 */
#include "host/host_window.h"

#include <mutex>

namespace trivo {
namespace {

// Host windows alive, guarding the class registration.
std::mutex g_classMutex;
int g_windows = 0;

constexpr const char* kClassName = "ORVANE_HOSTWND";

platform::LRESULT HostWindowProc(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                              platform::LPARAM lParam) {
  // Closing the host's window is the host's decision, not a close box's.
  if (message == platform::WM_CLOSE) return 0;
  return platform::DefWindowProcA(hwnd, message, wParam, lParam);
}

bool AcquireClass() {
  std::lock_guard<std::mutex> lock(g_classMutex);
  if (g_windows == 0) {
    platform::WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &HostWindowProc;
    wc.lpszClassName = kClassName;
    // A failed registration leaves the count at 0, so the next call tries to register again.
    if (platform::RegisterClassExA(&wc) == 0) return false;
  }
  ++g_windows;
  return true;
}

void ReleaseClass() {
  std::lock_guard<std::mutex> lock(g_classMutex);
  if (--g_windows == 0) platform::UnregisterClassA(kClassName, nullptr);
}

}  // namespace

std::unique_ptr<HostWindow> HostWindow::Create(std::string* error) {
  if (!AcquireClass()) {
    *error = "cannot register the host window's class";
    return nullptr;
  }
  const platform::HWND window =
      platform::CreateWindowExA(0, kClassName, "orvane", platform::WS_OVERLAPPED, 0, 0, 200, 100,
                             nullptr, nullptr, nullptr, nullptr);
  if (window == nullptr) {
    // No HostWindow exists yet, so no destructor would give this count back.
    ReleaseClass();
    *error = "cannot create the host window";
    return nullptr;
  }
  return std::unique_ptr<HostWindow>(new HostWindow(window));
}

HostWindow::~HostWindow() {
  platform::DestroyWindow(window_);
  ReleaseClass();
}

}  // namespace trivo
