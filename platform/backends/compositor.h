// Composition of a window with its shown descendants into one image, in
// Z-order, each clipped to its parent's client area. Used by screenshots and
// by the X11 backend's presents.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/win_types.h"

namespace platform {

// Draws the window (caption, client surface, children) with its outer
// top-left corner at (x, y) of cr.
void ComposeWindowInto(cairo_t* cr, HWND hwnd, int x, int y);

}  // namespace platform
