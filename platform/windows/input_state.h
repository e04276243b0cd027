// Input routing: the pointer, buttons, wheel and keys become the layer's
// messages for the window under the pointer, the capture window or the focus
// window. Shared by the headless injection calls and the X11 backend; all on
// the user-interface thread.
#pragma once

#include <cstdint>

#include "platform/windows/message_queue.h"

namespace platform {

struct InputState {
  POINT pointer{-32000, -32000};
  HWND pointerWindow = nullptr;  // window under the pointer at the last move
  LRESULT pointerHit = HTNOWHERE;
  HWND capture = nullptr;
  HWND focus = nullptr;
  bool asyncDown[256] = {};
  bool syncDown[256] = {};
  bool syncToggled[256] = {};
  struct Click {
    bool valid = false;
    HWND hwnd = nullptr;
    int button = 0;
    bool client = true;
    std::uint64_t timeMs = 0;
    POINT pt{};
  } lastClick;
  HWND dragWindow = nullptr;  // being moved by its caption
  POINT dragStart{};
  RECT dragRect{};
  struct LastKey {
    bool valid = false;
    MSG msg{};
    char typedChar = 0;
  } lastKey;
  HCURSOR cursor = nullptr;
};

InputState& Input();

// Routing of device events (buttons: 0 left, 1 right, 2 middle).
void RoutePointerMove(POINT screen);
void RouteButton(int button, bool down);
void RouteWheel(int delta);
void RouteKey(int vk, bool down, char typedChar);
void RouteChar(char ch);

// DefWindowProc: a press on the caption moves the window until the release.
void StartCaptionDrag(HWND hwnd);

// Mouse key flags (MK_*) of the current device state.
WPARAM CurrentKeyFlags();
// The deepest shown, enabled window under a screen point and its hit-test code.
HWND HitWindowAt(POINT screen, LRESULT* hit);

// Bookkeeping called by the queue and the window manager.
void NoteInputTaken(const QueuedMessage& message);
void PostDueHovers();
std::int64_t NextHoverDelay();
void ForgetWindowInput(HWND hwnd);
void ReleaseInputFromDyingWindows();

}  // namespace platform
