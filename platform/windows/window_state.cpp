// Per-window state: window longs, properties, text, visibility, enabled state.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/backends/presentation_backend.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

std::string PropKey(const char* name) {
  // Needs a name that passed ValidPropName; a null or an atom would be read as an address.
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

// Values below 0x10000 are atoms, not strings. Properties do not support them, and the property
// calls fail on them.
bool ValidPropName(const char* name) { return name != nullptr && reinterpret_cast<std::uintptr_t>(name) >= 0x10000; }

// Hidden children are skipped with everything below them; ShowWindow invalidates them once they
// are shown.
void InvalidateTree(const WindowPtr& w) {
  InvalidateRect(w->handle, nullptr, TRUE);
  for (HWND c : w->children)
    if (WindowPtr child = FindWindowObject(c))
      if (child->style & WS_VISIBLE) InvalidateTree(child);
}

}  // namespace

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWLP_ID: return w->id;
    // The cast through LONG extends the sign, so a style with the top bit set, such as a WS_POPUP
    // one, reads as negative where LONG_PTR has 64 bits.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    default: break;
  }
  // The sign is tested before the cast, which would turn -1 into a huge number. With 16 extra
  // bytes and an 8-byte LONG_PTR the last valid index is 8. Indexes need not be aligned, hence
  // memcpy.
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extraBytes.size()) {
    LONG_PTR value;
    std::memcpy(&value, w->extraBytes.data() + index, sizeof(value));
    return value;
  }
  return 0;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return 0;
  // Read before the switch overwrites it. For an index that cannot be set, such as GWLP_HINSTANCE
  // or GWLP_HWNDPARENT, the function returns 0 instead.
  LONG_PTR previous = GetWindowLongPtrA(hwnd, index);
  switch (index) {
    case GWLP_USERDATA: w->userData = value; break;
    case GWLP_WNDPROC:
      // A window keeps its procedure: null is refused and the old one stays.
      if (value == 0) return 0;
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_ID: w->id = value; break;
    case GWL_STYLE: {
      // Visibility and the enabled state change only through their calls.
      const DWORD keep = WS_VISIBLE | WS_DISABLED | WS_CHILD;
      // Bits in keep come from the window, the rest from value. Passing a style without WS_VISIBLE
      // therefore does not hide the window, and WS_CHILD stays in step with the parent chosen at
      // creation.
      w->style = (w->style & keep) | (static_cast<DWORD>(value) & ~keep);
      break;
    }
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    default:
      if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extraBytes.size()) {
        std::memcpy(w->extraBytes.data() + index, &value, sizeof(value));
        break;
      }
      return 0;
  }
  return previous;
}

// Calls proc directly, without looking up hwnd. A replacement procedure uses it to pass messages
// on to the one that SetWindowLongPtrA returned.
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (proc == nullptr) return 0;
  return proc(hwnd, msg, wParam, lParam);
}

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !ValidPropName(name)) return FALSE;
  // Setting a name again replaces the pointer, and the old one is not handed back.
  w->props[PropKey(name)] = data;
  return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !ValidPropName(name)) return nullptr;
  auto it = w->props.find(PropKey(name));
  // A property stored as null cannot be told from a missing one.
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w || !ValidPropName(name)) return nullptr;
  auto it = w->props.find(PropKey(name));
  if (it == w->props.end()) return nullptr;
  // Read before the erase, which invalidates the iterator.
  HANDLE data = it->second;
  w->props.erase(it);
  return data;
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool show = cmdShow != SW_HIDE;
  // No change means no message and no repaint.
  if (show == wasVisible) return wasVisible ? TRUE : FALSE;
  // Sent before the style bit changes, so the handler still sees the old state. It may destroy the
  // window, hence the lookup that follows.
  DeliverMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (!FindWindowObject(hwnd)) return wasVisible;
  if (show) {
    w->style |= WS_VISIBLE;
    InvalidateTree(w);
  } else {
    w->style &= ~WS_VISIBLE;
  }
  // Needed when hiding too, because the picture must be composed again without the window.
  MarkForPresent(w->parent ? w->parent : hwnd);
  if (!w->parent) Backend().TopLevelChanged(hwnd);
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  return w && IsShownOnScreen(*w) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // Equal means already in the wanted state: enabling a window that is not disabled compares false
  // with false and sends no WM_ENABLE.
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    // A disabled window may not hold the focus or the capture, nor may its descendants. Both are
    // given up before WM_ENABLE is sent.
    if (GetFocus() && IsDescendantOrSelf(hwnd, GetFocus())) SetFocus(nullptr);
    if (GetCapture() && IsDescendantOrSelf(hwnd, GetCapture())) ReleaseCapture();
  }
  DeliverMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

// Looks at the window's own bit only. A child of a disabled parent counts as enabled, whereas
// IsWindowVisible asks the ancestors too.
BOOL IsWindowEnabled(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  // Text goes through the window procedure rather than straight to w->text, so a class that keeps
  // its own text can answer. Null becomes an empty string.
  return DeliverMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
  // A count of 0 or less is refused here, because -1 converted to the unsigned WPARAM would
  // promise the handler a huge buffer.
  if (!IsWindow(hwnd) || buffer == nullptr || maxCount <= 0) return 0;
  return static_cast<int>(DeliverMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  // The length is whatever the procedure answers to WM_GETTEXTLENGTH; 0 can mean an empty text or
  // an unknown window.
  return static_cast<int>(DeliverMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // namespace platform
