/*
 * Ties a window class registration to a use count; Ensure does not count, so callers pair Count
 * with Uncount themselves.
 */
#include "widgets/widget_class.h"

namespace trivo {

using namespace platform;

bool WidgetClass::Ensure(HINSTANCE instance) const {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = procedure_;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name_;
  if (RegisterClassExA(&wc) != 0) return true;
  // Registration also fails when the name is already registered, so a successful lookup is
  // accepted.
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  return GetClassInfoExA(instance, name_, &existing) != FALSE;
}

void WidgetClass::Uncount(HINSTANCE instance) {
  if (live_ <= 0) return;
  if (--live_ == 0) UnregisterClassA(name_, instance);
}

}  // namespace trivo
