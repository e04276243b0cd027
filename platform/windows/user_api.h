// Windows, classes, messages, painting, timers and input of the windowing
// layer: the subset of the system's windowing interface that the widgets, the
// editor and the display call. All functions run on the thread that owns the
// windows (the user-interface thread) unless a comment says otherwise.
#pragma once

#include <cstdint>

#include "platform/win_types.h"
#include "platform/windows/messages.h"

namespace kvwin {

using LONG_PTR = std::intptr_t;
using HANDLE = void*;
using LPCSTR = const char*;
using LPSTR = char*;
using SHORT = std::int16_t;
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct WNDCLASSEXA {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
};

struct CREATESTRUCTA {
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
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
constexpr UINT GA_ROOT = 2;

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
  return static_cast<WPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) {
  return static_cast<LRESULT>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
// Signed coordinates of a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return static_cast<std::int16_t>(HIWORD(wp)); }
constexpr int GET_KEYSTATE_WPARAM(WPARAM wp) { return LOWORD(wp); }

// Window classes. Class names are process-wide and compared without regard
// to case; a second registration of a registered name fails.
KVWIN_API ATOM RegisterClassExA(const WNDCLASSEXA* wc);
KVWIN_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
KVWIN_API BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, WNDCLASSEXA* out);

// Windows.
KVWIN_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                               int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                               void* param);
KVWIN_API BOOL DestroyWindow(HWND hwnd);
KVWIN_API BOOL IsWindow(HWND hwnd);
KVWIN_API HWND GetParent(HWND hwnd);
KVWIN_API HWND GetAncestor(HWND hwnd, UINT flags);  // GA_PARENT, GA_ROOT
KVWIN_API LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
KVWIN_API LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
KVWIN_API LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
KVWIN_API BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data);
KVWIN_API HANDLE GetPropA(HWND hwnd, LPCSTR name);
KVWIN_API HANDLE RemovePropA(HWND hwnd, LPCSTR name);
KVWIN_API BOOL ShowWindow(HWND hwnd, int cmdShow);
KVWIN_API BOOL IsWindowVisible(HWND hwnd);
KVWIN_API BOOL EnableWindow(HWND hwnd, BOOL enable);
KVWIN_API BOOL IsWindowEnabled(HWND hwnd);
KVWIN_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
KVWIN_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
KVWIN_API BOOL BringWindowToTop(HWND hwnd);
KVWIN_API BOOL GetClientRect(HWND hwnd, RECT* rect);
KVWIN_API BOOL GetWindowRect(HWND hwnd, RECT* rect);
KVWIN_API BOOL ScreenToClient(HWND hwnd, POINT* point);
KVWIN_API BOOL ClientToScreen(HWND hwnd, POINT* point);
KVWIN_API BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
KVWIN_API int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount);
KVWIN_API int GetWindowTextLengthA(HWND hwnd);
KVWIN_API HWND WindowFromPoint(POINT screen);
KVWIN_API int GetSystemMetrics(int index);

// Messages. PostMessageA may be called from any thread.
KVWIN_API BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
KVWIN_API LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
KVWIN_API BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
KVWIN_API BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
KVWIN_API LRESULT DispatchMessageA(const MSG* msg);
KVWIN_API BOOL TranslateMessage(const MSG* msg);
KVWIN_API void PostQuitMessage(int exitCode);
KVWIN_API LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Painting. The update area of a window is kept as one bounding rectangle.
KVWIN_API BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
KVWIN_API BOOL ValidateRect(HWND hwnd, const RECT* rect);
KVWIN_API BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
KVWIN_API BOOL UpdateWindow(HWND hwnd);
KVWIN_API HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
KVWIN_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Timers, on the layer's clock.
KVWIN_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
KVWIN_API BOOL KillTimer(HWND hwnd, UINT_PTR id);
KVWIN_API DWORD GetTickCount();

// Input: capture, focus, tracking, key state, cursor.
KVWIN_API HWND SetCapture(HWND hwnd);
KVWIN_API BOOL ReleaseCapture();
KVWIN_API HWND GetCapture();
KVWIN_API HWND SetFocus(HWND hwnd);
KVWIN_API HWND GetFocus();
KVWIN_API BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);
KVWIN_API SHORT GetKeyState(int vk);
KVWIN_API SHORT GetAsyncKeyState(int vk);
KVWIN_API UINT GetDoubleClickTime();
KVWIN_API BOOL GetCursorPos(POINT* point);
KVWIN_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
KVWIN_API HCURSOR SetCursor(HCURSOR cursor);
KVWIN_API HCURSOR GetCursor();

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

}  // namespace kvwin
