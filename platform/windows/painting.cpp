/*
 * Records which part of each window needs redrawing, as one bounding rectangle plus an erase flag,
 * and turns it into WM_PAINT. InvalidateRect grows the rectangle, TakePendingPaint or UpdateWindow
 * produces the message, and BeginPaint empties the rectangle and hands it to the handler, which
 * finishes with EndPaint. TakePendingPaint leaves the area in place, so the message comes up again
 * until BeginPaint or ValidateRect clears it.
 */
#include "platform/windows/painting.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_internal.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

void InvalidateOne(WindowObject& w, const RECT* rect, bool erase) {
  const RECT client{0, 0, ClientWidth(w), ClientHeight(w)};
  const RECT area = rect ? Intersect(*rect, client) : client;
  // An empty area must not reach Union, where its corner would still stretch the rectangle.
  if (IsEmpty(area)) return;
  // The union also covers pixels nobody invalidated: {0,0,10,10} and {50,50,60,60} become
  // {0,0,60,60}.
  w.update = w.hasUpdate ? Union(w.update, area) : area;
  w.hasUpdate = true;
  w.eraseUpdate = w.eraseUpdate || erase;
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (hwnd == nullptr) {
    for (const WindowPtr& w : AllWindows()) InvalidateOne(*w, nullptr, erase != FALSE);
    return TRUE;
  }
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  InvalidateOne(*w, rect, erase != FALSE);
  return TRUE;
}

// A partial overlap changes nothing: with {0,0,100,100} pending, validating {0,0,50,100} keeps the
// whole area.
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  if (!w->hasUpdate) return TRUE;
  // With one bounding rectangle, validating a part that covers it clears it.
  if (rect == nullptr || (rect->left <= w->update.left && rect->top <= w->update.top &&
                          rect->right >= w->update.right && rect->bottom >= w->update.bottom)) {
    w->hasUpdate = false;
    w->eraseUpdate = false;
    w->update = RECT{0, 0, 0, 0};
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL /*erase*/) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
  return w->hasUpdate ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  if (w->hasUpdate && IsShownOnScreen(*w)) {
    DeliverMessage(hwnd, WM_PAINT, 0, 0);
    // A handler that did not call BeginPaint would otherwise leave the area pending and be asked
    // to paint again.
    ValidateRect(hwnd, nullptr);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !ps) return nullptr;
  const RECT area = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
  const bool erase = w->eraseUpdate;
  // The state is cleared before WM_ERASEBKGND goes out, so anything that handler invalidates
  // starts a new area instead of being lost.
  w->hasUpdate = false;
  w->eraseUpdate = false;
  w->update = RECT{0, 0, 0, 0};
  HDC dc = CreateWindowDc(hwnd, &area);
  std::memset(ps, 0, sizeof(*ps));
  ps->hdc = dc;
  ps->rcPaint = area;
  // fErase: the background still needs erasing (asked for, and WM_ERASEBKGND did not).
  ps->fErase = FALSE;
  if (erase && dc) ps->fErase = DeliverMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  if (ps->hdc) ReleaseDC(hwnd, ps->hdc);
  MarkForPresent(hwnd);
  return TRUE;
}

bool TakePendingPaint(MessageQueue& queue, HWND filter, MSG* out) {
  const WindowPtr w = FirstWindowWhere([&](const WindowObject& c) {
    return c.queue.get() == &queue && c.hasUpdate && !c.dying && IsShownOnScreen(c) &&
           (!filter || IsDescendantOrSelf(filter, c.handle));
  });
  if (!w) return false;
  *out = MSG{w->handle, WM_PAINT, 0, 0, GetTickCount(), POINT{0, 0}};
  return true;
}

}  // namespace platform
