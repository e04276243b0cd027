// The process-wide table of window classes, keyed by name without regard to
// case. Built-in classes ("EDIT" and the layer's own dialog classes) are
// registered on first use and cannot be replaced or unregistered.
#pragma once

#include <memory>
#include <string>

#include "platform/windows/user_api.h"

namespace platform {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  HICON smallIcon = nullptr;
  ATOM atom = 0;
  bool builtIn = false;
};

std::shared_ptr<const WindowClass> FindWindowClass(const char* name);
void RegisterBuiltInClass(const WNDCLASSEXA& wc);
// Live windows of each class, so that a class in use cannot be unregistered.
void CountClassWindow(const std::string& name, int delta);

}  // namespace platform
