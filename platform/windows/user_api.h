// Windows, classes, messages, painting, timers and input of the windowing
// layer: the subset of the system's windowing interface that the widgets, the
// editor and the display call. All functions run on the thread that owns the
// windows (the user-interface thread) unless a comment says otherwise.
#pragma once

#include <cstdint>

#include "platform/win_types.h"
#include "platform/windows/messages.h"

namespace platform {

using LONG_PTR = std::intptr_t;
using HANDLE = void*;
using LPCSTR = const char*;
using LPSTR = char*;
using SHORT = std::int16_t;
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// RegisterClassExA refuses a structure whose cbSize is not sizeof(WNDCLASSEXA), so it must be set
// before the call. GetClassInfoExA sets that field itself. lpszMenuName is not kept at
// registration and reads back as null.
struct WNDCLASSEXA {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  // A negative value here or in cbWndExtra makes the registration fail.
  int cbClsExtra;
  // Each window of the class gets this many zeroed bytes, reached through GetWindowLongPtrA and
  // SetWindowLongPtrA with indexes from 0 up.
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
};

// CreateWindowExA builds this on its own stack and passes its address as the lParam of WM_NCCREATE
// and WM_CREATE. A procedure must copy what it needs, because the address is dead once creation
// returns.
struct CREATESTRUCTA {
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  // Sizes arrive with CW_USEDEFAULT already replaced, but a negative size is passed on unclamped.
  int cy;
  int cx;
  int y;
  int x;
  // The style as requested: WS_VISIBLE can be set here although the window itself is still hidden
  // during creation.
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};

constexpr UINT GA_PARENT = 1;
// GetAncestor compares its flags with GA_PARENT only, so other values act like this one.
constexpr UINT GA_ROOT = 2;

// The halves are widened to DWORD before the shift, since a WORD would be promoted to int and a
// high half of 0x8000 or more would shift into its sign bit. For example, lo 1 and hi 2 give
// 0x00020001.
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
  return static_cast<WPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
// The 32-bit value is unsigned when it is widened, so where LRESULT has 64 bits a high half of
// 0xFFFF gives 0xFFFF0000 and not a negative number.
constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) {
  return static_cast<LRESULT>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
// Signed coordinates of a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lp))); }
// Narrowing to 16 signed bits restores the sign: a high word of 0xFFF6 gives -10, where a plain
// HIWORD would give 65526.
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lp))); }
// The delta is signed as well: a high word of 0xFF88 gives -120. The low word of the same wParam
// holds the key flags.
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return static_cast<std::int16_t>(HIWORD(wp)); }
constexpr int GET_KEYSTATE_WPARAM(WPARAM wp) { return LOWORD(wp); }

// Window classes. Class names are process-wide and compared without regard
// to case; a second registration of a registered name fails.
PLATFORM_API ATOM RegisterClassExA(const WNDCLASSEXA* wc);
// Fails for built-in classes and while windows of the class exist. The instance is ignored.
PLATFORM_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
PLATFORM_API BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, WNDCLASSEXA* out);

// Windows.
PLATFORM_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                               int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                               void* param);
// Returns FALSE for an unknown window and for one whose destruction has already begun, so a call
// from inside WM_DESTROY does nothing.
PLATFORM_API BOOL DestroyWindow(HWND hwnd);
// Still TRUE while WM_DESTROY and WM_NCDESTROY are handled, because the handle is removed after
// both.
PLATFORM_API BOOL IsWindow(HWND hwnd);
// For a pop-up this is its owner; use GetAncestor with GA_PARENT to get a true parent or null.
PLATFORM_API HWND GetParent(HWND hwnd);
PLATFORM_API HWND GetAncestor(HWND hwnd, UINT flags);  // GA_PARENT, GA_ROOT
PLATFORM_API LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
// Returns the previous value. A result of 0 can mean failure or a previous value of 0.
PLATFORM_API LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
PLATFORM_API LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Stores the pointer only: whoever set a property must free what it points to, as destroying the
// window does not.
PLATFORM_API BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data);
PLATFORM_API HANDLE GetPropA(HWND hwnd, LPCSTR name);
PLATFORM_API HANDLE RemovePropA(HWND hwnd, LPCSTR name);
// Returns whether the window was visible before, not whether the call succeeded.
PLATFORM_API BOOL ShowWindow(HWND hwnd, int cmdShow);
PLATFORM_API BOOL IsWindowVisible(HWND hwnd);
// Returns whether the window was disabled before, not whether the call succeeded.
PLATFORM_API BOOL EnableWindow(HWND hwnd, BOOL enable);
PLATFORM_API BOOL IsWindowEnabled(HWND hwnd);
PLATFORM_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
PLATFORM_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
PLATFORM_API BOOL BringWindowToTop(HWND hwnd);
PLATFORM_API BOOL GetClientRect(HWND hwnd, RECT* rect);
PLATFORM_API BOOL GetWindowRect(HWND hwnd, RECT* rect);
PLATFORM_API BOOL ScreenToClient(HWND hwnd, POINT* point);
PLATFORM_API BOOL ClientToScreen(HWND hwnd, POINT* point);
PLATFORM_API BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
PLATFORM_API int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount);
PLATFORM_API int GetWindowTextLengthA(HWND hwnd);
PLATFORM_API HWND WindowFromPoint(POINT screen);
PLATFORM_API int GetSystemMetrics(int index);

// Messages. PostMessageA may be called from any thread.
PLATFORM_API BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
PLATFORM_API LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
PLATFORM_API BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
PLATFORM_API BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
PLATFORM_API LRESULT DispatchMessageA(const MSG* msg);
PLATFORM_API BOOL TranslateMessage(const MSG* msg);
PLATFORM_API void PostQuitMessage(int exitCode);
PLATFORM_API LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Painting. The update area of a window is kept as one bounding rectangle.
PLATFORM_API BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
PLATFORM_API BOOL ValidateRect(HWND hwnd, const RECT* rect);
PLATFORM_API BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
PLATFORM_API BOOL UpdateWindow(HWND hwnd);
PLATFORM_API HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
PLATFORM_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Timers, on the layer's clock.
PLATFORM_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
PLATFORM_API BOOL KillTimer(HWND hwnd, UINT_PTR id);
PLATFORM_API DWORD GetTickCount();

// Input: capture, focus, tracking, key state, cursor.
PLATFORM_API HWND SetCapture(HWND hwnd);
PLATFORM_API BOOL ReleaseCapture();
PLATFORM_API HWND GetCapture();
PLATFORM_API HWND SetFocus(HWND hwnd);
PLATFORM_API HWND GetFocus();
PLATFORM_API BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);
PLATFORM_API SHORT GetKeyState(int vk);
PLATFORM_API SHORT GetAsyncKeyState(int vk);
PLATFORM_API UINT GetDoubleClickTime();
PLATFORM_API BOOL GetCursorPos(POINT* point);
PLATFORM_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
PLATFORM_API HCURSOR SetCursor(HCURSOR cursor);
PLATFORM_API HCURSOR GetCursor();

// The unsuffixed names the widgets use.
inline LONG_PTR GetWindowLongPtr(HWND h, int i) { return GetWindowLongPtrA(h, i); }
inline LONG_PTR SetWindowLongPtr(HWND h, int i, LONG_PTR v) { return SetWindowLongPtrA(h, i, v); }
inline LRESULT CallWindowProc(WNDPROC p, HWND h, UINT m, WPARAM w, LPARAM l) {
  return CallWindowProcA(p, h, m, w, l);
}
inline BOOL PostMessage(HWND h, UINT m, WPARAM w, LPARAM l) { return PostMessageA(h, m, w, l); }
inline LRESULT SendMessage(HWND h, UINT m, WPARAM w, LPARAM l) { return SendMessageA(h, m, w, l); }
inline LRESULT DefWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
inline BOOL GetClassInfoEx(HINSTANCE i, LPCSTR n, WNDCLASSEXA* o) { return GetClassInfoExA(i, n, o); }

}  // namespace platform
