// The demo's windows: a captioned main window with three coloured panels
// (click to change colour, double click to reset), an EDIT and a tick counter
// driven by a timer. Every message they receive is logged to stdout.
#pragma once

#include "platform/windows/user_api.h"

namespace platform_demo {

constexpr int kClientWidth = 400;
constexpr int kClientHeight = 200;
constexpr int kPanelTop = 10;
constexpr int kPanelSize = 100;
constexpr int kPanelLeft[3] = {10, 150, 290};
constexpr int kEditLeft = 10, kEditTop = 130, kEditWidth = 250, kEditHeight = 24;
constexpr platform::UINT_PTR kTickTimer = 1;
constexpr platform::UINT kTickMs = 250;

// Creates the windows; returns the main window (shown), or null.
platform::HWND CreateDemoWindows(int x, int y);
int TickCount();

}  // namespace platform_demo
