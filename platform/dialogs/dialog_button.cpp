// The push button of the layer's own dialogs: WM_COMMAND with BN_CLICKED to
// the parent when released over the button after a press on it.
#include <cstring>

#include "platform/gdi/text_render.h"
#include "platform/windows/builtin_classes.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

constexpr WORD BN_CLICKED = 0;

// Kept in the window's controlState, so each button has its own pressed flag.
struct ButtonState {
  bool pressed = false;
};

void Paint(const WindowPtr& w, const ButtonState& s) {
  PAINTSTRUCT ps;
  BeginPaint(w->handle, &ps);
  const int width = ClientWidth(*w), height = ClientHeight(*w);
  if (width > 0 && height > 0) {
    cairo_t* cr = cairo_create(ClientSurface(*w));
    const double shade = s.pressed ? 0.70 : 0.85;
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 1);
    // The half-pixel offset centres the one-pixel line on whole pixels: for a width of 80 the
    // edges lie at 0.5 and 79.5 and fill columns 0 and 79 sharply.
    cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
    cairo_stroke(cr);
    LOGFONTA font{};
    font.lfHeight = -12;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    TextRenderer text(cr, font);
    const std::string label = Latin1ToUtf8(w->text.data(), w->text.size());
    const SIZE size = text.Measure(label);
    text.Draw((width - size.cx) / 2, (height - size.cy) / 2, label, RGB(0, 0, 0));
    cairo_destroy(cr);
  }
  EndPaint(w->handle, &ps);
}

}  // namespace

LRESULT DialogButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return 0;
  // The state is made on the first message that reaches the button, whichever it is.
  if (!w->controlState) w->controlState = std::make_shared<ButtonState>();
  auto s = std::static_pointer_cast<ButtonState>(w->controlState);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      s->pressed = true;
      // With the capture held, the release arrives here even when the pointer has left the button,
      // so pressed can't stay set after a drag away.
      SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP: {
      // A release whose press began elsewhere is not a click.
      if (!s->pressed) return 0;
      s->pressed = false;
      ReleaseCapture();
      InvalidateRect(hwnd, nullptr, FALSE);
      // Client coordinates are signed 16-bit values: a release one pixel left of the button
      // arrives as 0xFFFF and must read as -1 to fail the test below.
      const int x = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      const int y = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
      // The parent is told last, after the flag and the capture are cleared, because its handler
      // may do anything, including closing the dialog.
      if (x >= 0 && y >= 0 && x < ClientWidth(*w) && y < ClientHeight(*w) && w->parent)
        SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
    case WM_PAINT: Paint(w, *s); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace platform
