#include "host/host_window.h"

#include <mutex>

namespace trivo {
namespace {

// Host windows alive, guarding the class registration.
std::mutex g_classMutex;
int g_windows = 0;

constexpr const char* kClassName = "ORVANE_HOSTWND";

kvwin::LRESULT HostWindowProc(kvwin::HWND hwnd, kvwin::UINT message, kvwin::WPARAM wParam,
                              kvwin::LPARAM lParam) {
  // Closing the host's window is the host's decision, not a close box's.
  if (message == kvwin::WM_CLOSE) return 0;
  return kvwin::DefWindowProcA(hwnd, message, wParam, lParam);
}

bool AcquireClass() {
  std::lock_guard<std::mutex> lock(g_classMutex);
  if (g_windows == 0) {
    kvwin::WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &HostWindowProc;
    wc.lpszClassName = kClassName;
    if (kvwin::RegisterClassExA(&wc) == 0) return false;
  }
  ++g_windows;
  return true;
}

void ReleaseClass() {
  std::lock_guard<std::mutex> lock(g_classMutex);
  if (--g_windows == 0) kvwin::UnregisterClassA(kClassName, nullptr);
}

}  // namespace

std::unique_ptr<HostWindow> HostWindow::Create(std::string* error) {
  if (!AcquireClass()) {
    *error = "cannot register the host window's class";
    return nullptr;
  }
  const kvwin::HWND window =
      kvwin::CreateWindowExA(0, kClassName, "orvane", kvwin::WS_OVERLAPPED, 0, 0, 200, 100,
                             nullptr, nullptr, nullptr, nullptr);
  if (window == nullptr) {
    ReleaseClass();
    *error = "cannot create the host window";
    return nullptr;
  }
  return std::unique_ptr<HostWindow>(new HostWindow(window));
}

HostWindow::~HostWindow() {
  kvwin::DestroyWindow(window_);
  ReleaseClass();
}

}  // namespace trivo
