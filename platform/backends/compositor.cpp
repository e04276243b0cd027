/*
 * Draws a window and its visible descendants by walking the window tree recursively, parent first,
 * into a cairo context. The context comes either from a caller or from a fresh image made here,
 * which can then be written out as a PNG. Child windows are looked up by handle at each step, so a
 * handle that no longer resolves is skipped.
 */
#include "platform/backends/compositor.h"

#include "platform/backends/backend_control.h"
#include "platform/windows/caption.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

void ComposeTree(cairo_t* cr, const WindowObject& w, int x, int y) {
  DrawCaption(cr, w, x, y);
  const int clientX = x, clientY = y + CaptionHeight(w);
  const int cw = ClientWidth(w), ch = ClientHeight(w);
  // With no client area only the caption is drawn and the children are skipped. Returning before
  // cairo_save keeps save and restore paired.
  if (cw <= 0 || ch <= 0) return;
  cairo_save(cr);
  // Clips intersect as the recursion deepens, so a grandchild stays inside the client areas of all
  // its ancestors.
  cairo_rectangle(cr, clientX, clientY, cw, ch);
  cairo_clip(cr);
  if (cairo_surface_t* surface = ClientSurface(w)) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, clientX, clientY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
  }
  // Children from the bottom of the Z-order to the top.
  for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
    WindowPtr child = FindWindowObject(*it);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    // A child's rect is relative to its parent's client area: under a parent at (0, 0) with a
    // caption 20 high, a child at left 10, top 5 is drawn at (10, 25).
    ComposeTree(cr, *child, clientX + child->rect.left, clientY + child->rect.top);
  }
  cairo_restore(cr);
}

}  // namespace

void ComposeWindowInto(cairo_t* cr, HWND hwnd, int x, int y) {
  if (WindowPtr w = FindWindowObject(hwnd)) ComposeTree(cr, *w, x, y);
}

cairo_surface_t* ComposeWindowImage(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  // An empty window still gives a 1 by 1 image.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width > 0 ? width : 1, height > 0 ? height : 1);
  cairo_t* cr = cairo_create(image);
  ComposeTree(cr, *w, 0, 0);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  return image;
}

BOOL SaveWindowScreenshot(HWND hwnd, const char* path) {
  if (!path) return FALSE;
  cairo_surface_t* image = ComposeWindowImage(hwnd);
  if (!image) return FALSE;
  const cairo_status_t status = cairo_surface_write_to_png(image, path);
  cairo_surface_destroy(image);
  return status == CAIRO_STATUS_SUCCESS ? TRUE : FALSE;
}

}  // namespace platform
