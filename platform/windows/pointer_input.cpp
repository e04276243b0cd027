// Pointer routing: moves, buttons with double clicks, the wheel, caption
// dragging and the caption's collapse, leave and hover tracking.
#include <algorithm>
#include <cstdlib>

#include "platform/backends/backend_control.h"
#include "platform/windows/caption.h"
#include "platform/windows/clock.h"
#include "platform/windows/input_state.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

constexpr UINT kDoubleClickMs = 500;
constexpr int kDoubleClickHalfSize = 2;  // SM_CXDOUBLECLK / 2
constexpr int kHoverHalfSize = 2;
constexpr DWORD kDefaultHoverMs = 400;

// Going through int16 keeps negative coordinates, as on a monitor left of the primary one: -5 is
// stored as 0xFFFB. Readers must sign-extend each half, and values outside -32768..32767 wrap.
LPARAM PackPoint(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(x)), static_cast<WORD>(static_cast<std::int16_t>(y)));
}

LPARAM ClientPoint(HWND hwnd, POINT screen) {
  POINT p = screen;
  ScreenToClient(hwnd, &p);
  return PackPoint(p.x, p.y);
}

void PostPointer(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  QueuedMessage m;
  m.msg = MSG{target, message, wParam, lParam, GetTickCount(), Input().pointer};
  PostInputMessage(target, m);
}

std::vector<HWND>& Tracked() {
  static std::vector<HWND> tracked;
  return tracked;
}

void Untrack(HWND hwnd) {
  auto& t = Tracked();
  t.erase(std::remove(t.begin(), t.end(), hwnd), t.end());
}

// Reads the window and hit code cached by the last RoutePointerMove without testing again, so the
// answer is only as fresh as that call.
bool PointerOverClient(HWND hwnd) {
  const InputState& in = Input();
  return in.pointerWindow == hwnd && in.pointerHit == HTCLIENT;
}

void UpdateTracking() {
  const InputState& in = Input();
  // Iterates over a copy because Untrack erases from the shared list inside the loop.
  const std::vector<HWND> tracked = Tracked();
  for (HWND h : tracked) {
    WindowPtr w = FindWindowObject(h);
    if (!w) {
      Untrack(h);
      continue;
    }
    if ((w->trackFlags & TME_LEAVE) && !PointerOverClient(h)) {
      // Tracking is one-shot: the window must call TrackMouseEvent again to hear of the next
      // leave.
      w->trackFlags = 0;  // a leave ends hover tracking too
      Untrack(h);
      PostPointer(h, WM_MOUSELEAVE, 0, 0);
      continue;
    }
    // Moving out of the small square around the origin restarts the wait. With the origin at x =
    // 100, a pointer at 102 still counts as resting, while 103 becomes the new origin with a full
    // delay ahead.
    if ((w->trackFlags & TME_HOVER) && (std::abs(in.pointer.x - w->hoverOrigin.x) > kHoverHalfSize ||
                                        std::abs(in.pointer.y - w->hoverOrigin.y) > kHoverHalfSize)) {
      w->hoverOrigin = in.pointer;
      w->hoverDueMs = ClockNowMs() + w->hoverTimeMs;
    }
  }
}

// A window takes pointer input when it and its top-level window are enabled
// (a disabled top-level is the owner of a modal dialog).
bool AcceptsInput(HWND hwnd) { return IsWindowEnabled(hwnd) && IsWindowEnabled(TopLevelOf(hwnd)); }

void RaiseTopLevel(HWND hwnd) {
  const HWND top = TopLevelOf(hwnd);
  const std::vector<HWND> order = TopLevelWindows();
  if (top && !order.empty() && order.front() != top) BringWindowToTop(top);
}

}  // namespace

// The state is allocated once and not deleted, so it stays usable while other static objects are
// being destroyed at exit.
InputState& Input() {
  static InputState* state = new InputState();
  return *state;
}

WPARAM CurrentKeyFlags() {
  const InputState& in = Input();
  WPARAM flags = 0;
  if (in.asyncDown[VK_LBUTTON]) flags |= MK_LBUTTON;
  if (in.asyncDown[VK_RBUTTON]) flags |= MK_RBUTTON;
  if (in.asyncDown[VK_MBUTTON]) flags |= MK_MBUTTON;
  if (in.asyncDown[VK_SHIFT]) flags |= MK_SHIFT;
  if (in.asyncDown[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

// Walks the top-level windows in order and takes the first visible one whose frame holds the
// point. A disabled child is skipped, so its parent takes the hit, but a disabled top-level window
// is still returned; callers filter it with AcceptsInput. With no window found, the result is null
// and HTNOWHERE.
HWND HitWindowAt(POINT screen, LRESULT* hit) {
  *hit = HTNOWHERE;
  for (HWND top : TopLevelWindows()) {
    WindowPtr w = FindWindowObject(top);
    if (!w || !(w->style & WS_VISIBLE) || CaptionHitTest(*w, screen) == HTNOWHERE) continue;
    // Descend into the topmost shown, enabled child under the point, clipped by each parent.
    for (bool descended = true; descended;) {
      descended = false;
      const RECT client = [&] {
        const POINT o = ClientOriginOnScreen(*w);
        return RECT{o.x, o.y, o.x + ClientWidth(*w), o.y + ClientHeight(*w)};
      }();
      // A point on the window's own caption or border lies outside its client area, so its
      // children are not considered.
      if (screen.x < client.left || screen.x >= client.right || screen.y < client.top || screen.y >= client.bottom)
        break;
      for (HWND c : w->children) {
        WindowPtr child = FindWindowObject(c);
        if (!child || !(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
        if (CaptionHitTest(*child, screen) == HTNOWHERE) continue;
        w = child;
        descended = true;
        break;
      }
    }
    *hit = DeliverMessage(w->handle, WM_NCHITTEST, 0, PackPoint(screen.x, screen.y));
    return w->handle;
  }
  return nullptr;
}

void RoutePointerMove(POINT screen) {
  InputState& in = Input();
  const POINT previous = in.pointer;
  in.pointer = screen;
  if (in.dragWindow) {
    if (WindowPtr w = FindWindowObject(in.dragWindow)) {
      RECT r = in.dragRect;
      // The offset is measured from the start of the drag, not from the previous move, so no error
      // builds up. A drag begun at x = 100 with left = 40 puts left at 70 when the pointer reaches
      // 130.
      const int dx = screen.x - in.dragStart.x, dy = screen.y - in.dragStart.y;
      r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
      ApplyWindowRect(w, r, false);
    }
    return;
  }
  LRESULT hit;
  const HWND under = HitWindowAt(screen, &hit);
  in.pointerWindow = under;
  in.pointerHit = hit;
  // Must follow the two assignments above, since PointerOverClient reads them to decide whether a
  // tracked window has been left.
  UpdateTracking();
  // An unchanged position still refreshes the hit and the tracking, which matters when windows
  // moved under a resting pointer, but it posts no move message.
  if (previous.x == screen.x && previous.y == screen.y) return;
  // Capture wins over the window under the pointer and skips the enabled check. The capturing
  // window gets client messages even for points outside it, so its coordinates can be negative.
  const HWND target = in.capture ? in.capture : under;
  if (!target || (!in.capture && !AcceptsInput(under))) return;
  if (in.capture || hit == HTCLIENT) {
    PostPointer(target, WM_MOUSEMOVE, CurrentKeyFlags(), ClientPoint(target, screen));
  } else {
    PostPointer(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), PackPoint(screen.x, screen.y));
  }
}

void RouteButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  InputState& in = Input();
  static const int kVk[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  static const UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  // Recorded before any return, so a release is noticed even over no window, and CurrentKeyFlags
  // already includes the new state for the message posted below.
  in.asyncDown[kVk[button]] = down;
  // The release that ends a caption drag is consumed here; no button-up is posted for it.
  if (!down && in.dragWindow && button == 0) {
    in.dragWindow = nullptr;
    return;
  }
  LRESULT hit;
  const HWND under = HitWindowAt(in.pointer, &hit);
  const HWND target = in.capture ? in.capture : under;
  if (!target || (!in.capture && !AcceptsInput(under))) return;
  const bool client = in.capture != nullptr || hit == HTCLIENT;
  if (down && !in.capture) RaiseTopLevel(target);
  if (!down) {
    if (client) {
      PostPointer(target, kDown[button] + 1, CurrentKeyFlags(), ClientPoint(target, in.pointer));
    } else if (button != 2) {
      PostPointer(target, button == 0 ? WM_NCLBUTTONUP : WM_NCRBUTTONUP, static_cast<WPARAM>(hit),
                  PackPoint(in.pointer.x, in.pointer.y));
    }
    return;
  }
  const std::uint64_t now = ClockNowMs();
  // This is a reference into the state, so dbl must be worked out completely before lastClick is
  // changed below.
  const InputState::Click& last = in.lastClick;
  // Both presses must hit the same window, button and kind of area. After a press at (100,50) at
  // 1000 ms, one at (102,49) at 1400 ms is a double click; at 1600 ms, or at x = 103, it is a new
  // first click.
  bool dbl = last.valid && last.hwnd == target && last.button == button && last.client == client &&
             now - last.timeMs <= kDoubleClickMs && std::abs(in.pointer.x - last.pt.x) <= kDoubleClickHalfSize &&
             std::abs(in.pointer.y - last.pt.y) <= kDoubleClickHalfSize;
  if (dbl && client) {
    WindowPtr w = FindWindowObject(target);
    // When the class lacks the style, dbl turns false and this press is stored as a new first
    // click.
    dbl = w && (w->windowClass->style & CS_DBLCLKS);
  }
  if (dbl) {
    in.lastClick.valid = false;  // a third click starts again
  } else {
    in.lastClick = InputState::Click{true, target, button, client, now, in.pointer};
  }
  if (client) {
    PostPointer(target, kDown[button] + (dbl ? 2 : 0), CurrentKeyFlags(), ClientPoint(target, in.pointer));
    return;
  }
  if (button == 2) return;
  if (button == 0 && dbl) {
    // The caption's collapse happens before the window hears of the double
    // click, so its handler reads the new client size.
    if (hit == HTCAPTION) ToggleCollapsed(target);
    PostPointer(target, WM_NCLBUTTONDBLCLK, static_cast<WPARAM>(hit), PackPoint(in.pointer.x, in.pointer.y));
    return;
  }
  PostPointer(target, button == 0 ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN, static_cast<WPARAM>(hit),
              PackPoint(in.pointer.x, in.pointer.y));
}

void RouteWheel(int delta) {
  InputState& in = Input();
  // The wheel follows the keyboard focus; the window under the pointer is used only when no live
  // window has it.
  HWND target = in.focus && IsWindow(in.focus) ? in.focus : nullptr;
  if (!target) {
    LRESULT hit;
    target = HitWindowAt(in.pointer, &hit);
  }
  if (!target) return;
  // A delta of -120 becomes 0xFF88 in the high word, which the receiver must read as signed.
  const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(CurrentKeyFlags()), static_cast<WORD>(static_cast<std::int16_t>(delta)));
  PostPointer(target, WM_MOUSEWHEEL, wParam, PackPoint(in.pointer.x, in.pointer.y));
}

void StartCaptionDrag(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  // Requires the left button to be down still. If it was released before this call, no later
  // release would come to end the drag.
  if (!w || w->parent || !Input().asyncDown[VK_LBUTTON]) return;
  InputState& in = Input();
  in.dragWindow = hwnd;
  in.dragStart = in.pointer;
  in.dragRect = w->rect;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
  if (!tme || tme->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
  WindowPtr w = FindWindowObject(tme->hwndTrack);
  // Handled before the check on w, because a query needs no valid window handle from the caller.
  // If several windows are tracked, the last live one in the list is reported.
  if (tme->dwFlags & TME_QUERY) {
    tme->dwFlags = 0;
    tme->hwndTrack = nullptr;
    for (HWND h : Tracked())
      if (WindowPtr t = FindWindowObject(h)) {
        tme->dwFlags = t->trackFlags;
        tme->hwndTrack = h;
        tme->dwHoverTime = t->hoverTimeMs;
      }
    return TRUE;
  }
  if (!w) return FALSE;
  const DWORD kinds = tme->dwFlags & (TME_LEAVE | TME_HOVER);
  if (tme->dwFlags & TME_CANCEL) {
    // Cancelling one kind leaves the other running; the window leaves the list only when neither
    // remains.
    w->trackFlags &= ~kinds;
    if (!w->trackFlags) Untrack(w->handle);
    return TRUE;
  }
  // The pointer is already elsewhere, so a requested leave is posted at once and a hover request
  // is dropped. The call still reports success.
  if (!PointerOverClient(w->handle)) {
    if (kinds & TME_LEAVE) PostPointer(w->handle, WM_MOUSELEAVE, 0, 0);
    return TRUE;
  }
  w->trackFlags |= kinds;
  if (kinds & TME_HOVER) {
    w->hoverTimeMs = tme->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverMs : tme->dwHoverTime;
    w->hoverDueMs = ClockNowMs() + w->hoverTimeMs;
    w->hoverOrigin = Input().pointer;
  }
  // A repeated request only updates the window's flags and times; the list holds each handle once.
  if (std::find(Tracked().begin(), Tracked().end(), w->handle) == Tracked().end()) Tracked().push_back(w->handle);
  return TRUE;
}

void PostDueHovers() {
  const std::uint64_t now = ClockNowMs();
  for (HWND h : Tracked()) {
    WindowPtr w = FindWindowObject(h);
    if (!w || !(w->trackFlags & TME_HOVER) || w->hoverDueMs > now) continue;
    if (w->queue != CurrentThreadQueue()) continue;
    // Hover fires once per request, while leave tracking stays active.
    w->trackFlags &= ~TME_HOVER;
    if (PointerOverClient(h)) PostPointer(h, WM_MOUSEHOVER, CurrentKeyFlags(), ClientPoint(h, Input().pointer));
  }
}

// Returns the milliseconds until the earliest hover: 0 when one is already due, -1 when none is
// pending.
std::int64_t NextHoverDelay() {
  const std::uint64_t now = ClockNowMs();
  std::int64_t best = -1;
  for (HWND h : Tracked()) {
    WindowPtr w = FindWindowObject(h);
    if (!w || !(w->trackFlags & TME_HOVER)) continue;
    const std::int64_t d = w->hoverDueMs > now ? static_cast<std::int64_t>(w->hoverDueMs - now) : 0;
    if (best < 0 || d < best) best = d;
  }
  return best;
}

// Clears each reference to the window in the shared input state, so later input is not routed to a
// handle that is going away.
void ForgetWindowInput(HWND hwnd) {
  InputState& in = Input();
  Untrack(hwnd);
  if (in.lastClick.hwnd == hwnd) in.lastClick.valid = false;
  if (in.dragWindow == hwnd) in.dragWindow = nullptr;
  if (in.pointerWindow == hwnd) in.pointerWindow = nullptr;
  if (in.focus == hwnd) in.focus = nullptr;
  if (in.capture == hwnd) in.capture = nullptr;
}

UINT GetDoubleClickTime() { return kDoubleClickMs; }

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = Input().pointer;
  return TRUE;
}

void InjectMouseMove(int screenX, int screenY) { RoutePointerMove(POINT{screenX, screenY}); }

void InjectButton(int button, BOOL down) { RouteButton(button, down != FALSE); }

void InjectWheel(int delta) { RouteWheel(delta); }

}  // namespace platform
