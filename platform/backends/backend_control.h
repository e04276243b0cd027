// Start-up choice of the presentation backend, and what tests and tools use to
// drive the layer without a display: screenshots of composed windows, input
// injected at screen positions, and the manual clock.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/win_types.h"

namespace platform {

// Chooses "headless" (the default: windows are composed in memory, the clock
// is manual and starts at 0) or "x11" (real X windows on $DISPLAY or on
// `display` when given, the real monotonic clock). Returns FALSE, keeping the
// current backend, for an unknown name or when the X display cannot be opened.
// Call it before the first window is created.
PLATFORM_API BOOL SelectBackend(const char* name, const char* display = nullptr);
PLATFORM_API const char* CurrentBackendName();

// Embedding in another program's window (x11): the top-level window's X
// window becomes a child of the foreign X window `parent`, at its top-left
// corner, from the next time it is shown (at once when it is shown); 0 makes
// it a window of its own again. Its X window is destroyed and made anew at
// each change, so the foreign window may go away once the embedding is undone.
// FALSE under a backend without native windows or for a non-window.
PLATFORM_API BOOL EmbedInForeignWindow(HWND top, std::uintptr_t parent);
// The X window that shows the top-level window while it is shown (x11), else 0.
PLATFORM_API std::uintptr_t NativeWindowOf(HWND top);

// The window with its visible descendants composed into a new RGB24 image of
// the window's outer size (caption included); the caller destroys it.
PLATFORM_API cairo_surface_t* ComposeWindowImage(HWND hwnd);
// The same image written as a PNG file.
PLATFORM_API BOOL SaveWindowScreenshot(HWND hwnd, const char* path);

// Input at screen positions, routed to the window under the point (or to the
// capture window) as the real input would be. Buttons: 0 left, 1 right,
// 2 middle. Messages are queued; pump them with ProcessPendingMessages.
PLATFORM_API void InjectMouseMove(int screenX, int screenY);
PLATFORM_API void InjectButton(int button, BOOL down);
PLATFORM_API void InjectWheel(int delta);
PLATFORM_API void InjectKey(int vk, BOOL down);
PLATFORM_API void InjectChar(char ch);

// Dispatches every queued, paint and due timer message of the calling thread;
// returns how many were dispatched.
PLATFORM_API int ProcessPendingMessages();

// The manual clock (headless backend): move time forward by ms milliseconds.
// A GetMessageA that would wait for a timer moves the manual clock to it.
PLATFORM_API void AdvanceClock(DWORD ms);

}  // namespace platform
