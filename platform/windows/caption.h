// The non-client area of a captioned window: a title bar of kCaptionHeight
// pixels above the client area, with a close box when the window has
// WS_SYSMENU. A double click on the title bar collapses the window to its
// caption (client height 0) and a second one restores it.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/windows/user_api.h"

namespace platform {

struct WindowObject;

constexpr int kCaptionHeight = 20;

// Hit-test code of a screen point for the window's own area (children aside).
LRESULT CaptionHitTest(const WindowObject& w, POINT screen);
// Draws the title bar with its top-left corner at (x, y).
void DrawCaption(cairo_t* cr, const WindowObject& w, int x, int y);
void ToggleCollapsed(HWND hwnd);

}  // namespace platform
