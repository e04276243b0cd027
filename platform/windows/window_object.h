// The layer's record of one window, and the process-wide window table.
// A window's fields are touched only on the thread that owns the window.
#pragma once

#include "platform/imports/cairo_imports.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/user_api.h"
#include "platform/windows/window_class_registry.h"

namespace platform {

class MessageQueue;

struct WindowObject {
  HWND handle = nullptr;
  std::uintptr_t number = 0;  // creation order
  std::shared_ptr<const WindowClass> windowClass;
  DWORD style = 0;  // WS_VISIBLE and WS_DISABLED carry visibility and enabled state
  DWORD exStyle = 0;
  HWND parent = nullptr;  // set for WS_CHILD windows
  HWND owner = nullptr;   // set for pop-ups created with a parent
  std::vector<HWND> children;  // Z-order, topmost first
  RECT rect{};  // outer rectangle: the parent's client coordinates, or the screen's
  WNDPROC proc = nullptr;
  LONG_PTR userData = 0;
  LONG_PTR id = 0;
  HINSTANCE instance = nullptr;
  std::string text;
  std::map<std::string, HANDLE> props;  // keys in lower case
  std::vector<unsigned char> extraBytes;
  bool dying = false;
  bool collapsed = false;  // caption double click: client height 0
  int restoredClientHeight = 0;
  std::shared_ptr<MessageQueue> queue;
  // The client area's pixels, ARGB32, made when first needed (ClientSurface):
  // a window that is never drawn loads no drawing library.
  mutable cairo_surface_t* surface = nullptr;
  bool hasUpdate = false;
  bool eraseUpdate = false;
  RECT update{};
  bool presentPending = false;  // top-level windows: pixels changed since the last present
  DWORD trackFlags = 0;         // TME_LEAVE / TME_HOVER requested
  DWORD hoverTimeMs = 0;
  std::uint64_t hoverDueMs = 0;
  POINT hoverOrigin{};
  HFONT font = nullptr;  // WM_SETFONT for classes that keep no font of their own
  std::shared_ptr<void> controlState;  // state of built-in controls

  ~WindowObject() {
    if (surface) cairo_surface_destroy(surface);
  }
};

using WindowPtr = std::shared_ptr<WindowObject>;

WindowPtr FindWindowObject(HWND hwnd);
// The window's client-area pixels, made at the client size on the first call.
cairo_surface_t* ClientSurface(const WindowObject& w);
// Live windows in creation order.
std::vector<WindowPtr> AllWindows();
// The first live window in creation order that passes test, or null. test
// runs with the window list locked: it must not create or destroy windows.
WindowPtr FirstWindowWhere(const std::function<bool(const WindowObject&)>& test);
// Top-level windows, topmost first.
std::vector<HWND> TopLevelWindows();
void ReorderTopLevels(const std::vector<HWND>& order);

bool HasCaption(const WindowObject& w);
int CaptionHeight(const WindowObject& w);
int ClientWidth(const WindowObject& w);
int ClientHeight(const WindowObject& w);
// Screen position of the client area's origin.
POINT ClientOriginOnScreen(const WindowObject& w);
// Screen position of the outer rectangle's origin.
POINT WindowOriginOnScreen(const WindowObject& w);
HWND TopLevelOf(HWND hwnd);
bool IsDescendantOrSelf(HWND ancestor, HWND hwnd);
// Visible with every ancestor visible.
bool IsShownOnScreen(const WindowObject& w);

// The top-level window holding hwnd needs presenting again.
void MarkForPresent(HWND hwnd);
void PresentPendingWindows();

// Calls the window procedure (same thread) or hands the message to the owning
// thread and waits (another thread).
LRESULT DeliverMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Applies a new outer rectangle (and Z-order), sending WM_SIZE / WM_MOVE.
void ApplyWindowRect(const WindowPtr& w, const RECT& rect, bool redraw);

}  // namespace platform
