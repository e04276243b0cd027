/*
 * Hit-tests and paints the title bar, and folds a window down to its caption and back. One helper
 * supplies the close box in window coordinates, so the square that is drawn and the square that
 * answers HTCLOSE stay the same. Hit testing subtracts the window origin from a screen point,
 * while drawing adds the position given by the caller.
 */
#include "platform/windows/caption.h"

#include <cstring>

#include "platform/gdi/text_render.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

constexpr int kCloseBoxSize = 14;

// A window 200 pixels wide gets the box {183, 3, 197, 17}: 3 pixels from the right edge and
// centred in the 20-pixel caption.
RECT CloseBox(const WindowObject& w) {
  const int width = w.rect.right - w.rect.left;
  const int top = (kCaptionHeight - kCloseBoxSize) / 2;
  return RECT{width - kCloseBoxSize - 3, top, width - 3, top + kCloseBoxSize};
}

}  // namespace

LRESULT CaptionHitTest(const WindowObject& w, POINT screen) {
  const POINT o = WindowOriginOnScreen(w);
  const int x = screen.x - o.x, y = screen.y - o.y;
  // Right and bottom edges are exclusive, so a window 200 wide covers x from 0 to 199.
  if (x < 0 || y < 0 || x >= w.rect.right - w.rect.left || y >= w.rect.bottom - w.rect.top) return HTNOWHERE;
  if (y >= CaptionHeight(w)) return HTCLIENT;
  if (w.style & WS_SYSMENU) {
    const RECT box = CloseBox(w);
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return HTCLOSE;
  }
  return HTCAPTION;
}

void DrawCaption(cairo_t* cr, const WindowObject& w, int x, int y) {
  if (!HasCaption(w)) return;
  const int width = w.rect.right - w.rect.left;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, 0x2E / 255.0, 0x4A / 255.0, 0x6E / 255.0);
  cairo_rectangle(cr, x, y, width, kCaptionHeight);
  cairo_fill(cr);
  // The clip leaves the rightmost 20 pixels to the close box, so a long title is cut off before
  // it.
  cairo_rectangle(cr, x, y, width - (w.style & WS_SYSMENU ? kCloseBoxSize + 6 : 0), kCaptionHeight);
  cairo_clip(cr);
  LOGFONTA font{};
  font.lfHeight = -12;
  font.lfWeight = FW_BOLD;
  std::strcpy(font.lfFaceName, "DejaVu Sans");
  TextRenderer text(cr, font);
  const std::string title = Latin1ToUtf8(w.text.data(), w.text.size());
  text.Draw(x + 6, y + (kCaptionHeight - text.LineHeight()) / 2, title, RGB(255, 255, 255));
  // Restoring drops the title clip, which would otherwise hide the close box.
  cairo_restore(cr);
  if (w.style & WS_SYSMENU) {
    const RECT box = CloseBox(w);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.75, 0.25, 0.25);
    cairo_rectangle(cr, x + box.left, y + box.top, kCloseBoxSize, kCloseBoxSize);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x + box.left + 4, y + box.top + 4);
    cairo_line_to(cr, x + box.right - 4, y + box.bottom - 4);
    cairo_move_to(cr, x + box.right - 4, y + box.top + 4);
    cairo_line_to(cr, x + box.left + 4, y + box.bottom - 4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void ToggleCollapsed(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !HasCaption(*w)) return;
  RECT r = w->rect;
  if (w->collapsed) {
    w->collapsed = false;
    r.bottom = r.top + CaptionHeight(*w) + w->restoredClientHeight;
  } else {
    w->collapsed = true;
    // Saved on collapse because the next toggle adds it back under the caption to find the bottom
    // edge.
    w->restoredClientHeight = ClientHeight(*w);
    r.bottom = r.top + CaptionHeight(*w);
  }
  ApplyWindowRect(w, r, true);
}

}  // namespace platform
