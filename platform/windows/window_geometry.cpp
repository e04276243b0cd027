// Window rectangles, coordinate mapping, moving, sizing and Z-order.
#include <algorithm>

#include "platform/backends/presentation_backend.h"
#include "platform/windows/caption.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

// A child window yields its parent's own list, so edits take effect at once. A top-level window
// yields a copy, which the caller must write back with ReorderTopLevels. Null means the parent is
// gone.
std::vector<HWND>* SiblingList(const WindowObject& w, std::vector<HWND>& topLevelCopy) {
  if (w.parent) {
    WindowPtr p = FindWindowObject(w.parent);
    return p ? &p->children : nullptr;
  }
  topLevelCopy = TopLevelWindows();
  return &topLevelCopy;
}

}  // namespace

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, ClientWidth(*w), ClientHeight(*w)};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  // A child at (10, 20) in a parent without a caption at (100, 100) gives the origin (110, 120); a
  // caption on the parent adds its height to y.
  const POINT o = WindowOriginOnScreen(*w);
  *rect = RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = ClientOriginOnScreen(*w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = ClientOriginOnScreen(*w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

// Works in a fixed order: Z-order, then rectangle, then visibility. Each part is skipped when its
// flag says so.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  if (!(flags & SWP_NOZORDER)) {
    std::vector<HWND> topCopy;
    std::vector<HWND>* siblings = SiblingList(*w, topCopy);
    if (siblings) {
      auto& s = *siblings;
      // Taken out first so that the handle is listed once: moving A behind C turns A, B, C into B,
      // C and then B, C, A.
      s.erase(std::remove(s.begin(), s.end(), hwnd), s.end());
      // The topmost values act like HWND_TOP; there is no separate band of topmost windows.
      if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        s.insert(s.begin(), hwnd);
      } else if (insertAfter == HWND_BOTTOM) {
        s.push_back(hwnd);
      } else {
        auto it = std::find(s.begin(), s.end(), insertAfter);
        // An insertAfter that is not a sibling puts the window on top.
        s.insert(it == s.end() ? s.begin() : it + 1, hwnd);
      }
      if (!w->parent) ReorderTopLevels(s);
      MarkForPresent(w->parent ? w->parent : hwnd);
      if (!w->parent) Backend().TopLevelChanged(hwnd);
    }
  }
  RECT r = w->rect;
  if (!(flags & SWP_NOMOVE)) {
    // The far edges shift before left and top are overwritten, which keeps the size: with left 10
    // and right 110, x = 30 gives right 130 and then left 30.
    r.right += x - r.left;
    r.bottom += y - r.top;
    r.left = x;
    r.top = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    // Measured from the possibly moved corner, so this follows the move. Negative sizes become 0.
    r.right = r.left + std::max(cx, 0);
    r.bottom = r.top + std::max(cy, 0);
  }
  ApplyWindowRect(w, r, !(flags & SWP_NOREDRAW));
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0u : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Describes a fixed virtual screen; an unlisted metric yields 0.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
  }
}

}  // namespace platform
