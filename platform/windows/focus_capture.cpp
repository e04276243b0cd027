// Keyboard focus, mouse capture and cursors.
#include "platform/windows/input_state.h"
#include "platform/windows/window_object.h"

namespace platform {

// Null means either that nothing was captured before or that the window is unknown or dying. The
// new owner is recorded before the old one is told, so its handler already sees the change.
HWND SetCapture(HWND hwnd) {
  InputState& in = Input();
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || w->dying) return nullptr;
  const HWND previous = in.capture;
  in.capture = hwnd;
  if (previous && previous != hwnd) DeliverMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return previous;
}

// Capture is cleared before the message goes out; a handler that calls this again finds no owner,
// and the recursion ends.
BOOL ReleaseCapture() {
  InputState& in = Input();
  const HWND previous = in.capture;
  in.capture = nullptr;
  if (previous) DeliverMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return Input().capture; }

HWND SetFocus(HWND hwnd) {
  InputState& in = Input();
  if (hwnd) {
    WindowPtr w = FindWindowObject(hwnd);
    if (!w || w->dying) return nullptr;
  }
  const HWND previous = in.focus;
  if (previous == hwnd) return previous;
  // The focus moves first, so that a window that sets the focus again while it
  // loses it does not receive its own WM_KILLFOCUS twice.
  in.focus = hwnd;
  if (previous && IsWindow(previous)) DeliverMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The WM_KILLFOCUS handler may have moved the focus elsewhere, in which case this window must
  // not be told that it has it.
  if (hwnd && in.focus == hwnd) DeliverMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return Input().focus; }

// Goes through SetFocus and ReleaseCapture rather than clearing the fields, so a dying window that
// still exists gets its closing notifications.
void ReleaseInputFromDyingWindows() {
  InputState& in = Input();
  if (in.focus) {
    WindowPtr f = FindWindowObject(in.focus);
    if (!f || f->dying) SetFocus(nullptr);
  }
  if (in.capture) {
    WindowPtr c = FindWindowObject(in.capture);
    if (!c || c->dying) ReleaseCapture();
  }
}

HWND WindowFromPoint(POINT screen) {
  LRESULT hit;
  return HitWindowAt(screen, &hit);
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  // The name is a small integer carried in a pointer and must not be read as a string.
  const auto id = reinterpret_cast<std::uintptr_t>(name);
  if (instance != nullptr || (id != IDC_ARROW_ID && id != IDC_IBEAM_ID)) return nullptr;
  return reinterpret_cast<HCURSOR>(0x300000 + id);
}

HCURSOR SetCursor(HCURSOR cursor) {
  InputState& in = Input();
  const HCURSOR previous = in.cursor;
  in.cursor = cursor;
  return previous;
}

HCURSOR GetCursor() { return Input().cursor; }

}  // namespace platform
