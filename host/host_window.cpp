#include "host/host_window.h"

namespace trivo {
namespace {

constexpr const char* kClassName = "ORVANE_HOSTWND";

kvwin::LRESULT HostWindowProc(kvwin::HWND hwnd, kvwin::UINT message, kvwin::WPARAM wParam,
                              kvwin::LPARAM lParam) {
  // Closing the host's window is the host's decision, not a close box's.
  if (message == kvwin::WM_CLOSE) return 0;
  return kvwin::DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<HostWindow> HostWindow::Create(std::string* error) {
  kvwin::WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &HostWindowProc;
  wc.lpszClassName = kClassName;
  if (kvwin::RegisterClassExA(&wc) == 0) {
    *error = "cannot register the host window's class";
    return nullptr;
  }
  const kvwin::HWND window =
      kvwin::CreateWindowExA(0, kClassName, "orvane", kvwin::WS_OVERLAPPED, 0, 0, 200, 100,
                             nullptr, nullptr, nullptr, nullptr);
  if (window == nullptr) {
    kvwin::UnregisterClassA(kClassName, nullptr);
    *error = "cannot create the host window";
    return nullptr;
  }
  return std::unique_ptr<HostWindow>(new HostWindow(window));
}

HostWindow::~HostWindow() {
  kvwin::DestroyWindow(window_);
  kvwin::UnregisterClassA(kClassName, nullptr);
}

}  // namespace trivo
