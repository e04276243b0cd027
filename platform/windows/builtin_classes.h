// The window classes the layer provides itself: "EDIT" and the classes of the
// file dialog window. Registered once, on the first class look-up.
#pragma once

#include "platform/windows/user_api.h"

namespace platform {

void EnsureBuiltInClasses();

LRESULT EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DialogButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT FileDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

constexpr const char* kEditClassName = "EDIT";
constexpr const char* kDialogButtonClassName = "PLATFORM_BUTTON";
constexpr const char* kFileDialogClassName = "PLATFORM_FILEDIALOG";

}  // namespace platform
