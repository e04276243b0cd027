// Window creation and destruction, the window table and the window tree.
#include <algorithm>
#include <functional>
#include <mutex>

#include "platform/backends/presentation_backend.h"
#include "platform/handle_table.h"
#include "platform/windows/caption.h"
#include "platform/windows/input_state.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/timers.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

// orderMutex guards topLevels, created and nextNumber. Lookups by handle do not take it.
struct WindowTable {
  HandleTable<WindowObject, HWND> handles{0x10000};
  std::mutex orderMutex;
  std::vector<HWND> topLevels;  // topmost first
  // Every live window in creation order, kept as windows come and go so that
  // walking them (each pending paint does) needs no sorting.
  std::vector<WindowPtr> created;
  // Taken under orderMutex in the same step that appends to created, which keeps that list sorted
  // by number; the binary search in DestroyTree relies on it.
  std::uintptr_t nextNumber = 1;
};

WindowTable& Table() {
  static WindowTable* table = new WindowTable();
  return *table;
}

void CreateSurface(const WindowObject& w) {
  if (w.surface) cairo_surface_destroy(w.surface);
  w.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(ClientWidth(w), 0),
                                         std::max(ClientHeight(w), 0));
}

// A window with pixels keeps them across the new size; one without gets
// them at that size when first drawn.
void ResizeSurface(WindowObject& w) {
  if (!w.surface) return;
  cairo_surface_t* old = w.surface;
  // Cleared so that CreateSurface does not destroy the old pixels before they are copied.
  w.surface = nullptr;
  CreateSurface(w);
  if (old) {
    cairo_t* cr = cairo_create(w.surface);
    // SOURCE replaces pixels together with their alpha, where the default operator would blend
    // them. Area beyond the old size stays transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, old, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(old);
  }
}

void Unlink(WindowObject& w) {
  if (w.parent) {
    if (WindowPtr p = FindWindowObject(w.parent)) {
      auto& c = p->children;
      c.erase(std::remove(c.begin(), c.end(), w.handle), c.end());
    }
  } else {
    WindowTable& t = Table();
    std::lock_guard<std::mutex> lock(t.orderMutex);
    t.topLevels.erase(std::remove(t.topLevels.begin(), t.topLevels.end(), w.handle), t.topLevels.end());
  }
}

// Flags the window, its children and the windows it owns before any of them hears of the
// destruction. From then on CreateWindowExA refuses them as parents and DestroyWindow returns
// FALSE for them, so handlers cannot grow the tree or tear it down twice.
void MarkDying(const WindowPtr& w) {
  w->dying = true;
  for (HWND c : w->children)
    if (WindowPtr child = FindWindowObject(c)) MarkDying(child);
  for (const WindowPtr& other : AllWindows())
    if (other->owner == w->handle && !other->dying) MarkDying(other);
}

// Goes depth first: owned windows, then children, then the window itself, so a parent gets
// WM_DESTROY when its children are already gone. The lookup on each owned window skips those
// destroyed since the list was copied.
void DestroyTree(const WindowPtr& w) {
  for (const WindowPtr& other : AllWindows())
    if (other->owner == w->handle && FindWindowObject(other->handle)) DestroyTree(other);
  // A copy, because each destroyed child removes itself from w->children through Unlink.
  const std::vector<HWND> children = w->children;
  for (HWND c : children)
    if (WindowPtr child = FindWindowObject(c)) DestroyTree(child);
  DeliverMessage(w->handle, WM_DESTROY, 0, 0);
  // After WM_DESTROY, so that timers set by its handler are dropped too.
  KillWindowTimers(w->handle);
  ForgetWindowInput(w->handle);
  DeliverMessage(w->handle, WM_NCDESTROY, 0, 0);
  // Told while the handle still resolves; it is removed from the table a few lines below.
  if (!w->parent) Backend().TopLevelDestroyed(w->handle);
  Unlink(*w);
  WindowTable& t = Table();
  t.handles.Remove(w->handle);
  {
    std::lock_guard<std::mutex> lock(t.orderMutex);
    // Numbers rise with creation: the window's place is found by halving.
    auto at = std::lower_bound(t.created.begin(), t.created.end(), w->number,
                               [](const WindowPtr& a, std::uintptr_t n) { return a->number < n; });
    if (at != t.created.end() && *at == w) t.created.erase(at);
  }
  // Balances the +1 in CreateWindowExA.
  CountClassWindow(w->windowClass->name, -1);
}

}  // namespace

WindowPtr FindWindowObject(HWND hwnd) { return hwnd ? Table().handles.Find(hwnd) : nullptr; }

cairo_surface_t* ClientSurface(const WindowObject& w) {
  if (!w.surface) CreateSurface(w);
  return w.surface;
}

// Returns a copy, so callers may create or destroy windows while walking it. An entry can
// therefore be destroyed in the meantime; its record stays readable, but FindWindowObject no
// longer finds it.
std::vector<WindowPtr> AllWindows() {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.orderMutex);
  return t.created;
}

// As test runs under orderMutex, it must not call AllWindows or TopLevelWindows either, since they
// take the same non-recursive lock.
WindowPtr FirstWindowWhere(const std::function<bool(const WindowObject&)>& test) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.orderMutex);
  for (const WindowPtr& w : t.created)
    if (test(*w)) return w;
  return nullptr;
}

std::vector<HWND> TopLevelWindows() {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.orderMutex);
  return t.topLevels;
}

// Replaces the whole list: a handle left out of order would no longer be presented.
void ReorderTopLevels(const std::vector<HWND>& order) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.orderMutex);
  t.topLevels = order;
}

// WS_CAPTION consists of two bits, one of them WS_BORDER, so both are compared: a window with only
// a border has no caption.
bool HasCaption(const WindowObject& w) { return (w.style & WS_CAPTION) == WS_CAPTION; }
int CaptionHeight(const WindowObject& w) { return HasCaption(w) ? kCaptionHeight : 0; }
int ClientWidth(const WindowObject& w) { return std::max<LONG>(w.rect.right - w.rect.left, 0); }
// The caption is the only part outside the client area; width loses nothing. A window lower than
// its caption has client height 0.
int ClientHeight(const WindowObject& w) {
  return std::max<LONG>(w.rect.bottom - w.rect.top - CaptionHeight(w), 0);
}

// Climbs the tree together with ClientOriginOnScreen: each level adds its rectangle's corner, and
// each parent also its caption height. It ends at a window without a parent, whose rectangle is in
// screen coordinates.
POINT WindowOriginOnScreen(const WindowObject& w) {
  POINT p{w.rect.left, w.rect.top};
  if (w.parent) {
    if (WindowPtr parent = FindWindowObject(w.parent)) {
      const POINT o = ClientOriginOnScreen(*parent);
      p.x += o.x;
      p.y += o.y;
    }
  }
  return p;
}

POINT ClientOriginOnScreen(const WindowObject& w) {
  POINT p = WindowOriginOnScreen(w);
  p.y += CaptionHeight(w);
  return p;
}

HWND TopLevelOf(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  while (w && w->parent) w = FindWindowObject(w->parent);
  return w ? w->handle : nullptr;
}

// Follows parents, not owners: a pop-up is no descendant of the window that owns it. The walk ends
// when the lookup of a null parent gives null.
bool IsDescendantOrSelf(HWND ancestor, HWND hwnd) {
  for (WindowPtr w = FindWindowObject(hwnd); w; w = FindWindowObject(w->parent))
    if (w->handle == ancestor) return true;
  return false;
}

bool IsShownOnScreen(const WindowObject& w) {
  if (!(w.style & WS_VISIBLE)) return false;
  for (WindowPtr p = FindWindowObject(w.parent); p; p = FindWindowObject(p->parent))
    if (!(p->style & WS_VISIBLE)) return false;
  return true;
}

void MarkForPresent(HWND hwnd) {
  if (WindowPtr top = FindWindowObject(TopLevelOf(hwnd))) top->presentPending = true;
}

void PresentPendingWindows() {
  for (HWND h : TopLevelWindows()) {
    WindowPtr w = FindWindowObject(h);
    if (w && w->presentPending) {
      // Cleared before Present, so a mark made during the call survives to the next pass. A hidden
      // window loses its mark here, but ShowWindow sets it again.
      w->presentPending = false;
      if (w->style & WS_VISIBLE) Backend().Present(h);
    }
  }
}

// Does nothing for an unchanged rectangle, so no message is sent. Otherwise the rectangle and the
// pixels are updated before WM_SIZE and WM_MOVE, and handlers already see the new geometry.
void ApplyWindowRect(const WindowPtr& w, const RECT& rect, bool redraw) {
  const bool sized = (rect.right - rect.left) != (w->rect.right - w->rect.left) ||
                     (rect.bottom - rect.top) != (w->rect.bottom - w->rect.top);
  const bool moved = rect.left != w->rect.left || rect.top != w->rect.top;
  if (!sized && !moved) return;
  w->rect = rect;
  if (sized) ResizeSurface(*w);
  MarkForPresent(w->parent ? w->parent : w->handle);
  if (!w->parent) Backend().TopLevelChanged(w->handle);
  if (sized) {
    if (redraw) InvalidateRect(w->handle, nullptr, FALSE);
    DeliverMessage(w->handle, WM_SIZE, SIZE_RESTORED,
                   MAKELPARAM(static_cast<WORD>(ClientWidth(*w)), static_cast<WORD>(ClientHeight(*w))));
  }
  // WM_MOVE reports the client area's corner, hence the caption height. Coordinates are cut to 16
  // bits: -5 travels as 0xFFFB and GET_X_LPARAM turns it back.
  if (moved)
    DeliverMessage(w->handle, WM_MOVE, 0,
                   MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top + CaptionHeight(*w))));
}

// The window is entered in the table and the tree before its first message, so handlers can use
// its handle. As each handler may destroy the window, the handle is looked up again before it is
// used further or returned.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  std::shared_ptr<const WindowClass> cls = FindWindowClass(className);
  if (!cls) return nullptr;
  WindowPtr parentObject = FindWindowObject(parent);
  if (parent && (!parentObject || parentObject->dying)) return nullptr;
  if ((style & WS_CHILD) && !parentObject) return nullptr;

  auto w = std::make_shared<WindowObject>();
  w->windowClass = cls;
  // Held back until creation has succeeded, so handlers run on a hidden window.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->proc = cls->proc;
  w->instance = instance;
  w->text = windowName ? windowName : "";
  w->extraBytes.assign(static_cast<std::size_t>(cls->windowExtra), 0);
  w->queue = CurrentThreadQueue();
  if (style & WS_CHILD) {
    w->parent = parent;
    // For a child the menu argument carries its identifier.
    w->id = reinterpret_cast<LONG_PTR>(menu);
  } else if (parentObject) {
    // Owners are top-level windows: a pop-up created from a button belongs to the window that
    // holds the button.
    w->owner = TopLevelOf(parent);
  }
  // A default x discards y as well, and a default width discards height: the window gets 0, 0 and
  // 320 by 240.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = 320, height = 240;
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};

  WindowTable& t = Table();
  {
    std::lock_guard<std::mutex> lock(t.orderMutex);
    w->number = t.nextNumber++;
    w->handle = t.handles.Add(w);
    t.created.push_back(w);
    if (!w->parent) t.topLevels.insert(t.topLevels.begin(), w->handle);
  }
  CountClassWindow(cls->name, +1);
  // New windows start on top of their siblings; the top-level list above is filled the same way.
  if (w->parent) parentObject->children.insert(parentObject->children.begin(), w->handle);

  CREATESTRUCTA cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cy = height;
  cs.cx = width;
  cs.y = y;
  cs.x = x;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  const HWND handle = w->handle;
  // A zero from WM_NCCREATE or -1 from WM_CREATE cancels the creation, and after the former
  // WM_CREATE is not sent. If the handler has destroyed the window already, DestroyWindow just
  // returns FALSE.
  if (!DeliverMessage(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      DeliverMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  if (!FindWindowObject(handle)) return nullptr;  // destroyed while being created
  DeliverMessage(handle, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(ClientWidth(*w)), static_cast<WORD>(ClientHeight(*w))));
  DeliverMessage(handle, WM_MOVE, 0,
                 MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top + CaptionHeight(*w))));
  if ((style & WS_VISIBLE) && FindWindowObject(handle)) {
    w->style |= WS_VISIBLE;
    InvalidateRect(handle, nullptr, TRUE);
    MarkForPresent(handle);
    if (!w->parent) Backend().TopLevelChanged(handle);
  }
  return FindWindowObject(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || w->dying) return FALSE;
  MarkDying(w);
  // Takes no handle, so the dying flags must be set first.
  ReleaseInputFromDyingWindows();
  // Done before the teardown, while the parent chain can still be followed to the top-level
  // window.
  if (w->style & WS_VISIBLE) MarkForPresent(w->parent ? w->parent : hwnd);
  DestroyTree(w);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWindowObject(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  return w->parent ? w->parent : w->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  // Null for top-level windows, even owned ones, where GetParent would give the owner.
  if (flags == GA_PARENT) return w->parent;
  return TopLevelOf(hwnd);
}

}  // namespace platform
