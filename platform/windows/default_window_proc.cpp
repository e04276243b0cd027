// The default window procedure: what a window does with the messages its own
// procedure passes on.
#include <algorithm>
#include <cstring>

#include "platform/backends/presentation_backend.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/caption.h"
#include "platform/windows/input_state.h"
#include "platform/windows/window_object.h"

namespace platform {

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (HasCaption(*w)) MarkForPresent(hwnd);
      // The backend is told about title changes of top-level windows only; children just keep the
      // text.
      if (!w->parent) Backend().TopLevelChanged(hwnd);
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      // One byte is kept for the terminator: with a buffer of 5, "Hello world" yields "Hell" and
      // the result 4.
      const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
      char* out = reinterpret_cast<char*>(lParam);
      std::memcpy(out, w->text.data(), n);
      out[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      // Zero reports that nothing was erased, as the class has no background brush.
      if (!w->windowClass->background) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, w->windowClass->background);
      return 1;
    }
    case WM_NCHITTEST:
      // The halves are read as signed 16-bit values because screen coordinates can be negative:
      // 0xFFF6 means -10, not 65526.
      return CaptionHitTest(*w, POINT{static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                                      static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)))});
    case WM_NCLBUTTONDOWN:
      if (wParam == static_cast<WPARAM>(HTCAPTION)) StartCaptionDrag(hwnd);
      // Closing passes through WM_SYSCOMMAND and WM_CLOSE before DestroyWindow. Each step is sent
      // to the window again, so its own procedure can step in and keep the window open.
      if (wParam == static_cast<WPARAM>(HTCLOSE)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are not part of its code, so they are masked off
      // before the comparison.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_MOUSEWHEEL:
      // Wheel messages a child does not use go up to its parent.
      return w->parent ? SendMessageA(w->parent, msg, wParam, lParam) : 0;
    case WM_SETFONT: w->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    default: return 0;
  }
}

}  // namespace platform
